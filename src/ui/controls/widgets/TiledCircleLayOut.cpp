/*
 * Places the active children on a circle that passes through the object's own origin, evenly and
 * symmetrically about it. `OnEnable` gives each child an angle, and `Spoke` turns it into a
 * direction from the centre, with `FirstSide` settling which end the first child takes. Children
 * activated later are not placed until the next enabling.
 */
#include "ui/controls/widgets/TiledCircleLayOut.h"

namespace vorpel {

void TiledCircleLayOut::Describe(Class<TiledCircleLayOut, Behaviour>& c) {
    c.Doc("Spreads its active children along an arc whenever it is enabled; the middle of the arc is its own origin.");
    c.Field<&TiledCircleLayOut::toCenter>("toCenter", Authored)
        .Doc("The direction in which the circle's centre lies from the origin; up by default.");
    c.Field<&TiledCircleLayOut::radius>("radius", Authored)
        .Doc("The circle's radius in the parent's units, 200 by default.");
    c.Field<&TiledCircleLayOut::offset>("offset", Authored)
        .Doc("Twice the length of arc from one child to the next, in the parent's units; 20 by default.");
}
VORPEL_REGISTER(TiledCircleLayOut);

void TiledCircleLayOut::OnEnable() {
    std::vector<Transform*> shown = transform().Children();
    std::erase_if(shown, [](const Transform* child) { return !child->gameObject().ActiveSelf(); });

    // In radians: 20 over twice 200 is 0.05, which is 10 units of arc.
    const float step = DivideOr(offset, 2 * radius, 0);
    // Three children get 1, 0 and -1 steps, and four get 1.5, 0.5, -0.5 and -1.5.
    float stepsFromMiddle = (static_cast<float>(shown.size()) - 1) / 2;
    for (Transform* child : shown) {
        // The first part leads to the centre and the spoke leads back to the rim, so at angle 0
        // they cancel out. With the defaults, the first of three children lands at about (10,
        // 0.25).
        child->SetLocalPosition({(Normalized(toCenter) + Spoke(step * stepsFromMiddle)) * radius, 0});
        stepsFromMiddle -= 1;
    }
}

/// The direction towards which the first children are turned. It never lies along `toCenter`.
Vector2 TiledCircleLayOut::FirstSide() const {
    if (toCenter.x != 0) return {0, toCenter.x > 0 ? -1 : 1};
    return {toCenter.y > 0 ? 1 : -1, 0};
}

/// From the centre towards the origin, turned that far towards the first side, but not past it or its opposite.
Vector2 TiledCircleLayOut::Spoke(float radians) const {
    const Vector2 middle = -Normalized(toCenter);
    const Vector2 side = FirstSide();
    Vector2 across(-middle.y, middle.x);
    // Flipped where needed so that a positive angle turns towards the first side.
    if (glm::dot(across, side) < 0) across = -across;
    const float toSide = std::atan2(glm::dot(across, side), glm::dot(middle, side));
    // With the centre straight up, `toSide` is a quarter turn, so the children keep to the lower
    // half circle and any further ones pile up at its ends.
    const float turn = Clamp(radians, toSide - pi, toSide);
    return middle * std::cos(turn) + across * std::sin(turn);
}

} // namespace vorpel
