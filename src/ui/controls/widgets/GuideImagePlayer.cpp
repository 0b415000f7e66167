#include "ui/controls/widgets/GuideImagePlayer.h"

namespace vorpel {

void GuideImagePlayer::Describe(Class<GuideImagePlayer, Behaviour>& c) {
    c.Field<&GuideImagePlayer::playList>("playList", Authored | Scripted);
    c.Field<&GuideImagePlayer::delayTime>("delayTime", Authored | Scripted);
    c.Field<&GuideImagePlayer::delays>("delays", Authored | Scripted);
    c.Field<&GuideImagePlayer::AutoPlay>("AutoPlay", Authored | Scripted);
    c.Field<&GuideImagePlayer::PlayFinish>("PlayFinish", Writable);
    c.Method<&GuideImagePlayer::Play>("Play");
    c.Method<&GuideImagePlayer::PlayNext>("PlayNext");
}
VORPEL_REGISTER(GuideImagePlayer);

void GuideImagePlayer::OnEnable() {
    for (const Ref<GameObject>& image : std::vector(playList)) {
        if (image) image->SetActive(false);
    }
    if (AutoPlay && IsActiveAndEnabled()) Play();
}

void GuideImagePlayer::Play() {
    curIndex = -1;
    PlayNext();
}

void GuideImagePlayer::PlayNext() {
    if (++curIndex >= std::ssize(playList)) return;
    const bool isLast = curIndex + 1 == std::ssize(playList);
    StopSequence(oldCoroutine);
    oldCoroutine = StartSequence(ShowImage(curIndex));
    if (isLast) PlayFinish();
}

Sequence GuideImagePlayer::ShowImage(size_t index) {
    if (playList[index]) playList[index]->SetActive(true);
    if (delays && index < delays->size()) delayTime = (*delays)[index];
    co_await Seconds{delayTime};
    PlayNext();
}

} // namespace vorpel
