/*
 * Polls the primary button each frame, and measures the time since the last press against
 * `unclickTime`. Enabling the component restarts that time, as a press does.
 */
#include "ui/controls/input/MouseEvent.h"

#include "engine/device/Input.h"

namespace vorpel {

void MouseEvent::Describe(Class<MouseEvent, Behaviour>& c) {
    c.Doc("Reports the primary button every frame that it is held, wherever it is, and a long time without a press.");
    c.Field<&MouseEvent::unclickTime>("unclickTime", Authored | Scripted)
        .Doc(
            "Whole seconds of game time without a press, counted from enabling or the last press, before "
            "`unclickCallback` is called.");
    c.Field<&MouseEvent::isUnclickWait>("isUnclickWait", Authored | Scripted)
        .Doc(
            "`unclickCallback` is called once `unclickTime` passes without a press; while false, the time is still "
            "counted.");
    c.Field<&MouseEvent::onMouseDown>("onMouseDown", Writable)
        .Doc(
            "`onMouseDown()` is called every frame that the primary button or a touch is held, anywhere on the "
            "screen.");
    c.Field<&MouseEvent::unclickCallback>("unclickCallback", Writable)
        .Doc(
            "`unclickCallback()` is called once after `unclickTime` seconds without a press, and then cleared; assign "
            "it again for another wait.");
}
VORPEL_REGISTER(MouseEvent);

void MouseEvent::Update() {
    if (Input::GetMouseButton(Input::primaryButton)) onMouseDown();
    // Noted before the time is tested, so a press on the very frame that the wait would run out
    // starts a new wait instead.
    if (Input::GetMouseButtonDown(Input::primaryButton)) startWaitTime = Time::Exact();
    // `onMouseDown` may have destroyed this object, hence the test for life. With a wait of 10
    // seconds from time 100, the call comes on the first frame after 110.
    if (!IsAlive() || !isUnclickWait || Time::Exact() - unclickTime <= startWaitTime) return;
    unclickCallback();
    // The start time is left as it was, so the condition stays true on the next frames; clearing
    // the callback is what keeps it from being called again.
    unclickCallback = nullptr;
}

} // namespace vorpel
