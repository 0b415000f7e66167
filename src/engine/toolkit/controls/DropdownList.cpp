/*
 * Builds the open list by cloning a model, fills it with cloned rows, places it below or above its
 * control, and scrolls it. The calls go in order: `Open` makes an empty list and the blocker
 * behind it, `AddItem` adds a row for each option, and `Arrange` sizes the list by those rows and
 * then activates it. `Close` takes both the list and its blocker out of use.
 */
#include "engine/toolkit/controls/DropdownList.h"

#include "engine/toolkit/base/ScreenPoints.h"
#include "engine/toolkit/canvas/Canvas.h"
#include "engine/toolkit/canvas/RectMask.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/graphics/Text.h"

namespace vorpel {
namespace {

// The blocker sorts one below this, so the list gets a click first, and the blocker gets it ahead
// of canvases with lower orders.
constexpr int listOrder = 30000;

/// Takes pointers and draws nothing.
class Blocker : public Graphic {
    void OnPopulateMesh(VertexBuffer&) override {}
};

// Without the override a nested canvas would sort with its parent and ignore the order given here.
void DrawInOrder(GameObject& object, int order) {
    Canvas& canvas = object.GetOrAddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
}

/// Stretches `place` along the top or bottom edge of its parent.
void LayAlongEdge(RectTransform& place, float edge, float pivot, float height) {
    // The anchors span the parent's width, so a width delta of 0 means exactly as wide as the
    // parent. They meet in y, so there the delta is the height itself. A pivot of 1 hangs the
    // rectangle below the edge, 0 stands it on top.
    place.SetAnchorMin({0, edge});
    place.SetAnchorMax({1, edge});
    place.SetPivot({0.5f, pivot});
    place.SetSizeDelta({0, height});
    place.SetAnchoredPosition({});
}

RectTransform& RootOf(const GameObject& object) {
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (!canvas) throw Error("{} is on no canvas", object.Name());
    return canvas->RootCanvas().rectTransform();
}

} // namespace

DropdownList& DropdownList::Open(RectTransform& model, RectTransform& control, const Callback<void()>& dismiss) {
    GameObject& object = *Instantiate(model.gameObject(), &control);
    object.SetName("Dropdown List");
    DrawInOrder(object, listOrder);
    object.GetOrAddComponent<RectMask>();

    DropdownList& list = object.AddComponent<DropdownList>();
    // Read from the model, since `Arrange` changes the height of the clone.
    list.greatestHeight = model.GetRect().height;
    list.itemModel = object.GetComponentInChildren<Toggle>(true);
    list.itemHeight = list.itemModel->rectTransform().GetRect().height;
    // The row to clone stays in the list but outside `content`, so the child count of `content` is
    // the number of items.
    list.itemModel->gameObject().SetActive(false);
    list.content = &GameObject::Create("Content", &object.transform()).AddComponent<RectTransform>();
    list.Block(dismiss);
    return list;
}

// The blocker is a child of the root canvas, to cover all of it. It is therefore not destroyed
// along with the list's own children, and `Close` and `GiveBack` have to deal with it.
void DropdownList::Block(const Callback<void()>& dismiss) {
    blocker = &GameObject::Create("Blocker", &RootOf(gameObject()));
    RectTransform& place = blocker->AddComponent<Blocker>().rectTransform();
    place.SetAnchorMin(Vector2(0));
    place.SetAnchorMax(Vector2(1));
    place.SetSizeDelta({});
    DrawInOrder(*blocker, listOrder - 1);
    blocker->AddComponent<Button>().onClick->AddListener(dismiss);
}

void DropdownList::AddItem(std::string text, bool isChosen, const Callback<void(bool)>& onClick) {
    const int index = content->ChildCount();
    const Ref<Toggle> item = Instantiate(*itemModel, content.Get());
    item->SetName(fmt::format("Item {}", index));
    if (Text* label = item->gameObject().GetComponentInChildren<Text>(true)) label->SetText(std::move(text));
    LayAlongEdge(item->rectTransform(), 1, 1, itemHeight);
    // Rows stack downwards from the top edge: at a height of 20, the item with index 2 lies at
    // -40.
    item->rectTransform().SetAnchoredPosition({0, -itemHeight * static_cast<float>(index)});
    item->SetGroup(nullptr);
    // The state is set without notifying and before the listener is added, so filling the list
    // does not count as a choice.
    item->SetIsOnWithoutNotify(isChosen);
    item->onValueChanged->AddListener(onClick);
    item->gameObject().SetActive(true);
}

// With ten items of 20 and a greatest height of 150, the content is 200 high and the list 150.
// Showing item 8 asks for an offset of 9 * 20 - 150 = 30, which puts that row at the lower edge.
// For item 2 the offset is -90, which `ScrollTo` raises to 0.
void DropdownList::Arrange(int shownItem) {
    const float wholeHeight = itemHeight * static_cast<float>(content->ChildCount());
    const float height = std::min(wholeHeight, greatestHeight);
    LayAlongEdge(*content, 1, 1, wholeHeight);
    Hang(false, height);
    const RectTransform& root = RootOf(gameObject());
    // The list is tried below the control first, and goes above it if its lower corner would fall
    // under the root canvas.
    if (root.InverseTransformPoint(rectTransform().WorldCorners()[0]).y < root.GetRect().y) Hang(true, height);
    ScrollTo(itemHeight * static_cast<float>(shownItem + 1) - height);
    gameObject().SetActive(true);
}

void DropdownList::Hang(bool above, float height) {
    LayAlongEdge(rectTransform(), above ? 1 : 0, above ? 0 : 1, height);
}

void DropdownList::ScrollTo(float offset) {
    // Not negative after `Arrange`, which never makes the list higher than its content.
    const float hidden = content->GetRect().height - rectTransform().GetRect().height;
    content->SetAnchoredPosition({0, Clamp(offset, 0.0f, hidden)});
}

void DropdownList::OnDrag(PointerEventData& event) {
    const Camera* camera = event.pressEventCamera.Get();
    // Both points are taken in the list's own space, which scrolling does not move, so the content
    // follows the pointer at any canvas scale. If either point cannot be found, the drag is
    // skipped.
    const auto from = ScreenPointToLocalPoint(transform(), event.position - event.delta, camera);
    const auto to = ScreenPointToLocalPoint(transform(), event.position, camera);
    if (from && to) ScrollTo(content->AnchoredPosition().y + to->y - from->y);
}

void DropdownList::Close() {
    // Only deactivated here; `GiveBack` destroys it.
    if (blocker) blocker->SetActive(false);
    gameObject().SetActive(false);
    Destroy(&gameObject());
}

} // namespace vorpel
