/*
 * Runs the state machine frame by frame: enter the first state if there is none, take the first
 * open transition, then advance the clip. The controller is only read here; the current state, the
 * playback and the parameters that were set belong to this animator. `Play` and transitions both
 * change state through `Enter`, which keeps the state and the playback in step.
 */
#include "engine/animation/Animator.h"

#include "engine/world/Required.h"

namespace vorpel {

void Animator::Describe(Class<Animator, ClipPlayer>& c) {
    c.Doc(
        "Runs a controller's states, a clip each, taking at most one transition a frame. Deactivating the object sends "
        "it back to the first state.");
    c.Property<&Animator::Controller, &Animator::SetController>("controller", Authored | Scripted)
        .Doc(
            "The states, transitions and parameters it runs; setting one forgets the parameters set and starts at the "
            "first state.");
    c.Field<&Animator::speed>("speed", Authored | Scripted)
        .Doc("How fast it plays against game time, times each state's own speed: 1 as authored, 0 held.");
    c.Property<&Animator::CurrentState>("currentState")
        .Doc("The name of the state it is in, the first one before its first frame; \"\" without a controller.");
    c.Method<&Animator::GetInteger>("GetInteger")
        .Doc("name",
             "The parameter `name` as set, else as the controller declares it; one the controller lacks is an error.");
    c.Method<&Animator::SetInteger>("SetInteger")
        .Doc("name, value",
             "Sets the parameter `name`, which the transitions test when it next animates; one the controller lacks is "
             "an error.");
    c.Method<&Animator::Play>("Play").Doc(
        "state",
        "Enters the state called `state` at once, from the beginning of its clip; a name it lacks is an error.");
}
VORPEL_REGISTER_ENGINE(Animator);

void Animator::SetController(Ref<AnimatorController> newController) {
    controller = std::move(newController);
    setParameters.clear();
    state.reset();
}

int Animator::GetInteger(std::string_view parameter) const {
    // Values set here hide the declared ones, which stay untouched in the controller.
    if (const auto set = setParameters.find(parameter); set != setParameters.end()) return set->second;
    const auto& declared = Required(*this, controller, "controller").parameters;
    const auto found = declared.find(parameter);
    if (found == declared.end()) throw Error("Animator on \"{}\" has no parameter \"{}\"", Name(), parameter);
    return found->second;
}

void Animator::SetInteger(const std::string& parameter, int value) {
    // `GetInteger` throws for an undeclared name before anything is stored. With "attack" declared
    // as 0, setting 0 stores nothing, setting 1 stores 1, and going back to 0 then stores 0.
    if (GetInteger(parameter) != value) setParameters[parameter] = value;
}

// The view points into the state's or the controller's own string, so copy it to keep it beyond a
// change of state.
std::string_view Animator::CurrentState() const {
    if (!controller || controller->states.empty()) return {};
    return state ? state->name : controller->states.front().name;
}

void Animator::Play(std::string_view stateName) {
    const AnimatorState* wanted = Required(*this, controller, "controller").FindState(stateName);
    if (!wanted) throw Error("Animator on \"{}\" has no state \"{}\"", Name(), stateName);
    Enter(*wanted, 0);
}

void Animator::OnDisable() {
    ClipPlayer::OnDisable();
    // Tells the object's deactivation from a mere disabling of the component, which keeps the
    // state and resumes there.
    if (!gameObject().ActiveInHierarchy()) state.reset();
}

void Animator::Animate() {
    if (!controller || controller->states.empty()) return;
    if (!state) Enter(controller->states.front(), 0);

    const auto& transitions = controller->transitions;
    // The order of the transitions is their priority. The first state can be left in the very
    // frame in which it is entered.
    const auto taken = std::ranges::find_if(transitions, [this](const auto& each) { return IsOpen(each); });
    if (taken != transitions.end()) {
        if (const AnimatorState* next = controller->FindState(taken->to)) Enter(*next, taken->duration);
    }
    // Comes after the transition, so the new state's speed counts: 0.02 seconds at speeds 1 and 2
    // advance its clip by 0.04.
    Advance(Time::Delta() * speed * state->speed);
}

void Animator::Enter(const AnimatorState& next, float fadeSeconds) {
    // Keeps a copy, not a pointer into the controller's list.
    state = next;
    playback = ClipPlayback(next.clip, transform(), fadeSeconds);
}

bool Animator::IsOpen(const AnimatorTransition& transition) const {
    // A transition without `from` is closed while its target is the current state; otherwise its
    // clip would restart every frame for as long as the conditions held. One that names `from` may
    // lead back to the same state.
    if (transition.from.empty() ? transition.to == state->name : transition.from != state->name) return false;
    if (transition.exitTime && !playback.HasPlayed(*transition.exitTime)) return false;
    // With no conditions this is true, so a transition that has no exit time either opens at once.
    return std::ranges::all_of(
        transition.when, [this](const auto& condition) { return GetInteger(condition.first) == condition.second; });
}

} // namespace vorpel
