/*
 * Takes properties of game objects to their goals, step by step, whenever `TweenSystem` runs in
 * the `Animate` stage. The static makers put a tween in that system's list, and `Advance` then
 * counts time, reads the start, eases, writes and calls back. A property is a pair of plain
 * functions, so the same stepping code serves positions, angles, alpha and, with no property at
 * all, bare numbers. Stopping only marks a tween; the system drops it once the steps of that run
 * are done.
 */
#include "engine/tween/Tween.h"

#include "engine/toolkit/canvas/CanvasGroup.h"
#include "engine/toolkit/canvas/Graphic.h"
#include "engine/world/World.h"

namespace vorpel {
namespace {

// The lambdas capture nothing, so they turn into plain function pointers. Each pair of `get` and
// `set` has one object that lasts as long as the program, so a tween can keep its address.
template <auto get, auto set>
constexpr Tween::Property transformProperty{
    [](GameObject& object) -> Vector3 { return (object.transform().*get)(); },
    [](GameObject& object, const Vector3& value) { (object.transform().*set)(value); }};

constexpr Tween::Property localXProperty{[](GameObject& object) { return object.transform().LocalPosition(); },
                                         [](GameObject& object, const Vector3& value) {
                                             // Read anew at each write, so that changes made to y
                                             // and z while the tween runs are kept.
                                             const Vector3 position = object.transform().LocalPosition();
                                             object.transform().SetLocalPosition({value.x, position.y, position.z});
                                         }};

Graphic& GraphicToFade(GameObject& object) {
    auto* graphic = object.GetComponent<Graphic>();
    if (!graphic) throw Error("\"{}\" has neither a canvas group nor a graphic to fade", object.Name());
    return *graphic;
}

constexpr Tween::Property alphaProperty{[](GameObject& object) {
                                            const auto* group = object.GetComponent<CanvasGroup>();
                                            return Vector3(group ? group->Alpha() : GraphicToFade(object).GetColor().a);
                                        },
                                        [](GameObject& object, const Vector3& value) {
                                            // The group is looked up again at each write, in the
                                            // same order as in the read. If neither component is
                                            // left by then, `GraphicToFade` throws and the step
                                            // does not finish.
                                            if (auto* group = object.GetComponent<CanvasGroup>())
                                                return group->SetAlpha(value.x);
                                            Graphic& graphic = GraphicToFade(object);
                                            graphic.SetColor(graphic.GetColor().WithAlpha(value.x));
                                        }};

} // namespace

class TweenSystem final : public System {
public:
    void Run(Stage stage) override {
        if (stage != Stage::Animate) return;
        // Those that callbacks make take their first step in the next frame.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) Step(*tweens[i]);
        // Removal waits until the loop is done, because a callback may stop tweens or make new
        // ones while the loop still uses indexes into the list.
        std::erase_if(tweens, [](const Tween::Handle& tween) { return !tween->isPlaying; });
    }

