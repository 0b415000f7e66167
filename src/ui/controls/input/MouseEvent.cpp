#include "ui/controls/input/MouseEvent.h"

#include "engine/device/Input.h"

namespace vorpel {

void MouseEvent::Describe(Class<MouseEvent, Behaviour>& c) {
    c.Field<&MouseEvent::unclickTime>("unclickTime", Authored | Scripted);
    c.Field<&MouseEvent::isUnclickWait>("isUnclickWait", Authored | Scripted);
    c.Field<&MouseEvent::onMouseDown>("onMouseDown", Writable);
    c.Field<&MouseEvent::unclickCallback>("unclickCallback", Writable);
}
VORPEL_REGISTER(MouseEvent);

void MouseEvent::Update() {
    if (Input::GetMouseButton(Input::primaryButton)) onMouseDown();
    if (Input::GetMouseButtonDown(Input::primaryButton)) startWaitTime = Time::Exact();
    if (!IsAlive() || !isUnclickWait || Time::Exact() - unclickTime <= startWaitTime) return;
    unclickCallback();
    unclickCallback = nullptr;
}

} // namespace vorpel
