/*
 * Plays one animation at a time on a skeleton: a `TrackEntry` keeps the time and notices the end,
 * and `SkeletonState` turns that time into a pose. `Update` advances the track, poses the skeleton
 * if the time has changed, and calls `onComplete` last. Every pose goes through `Apply`, which
 * keeps `posedAt` and the pose count in step with it.
 */
#include "engine/skeleton/SkeletonState.h"

namespace vorpel {

void TrackEntry::Describe(Class<TrackEntry, Record>& c) {
    c.Doc("One playing of a skeleton's animation, as `SkeletonState.SetAnimation` gives it.");
    c.Field<&TrackEntry::name>("name", Readable).Doc("The name of the animation it plays.");
    c.Field<&TrackEntry::duration>("duration", Readable).Doc("The animation's length in seconds.");
    c.Field<&TrackEntry::loop>("loop", Scripted)
        .Doc("Whether it starts again at its end; otherwise it holds its last pose.");
    c.Field<&TrackEntry::isComplete>("isComplete", Readable)
        .Doc("True once an animation that does not loop has reached its end; seeking back before it clears it.");
    c.Field<&TrackEntry::onComplete>("onComplete", Writable)
        .Doc("Called without arguments when it reaches its end, and at the end of every round of a loop.");
    c.Property<&TrackEntry::Position, &TrackEntry::Seek>("time").Doc(
        "Seconds into the animation, wrapped when it loops, else held between 0 and `duration`.");
}
VORPEL_REGISTER(TrackEntry);

void TrackEntry::Seek(float seconds) {
    // Wrapping needs a length above 0 and a finite time; anything else is clamped. With a duration
    // of 2, seeking to 5 gives 1 in a loop and 2 otherwise.
    const bool wraps = loop && duration > 0 && std::isfinite(seconds);
    position = wraps ? Repeat(seconds, duration) : Clamp(seconds, 0.0f, duration);
    if (position < duration) isComplete = false;
}

bool TrackEntry::Advance(float seconds) {
    if (std::isnan(seconds)) return false;
    // Worked out before `Seek`, which may wrap the position. In a loop of 2 seconds, a step of 0.5
    // from 1.75 reaches 2.25, so it reports an end and goes on from 0.25. A step across several
    // rounds reports just one end.
    const bool reachesEnd = seconds > 0 && position + seconds >= duration && !isComplete;
    Seek(position + seconds);
    // Stops a held animation from reporting its end at every further step. A wrapped loop lands
    // before its end, so it can report again in the next round.
    if (reachesEnd && position == duration) isComplete = true;
    return reachesEnd;
}

void SkeletonState::Describe(Class<SkeletonState, Record>& c) {
    c.Doc("The animation state of a skeleton: the one track that moves it, and how fast.");
    c.Field<&SkeletonState::timeScale>("timeScale", Scripted)
        .Doc("What `Update`'s seconds are multiplied by: 1 as authored, 2 twice as fast, negative backwards.");
    c.Field<&SkeletonState::current>("current", Readable)
        .Doc("The track that plays now; nil after `SetEmptyAnimation`.");
    c.Method<&SkeletonState::SetAnimation>("SetAnimation")
        .Defaults(false)
        .Doc("name, loop",
             "Plays the animation `name` from its start in place of the last, posing it at once; gives its "
             "track. A name it lacks is an error.");
    c.Method<&SkeletonState::SetEmptyAnimation>("SetEmptyAnimation")
        .Doc("Ends the track and returns the skeleton to its setup pose at once.");
    c.Method<&SkeletonState::Update>("Update").Doc("seconds",
                                                   "Moves the track on by `seconds` times `timeScale` and poses the "
                                                   "skeleton, then calls `onComplete` if it ended.");
}
VORPEL_REGISTER(SkeletonState);

std::shared_ptr<TrackEntry> SkeletonState::SetAnimation(std::string_view name, bool loop) {
    const SkeletonAsset& asset = *skeleton->GetAsset();
    // Looked up before `current` is replaced, so an unknown name throws with the old track still
    // playing.
    animationIndex = asset.AnimationIndex(name);
    current = std::make_shared<TrackEntry>(asset.animations[animationIndex], loop);
    Apply();
    return current;
}

void SkeletonState::SetEmptyAnimation() {
    current = nullptr;
    Apply();
}

void SkeletonState::Update(float seconds) {
    if (!current) return;
    const bool hasCompleted = current->Advance(seconds * timeScale);
    // Compares with the time last posed, so a `Seek` made between updates is also noticed, while
    // an unchanged time costs no new pose.
    if (current->Position() != posedAt) Apply();
    // Comes after posing, so the handler finds the skeleton in the pose of the new time.
    if (hasCompleted) current->onComplete();
}

void SkeletonState::Apply() {
    if (current) {
        posedAt = current->Position();
        skeleton->Pose(skeleton->GetAsset()->animations.at(animationIndex), posedAt);
    } else {
        // An empty animation keys nothing, which leaves the setup pose.
        skeleton->Pose({}, 0);
    }
    // Compare it for difference, not for order, as an unsigned count wraps round to 0.
    ++poseVersion;
}

} // namespace vorpel
