#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Json.h"
#include "engine/world/GameObject.h"

namespace vorpel {

/// The objects of a scene file, dormant, from which the scene can be opened any number of times.
class SceneAsset final : public Object {
public:
    static void Describe(Class<SceneAsset, Object>& c);

    static constexpr std::string_view extension = ".scene";

    SceneAsset() : holder(&GameObject::CreateDormant("")) {}

    void Read(const Json& json, Asset& asset);

    /// Brings clones of the objects into the world, one root after another, and gives those roots.
    std::vector<Ref<GameObject>> Open() const;

private:
    void Dispose() override { DestroyImmediate(holder); }

    Ref<GameObject> holder; ///< The parent of the scene's roots, so that they can refer to one another.
};

} // namespace vorpel
