/*
 * Builds the mesh of an image from two matching rectangles: where the sprite's texels lie in the
 * local rectangle, and which part of the texture they come from. OnPopulateMesh chooses between a
 * single quad, nine slices, a bar and a sector; all of them take the active sprite, so an override
 * changes texture, size and mesh together. Cuts are given as fractions from 0 to 1 and applied to
 * both rectangles alike, which crops the sprite without distorting it.
 */
#include "engine/toolkit/canvas/UIImage.h"

namespace vorpel {
namespace {

/// The part of `whole` between two points that run from 0 to 1 across it.
Rect PartOf(const Rect& whole, Vector2 from, Vector2 to) {
    return Rect::Between(whole.Min() + whole.Size() * from, whole.Min() + whole.Size() * to);
}

/// Where a ray from the centre leaves the square from (0, 0) to (1, 1). The turns run anticlockwise from the bottom.
Vector2 RimPoint(float turns) {
    // Turn 0 points down and 0.25 to the right, so origins 0 to 3 divided by 4 give bottom, right,
    // top and left.
    const Vector2 direction(std::sin(turns * 2 * pi), -std::cos(turns * 2 * pi));
    // Dividing by the longer component puts that one on the edge. At 0.125 turns both are about
    // 0.71, which gives the corner (1, 0). They are never both 0, so the division holds.
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

} // namespace

void Describe(Class<ImageType>& c) {
    c.Doc("How an `Image` lays its sprite into its rectangle.");
    c.Constant("Simple", ImageType::Simple)
        .Doc("Stretched over the rectangle, or fitted into it with `preserveAspect`.");
    c.Constant("Sliced", ImageType::Sliced)
        .Doc(
            "Nine slices: the sprite's border keeps its size and the middle stretches; a sprite without a border "
            "stretches.");
    c.Constant("Filled", ImageType::Filled)
        .Doc("Shows only `fillAmount` of the sprite, cut by `fillMethod` from `fillOrigin`.");
}
VORPEL_REGISTER_TOOLKIT(ImageType);

void Describe(Class<FillMethod>& c) {
    c.Doc("How a filled `Image` cuts away what `fillAmount` leaves out.");
    c.Constant("Horizontal", FillMethod::Horizontal).Doc("A bar from the left, or from the right with `fillOrigin` 1.");
    c.Constant("Vertical", FillMethod::Vertical).Doc("A bar from the bottom, or from the top with `fillOrigin` 1.");
    c.Constant("Radial360", FillMethod::Radial360)
        .Doc("A sector about the centre, swept from the edge that `fillOrigin` names; the default.");
}
VORPEL_REGISTER_TOOLKIT(FillMethod);

void UIImage::Describe(Class<UIImage, Graphic>& c) {
    c.Name("Image");
    c.Doc("Shows a sprite, simple, sliced or filled, or without one a plain rectangle in its colour.");
    c.Property<&UIImage::GetSprite, &UIImage::SetSprite>("sprite", Authored | Scripted)
        .Doc("The sprite it shows unless `overrideSprite` is set; nil draws a plain rectangle.");
    c.Property<&UIImage::ActiveSprite, &UIImage::SetOverrideSprite>("overrideSprite")
        .Doc("Reads the sprite that shows, the override if set; assigning nil brings back `sprite`.");
    DescribeMeshSetting<&UIImage::type>(c, "type").Doc(
        "How the sprite fills the rectangle, an `ImageType`: simple by default.");
    DescribeMeshSetting<&UIImage::preserveAspect>(c, "preserveAspect")
        .Doc("Fits a simple or filled sprite into the rectangle about its pivot, keeping its proportions.");
    DescribeMeshSetting<&UIImage::fillCenter>(c, "fillCenter")
        .Doc("False leaves out the middle of a sliced image, so only its border is drawn.");
    DescribeMeshSetting<&UIImage::fillMethod>(c, "fillMethod")
        .Doc("How a filled image cuts, a `FillMethod`: radial by default.");
    DescribeMeshSetting<&UIImage::fillClockwise>(c, "fillClockwise")
        .Doc("Which way a radial fill sweeps from its origin; true by default.");
    DescribeMeshSetting<&UIImage::fillOrigin>(c, "fillOrigin")
        .Doc("Where the fill starts: for a bar 0 left or bottom, 1 right or top; radial 0–3 bottom, right, top, left.");
    c.Property<&UIImage::FillAmount, &UIImage::SetFillAmount>("fillAmount", Authored | Scripted)
        .Range(0, 1)
        .Doc("The part of a filled image that shows, clamped to 0–1; 0 draws nothing.");
}
VORPEL_REGISTER_TOOLKIT(UIImage);

void UIImage::ChangeSprite(Ref<Sprite>& setting, Ref<Sprite> value) {
    // Setting the same sprite again costs no rebuild.
    if (setting == value) return;
    setting = std::move(value);
    // The sprite decides the texture, the mesh and the measured size, so everything is renewed.
    SetAllDirty();
}

Ref<Texture> UIImage::MainTexture() {
    if (ActiveSprite() && ActiveSprite()->texture) return ActiveSprite()->texture;
    return Graphic::MainTexture();
}

float UIImage::UnitsPerTexel() const {
    // A sprite with twice the default pixels per unit gives 0.5, and one with 0 falls back to 1.
    // The active sprite must not be null, which the callers check first.
    return DivideOr(Sprite::defaultPixelsPerUnit, ActiveSprite()->pixelsPerUnit, 1);
}

void UIImage::SetNativeSize() {
    if (ActiveSprite()) TakeSize(ActiveSprite()->Size() * UnitsPerTexel());
}

LayoutWish UIImage::Measure(Axis axis) {
    if (!ActiveSprite()) return {};
    const Vector4& border = ActiveSprite()->border;
    // A sliced image needs room just for its borders, since its middle stretches: borders of 8
    // left and 8 right ask for 16 texels of width, whatever the sprite's size.
    const Vector2 texels =
        type == ImageType::Sliced ? Vector2(border.x + border.z, border.y + border.w) : ActiveSprite()->Size();
    return {.preferred = texels[IndexOf(axis)] * UnitsPerTexel()};
}

Rect UIImage::DrawingRect(bool keepAspect) const {
    Rect area = rectTransform().GetRect();
    if (!ActiveSprite()) return area;
    // At least 1 each way, because the size is a divisor below.
    const Vector2 size = glm::max(glm::roundEven(ActiveSprite()->Size()), Vector2(1));
    if (keepAspect) {
        // The tighter axis sets the scale: a 100 by 50 sprite in a 200 by 200 area takes min(2, 4)
        // = 2 and becomes 200 by 100.
        const Vector2 fitted = size * std::min(area.width / size.x, area.height / size.y);
        // The pivot is the origin of the local space, so the fitted box is laid around it: with
        // pivot 0.5, a width of 200 runs from -100 to 100.
        area = Rect::Between(-fitted * rectTransform().Pivot(), fitted * (1.0f - rectTransform().Pivot()));
    }
    const Vector4& padding = ActiveSprite()->padding;
    // Padding is turned into fractions of the full size: 10 texels on the left and 20 on the right
    // of 100 leave the part from 0.1 to 0.8.
    return PartOf(area, Vector2(padding.x, padding.y) / size, (size - Vector2(padding.z, padding.w)) / size);
}

Rect UIImage::TextureRect() const {
    // Without a sprite the whole texture is used.
    if (!ActiveSprite()) return {0, 0, 1, 1};
    const Vector4 uv = ActiveSprite()->OuterUV();
    return Rect::Between({uv.x, uv.y}, {uv.z, uv.w});
}

void UIImage::OnPopulateMesh(VertexBuffer& vh) {
    const bool isPartlyFilled = type == ImageType::Filled && fillAmount < 1;
    // A sliced sprite without a border falls through to the plain quad, and there `preserveAspect`
    // applies, which AddSlices ignores.
    if (type == ImageType::Sliced && ActiveSprite() && ActiveSprite()->border != Vector4(0)) {
        AddSlices(vh);
    } else if (!isPartlyFilled) {
        // A filled image at amount 1 also ends here, as nothing has to be cut.
        vh.AddQuad(DrawingRect(preserveAspect), ToColor32(GetColor()), TextureRect());
    } else if (fillAmount == 0) {
        // Nothing is drawn, and the cutting methods below can count on an amount between 0 and 1.
        return;
    } else if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        AddBar(vh);
    } else {
        AddSector(vh);
    }
}

void UIImage::AddSlices(VertexBuffer& vh) const {
    const Sprite& shown = *ActiveSprite();
    const Rect& area = rectTransform().GetRect();
    const Vector4 border = shown.border * UnitsPerTexel();
    const Vector4 padding = shown.padding * UnitsPerTexel();

    // Borders that would overlap shrink together.
    const Vector2 squeeze(Clamp01(DivideOr(area.width, border.x + border.z, 1)),
                          Clamp01(DivideOr(area.height, border.y + border.w, 1)));
    // Four cuts along each axis: padding, border, far border, far padding. With a width of 20 and
    // borders of 15 and 25, the squeeze is 20 / 40 = 0.5, so they become 7.5 and 12.5 and just
    // meet.
    const Vector2 lines[] = {
        area.Min() + Vector2(padding.x, padding.y) * squeeze, area.Min() + Vector2(border.x, border.y) * squeeze,
        area.Max() - Vector2(border.z, border.w) * squeeze, area.Max() - Vector2(padding.z, padding.w) * squeeze};
    const Vector4 inner = shown.InnerUV();
    // Must stay in the same order as `lines`, since one index picks the position and its texture
    // coordinate.
    const Vector2 uvLines[] = {TextureRect().Min(), {inner.x, inner.y}, {inner.z, inner.w}, TextureRect().Max()};

    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            const Rect slice = Rect::Between({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
            // Empty slices arise where a side has no border or where squeezed borders leave no
            // middle.
            if (slice.width <= 0 || slice.height <= 0 || (x == 1 && y == 1 && !fillCenter)) continue;
            vh.AddQuad(slice, ToColor32(GetColor()),
                       Rect::Between({uvLines[x].x, uvLines[y].y}, {uvLines[x + 1].x, uvLines[y + 1].y}));
        }
    }
}

void UIImage::AddBar(VertexBuffer& vh) const {
    const int along = fillMethod == FillMethod::Vertical ? 1 : 0;
    Vector2 from(0);
    Vector2 to(1);
    // Any origin other than 1 counts as 0. With amount 0.3, origin 1 shows 0.7 to 1 and origin 0
    // shows 0 to 0.3.
    if (fillOrigin == 1) {
        from[along] = 1 - fillAmount;
    } else {
        to[along] = fillAmount;
    }
    vh.AddQuad(PartOf(DrawingRect(preserveAspect), from, to), ToColor32(GetColor()), PartOf(TextureRect(), from, to));
}

void UIImage::AddSector(VertexBuffer& vh) const {
    constexpr int corners = 4;
    const Rect area = DrawingRect(preserveAspect);
    const Rect uv = TextureRect();
    const auto add = [&](Vector2 point) {
        vh.AddVertex(area.Min() + area.Size() * point, ToColor32(GetColor()), uv.Min() + uv.Size() * point);
    };
    const auto addOnRim = [&](float swept) {
        // The remainder wraps larger origins, so 5 acts as 1. RimPoint turns anticlockwise, hence
        // the minus for a clockwise sweep.
        add(RimPoint(static_cast<float>(fillOrigin % corners) / corners + (fillClockwise ? -swept : swept)));
    };

    // The centre must be vertex 0, because every triangle below starts from it.
    add(Vector2(0.5f));
    addOnRim(0);
    for (int corner = 0; corner < corners; ++corner) {
        // The sweep starts at the middle of an edge, so it meets the square's corners at 0.125,
        // 0.375, 0.625 and 0.875.
        const float swept = (static_cast<float>(corner) + 0.5f) / corners;
        // Without these points the outline would cut straight across the corners. One that lies
        // exactly at the end of the sweep is left to the last call, so it is not added twice.
        if (swept < fillAmount) addOnRim(swept);
    }
    addOnRim(fillAmount);
    // A fan over neighbouring rim points. Amount 0.5 has the rim points 0, 0.125, 0.375 and 0.5,
    // which with the centre make 5 vertices and 3 triangles. The indices count from 0, so the
    // buffer must be empty when the sector is added.
    for (std::uint32_t i = 2; i < vh.VertexCount(); ++i) vh.AddTriangle(0, i - 1, i);
}

} // namespace vorpel
