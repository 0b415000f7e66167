#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"

namespace vorpel {

/// A shader with values for its properties and a choice of its keywords. The values start at the shader's defaults.
class Material : public Object, public PropertyBlock {
public:
    static void Describe(Class<Material, Object>& c);

    /// Without a shader, a material draws plain magenta.
    explicit Material(Ref<Shader> shader = {});

    /// A new material of the shader with this name. A missing shader is logged once.
    static Ref<Material> OfShader(std::string_view shaderName);

    /// One material of that shader for all who have no wishes of their own. It is not to be changed.
    static Ref<Material> Shared(std::string_view shaderName);

    Ref<Material> Copy() const;
    Ref<Object> Clone() override { return Copy(); }

    const Ref<Shader>& GetShader() const { return shader; }
    void SetShader(Ref<Shader> value);

    bool HasProperty(PropertyId id) const;

    void EnableKeyword(PropertyId keyword);
    void DisableKeyword(PropertyId keyword);
    bool IsKeywordEnabled(PropertyId keyword) const;

    // "_MainTex" and "_Color".
    Ref<Texture> MainTexture() const;
    void SetMainTexture(Ref<Texture> texture);
    Color MainColor() const;
    void SetMainColor(const Color& color);

    Vector2 GetTextureOffset(PropertyId texture) const;
    void SetTextureOffset(PropertyId texture, Vector2 offset);
    Vector2 GetTextureScale(PropertyId texture) const;
    void SetTextureScale(PropertyId texture, Vector2 scale);

    /// The shader's queue, unless one of 0 or more was set.
    int RenderQueue() const;
    void SetRenderQueue(int value) { renderQueue = value; }

    /// The enabled keywords as the shader numbers them.
    KeywordSet Keywords() const { return keywordSet; }

private:
    // What a material's file sets.
    void EnableEach(const std::vector<PropertyId>& list);
    template <class T, auto set>
    void SetEach(const std::map<std::string, T>& values);

    Vector4 TilingOf(PropertyId texture) const;
    void NumberKeywords();

    Ref<Shader> shader;
    std::vector<PropertyId> keywords;
    KeywordSet keywordSet = 0;
    int renderQueue = -1;
};

} // namespace vorpel
