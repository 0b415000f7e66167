/*
 * Gives a list's views their clicks and their start animation. The list ties a view to itself
 * through Init when it makes one, then rewrites id each time it hands the view to an entry, so a
 * click reports whichever entry is shown at that moment. A clickable view passes the click to
 * onClickFunc; a selectable one passes it to ChildSelect, and the list writes isSelected back.
 */
#include "ui/controls/lists/TListItem.h"

#include "ui/controls/animation/TTweenAnimation.h"
#include "ui/controls/lists/TList.h"

namespace vorpel {

void TListItem::Describe(Class<TListItem, ReferGameObjects>& c) {
    c.Doc(
        "The view of one entry of a `TList`, a copy of its `itemPrefab`; views are reused as entries scroll in and "
        "out.");
    c.Requires<RectTransform>();
    c.Field<&TListItem::id>("id").Doc(
        "The id of the entry that the view shows at the moment; it changes as the view is reused.");
    c.Field<&TListItem::totalDuration>("totalDuration", Authored | Scripted)
        .Doc(
            "Read from the list's template: above 0, views stay hidden until `PlayStartAnimation`, which waits this "
            "many seconds more before its callback.");
    c.Field<&TListItem::delayWithIndex>("delayWithIndex", Authored | Scripted)
        .Doc("Read from the list's template: seconds between one view's start animation and the next one's.");
    c.Field<&TListItem::startAnimations>("startAnimations", Authored | Scripted)
        .Doc("The tweens that `PlayStartAnim` plays and `ResetAnim` stops, for the list's start animation.");
    c.Method<&TListItem::Init>("Init").Doc("list",
                                           "Ties the view to `list`, whose `onClickFunc` and selection its clicks use; "
                                           "the list calls it when it makes the view.");
    c.Method<&TListItem::PlayStartAnim>("PlayStartAnim")
        .Doc(
            "Plays each of `startAnimations` from its start; the list calls it for each view in turn during "
            "`PlayStartAnimation`.");
    c.Method<&TListItem::ResetAnim>("ResetAnim")
        .Doc(
            "Stops each of `startAnimations` at 1 second into it (its end at the default duration); the list calls it "
            "when enabled again.");
}
VORPEL_REGISTER(TListItem);

// Called as the view is made, before it is bound, so id does not name its entry yet.
void TListItem::Init(TList* list) {
    parent = list;
}

void TListItem::PlayStartAnim() {
    // Loops over a copy, so that a change to startAnimations while a tween starts cannot upset the
    // loop; empty slots are passed over.
    for (const Ref<TTweenAnimation>& tween : std::vector(startAnimations)) {
        if (tween) tween->Play();
    }
}

// The list calls this for the views in use when it is enabled, after it has made them active.
void TListItem::ResetAnim() {
    for (const Ref<TTweenAnimation>& tween : std::vector(startAnimations)) {
        if (tween) tween->Stop(1);
    }
}

void TListItemClickable::Describe(Class<TListItemClickable, TListItem>& c) {
    c.Doc("A view whose click calls the list's `onClickFunc`. It takes the press too, so that nothing above it does.");
    c.Method<&TListItemClickable::ClickHandler>("ClickHandler")
        .Doc("Calls the list's `onClickFunc(view, id)`, as a click does; without a list it does nothing.");
    c.Method<&TListItemClickable::OnPointerClick>("OnPointerClick")
        .Doc("event",
             "Handles a click: calls `ClickHandler`, or on a `TListItemSelectable` selects the entry unless the list "
             "is locked.");
    c.Method<&TListItemClickable::OnPointerDown>("OnPointerDown")
        .Doc("event", "Takes the press and does nothing with it, so that the handlers above the view do not get it.");
    c.Method<&TListItemClickable::OnPointerUp>("OnPointerUp")
        .Doc("event", "Takes the release and does nothing with it, so that the handlers above the view do not get it.");
}
VORPEL_REGISTER(TListItemClickable);

void TListItemClickable::ClickHandler() {
    // A view that has no list ignores the click. The lock is not asked on this path, only in the
    // selectable view.
    if (parent) parent->onClickFunc(this, id);
}

void TListItemSelectable::Describe(Class<TListItemSelectable, TListItemClickable>& c) {
    c.Doc("A view whose click selects its entry through the list's `ChildSelect` instead, unless the list is locked.");
    c.Field<&TListItemSelectable::isSelected>("isSelected")
        .Doc("Whether the view's entry is the selected one; the list keeps it current as selections and views change.");
}
VORPEL_REGISTER(TListItemSelectable);

// Replaces the base's handler, so onClickFunc is not called from here. RunStartAnimation sets
// isLock, which keeps clicks from moving the selection until FinishStartAnimation; after that
// ChildSelect can still refuse through preCheckSelectEvent.
void TListItemSelectable::OnPointerClick(PointerEventData&) {
    if (parent && !parent->isLock) parent->ChildSelect(id);
}

} // namespace vorpel
