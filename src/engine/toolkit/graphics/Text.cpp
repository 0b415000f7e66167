#include "engine/toolkit/graphics/Text.h"

#include <unordered_set>

#include "engine/base/Static.h"
#include "engine/base/Utf.h"
#include "engine/font/DynamicFont.h"
#include "engine/toolkit/canvas/Canvas.h"

namespace vorpel {
namespace {

Static<std::unordered_set<Text*>> enabledTexts;
Static<TextGenerator> measuring;

template <auto field>
void DescribeStyle(Class<Text, Graphic>& c, std::string_view name) {
    using Setting = std::remove_cvref_t<decltype(TextStyle().*field)>;
    c.Property(
        name, [](Text& self) { return self.Style().*field; },
        [](Text& self, Setting value) {
            TextStyle style = self.Style();
            style.*field = value;
            self.SetStyle(style);
        },
        Authored | Scripted);
}

} // namespace

void Text::Describe(Class<Text, Graphic>& c) {
    c.Property(
        "text", [](Text& self) { return self.GetText(); },
        [](Text& self, std::optional<std::string> value) { self.SetText(value.value_or("")); }, Authored | Scripted);
    c.Property<&Text::GetFont, &Text::SetFont>("font", Authored | Scripted);
    DescribeStyle<&TextStyle::fontSize>(c, "fontSize");
    DescribeStyle<&TextStyle::fontStyle>(c, "fontStyle");
    DescribeStyle<&TextStyle::lineSpacing>(c, "lineSpacing");
    DescribeStyle<&TextStyle::supportRichText>(c, "supportRichText");
    DescribeStyle<&TextStyle::alignment>(c, "alignment");
    DescribeStyle<&TextStyle::horizontalOverflow>(c, "horizontalOverflow");
    DescribeStyle<&TextStyle::verticalOverflow>(c, "verticalOverflow");
    c.Property<&Text::PreferredWidth>("preferredWidth");
    c.Property<&Text::PreferredHeight>("preferredHeight");
    c.Property<&Text::PixelsPerUnit>("pixelsPerUnit");
}

VORPEL_REGISTER_TOOLKIT(Text);

Text::Text() : font(DynamicFont::Default()) {}

void Text::SetText(std::string value) {
    if (value == text) return;
    StoreText(std::move(value));
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::StoreText(std::string value) {
    text = std::move(value);
    ToUtf16(text, units);
}

void Text::SetFont(Ref<Font> value) {
    if (value == font) return;
    font = std::move(value);
    meshTexture = nullptr;
    SetAllDirty();
}

void Text::SetStyle(const TextStyle& value) {
    if (value == style) return;
    style = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

TextSettings Text::GetGenerationSettings(Vector2 extents) const {
    return {style, GetColor(), extents, rectTransform().Pivot(), PixelsPerUnit()};
}

float Text::PixelsPerUnit() const {
    Canvas* canvas = GetCanvas();
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    // Beyond the largest glyph, text is drawn at that size and stretched.
    return std::min(scale, largestGlyphSize / static_cast<float>(std::max(style.fontSize, 1)));
}

Ref<Texture> Text::MainTexture() {
    if (!font) return Graphic::MainTexture();
    return meshTexture ? meshTexture : font->GetTexture();
}

LayoutWish Text::Measure(Axis axis) {
    return {.min = 0, .preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

float Text::MeasureWidth(std::u16string_view measured) const {
    const TextSettings settings = GetGenerationSettings({});
    return font ? measuring->PreferredWidth(measured, *font, settings) / settings.pixelsPerUnit : 0;
}

float Text::MeasureHeight(std::u16string_view measured, float width, const TextStyle& measuredStyle) const {
    TextSettings settings = GetGenerationSettings({width, 0});
    settings.style = measuredStyle;
    return font ? measuring->PreferredHeight(measured, *font, settings) / settings.pixelsPerUnit : 0;
}

void Text::OnEnable() {
    Graphic::OnEnable();
    enabledTexts->insert(this);
}

void Text::OnDisable() {
    enabledTexts->erase(this);
    Graphic::OnDisable();
}

void Text::UpdateGeometry() {
    const auto textureWidth = [this] { return font && font->GetTexture() ? font->GetTexture()->Width() : 0; };
    const int widthBefore = textureWidth();
    const Ref<Texture2D> textureBefore = std::exchange(meshTexture, nullptr);

    Graphic::UpdateGeometry();
    // An effect may have asked for a glyph of its own, which put the rest of the mesh on an old texture.
    if (font && meshTexture && meshTexture != font->GetTexture()) Graphic::UpdateGeometry();

    if (meshTexture != textureBefore) UpdateMaterial();
    if (textureWidth() > widthBefore) MoveOthersToGrownTexture();
}

/// They would go on drawing right from the old texture, but no longer in one call with their neighbours.
void Text::MoveOthersToGrownTexture() const {
    for (Text* other : *enabledTexts) {
        if (other->font == font && other->meshTexture != meshTexture) other->SetVerticesDirty();
    }
}

void Text::AddText(VertexBuffer& vh, std::u16string_view shown) {
    if (!font) return generator.Clear();
    generator.Populate(shown, *font, GetGenerationSettings(rectTransform().GetRect().Size()));
    meshTexture = font->GetTexture();
    AddQuads(vh, generator.VisibleQuads());
}

void Text::AddQuads(VertexBuffer& vh, std::span<const TextQuad> quads) const {
    const float unitsPerPixel = 1 / PixelsPerUnit();
    for (const auto& [area, uv, tone, pen] : quads) {
        const std::uint32_t first = vh.VertexCount();
        vh.AddVertex(Vector2(area.x, area.YMax()) * unitsPerPixel, tone, {uv.x, uv.YMax()});
        vh.AddVertex(area.Max() * unitsPerPixel, tone, uv.Max());
        vh.AddVertex(Vector2(area.XMax(), area.y) * unitsPerPixel, tone, {uv.XMax(), uv.y});
        vh.AddVertex(area.Min() * unitsPerPixel, tone, uv.Min());
        vh.AddTriangle(first, first + 1, first + 2);
        vh.AddTriangle(first + 2, first + 3, first);
    }
}

} // namespace vorpel
