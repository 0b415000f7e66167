/*
 * Turns a string into textured quads and tells layouts how much room it wants. Setters store a
 * value and mark the text dirty; a later `UpdateGeometry` has `AddText` lay it out and remember
 * the font texture that the quads point into. Texts with the same font share its texture, so one
 * that makes it grow marks the other enabled ones for rebuilding. Glyphs are laid out in pixels,
 * and `PixelsPerUnit` converts the results to canvas units.
 */
#include "engine/toolkit/graphics/Text.h"

#include <unordered_set>

#include "engine/base/Static.h"
#include "engine/base/Utf.h"
#include "engine/font/DynamicFont.h"
#include "engine/toolkit/canvas/Canvas.h"

namespace vorpel {
namespace {

Static<std::unordered_set<Text*>> enabledTexts;
// Shared by all texts, so that measuring leaves `CachedGenerator`, the layout of a text's last
// mesh, alone.
Static<TextGenerator> measuring;

template <auto field>
MemberOptions DescribeStyle(Class<Text, Graphic>& c, std::string_view name) {
    using Setting = std::remove_cvref_t<decltype(TextStyle().*field)>;
    return c.Property(
        name, [](Text& self) { return self.Style().*field; },
        [](Text& self, Setting value) {
            // Changes one field of a copy, so that `SetStyle` can compare old and new; an equal
            // value marks nothing dirty.
            TextStyle style = self.Style();
            style.*field = value;
            self.SetStyle(style);
        },
        Authored | Scripted);
}

} // namespace

void Text::Describe(Class<Text, Graphic>& c) {
    c.Doc(
        "Shows text in a dynamic font, the default one at first; its glyphs are drawn for its canvas's scale, so they "
        "stay sharp.");
    c.Property(
         "text", [](Text& self) { return self.GetText(); },
         [](Text& self, std::optional<std::string> value) { self.SetText(value.value_or("")); }, Authored | Scripted)
        .Doc("What it shows, in UTF-8; nil shows nothing. A change rebuilds the mesh and the layout around it.");
    c.Property<&Text::GetFont, &Text::SetFont>("font", Authored | Scripted)
        .Doc("The dynamic font it draws in, the default one at first; nil draws nothing.");
    DescribeStyle<&TextStyle::fontSize>(c, "fontSize")
        .Doc("The size of its glyphs in canvas units; 14 by default. Above 512 pixels glyphs are stretched.");
    DescribeStyle<&TextStyle::fontStyle>(c, "fontStyle").Doc("Normal, bold, italic or both, a `FontStyle`.");
    DescribeStyle<&TextStyle::lineSpacing>(c, "lineSpacing")
        .Doc("The distance between lines as a multiple of the font's line height; 1 by default.");
    DescribeStyle<&TextStyle::supportRichText>(c, "supportRichText")
        .Doc("True reads markup such as `<color=#f00>` in the text as markup rather than letters; true by default.");
    DescribeStyle<&TextStyle::alignment>(c, "alignment")
        .Doc("Where the text sits in its rectangle, a `TextAnchor` from 0 upper left to 8 lower right.");
    DescribeStyle<&TextStyle::horizontalOverflow>(c, "horizontalOverflow")
        .Doc("0 wraps lines at the rectangle's width, the default; 1 lets them run on past it.");
    DescribeStyle<&TextStyle::verticalOverflow>(c, "verticalOverflow")
        .Doc("0 drops the lines that do not fit the rectangle's height, the default; 1 lets them run on.");
    c.Property<&Text::PreferredWidth>("preferredWidth").Doc("The width its text takes unwrapped, in canvas units.");
    c.Property<&Text::PreferredHeight>("preferredHeight")
        .Doc("The height its text takes when wrapped at its rectangle's present width, in canvas units.");
    c.Property<&Text::PixelsPerUnit>("pixelsPerUnit")
        .Doc("Screen pixels to a unit that its glyphs are drawn for: its canvas's scale, held to 512 pixels a glyph.");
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
    // Both forms must change together: `GetText` returns the first, while drawing and measuring
    // read the second.
    text = std::move(value);
    ToUtf16(text, units);
}

void Text::SetFont(Ref<Font> value) {
    if (value == font) return;
    font = std::move(value);
    // This texture belongs to the old font; kept, it would still be returned by `MainTexture`
    // until the next rebuild.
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

// At size 14 and canvas scale 2 this is 2; with a largest glyph of 512 pixels, size 300 gives 512
// / 300, about 1.71. A missing canvas or a scale of 0 counts as 1, and so does a font size below
// 1, so the result stays above 0 and callers can divide by it.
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

// Height is measured at the present width, so the width must be settled first. A least size of 0
// lets a layout squeeze the text.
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
    // Cleared first, so that afterwards it names the texture this pass used, or null if no text
    // was laid out.
    const Ref<Texture2D> textureBefore = std::exchange(meshTexture, nullptr);

    Graphic::UpdateGeometry();
    // An effect may have asked for a glyph of its own, which put the rest of the mesh on an old texture.
    if (font && meshTexture && meshTexture != font->GetTexture()) Graphic::UpdateGeometry();

    // The quads now point into another texture, so the material must follow or glyphs would be cut
    // from the wrong one.
    if (meshTexture != textureBefore) UpdateMaterial();
    if (textureWidth() > widthBefore) MoveOthersToGrownTexture();
}

/// They would go on drawing right from the old texture, but no longer in one call with their neighbours.
void Text::MoveOthersToGrownTexture() const {
    for (Text* other : *enabledTexts) {
        // This text passes itself over, as its own texture matches. The others are only marked
        // here.
        if (other->font == font && other->meshTexture != meshTexture) other->SetVerticesDirty();
    }
}

void Text::AddText(VertexBuffer& vh, std::u16string_view shown) {
    if (!font) return generator.Clear();
    generator.Populate(shown, *font, GetGenerationSettings(rectTransform().GetRect().Size()));
    // Read after `Populate`, since asking for new glyphs can replace the font's texture.
    meshTexture = font->GetTexture();
    AddQuads(vh, generator.VisibleQuads());
}

void Text::AddQuads(VertexBuffer& vh, std::span<const TextQuad> quads) const {
    // Quads come in pixels: at 2 pixels to a unit, one 60 wide becomes 30 units.
    const float unitsPerPixel = 1 / PixelsPerUnit();
    for (const auto& [area, uv, tone, pen] : quads) {
        // Indices count from what the buffer already holds, so quads can follow others. The two
        // triangles share the diagonal from top left to bottom right.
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
