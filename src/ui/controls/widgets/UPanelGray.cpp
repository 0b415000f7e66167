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
    c.Field<&UPanelGray::images>("images", Authored);
    c.Field<&UPanelGray::selectables>("selectables", Authored);
    c.Field<&UPanelGray::isGray>("isGray", Authored | Scripted);
    c.Field<&UPanelGray::isOutline>("isOutline", Authored | Scripted);
    c.Field<&UPanelGray::OutlineColor>("OutlineColor", Authored | Scripted);
    c.Field<&UPanelGray::imageMat>("imageMat");
    c.Method<&UPanelGray::UpdateGraphics>("UpdateGraphics");
    c.Method<&UPanelGray::UpdateGraphics>("DynamicBind");
    c.Method<&UPanelGray::AddGraphic>("AddGraphic");
    c.Method("AddGraphic", [](UPanelGray& self, Graphic& graphic) { self.AddGraphic(graphic, graphic.GetColor()); });
    c.Method<&UPanelGray::RemoveGraphic>("RemoveGraphic");
    c.Method<&UPanelGray::RemoveMissImg>("RemoveMissImg");
    c.Method<&UPanelGray::SetGray>("SetGray");
    c.Method<&UPanelGray::SetGrayParma>("SetGrayParma");
    c.Method<&UPanelGray::SetOutline>("SetOutline");
}
VORPEL_REGISTER(UPanelGray);

void UPanelGray::Awake() {
    if (!*imageMat) {
        imageMat = Material::OfShader("UI/TGUIGraphic");
        (*imageMat)->SetName("TGUIGraphic");
    }
    if (!isPainted) colors.clear();
    RememberNewColors();
    DropDestroyed();
}

void UPanelGray::Start() {
    isStart = true;
    if (isGray) SetGray(true);
    if (isOutline) SetOutline(true);
}

void UPanelGray::SetGray(bool on) {
    isGray = on;
    SetGrayParma(on ? gray_level::gray : gray_level::plain);
}

void UPanelGray::SetOutline(bool on) {
    RememberNewColors();
    for (size_t i = 0; i < images.size(); ++i) {
        if (images[i]) images[i]->SetColor(on ? OutlineColor : colors[i]);
    }
    isOutline = isPainted = on;
    SetGrayParma(on ? gray_level::gray2 : gray_level::plain);
}

void UPanelGray::SetGrayParma(int gray) {
    if (!isStart) return;
    for (const Ref<Graphic>& graphic : images) {
        auto* grayable = graphic.As<IGrayable>();
        if (grayable && !IsOnAnimatedButton(*graphic)) grayable->ChangeGray(gray);
    }
    for (const Ref<Selectable>& control : selectables) {
        if (auto* button = control.As<TButton>()) {
            button->SetInteractable(gray == gray_level::plain);
        } else if (control) {
            control->SetInteractable(gray == gray_level::plain);
        }
    }
}

void UPanelGray::UpdateGraphics() {
    const std::vector<Graphic*> found = gameObject().GetComponentsInChildren<Graphic>();
    images.assign(found.begin(), found.end());
    colors.assign(found.size(), Color::white);
}

void UPanelGray::AddGraphic(Graphic& graphic, const Color& color) {
    if (!isStart) Awake();
    if (IndexOf(&graphic) < 0) images.emplace_back(&graphic);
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

int UPanelGray::IndexOf(const Graphic* graphic) const {
    for (int i = 0; graphic && i < std::ssize(images); ++i) {
        if (images[i].Get() == graphic) return i;
    }
    return -1;
}

void UPanelGray::RememberNewColors() {
    for (size_t i = colors.size(); i < images.size(); ++i) {
        colors.push_back(images[i] ? images[i]->GetColor() : Color::white);
    }
}

void UPanelGray::RemoveAt(size_t index) {
    RememberNewColors();
    images.erase(images.begin() + static_cast<std::ptrdiff_t>(index));
    colors.erase(colors.begin() + static_cast<std::ptrdiff_t>(index));
}

void UPanelGray::DropDestroyed() {
    for (size_t i = images.size(); i-- > 0;) {
        if (!images[i]) RemoveAt(i);
    }
}

} // namespace vorpel
