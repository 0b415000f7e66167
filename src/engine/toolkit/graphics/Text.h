#pragma once

#include "engine/font/Font.h"
#include "engine/font/TextGenerator.h"
#include "engine/toolkit/canvas/Graphic.h"
#include "engine/toolkit/canvas/Layout.h"

namespace vorpel {

/// Shows text, at first in the default font. Its glyphs are drawn for the scale of its canvas, so they stay sharp.
class Text : public Graphic, public ILayoutElement {
public:
    static void Describe(Class<Text, Graphic>& c);

    Text();

    const std::string& GetText() const { return text; }
    virtual void SetText(std::string value);

    /// Without a font it draws nothing.
    const Ref<Font>& GetFont() const { return font; }
    void SetFont(Ref<Font> value);

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);

    virtual float PreferredWidth() { return MeasureWidth(LayoutUnits()); }
    virtual float PreferredHeight() { return MeasureHeight(LayoutUnits(), rectTransform().GetRect().width, style); }

    /// How it lays text out in a rectangle of that size.
    TextSettings GetGenerationSettings(Vector2 extents) const;
    float PixelsPerUnit() const;

    /// The layout of its last mesh.
    const TextGenerator& CachedGenerator() const { return generator; }

    Ref<Texture> MainTexture() override;
    LayoutWish Measure(Axis axis) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasScaleChanged() override { SetAllDirty(); }

protected:
    const std::u16string& Units() const { return units; }

    /// The text that its preferred size is measured on.
    virtual const std::u16string& LayoutUnits() const { return units; }

    /// Changes the text without asking for a rebuild.
    void StoreText(std::string value);

    float MeasureWidth(std::u16string_view measured) const;
    float MeasureHeight(std::u16string_view measured, float width, const TextStyle& measuredStyle) const;

    void OnPopulateMesh(VertexBuffer& vh) override { AddText(vh, units); }
    void UpdateGeometry() override;

    /// Lays `shown` out as its own text, and adds a quad for each unit.
    void AddText(VertexBuffer& vh, std::u16string_view shown);

    /// Top left, top right, bottom right, bottom left.
    void AddQuads(VertexBuffer& vh, std::span<const TextQuad> quads) const;

private:
    void MoveOthersToGrownTexture() const;

    std::string text;
    std::u16string units;
    Ref<Font> font;
    TextStyle style;
    TextGenerator generator;
    Ref<Texture2D> meshTexture; ///< The font's texture as it was when the mesh was made.
};

} // namespace vorpel
