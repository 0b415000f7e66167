#pragma once

#include "engine/base/Math.h"
#include "engine/object/Object.h"

namespace vorpel {

class Material;
class Mesh;
class Texture2D;

/// A run of frames in the texture of a `B2MData`.
struct B2MClip {
    static void Describe(Class<B2MClip>& c);

    std::string name;
    float time = 0; ///< Its length in seconds.
    int frameStart = 0;
    int frameEnd = 0;
    int frameLength = 0;
    Vector3 animOffsetStart; ///< The offset of a vertex that a black texel stands for.
    Vector3 animOffsetRange; ///< What a white one adds to that.
};

/// Baked vertex animation: all the clips of a unit in one mesh and one texture.
class B2MData final : public Object {
public:
    static void Describe(Class<B2MData, Object>& c);

    std::vector<B2MClip> animations;
    int vertexCount = 0;
    Ref<Mesh> mesh;
    Ref<Texture2D> tex;
    Ref<Material> mat;
    float fps = 0;
};

} // namespace vorpel
