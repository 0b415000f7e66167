#include "engine/skeleton/SkeletonState.h"

namespace vorpel {

void TrackEntry::Describe(Class<TrackEntry, Record>& c) {
    c.Field<&TrackEntry::name>("name", Readable);
    c.Field<&TrackEntry::duration>("duration", Readable);
    c.Field<&TrackEntry::loop>("loop", Scripted);
    c.Field<&TrackEntry::isComplete>("isComplete", Readable);
    c.Field<&TrackEntry::onComplete>("onComplete", Writable);
    c.Property<&TrackEntry::Position, &TrackEntry::Seek>("time");
}
VORPEL_REGISTER(TrackEntry);

void TrackEntry::Seek(float seconds) {
    const bool wraps = loop && duration > 0 && std::isfinite(seconds);
    position = wraps ? Repeat(seconds, duration) : Clamp(seconds, 0.0f, duration);
    if (position < duration) isComplete = false;
}

bool TrackEntry::Advance(float seconds) {
    if (std::isnan(seconds)) return false;
    const bool reachesEnd = seconds > 0 && position + seconds >= duration && !isComplete;
    Seek(position + seconds);
    if (reachesEnd && position == duration) isComplete = true;
    return reachesEnd;
}

void SkeletonState::Describe(Class<SkeletonState, Record>& c) {
    c.Field<&SkeletonState::timeScale>("timeScale", Scripted);
    c.Field<&SkeletonState::current>("current", Readable);
    c.Method<&SkeletonState::SetAnimation>("SetAnimation").Defaults(false);
    c.Method<&SkeletonState::SetEmptyAnimation>("SetEmptyAnimation");
    c.Method<&SkeletonState::Update>("Update");
}
VORPEL_REGISTER(SkeletonState);

std::shared_ptr<TrackEntry> SkeletonState::SetAnimation(std::string_view name, bool loop) {
    const SkeletonAsset& asset = *skeleton->GetAsset();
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
    if (current->Position() != posedAt) Apply();
    if (hasCompleted) current->onComplete();
}

void SkeletonState::Apply() {
    if (current) {
        posedAt = current->Position();
        skeleton->Pose(skeleton->GetAsset()->animations.at(animationIndex), posedAt);
    } else {
        skeleton->Pose({}, 0);
    }
    ++poseVersion;
}

} // namespace vorpel