    // Shares ownership, so a tween plays on when its maker drops the handle. The list may grow
    // during a step and move its handles, but the tweens themselves stay where they are.
    std::vector<Tween::Handle> tweens;

private:
    // An error in `Advance`, from a property or a callback, leaves `hasStepped` false. The tween
    // is then stopped, so that the same error does not come back frame after frame.
    static void Step(Tween& tween) {
        bool hasStepped = false;
        Guarded([&] {
            tween.Advance();
            hasStepped = true;
        });
        if (!hasStepped) tween.Stop();
    }
};

void Tween::Describe(Class<Tween, Wait>& c) {
    c.Doc(
        "Takes one property of an object from where it is to a goal over game time, a step after each frame's updates; "
        "`Engine.Yield` can wait for it.");
    c.Method<&Tween::Position>("Position")
        .Doc("target, to, seconds", "Moves `target` to the world position `to` over `seconds`.");
    c.Method<&Tween::LocalPosition>("LocalPosition")
        .Doc("target, to, seconds", "Moves `target` to the position `to` in its parent's space over `seconds`.");
    c.Method<&Tween::LocalX>("LocalX").Doc(
        "target, to, seconds",
        "Moves `target` along its parent's x to `to` over `seconds`, leaving y and z as they are then.");
    c.Method<&Tween::Scale>("Scale").Doc("target, to, seconds",
                                         "Takes the local scale of `target` to `to` over `seconds`.");
    c.Method<&Tween::Rotation>("Rotation")
        .Doc("target, to, seconds",
             "Turns `target` to the local Euler angles `to` in degrees over `seconds`; 0 to 720 is two whole turns.");
    c.Method<&Tween::Alpha>("Alpha").Doc(
        "target, to, seconds",
        "Fades the alpha of the canvas group of `target`, else of its graphic, to `to` (0–1) "
        "over `seconds`; with neither it is an error.");
    c.Method<&Tween::Number>("Number").Doc(
        "target, from, to, seconds",
        "Runs a number from `from` to `to` over `seconds` for `OnUpdate`; `target`, if "
        "given, ends it when destroyed.");
    c.Method<&Tween::StopAll>("StopAll").Doc("target",
                                             "Stops every tween of `target` where it is, without their completions.");
    c.Method<&Tween::SetEase>("SetEase").Doc(
        "ease", "Sets the `Ease` by which it goes from start to goal; `Linear` at first. Gives the tween.");
    c.Method<&Tween::SetDelay>("SetDelay")
        .Doc("seconds",
             "Waits `seconds` before it starts; the starting value is read when the wait is over. Gives the tween.");
    c.Method<&Tween::SetRealTime>("SetRealTime")
        .Defaults(true)
        .Doc("realTime",
             "True runs it on real time, which the time scale does not touch; false on game time. Gives the tween.");
    c.Method<&Tween::OnUpdate>("OnUpdate")
        .Doc("callback",
             "`callback(value)` is called after each step with the number, or a vector's x. Gives the tween.");
    c.Method<&Tween::OnComplete>("OnComplete")
        .Doc("callback",
             "`callback()` is called once, after the last step has set the goal; not when it is stopped. Gives the "
             "tween.");
    c.Method<&Tween::Stop>("Stop").Doc(
        "Leaves the property where it is now, without the completion; what waits for it goes on.");
}
VORPEL_REGISTER(Tween);

Tween::Tween(GameObject* target, const Property* property, const Vector3& to, float seconds)
    : target(target), property(property), to(to), duration(seconds) {}

Tween::Handle Tween::Begin(GameObject* target, const Property* property, const Vector3& to, float seconds) {
    return World::Use<TweenSystem>().tweens.emplace_back(std::make_shared<Tween>(target, property, to, seconds));
}

Tween::Handle Tween::Position(GameObject& target, const Vector3& to, float seconds) {
    return Begin(&target, &transformProperty<&Transform::Position, &Transform::SetPosition>, to, seconds);
}

Tween::Handle Tween::LocalPosition(GameObject& target, const Vector3& to, float seconds) {
    return Begin(&target, &transformProperty<&Transform::LocalPosition, &Transform::SetLocalPosition>, to, seconds);
}

Tween::Handle Tween::LocalX(GameObject& target, float to, float seconds) {
    // Only x of the goal is written, so what the vector holds in y and z does not matter.
    return Begin(&target, &localXProperty, Vector3(to), seconds);
}

Tween::Handle Tween::Scale(GameObject& target, const Vector3& to, float seconds) {
    return Begin(&target, &transformProperty<&Transform::LocalScale, &Transform::SetLocalScale>, to, seconds);
}

Tween::Handle Tween::Rotation(GameObject& target, const Vector3& to, float seconds) {
    return Begin(&target, &transformProperty<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>, to,
                 seconds);
}

Tween::Handle Tween::Alpha(GameObject& target, float to, float seconds) {
    alphaProperty.read(target); // Throws now, where the caller can see why.
    return Begin(&target, &alphaProperty, Vector3(to), seconds);
}

Tween::Handle Tween::Number(GameObject* target, float from, float to, float seconds) {
    Handle tween = Begin(target, nullptr, Vector3(to), seconds);
    // There is no property to read a start from, so it must be set before the first step would ask
    // for it.
    tween->from = Vector3(from);
    return tween;
}

void Tween::StopAll(const GameObject& target) {
    // `Stop` does not take tweens out of the list, which would upset this loop; the clean-up in
    // `Run` does that later.
    for (const Handle& tween : World::Use<TweenSystem>().tweens) {
        if (tween->target.Get() == &target) tween->Stop();
    }
}

// Counts from the next step. Changed midway, the value jumps to where the new curve is at that
// time, as each step works it out afresh from the start and the goal.
Tween& Tween::SetEase(Ease value) {
    ease = value;
    return *this;
}

// Counted from the making of the tween, as `elapsed` is, and not from this call.
Tween& Tween::SetDelay(float seconds) {
    delay = seconds;
    return *this;
}

Tween& Tween::SetRealTime(bool value) {
    isRealTime = value;
    return *this;
}

Tween& Tween::OnUpdate(Callback<void(float)> callback) {
    onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback<void()> callback) {
    onComplete = std::move(callback);
    return *this;
}

// Marks the tween as over, which `KeepWaiting` then reports to whatever waits for it. A second
// call changes nothing more.
void Tween::Stop() {
    isPlaying = false;
    // A script's callback usually holds its tween, and neither could ever be collected.
    onUpdate = nullptr;
    onComplete = nullptr;
}

void Tween::Advance() {
    // A tween made without a target passes this test and goes on. One whose target has since been
    // destroyed stops here, without its completion.
    if (target != nullptr && !target) Stop();
    // Also skips a tween that a callback stopped earlier in the same run, as it is still in the
    // list.
    if (!isPlaying) return;
    elapsed += isRealTime ? Time::UnscaledDelta() : Time::Delta();
    // The wait stays part of `elapsed`, so time beyond it is not lost: with a delay of 0.5 and 0.6
    // elapsed, 0.1 seconds of the duration already count.
    if (!HasCome(delay, elapsed)) return;

    // Read once, at the first step past the delay, so the tween starts from wherever the object
    // got to during the wait. A `Number` has its start already and so does not reach for its null
    // property here.
    if (!from) from = property->read(*target);
    // The end is judged by time, not by `t`. A duration of 0 is over at the first step past the
    // delay, so the 0 that `DivideOr` falls back to does not affect the value.
    const bool isOver = HasCome(static_cast<double>(delay) + duration, elapsed);
    const float t = Clamp01(DivideOr(static_cast<float>(elapsed - delay), duration, 0));
    // The last step sets `to` itself, free of rounding. Before that the mix must not be clamped,
    // as the `Back` eases leave the range: `InBack` from 0 to 100 dips to about -10.
    const Vector3 value = isOver ? to : LerpUnclamped(*from, to, Eased(ease, t));
    if (property) property->write(*target, value);
    onUpdate(value.x);
    if (!isOver) return;

    // Copied first because `Stop` clears it. `Stop` comes before the call so that the completion
    // finds the tween over, and it stays over even if the completion throws.
    const Callback<void()> completion = onComplete;
    Stop();
    completion();
}

} // namespace vorpel
