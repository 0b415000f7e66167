#pragma once

#include "engine/tween/Ease.h"
#include "engine/world/Sequence.h"

namespace vorpel {

class GameObject;

/// Takes one property of an object from where it is to a goal, over time. It plays from the moment that it is made,
/// and ends with its target. The options give the tween back, so that they chain; a sequence can wait for it.
class Tween final : public Wait {
public:
    static void Describe(Class<Tween, Wait>& c);

    using Handle = std::shared_ptr<Tween>;

    static Handle Position(GameObject& target, const Vector3& to, float seconds);
    static Handle LocalPosition(GameObject& target, const Vector3& to, float seconds);
    static Handle LocalX(GameObject& target, float to, float seconds);
    static Handle Scale(GameObject& target, const Vector3& to, float seconds);

    /// Local Euler angles, each by the way that its numbers say: from 0 to 720 is two turns.
    static Handle Rotation(GameObject& target, const Vector3& to, float seconds);

    /// That of the object's canvas group, else that of its graphic. Throws when it has neither.
    static Handle Alpha(GameObject& target, float to, float seconds);

    /// A plain number, which the update callback gets. The target is optional.
    static Handle Number(GameObject* target, float from, float to, float seconds);

    static void StopAll(const GameObject& target);

    Tween& SetEase(Ease value);
    Tween& SetDelay(float seconds);
    /// Goes by the time that the time scale does not touch.
    Tween& SetRealTime(bool value);
    /// After each step, with the number, or for a vector its x.
    Tween& OnUpdate(Callback<void(float)> callback);
    Tween& OnComplete(Callback<void()> callback);

    /// Leaves the property where it is, without the completion.
    void Stop();

    bool KeepWaiting() const override { return isPlaying; }

    /// How to reach a property. Each fits into a vector.
    struct Property {
        Vector3 (*read)(GameObject&);
        void (*write)(GameObject&, const Vector3&);
    };

    /// Use the functions above.
    Tween(GameObject* target, const Property* property, const Vector3& to, float seconds);

private:
    friend class TweenSystem;

    static Handle Begin(GameObject* target, const Property* property, const Vector3& to, float seconds);
    void Advance();

    Ref<GameObject> target;
    const Property* property;
    std::optional<Vector3> from; ///< Read when the delay is over.
    Vector3 to;
    float duration;
    float delay = 0;
    double elapsed = 0;
    Ease ease = Ease::Linear;
    bool isRealTime = false;
    bool isPlaying = true;
    Callback<void(float)> onUpdate;
    Callback<void()> onComplete;
};

} // namespace vorpel
