/*
 * Plays single clips on request or on enabling. Everything turns on `playback`: `Play` replaces
 * it, `Stop` empties it, and `Animate` moves it on while it is not over.
 */
#include "engine/animation/Animation.h"

namespace vorpel {

void Animation::Describe(Class<Animation, ClipPlayer>& c) {
    c.Doc("Plays one clip at a time on its object's transforms, chosen by name, after each frame's updates.");
    c.Field<&Animation::clip>("clip", Authored | Scripted)
        .Doc("The clip that `Play()` without a name, and `playAutomatically`, play.");
    c.Field<&Animation::clips>("clips", Authored | Scripted).Doc("The other clips that `Play` can find by name.");
    c.Field<&Animation::playAutomatically>("playAutomatically", Authored | Scripted)
        .Doc("Whether `clip` plays each time the component is enabled, unless a clip is playing; true at first.");
    c.Field<&Animation::speed>("speed", Authored | Scripted)
        .Doc(
            "How fast clips play against game time: 1 as authored, 2 twice as fast, 0 held; negative plays backwards.");
    c.Property<&Animation::IsPlaying>("isPlaying")
        .Doc("True while a clip plays: a looping one until `Stop`, another until it has played its length.");
    c.Method<&Animation::Play>("Play").Defaults("").Doc(
        "name",
        "Starts the clip `name` from its beginning, or `clip` for \"\"; false, changing nothing, if there is none.");
    c.Method<&Animation::Stop>("Stop").Doc("Stops the clip, leaving the transforms where it had them.");
    c.Method<&Animation::GetClip>("GetClip").Doc("name",
                                                 "The clip called `name`, `clip` or one of `clips`; nil if none is.");
}
VORPEL_REGISTER_ENGINE(Animation);

// A failed lookup leaves the current playback alone. Playing the clip that already runs starts it
// again, since a new playback is built each time.
bool Animation::Play(std::string_view clipName) {
    const Ref<AnimationClip> chosen = clipName.empty() ? clip : GetClip(clipName);
    if (chosen) playback = ClipPlayback(chosen, transform());
    return bool(chosen);
}

// Empty entries are skipped. Where names repeat, `clip` wins over `clips`, and an earlier entry
// over a later one.
Ref<AnimationClip> Animation::GetClip(std::string_view clipName) const {
    const auto isNamed = [&](const Ref<AnimationClip>& each) { return each && each->Name() == clipName; };
    if (isNamed(clip)) return clip;
    const auto found = std::ranges::find_if(clips, isNamed);
    return found != clips.end() ? *found : nullptr;
}

void Animation::OnEnable() {
    ClipPlayer::OnEnable();
    // `Play` does not ask whether the component is enabled, so a clip may already have been
    // started while it was off; that one goes on.
    if (playAutomatically && !IsPlaying()) Play();
}

void Animation::OnDisable() {
    ClipPlayer::OnDisable();
    // Without this the old clip would still count as playing at the next enabling, and `clip`
    // would not start afresh.
    Stop();
}

void Animation::Animate() {
    // A frame of 0.02 seconds at speed 2 moves the clip by 0.04 seconds, at speed -1 by -0.02.
    if (IsPlaying()) Advance(Time::Delta() * speed);
}

} // namespace vorpel
