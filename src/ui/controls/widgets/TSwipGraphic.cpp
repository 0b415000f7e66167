#include "ui/controls/widgets/TSwipGraphic.h"

#include "engine/device/Screen.h"

namespace vorpel {

void TSwipGraphic::Describe(Class<TSwipGraphic, TEmptyGraphic>& c) {
    c.Field<&TSwipGraphic::direction>("direction", Authored | Scripted);
    c.Field<&TSwipGraphic::sensity>("sensity", Authored | Scripted);
    c.Field<&TSwipGraphic::swipAction>("swipAction", Writable);
    c.Method<&TSwipGraphic::OnBeginDrag>("OnBeginDrag");
    c.Method<&TSwipGraphic::OnDrag>("OnDrag");
    c.Method<&TSwipGraphic::OnEndDrag>("OnEndDrag");
}
VORPEL_REGISTER(TSwipGraphic);

void TSwipGraphic::OnEndDrag(PointerEventData& event) {
    if (sensity <= 0) sensity = usualSensity;
    const int along = IndexOf(direction);
    const float way = (event.position - lastPos)[along];
    if (std::abs(way) <= Screen::Size()[along] / sensity) return;
    Vector2 heading(0);
    heading[along] = way >= 0 ? 1 : -1;
    swipAction(heading);
}

} // namespace vorpel
