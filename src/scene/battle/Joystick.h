#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

class VirtualJoystick;

/// The movement stick. It listens to a virtual joystick and turns the controlled unit after it, the faster the quicker
/// the finger is dragged.
class Joystick final : public Behaviour {
public:
    static void Describe(Class<Joystick, Behaviour>& c);

    /// The last one that woke.
    static inline Static<Ref<Joystick>> instance;

    void ClearSpeedCfg() { speedCfg.clear(); }

    /// Above that drag speed the unit turns at that rate. Add the entries by rising drag speed.
    void AddSpeedCfg(float dragSpeed, float rate) { speedCfg.emplace_back(dragSpeed, rate); }

    /// Switches its own object and the control.
    void SetActive(bool active);

    /// Whether the control is activated; false when there is none.
    bool IsActive() const;

    /// See `VirtualJoystick::ChangeMode`.
    void ChangeMode(int newMode);

    void Awake() override;
    void Start() override;

    Ref<GameObject> target;
    float speed = 10; ///< The turning rate where the speed table gives none.
    std::string controlName = "Joystick";
    bool enable = true; ///< Whether `target` is turned.
    Callback<void()> updateDelta;
    Callback<void(bool)> updateVisible;
    Callback<void(float, float)> updateMoveSpeed; ///< With the turning rate and the drag speed.
    Callback<void(Vector2)> onTouchStart;

private:
    VirtualJoystick& Control();
    void OnMoveStart();
    void OnMove(Vector2 offset);
    float DragSpeed() const;
    float RateAt(float dragSpeed) const;
    void TurnTowards(Vector2 offset, float rate);

    std::vector<Vector2> speedCfg;
    int mode = 2;
    Ref<VirtualJoystick> joystick;
    Vector2 lastOffset;
    std::vector<Vector2> deltaPosList;
};

} // namespace vorpel
