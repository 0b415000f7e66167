/*
 * Steps one clip along its own clock, poses the targets of its tracks and reports the events on
 * the way. The constructor resolves each track's path to a transform once, and Advance then moves
 * `played`, applies the tracks with the fade's weight and compares event counts before and after
 * the step. `played` keeps growing over the laps of a looping clip, and only the time given to the
 * tracks is wrapped.
 */
#include "engine/animation/ClipPlayback.h"

#include "engine/world/Sequence.h"
#include "engine/world/Transform.h"

namespace vorpel {
namespace {

/// How often a looping clip has come to a moment once `played` seconds have been played.
double TimesPassed(double moment, double played, double length) {
    // With a length of 1, a moment of 0.5 and 2.25 played, laps is 1 and the next coming at 2.5 is
    // still ahead, so the result is 2. Before the first coming laps is -1, which gives 0.
    const double laps = std::floor((played - moment) / length);
    return HasCome(moment + (laps + 1) * length, played) ? laps + 2 : laps + 1;
}

} // namespace

ClipPlayback::ClipPlayback(Ref<AnimationClip> toPlay, Transform& root, float fadeSeconds)
    : clip(std::move(toPlay)), fadeLeft(fadeSeconds) {
    if (!clip) return;
    length = clip->Length();
    for (const AnimationTrack& track : clip->tracks)
        targets.push_back(track.path.empty() ? &root : root.Find(track.path));
}

std::vector<std::string> ClipPlayback::Advance(float seconds) {
    if (!clip) return {};
    if (!std::isfinite(seconds)) seconds = 0;
    // A looping clip of length 0 is treated as one that does not loop, since wrapping divides by
    // the length.
    const bool loops = clip->loop && length > 0;
    const double before = played;
    played = loops ? played + seconds : Clamp(played + seconds, 0.0, length);
    if (!loops && HasCome(length, played)) played = length;

    const auto time = static_cast<float>(loops ? played - std::floor(played / length) * length : played);
    const float weight = NextWeight(std::abs(seconds));
    for (std::size_t i = 0; i < std::min(targets.size(), clip->tracks.size()); ++i) {
        if (targets[i]) clip->tracks[i].Apply(*targets[i], time, weight);
    }

    std::vector<std::string> functions = EventsPassed(before, played);
    isFresh = false;
    return functions;
}

std::vector<std::string> ClipPlayback::EventsPassed(double from, double to) const {
    const auto count = [&](float moment, double until) {
        return clip->loop && length > 0 ? TimesPassed(moment, until, length) : double{HasCome(moment, until) ? 1.0 : 0};
    };
    // Those that end a lap come before those that begin the next.
    std::vector<std::string> functions, nextLap;
    for (const AnimationEvent& event : clip->Events()) {
        // In the first step nothing counts as passed yet, so an event at time 0 is raised too.
        const double already = isFresh ? 0 : count(event.time, from);
        if (count(event.time, to) <= already) continue;
        // With a length of 1, a step from 0.8 to 1.2 passes events at 0.9 and 0.1. The one at 0.1
        // has already come once in lap 0, so it goes behind the other.
        const bool isInNextLap = length > 0 && already > std::floor(from / length);
        (isInNextLap ? nextLap : functions).push_back(event.function);
    }
    functions.insert(functions.end(), nextLap.begin(), nextLap.end());
    return functions;
}

float ClipPlayback::NextWeight(float seconds) {
    if (!(fadeLeft > seconds)) {
        fadeLeft = 0;
        return 1;
    }
    // Dividing by what was left before the step makes the fade even: with 1 second left, steps of
    // 0.25 weigh 1/4, then 1/3, then 1/2, then 1.
    return seconds / std::exchange(fadeLeft, fadeLeft - seconds);
}

bool ClipPlayback::HasPlayed(float lengths) const {
    if (!clip) return true;
    // Without looping `played` stops at the length, so asking for more than one length would wait
    // forever.
    return HasCome(length * (clip->loop ? lengths : std::min(lengths, 1.0f)), played);
}

} // namespace vorpel
