/*
 * Sends one grey level to a list of graphics and locks a list of controls with it, and can paint
 * the same graphics in one flat colour and later restore them. `images` and `colors` run in
 * parallel: an index means the same graphic in both, and RememberNewColors fills up the second
 * list before an entry is painted or removed. SetGray and SetOutline both end in SetGrayParma,
 * which does nothing until Start has set `isStart`; Start then applies the stored flags.
 */
#include "ui/controls/widgets/UPanelGray.h"

#include "ui/controls/buttons/TButton.h"
#include "ui/graphics/IGrayable.h"

namespace vorpel {
namespace {

/// The animator of such a button decides how its graphic looks.
bool IsOnAnimatedButton(const Graphic& graphic) {
    const auto* button = graphic.gameObject().GetComponent<TButton>();
    return button && button->transition == Transition::Animation;
}

} // namespace

Static<Ref<Material>> UPanelGray::imageMat;

void UPanelGray::Describe(Class<UPanelGray, Behaviour>& c) {
    c.Doc(
        "Greys a whole panel and locks its controls, or paints it as a flat outline. No graphic is greyed and no "
        "control locked before it starts: the flags are applied then.");
    c.Field<&UPanelGray::images>("images", Authored)
        .Doc("The graphics that are greyed and painted; buttons animated by an animator keep their own look.");
    c.Field<&UPanelGray::selectables>("selectables", Authored)
        .Doc("The controls that are locked while the panel is grey or outlined.");
    c.Field<&UPanelGray::isGray>("isGray", Authored | Scripted)
        .Doc("The panel is grey and its controls locked; applied as it starts, and set by `SetGray`.");
    c.Field<&UPanelGray::isOutline>("isOutline", Authored | Scripted)
        .Doc(
            "The panel is painted in `OutlineColor` and its controls locked; applied as it starts, and set by "
            "`SetOutline`.");
    c.Field<&UPanelGray::OutlineColor>("OutlineColor", Authored | Scripted)
        .Doc("The colour that the graphics take as an outline; mid grey by default.");
    c.Field<&UPanelGray::imageMat>("imageMat")
        .Doc("Not read by the panel: the shared material of the framework's graphics, made as the first panel wakes.");
    c.Method<&UPanelGray::UpdateGraphics>("UpdateGraphics")
        .Doc(
            "Takes the graphics on and below the object as they are now; each goes back to white, not its own colour, "
            "after an outline.");
    c.Method<&UPanelGray::UpdateGraphics>("DynamicBind")
        .Doc("Takes the graphics on and below the object again, as `UpdateGraphics` does.");
    c.Method<&UPanelGray::AddGraphic>("AddGraphic")
        .Doc("graphic, color",
             "Adds `graphic`, which goes back to `color` after an outline, and greys it with the panel.");
    c.Method("AddGraphic", [](UPanelGray& self, Graphic& graphic) { self.AddGraphic(graphic, graphic.GetColor()); })
        .Doc("graphic",
             "Adds `graphic`, which goes back to its present colour after an outline, and greys it with the panel.");
    c.Method<&UPanelGray::RemoveGraphic>("RemoveGraphic")
        .Doc("graphic", "Stops greying `graphic` and gives the 0-based place that it had, or -1 if it was not there.");
    c.Method<&UPanelGray::RemoveMissImg>("RemoveMissImg")
        .Doc("Drops the graphics that have been destroyed, once the panel has started.");
    c.Method<&UPanelGray::SetGray>("SetGray").Doc(
        "on", "Greys the panel and locks its controls, or makes it plain and unlocks them.");
    c.Method<&UPanelGray::SetGrayParma>("SetGrayParma")
        .Doc("gray",
             "Greys the graphics at level `gray` (0 plain, 1 grey, 2 the outline's grey); only 0 leaves the controls "
             "interactable. Not before it starts.");
    c.Method<&UPanelGray::SetOutline>("SetOutline")
        .Doc("on",
             "Paints the graphics in `OutlineColor` and locks the controls, or gives the graphics their colours back "
             "and unlocks them, grey or not.");
}
VORPEL_REGISTER(UPanelGray);

void UPanelGray::Awake() {
    if (!*imageMat) {
        imageMat = Material::OfShader("UI/TGUIGraphic");
        (*imageMat)->SetName("TGUIGraphic");
    }
    // Colours are read afresh here, except while the graphics show the outline colour: reading
    // them then would store that colour as their own. This can run more than once, since
    // AddGraphic calls it before the start.
    if (!isPainted) colors.clear();
    RememberNewColors();
    DropDestroyed();
}

void UPanelGray::Start() {
    // Set before the flags are applied, or SetGrayParma would return at once. With both flags set
    // the outline comes second, so its level is the one that stays.
    isStart = true;
    if (isGray) SetGray(true);
    if (isOutline) SetOutline(true);
}

void UPanelGray::SetGray(bool on) {
    isGray = on;
    SetGrayParma(on ? gray_level::gray : gray_level::plain);
}

void UPanelGray::SetOutline(bool on) {
    // Must come before the painting, while new graphics still show their own colours; it also
    // makes `colors[i]` valid for each image. A second call with `on` leaves the remembered
    // colours alone, because only entries past the end of `colors` are read.
    RememberNewColors();
    for (size_t i = 0; i < images.size(); ++i) {
        if (images[i]) images[i]->SetColor(on ? OutlineColor : colors[i]);
    }
    // `isOutline` may be set from outside with nothing painted yet, so `isPainted` records
    // separately what the graphics really show.
    isOutline = isPainted = on;
    SetGrayParma(on ? gray_level::gray2 : gray_level::plain);
}

void UPanelGray::SetGrayParma(int gray) {
    if (!isStart) return;
    for (const Ref<Graphic>& graphic : images) {
        auto* grayable = graphic.As<IGrayable>();
        // The cast result is tested first, so `*graphic` is reached only for an entry that holds a
        // grayable graphic.
        if (grayable && !IsOnAnimatedButton(*graphic)) grayable->ChangeGray(gray);
    }
    for (const Ref<Selectable>& control : selectables) {
        if (auto* button = control.As<TButton>()) {
            // Level 0 alone unlocks; 1, 2 and -1 all lock.
            button->SetInteractable(gray == gray_level::plain);
        } else if (control) {
            control->SetInteractable(gray == gray_level::plain);
        }
    }
}

void UPanelGray::UpdateGraphics() {
    const std::vector<Graphic*> found = gameObject().GetComponentsInChildren<Graphic>();
    images.assign(found.begin(), found.end());
    // Both lists are replaced at the same length, which keeps them parallel. Only the lists change
    // here: a grey level or paint reaches the new graphics with the next SetGray or SetOutline.
    colors.assign(found.size(), Color::white);
}

void UPanelGray::AddGraphic(Graphic& graphic, const Color& color) {
    if (!isStart) Awake();
    // A graphic that is already listed is not added twice; only its remembered colour changes.
    if (IndexOf(&graphic) < 0) images.emplace_back(&graphic);
    // Gives the new entry a place in `colors`, which the next line overwrites with the colour
    // passed in.
    RememberNewColors();
    colors[IndexOf(&graphic)] = color;
    SetGray(isGray);
}

int UPanelGray::RemoveGraphic(Graphic* graphic) {
    const int index = IndexOf(graphic);
    if (index >= 0) RemoveAt(index);
    return index;
}

void UPanelGray::RemoveMissImg() {
    if (isStart) DropDestroyed();
}

// A null `graphic` ends the loop before the first comparison, so it cannot match an empty entry
// and gives -1.
int UPanelGray::IndexOf(const Graphic* graphic) const {
    for (int i = 0; graphic && i < std::ssize(images); ++i) {
        if (images[i].Get() == graphic) return i;
    }
    return -1;
}

void UPanelGray::RememberNewColors() {
    // Starts where `colors` ends: with five images and three colours, only images 3 and 4 are
    // read. An empty entry gets white, which keeps the later places in step.
    for (size_t i = colors.size(); i < images.size(); ++i) {
        colors.push_back(images[i] ? images[i]->GetColor() : Color::white);
    }
}

void UPanelGray::RemoveAt(size_t index) {
    // `colors` may still be shorter than `images`, and erasing at `index` would then reach past
    // its end.
    RememberNewColors();
    images.erase(images.begin() + static_cast<std::ptrdiff_t>(index));
    colors.erase(colors.begin() + static_cast<std::ptrdiff_t>(index));
}

void UPanelGray::DropDestroyed() {
    // Goes backwards, so that an erased entry shifts only those already checked. The test comes
    // before the decrement, so the unsigned index stops at 0 without wrapping.
    for (size_t i = images.size(); i-- > 0;) {
        if (!images[i]) RemoveAt(i);
    }
}

} // namespace vorpel
