#include "scene/audio/PlaySound.h"

#include "scene/audio/AudioManager.h"

namespace vorpel {
namespace {

constexpr int uiSoundLevel = 1;

} // namespace

static void Describe(Class<PlaySound::Trigger>& c) {
    c.Constant("OnClick", PlaySound::Trigger::OnClick);
    c.Constant("OnEnable", PlaySound::Trigger::OnEnable);
    c.Constant("OnDisable", PlaySound::Trigger::OnDisable);
    c.Constant("OnDown", PlaySound::Trigger::OnDown);
}
VORPEL_REGISTER(PlaySound::Trigger);

void PlaySound::Describe(Class<PlaySound, UIBehaviour>& c) {
    c.Method<&PlaySound::Play>("Play");
    c.Method<&PlaySound::OnPointerClick>("OnPointerClick");
    c.Method<&PlaySound::OnPointerDown>("OnPointerDown");
    c.Field<&PlaySound::audioClipFilter>("audioClipFilter", Authored | Scripted);
    c.Field<&PlaySound::audioClip>("audioClip", Authored | Scripted);
    c.Field<&PlaySound::audioClipDisabledFilter>("audioClipDisabledFilter", Authored | Scripted);
    c.Field<&PlaySound::audioClipDisabled>("audioClipDisabled", Authored | Scripted);
    c.Field<&PlaySound::trigger>("trigger", Authored | Scripted);
    c.Field<&PlaySound::volume>("volume", Authored | Scripted);
    c.Field<&PlaySound::stopPrev>("stopPrev", Authored | Scripted);
    c.Field<&PlaySound::channel>("channel", Authored | Scripted);
}
VORPEL_REGISTER(PlaySound);

void PlaySound::Awake() {
    closeAnim = gameObject().GetComponentInChildren<MediatorCloseAnim>(true);
    btn = gameObject().GetComponent<Button>();
    // Another click handler here would have kept the events from the parents anyway.
    if (gameObject().GetComponents<IPointerClickHandler>().size() > 1) shouldDispatch = false;
    if (closeAnim) closeAnim->onClosePlay = Callback<void()>{this, [this] { PlayOn(Trigger::OnDisable); }};
}

void PlaySound::OnDisable() {
    if (!closeAnim) PlayOn(Trigger::OnDisable);
}

template <class Handler>
void PlaySound::PassUp(void (Handler::*handle)(PointerEventData&), PointerEventData& event) {
    const Transform* parent = transform().Parent();
    if (parent && shouldDispatch) SendEvent(FindHandler<Handler>(&parent->gameObject()), handle, event);
}

void PlaySound::OnPointerClick(PointerEventData& event) {
    if (trigger == Trigger::OnClick) {
        const bool isRefusal = btn && !btn->Interactable() && !audioClipDisabled.empty();
        PlayNamed(isRefusal ? audioClipDisabled : audioClip);
    }
    PassUp(&IPointerClickHandler::OnPointerClick, event);
}

void PlaySound::OnPointerDown(PointerEventData& event) {
    PlayOn(Trigger::OnDown);
    PassUp(&IPointerDownHandler::OnPointerDown, event);
}

void PlaySound::PlayOn(Trigger occasion) {
    if (trigger == occasion) Play();
}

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
