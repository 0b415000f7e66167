/*
 * Turns clicks, presses, enabling and disabling into a named sound, when the occasion matches
 * `trigger`. The event methods go through `PlayOn` or, for a click, choose between two clips, and
 * all end in `PlayNamed`, which hands the name to the `AudioManager`. Pointer events are then
 * passed on to a handler above, whether or not a sound was played. `Awake` has to run first, as it
 * finds the button and the close animation and decides whether events are passed on.
 */
#include "scene/audio/PlaySound.h"

#include "scene/audio/AudioManager.h"

namespace vorpel {
namespace {

// `PlayEffectStopPrev` refuses only when the last level was higher, so interface sounds replace
// one another but do not cut off a playing channel after an effect of level 2 or more.
constexpr int uiSoundLevel = 1;

} // namespace

static void Describe(Class<PlaySound::Trigger>& c) {
    c.Doc("When a `PlaySound` plays its sound.");
    c.Constant("OnClick", PlaySound::Trigger::OnClick)
        .Doc("On a click; a button that is not interactable plays `audioClipDisabled` if one is set.");
    c.Constant("OnEnable", PlaySound::Trigger::OnEnable).Doc("When the component is enabled, as its panel opens.");
    c.Constant("OnDisable", PlaySound::Trigger::OnDisable)
        .Doc("When it is disabled, or for a panel with a close animation, as that animation begins.");
    c.Constant("OnDown", PlaySound::Trigger::OnDown).Doc("When the pointer is pressed on it.");
}
VORPEL_REGISTER(PlaySound::Trigger);

void PlaySound::Describe(Class<PlaySound, UIBehaviour>& c) {
    c.Doc(
        "Gives a button or a panel its sound, through the `AudioManager`; the pointer events that it takes for that go "
        "on to its parents.");
    c.Method<&PlaySound::Play>("Play").Doc(
        "Plays `audioClip` now, whatever the `trigger`; silent while there is no `AudioManager`.");
    c.Method<&PlaySound::OnPointerClick>("OnPointerClick")
        .Doc("event",
             "Plays the click's sound if `trigger` is `OnClick`, then passes `event` up to the parents, unless another "
             "click handler shares the object.");
    c.Method<&PlaySound::OnPointerDown>("OnPointerDown")
        .Doc("event",
             "Plays `audioClip` if `trigger` is `OnDown`, then passes `event` up to the parents, unless another click "
             "handler shares the object.");
    c.Field<&PlaySound::audioClipFilter>("audioClipFilter", Authored | Scripted)
        .Doc("Only helps an author to find a name for `audioClip`; the game ignores it.");
    c.Field<&PlaySound::audioClip>("audioClip", Authored | Scripted)
        .Doc("The name of the clip to play, as the `AudioManager` registered it; `sound_ui_onclick` unless set.");
    c.Field<&PlaySound::audioClipDisabledFilter>("audioClipDisabledFilter", Authored | Scripted)
        .Doc("Only helps an author to find a name for `audioClipDisabled`; the game ignores it.");
    c.Field<&PlaySound::audioClipDisabled>("audioClipDisabled", Authored | Scripted)
        .Doc("If set, what a click on a button that is not interactable plays in place of `audioClip`.");
    c.Field<&PlaySound::trigger>("trigger", Authored | Scripted)
        .Doc("When the sound plays: on a click (the default), a press, an enable, or a disable.");
    c.Field<&PlaySound::volume>("volume", Authored | Scripted)
        .Doc(
            "A factor on the effect volume, from 0 to 1, and 1 unless set; without `stopPrev` it counts twice, as in "
            "`AudioManager.PlayEffect`.");
    c.Field<&PlaySound::stopPrev>("stopPrev", Authored | Scripted)
        .Doc(
            "When true, plays on `channel` at level 1 in place of what is playing there; otherwise over any other "
            "sound.");
    c.Field<&PlaySound::channel>("channel", Authored | Scripted)
        .Doc("The channel of `AudioManager.PlayEffectStopPrev` that `stopPrev` plays on; 1 unless set.");
}
VORPEL_REGISTER(PlaySound);

// This component is itself a click handler, so a count of 1 means that it is alone on the object,
// and only a larger count switches passing on off.
void PlaySound::Awake() {
    closeAnim = gameObject().GetComponentInChildren<MediatorCloseAnim>(true);
    btn = gameObject().GetComponent<Button>();
    // Another click handler here would have kept the events from the parents anyway.
    if (gameObject().GetComponents<IPointerClickHandler>().size() > 1) shouldDispatch = false;
    // The sound is tied to the start of the closing animation, since the object is disabled only
    // later.
    if (closeAnim) closeAnim->onClosePlay = Callback<void()>{this, [this] { PlayOn(Trigger::OnDisable); }};
}

void PlaySound::OnDisable() {
    // With a close animation the callback has the sound in hand, and playing here too would sound
    // it twice.
    if (!closeAnim) PlayOn(Trigger::OnDisable);
}

template <class Handler>
void PlaySound::PassUp(void (Handler::*handle)(PointerEventData&), PointerEventData& event) {
    // The search starts at the parent, because from this object it would find this same handler
    // again. An object at the root has no parent and passes nothing on.
    const Transform* parent = transform().Parent();
    if (parent && shouldDispatch) SendEvent(FindHandler<Handler>(&parent->gameObject()), handle, event);
}

void PlaySound::OnPointerClick(PointerEventData& event) {
    if (trigger == Trigger::OnClick) {
        // All three conditions are needed: a disabled button without an `audioClipDisabled` still
        // plays `audioClip`, as does an object without a button.
        const bool isRefusal = btn && !btn->Interactable() && !audioClipDisabled.empty();
        PlayNamed(isRefusal ? audioClipDisabled : audioClip);
    }
    PassUp(&IPointerClickHandler::OnPointerClick, event);
}

// `shouldDispatch` was settled by counting click handlers, yet it governs presses as well.
void PlaySound::OnPointerDown(PointerEventData& event) {
    PlayOn(Trigger::OnDown);
    PassUp(&IPointerDownHandler::OnPointerDown, event);
}

void PlaySound::PlayOn(Trigger occasion) {
    if (trigger == occasion) Play();
}

// The manager is looked up at each sound, so one that wakes later is picked up. With an effect
// volume of 1, a `volume` of 0.5 is heard at 0.5 on a channel, but at 0.25 through `PlayEffect`.
void PlaySound::PlayNamed(const std::string& name) const {
    const Ref<AudioManager>& manager = *AudioManager::instance;
    if (!manager) return;
    if (stopPrev) {
        manager->PlayEffectStopPrev(name, volume, channel, uiSoundLevel);
    } else {
        manager->PlayEffect(name, volume);
    }
}

} // namespace vorpel
