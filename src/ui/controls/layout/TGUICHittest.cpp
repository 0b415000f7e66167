/*
 * Narrows pointer hits on an invisible graphic to a four-cornered shape. `Raycast` brings the
 * screen point into the object's local space, where the corners are given, and checks on which
 * side of the four edges it lies.
 */
#include "ui/controls/layout/TGUICHittest.h"

#include "engine/render/Camera.h"
#include "engine/toolkit/base/ScreenPoints.h"

namespace vorpel {

void TGUICHittest::Describe(Class<TGUICHittest, TEmptyGraphic>& description) {
    description.Doc(
        "An invisible area that pointers hit only strictly inside the convex quadrilateral `a`, `b`, `c`, `d`, of "
        "either winding.");
    description.Field<&TGUICHittest::a>("a", Authored | Scripted)
        .Doc("The first corner of the quadrilateral, in the object's local space.");
    description.Field<&TGUICHittest::b>("b", Authored | Scripted)
        .Doc("The second corner of the quadrilateral, in the object's local space.");
    description.Field<&TGUICHittest::c>("c", Authored | Scripted)
        .Doc("The third corner of the quadrilateral, in the object's local space.");
    description.Field<&TGUICHittest::d>("d", Authored | Scripted)
        .Doc("The fourth corner of the quadrilateral, in the object's local space.");
    description.Method<&TGUICHittest::Raycast>("Raycast").Doc(
        "screenPoint, eventCamera",
        "True if `screenPoint`, seen through `eventCamera` (nil for an overlay), lies strictly inside the "
        "quadrilateral.");
}
VORPEL_REGISTER(TGUICHittest);

bool TGUICHittest::Raycast(Vector2 screenPoint, const Camera* eventCamera) {
    const auto p = ScreenPointToLocalPoint(transform(), screenPoint, eventCamera);
    // A screen point with no counterpart in the object's local space counts as a miss.
    if (!p) return false;
    // The cross product of the edge and the way to the point: its sign tells the side, and 0 means
    // on the edge's line.
    const auto side = [&](Vector2 from, Vector2 to) {
        return (to.x - from.x) * (p->y - from.y) - (p->x - from.x) * (to.y - from.y);
    };
    // The edges are walked in one direction round the shape, so an inner point has the same sign
    // at all four. In the default square, (0, 0) gives 20000 four times, while (150, 0) gives
    // -10000 at the edge from `b` to `c` and misses.
    const Vector4 sides(side(d, a), side(a, b), side(b, c), side(c, d));
    // Accepting all positive or all negative serves both windings. A 0 fails both tests, so the
    // border misses, and two equal neighbouring corners make the whole shape unhittable.
    return glm::all(glm::greaterThan(sides, Vector4(0))) || glm::all(glm::lessThan(sides, Vector4(0)));
}

} // namespace vorpel
