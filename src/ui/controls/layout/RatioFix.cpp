/*
 * Fits a rectangle to its parent by setting its anchors and size from the parent's present size.
 * `Awake` finds the parent and settles the aspect, and `UpdateView` does the fitting, called on
 * waking, on enabling or per frame as the flags say. `UpdateView` relies on `rectParent` being
 * found beforehand. Unless `alwaysUpdate` is set, the parent found on waking is kept, so a later
 * move in the tree is not noticed.
 */
#include "ui/controls/layout/RatioFix.h"

#include "ui/graphics/TImage.h"
#include "ui/graphics/TRawImage.h"

namespace vorpel {

static void Describe(Class<RatioFix::MatchSolution>& c) {
    c.Doc("How a `RatioFix` fits its parent; any other value centres it.");
    c.Constant("Width", RatioFix::MatchSolution::Width)
        .Doc("Stretches across the parent's width, centred vertically, with the height from the aspect.");
    c.Constant("Height", RatioFix::MatchSolution::Height)
        .Doc("Stretches along the parent's height, centred horizontally, with the width from the aspect.");
    c.Constant("Both", RatioFix::MatchSolution::Both).Doc("Stretches over the whole parent, whatever the aspect.");
}
VORPEL_REGISTER(RatioFix::MatchSolution);

void RatioFix::Describe(Class<RatioFix, UIBehaviour>& c) {
    c.Doc("Stretches along its parent and keeps an aspect: the authored one, or that of its picture.");
    c.Field<&RatioFix::solution>("solution", Authored)
        .Doc("How it fits its parent: `Width`, `Height` or `Both`; any other value centres it on its anchors.");
    c.Field<&RatioFix::aspectRatio>("aspectRatio", Authored)
        .Doc(
            "The aspect to keep, as width and height; with a side of 0 it takes the size of its image's sprite or "
            "texture.");
    c.Field<&RatioFix::calculateInAwake>("calculateInAwake", Authored)
        .Doc("Fits once as it wakes instead of whenever it is enabled.");
    c.Field<&RatioFix::alwaysUpdate>("alwaysUpdate", Authored).Doc("Fits again every frame, finding its parent anew.");
    c.Field<&RatioFix::scaleFollowObj>("scaleFollowObj", Authored)
        .Doc("A transform that is scaled by the rectangle's size over `aspectRatio`, after each fit.");
}
VORPEL_REGISTER(RatioFix);

void RatioFix::Awake() {
    FindParent();
    auto* graphic = gameObject().GetComponent<Graphic>();
    // A zero side asks for the picture's aspect, which needs a graphic on the same object. Without
    // one, the authored aspect counts as ready even with a zero side, and the divisions in
    // `UpdateView` use their fallbacks.
    if (graphic && (aspectRatio.x == 0 || aspectRatio.y == 0)) return TakeAspectOf(*graphic);
    aspectReady = true;
    if (calculateInAwake) UpdateView();
}

void RatioFix::OnEnable() {
    if (!calculateInAwake) UpdateView();
}

void RatioFix::Update() {
    if (!alwaysUpdate) return;
    // The parent is looked up before the fit, so an object moved in the tree is fitted to its new
    // parent in the same update.
    FindParent();
    UpdateView();
}

void RatioFix::FindParent() {
    rectParent = transform().Parent() ? transform().Parent()->AsRect() : nullptr;
}

// Overwrites `aspectRatio` with the picture's size, which also makes that size the base for
// `scaleFollowObj`. If there is no sprite or texture yet, `aspectReady` stays false. The picture
// is consulted on waking, so one assigned later does not change the aspect.
void RatioFix::TakeAspectOf(Graphic& graphic) {
    if (const auto* image = graphic.As<TImage>(); image && image->GetSprite()) {
        aspectRatio = image->GetSprite()->Size();
        aspectReady = true;
    } else if (const auto* raw = graphic.As<TRawImage>(); raw && raw->GetTexture()) {
        aspectRatio = raw->GetTexture()->Size();
        aspectReady = true;
    }
}

void RatioFix::UpdateView() {
    if (!rectParent) return Log::Warn("{}: its parent has no RectTransform, so the view was not updated", Name());
    RectTransform& rect = rectTransform();
    const Vector2 room = rectParent->GetRect().Size();
    // Read before the anchors and size change, because it supplies the side that cannot be derived
    // from an aspect.
    const Vector2 own = rect.GetRect().Size();
    const Vector2 aspect = aspectReady ? aspectRatio : Vector2(0); // Without one, the other side stays.
    switch (solution) {
        case MatchSolution::Width:
            // For a parent of 1600 by 1000 and an aspect of 16 by 9, the height becomes 900. Both
            // anchors sit at half the parent's height, so that axis does not stretch.
            Stretch({0, 0.5f}, {1, 0.5f}, {room.x, DivideOr(room.x * aspect.y, aspect.x, own.y)});
            break;
        case MatchSolution::Height:
            // The same parent and aspect give a height of 1000 and a width of about 1778, so the
            // rectangle may be wider than its parent.
            Stretch({0.5f, 0}, {0.5f, 1}, {DivideOr(room.y * aspect.x, aspect.y, own.x), room.y});
            break;
        case MatchSolution::Both: Stretch(Vector2(0), Vector2(1), room); break;
        // Here the size is not written; the rectangle is moved to the middle of its parent.
        default:
            rect.SetAnchorMin(Vector2(0.5f));
            rect.SetAnchorMax(Vector2(0.5f));
            rect.SetAnchoredPosition(Vector2(0));
    }
    if (!scaleFollowObj) return;
    // Measured again, since `own` dates from before the fit.
    const Vector2 size = rect.GetRect().Size();
    // A rectangle of 1600 by 900 with a picture of 800 by 450 scales the object by 2. An axis
    // whose aspect is 0 gets 1, and so does z.
    scaleFollowObj->SetLocalScale({DivideOr(size.x, aspectRatio.x, 1), DivideOr(size.y, aspectRatio.y, 1), 1});
}

// The anchors go first and the size last, so that the size is applied under the new anchors.
void RatioFix::Stretch(Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
    rectTransform().SetAnchorMin(anchorMin);
    rectTransform().SetAnchorMax(anchorMax);
    rectTransform().SetSize(size);
}

} // namespace vorpel
