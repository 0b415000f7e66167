#include "engine/animation/Animation.h"

namespace vorpel {

void Animation::Describe(Class<Animation, ClipPlayer>& c) {
    c.Field<&Animation::clip>("clip", Authored | Scripted);
    c.Field<&Animation::clips>("clips", Authored | Scripted);
    c.Field<&Animation::playAutomatically>("playAutomatically", Authored | Scripted);
    c.Field<&Animation::speed>("speed", Authored | Scripted);
    c.Property<&Animation::IsPlaying>("isPlaying");
    c.Method<&Animation::Play>("Play").Defaults("");
    c.Method<&Animation::Stop>("Stop");
    c.Method<&Animation::GetClip>("GetClip");
}
VORPEL_REGISTER_ENGINE(Animation);

bool Animation::Play(std::string_view clipName) {
    const Ref<AnimationClip> chosen = clipName.empty() ? clip : GetClip(clipName);
    if (chosen) playback = ClipPlayback(chosen, transform());
    return bool(chosen);
}

Ref<AnimationClip> Animation::GetClip(std::string_view clipName) const {
    const auto isNamed = [&](const Ref<AnimationClip>& each) { return each && each->Name() == clipName; };
    if (isNamed(clip)) return clip;
    const auto found = std::ranges::find_if(clips, isNamed);
    return found != clips.end() ? *found : nullptr;
}

void Animation::OnEnable() {
    ClipPlayer::OnEnable();
    if (playAutomatically && !IsPlaying()) Play();
}

void Animation::OnDisable() {
    ClipPlayer::OnDisable();
    Stop();
}

void Animation::Animate() {
    if (IsPlaying()) Advance(Time::Delta() * speed);
}

} // namespace vorpel
