/*
 * Drives an animator through two integer parameters. `Play` writes the wanted state's code to
 * `nextStatus` and notes its speed; `Update` waits until the animator has entered that state, then
 * copies the code to `curStatus` and applies the speed. While the two parameters differ, a request
 * is pending. `Awake` builds the maps from name to code, code to name and name to clip that these
 * steps rely on.
 */
#include "scene/battle/AnimationController.h"

#include "engine/world/Required.h"

namespace vorpel {

namespace {

// The animator's controller must have integer parameters with exactly these names.
constexpr const char* curStatus = "curStatus";
constexpr const char* nextStatus = "nextStatus";

} // namespace

void AnimationController::KeyVal::Describe(Class<KeyVal>& c) {
    c.Doc("A state of a unit's animator and its code; the state's clip has the same name.");
    c.Field<&KeyVal::name>("name", Authored | Scripted)
        .Doc("The name of the state, and of its clip, that `Play` takes.");
    c.Field<&KeyVal::val>("val", Authored | Scripted)
        .Doc(
            "The code that the animator's `nextStatus` and `curStatus` hold for the state; each state's code is its "
            "own.");
}

void AnimationController::Describe(Class<AnimationController, Behaviour>& c) {
    c.Doc(
        "Animates a unit through its animator, by putting the code of the state that it asks for into the animator's "
        "`nextStatus`.");
    using Self = AnimationController;
    c.Method<&Self::EnableAnimation>("EnableAnimation").Doc("Enables the animator, so that the unit moves again.");
    c.Method<&Self::DisableAnimation>("DisableAnimation")
        .Doc("Disables the animator, which holds the unit in its pose.");
    // A pointer to a member function carries no default arguments, so the speed that a script
    // leaves out is supplied by `Defaults`.
    c.Method("Play", [](Self& self, const std::string& name, float speed) { return self.Play(name, speed); })
        .Defaults(1)
        .Doc("clipName, speed",
             "Asks for the state and gives its clip's length in seconds; `speed` (1 if left out) takes effect once the "
             "state is entered. An unknown name gives 0.");
    c.Method<&Self::YieldPlay>("YieldPlay")
        .Doc("clipName",
             "Plays the state at speed 1 for `Engine.Yield` to wait for as many seconds as its clip lasts; an unknown "
             "name waits for nothing.");
    c.Method<&Self::GetLength>("GetLength")
        .Doc("clipName", "The length in seconds of the animator's clip of that name; 0 if it has none.");
    c.Method<&Self::PlayNowState>("PlayNowState")
        .Doc(
            "Asks again, at speed 1, for the state that `Play` asked for last since the component was enabled; nothing "
            "if none.");
    c.Method<&Self::HasState>("HasState").Doc("clipName", "Whether the animator's controller has a clip of that name.");
    c.Method<&Self::Pause>("Pause").Doc(
        "paused",
        "Stops the animator (true) or sets its speed back to 1 (false), whatever speed the state was asked for with.");
    c.Field<&Self::nameCodeList>("nameCodeList", Authored | Scripted)
        .Doc(
            "The states that `Play` can ask for, with their codes; a name or a code listed twice fails the component "
            "as it wakes.");
    c.Field<&Self::animator>("animator", Authored | Scripted)
        .Doc("The animator that plays the states; a unit without one fails to wake.");
    c.Property<&Self::CurStatus, &Self::SetCurStatus>("curStatus")
        .Doc("The code of the state that the animator entered last, as the animator's parameter `curStatus` holds it.");
    c.Property<&Self::NextStatus, &Self::SetNextStatus>("nextStatus")
        .Doc(
            "The code of the state asked for last, as the animator's parameter `nextStatus` holds it; assigning it "
            "asks for that state.");
}
VORPEL_REGISTER(AnimationController);

Animator& AnimationController::GetAnimator() const {
    return Required(*this, animator, "animator");
}

int AnimationController::CurStatus() const {
    return GetAnimator().GetInteger(curStatus);
}

void AnimationController::SetCurStatus(int code) {
    GetAnimator().SetInteger(curStatus, code);
}

int AnimationController::NextStatus() const {
    return GetAnimator().GetInteger(nextStatus);
}

void AnimationController::SetNextStatus(int code) {
    GetAnimator().SetInteger(nextStatus, code);
}

void AnimationController::EnableAnimation() {
    GetAnimator().SetEnabled(true);
}

void AnimationController::DisableAnimation() {
    GetAnimator().SetEnabled(false);
}

// A state needs both a listed code and a clip of the same name; lacking either, the request
// changes nothing and gives 0. The speed is only stored here, because setting it now would also
// change the pace of the state that is still playing.
float AnimationController::Play(const std::string& clipName, float speed) {
    const auto code = nameCodeMap.find(clipName);
    if (code == nameCodeMap.end() || !HasState(clipName)) return 0;
    aniSpeedMap[clipName] = speed;
    SetNextStatus(code->second);
    nowState = clipName;
    return GetLength(clipName);
}

// The time counts from the request, not from the moment the state is entered. Taking the name by
// value keeps it valid for as long as the sequence lives.
Sequence AnimationController::YieldPlay(std::string clipName) {
    const float length = Play(clipName);
    if (length > 0) co_await Seconds{length};
}

float AnimationController::GetLength(const std::string& clipName) const {
    const auto found = clipMap.find(clipName);
    // The second test covers an entry whose reference is empty, which also counts as length 0.
    return found != clipMap.end() && found->second ? found->second->Length() : 0;
}

// This goes through `Play`, so the speed stored for the state is replaced by 1.
void AnimationController::PlayNowState() {
    if (nowState) Play(*nowState);
}

void AnimationController::Pause(bool paused) {
    // The flag is kept besides the speed because `Update` sets the speed when a state is entered,
    // and would otherwise set a paused animator going.
    pause = paused;
    GetAnimator().speed = pause ? 0 : 1;
}

void AnimationController::Awake() {
    // One helper fills all three maps and throws on a repeated key, naming the kind of entry.
    const auto add = [this](auto& map, const auto& key, const auto& value, const char* what) {
        if (map.emplace(key, value).second) return;
        throw Error("AnimationController on \"{}\" has the {} {} twice", Name(), what, key);
    };
    const Animator& machine = GetAnimator();
    const AnimatorController& controller = Required(machine, machine.Controller(), "controller");
    for (const Ref<AnimationClip>& clip : controller.Clips()) add(clipMap, clip->Name(), clip, "clip");
    for (const KeyVal& entry : nameCodeList) {
        add(nameCodeMap, entry.name, entry.val, "state");
        // The reverse map needs unique codes, since `Update` has to get one name from a code. With
        // `idle` and `run` both listed under 1, `run` passes as a name and then fails as a code.
        add(codeNameMap, entry.val, entry.name, "code");
    }
}

void AnimationController::Update() {
    if (!animator || !animator->Controller()) return; // Waking has reported it.
    const int next = NextStatus();
    if (CurStatus() == next) return;
    const auto wanted = codeNameMap.find(next);
    // During a transition the animator still reports another state, so this returns and tries
    // again next frame. Say `idle` has code 1 and `run` code 2: `Play("run", 1.5)` sets
    // `nextStatus` to 2, `curStatus` stays 1 until the animator is in `run`, and then becomes 2 as
    // the speed becomes 1.5. A code that is not listed stays pending.
    if (wanted == codeNameMap.end() || animator->CurrentState() != wanted->second) return;

    SetCurStatus(next);
    // A pause wins over any stored speed. `Play` stores the speed before it sets `nowState`, so
    // the entry is there; with no state asked for by name, the speed is 1.
    animator->speed = pause ? 0 : nowState ? aniSpeedMap[*nowState] : 1;
}

} // namespace vorpel
