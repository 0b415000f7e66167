#include "ui/controls/layout/TGUICHittest.h"

#include "engine/render/Camera.h"
#include "engine/toolkit/base/ScreenPoints.h"

namespace vorpel {

void TGUICHittest::Describe(Class<TGUICHittest, TEmptyGraphic>& description) {
    description.Field<&TGUICHittest::a>("a", Authored | Scripted);
    description.Field<&TGUICHittest::b>("b", Authored | Scripted);
    description.Field<&TGUICHittest::c>("c", Authored | Scripted);
    description.Field<&TGUICHittest::d>("d", Authored | Scripted);
    description.Method<&TGUICHittest::Raycast>("Raycast");
}
VORPEL_REGISTER(TGUICHittest);

bool TGUICHittest::Raycast(Vector2 screenPoint, const Camera* eventCamera) {
    const auto p = ScreenPointToLocalPoint(transform(), screenPoint, eventCamera);
    if (!p) return false;
    const auto side = [&](Vector2 from, Vector2 to) {
        return (to.x - from.x) * (p->y - from.y) - (p->x - from.x) * (to.y - from.y);
    };
    const Vector4 sides(side(d, a), side(a, b), side(b, c), side(c, d));
    return glm::all(glm::greaterThan(sides, Vector4(0))) || glm::all(glm::lessThan(sides, Vector4(0)));
}

} // namespace vorpel
