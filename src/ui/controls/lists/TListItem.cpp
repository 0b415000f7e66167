#include "ui/controls/lists/TListItem.h"

#include "ui/controls/animation/TTweenAnimation.h"
#include "ui/controls/lists/TList.h"

namespace vorpel {

void TListItem::Describe(Class<TListItem, ReferGameObjects>& c) {
    c.Requires<RectTransform>();
    c.Field<&TListItem::id>("id");
    c.Field<&TListItem::totalDuration>("totalDuration", Authored | Scripted);
    c.Field<&TListItem::delayWithIndex>("delayWithIndex", Authored | Scripted);
    c.Field<&TListItem::startAnimations>("startAnimations", Authored | Scripted);
    c.Method<&TListItem::Init>("Init");
    c.Method<&TListItem::PlayStartAnim>("PlayStartAnim");
    c.Method<&TListItem::ResetAnim>("ResetAnim");
}
VORPEL_REGISTER(TListItem);

void TListItem::Init(TList* list) {
    parent = list;
}

void TListItem::PlayStartAnim() {
    for (const Ref<TTweenAnimation>& tween : std::vector(startAnimations)) {
        if (tween) tween->Play();
    }
}

void TListItem::ResetAnim() {
    for (const Ref<TTweenAnimation>& tween : std::vector(startAnimations)) {
        if (tween) tween->Stop(1);
    }
}

void TListItemClickable::Describe(Class<TListItemClickable, TListItem>& c) {
    c.Method<&TListItemClickable::ClickHandler>("ClickHandler");
    c.Method<&TListItemClickable::OnPointerClick>("OnPointerClick");
    c.Method<&TListItemClickable::OnPointerDown>("OnPointerDown");
    c.Method<&TListItemClickable::OnPointerUp>("OnPointerUp");
}
VORPEL_REGISTER(TListItemClickable);

void TListItemClickable::ClickHandler() {
    if (parent) parent->onClickFunc(this, id);
}

void TListItemSelectable::Describe(Class<TListItemSelectable, TListItemClickable>& c) {
    c.Field<&TListItemSelectable::isSelected>("isSelected");
}
VORPEL_REGISTER(TListItemSelectable);

void TListItemSelectable::OnPointerClick(PointerEventData&) {
    if (parent && !parent->isLock) parent->ChildSelect(id);
}

} // namespace vorpel
