#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/PropertyId.h"
#include "engine/render/gpu/Gpu.h"

namespace vorpel {

namespace render_queue {
constexpr int opaque = 2000;
constexpr int lastOpaque = 2500;
constexpr int transparent = 3000;
} // namespace render_queue

/// A bit for each of a shader's keywords, in the order it declares them.
using KeywordSet = std::uint32_t;

struct ShaderFile {
    std::string_view name;
    std::string_view text;
};

/// The files of shaders/.
std::span<const ShaderFile> BuiltInShaderFiles();

/// A shader file, read: what its `#pragma` lines declare, and the GLSL that is left. docs/content/shaders.md has the
/// format.
struct ShaderSource {
    /// The first uniforms of every program; the prelude declares them.
    enum EngineUniform : size_t { ObjectToWorld, WorldToClip, CameraPosition, TargetSize, SceneTime };

    struct Property {
        enum class Kind { Float, Vector, Matrix, Texture };

        PropertyId id;
        Kind kind;
        Vector4 fallback; ///< For a texture, the colour that stands in for none.
        size_t uniform;   ///< A texture's texel size is the one after.
    };

    struct Pass {
        RenderState state;
        std::optional<PropertyId> stencilProperty;
    };

    /// Throws for a line that makes no sense. The GLSL is not looked at.
    static ShaderSource Parse(std::string_view text);

    /// The built-in file that declares this shader.
    static std::optional<std::string_view> FindBuiltIn(std::string_view shaderName);

    /// The declared level that serves under this global maximum.
    int LevelFor(int maximum) const;

    /// Empty for a keyword that the shader does not declare.
    KeywordSet BitOf(PropertyId keyword) const;

    ProgramSource Variant(size_t pass, KeywordSet enabled, int level) const;

    std::string name;
    int queue = render_queue::opaque;
    std::vector<Pass> passes;
    std::vector<Property> properties;
    std::vector<PropertyId> keywords;
    std::vector<int> levels; ///< Ascending.

    std::vector<std::string> uniforms;
    std::string declarations;
    std::string code;
};

} // namespace vorpel
