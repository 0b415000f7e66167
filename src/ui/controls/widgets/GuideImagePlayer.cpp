/*
 * Reveals a list of images one by one on a timer. `Play` sets the index before the first image,
 * and `PlayNext` moves it on and starts `ShowImage`, which activates the image, waits and calls
 * `PlayNext` again. The chain ends when the index passes the list's end. `oldCoroutine` holds the
 * current wait, so that at most one is pending.
 */
#include "ui/controls/widgets/GuideImagePlayer.h"

namespace vorpel {

void GuideImagePlayer::Describe(Class<GuideImagePlayer, Behaviour>& c) {
    c.Doc(
        "Shows the images of a guide one after another; those that have appeared stay. Enabling it hides them all "
        "first.");
    c.Field<&GuideImagePlayer::playList>("playList", Authored | Scripted)
        .Doc(
            "The images in the order that they appear; each stays shown once it has appeared, until the next "
            "enabling.");
    c.Field<&GuideImagePlayer::delayTime>("delayTime", Authored | Scripted)
        .Doc("Seconds of game time from one image to the next; an entry of `delays` replaces it from its image on.");
    c.Field<&GuideImagePlayer::delays>("delays", Authored | Scripted)
        .Doc("Each replaces `delayTime` as the image of its 0-based index appears, and stays for the images after it.");
    c.Field<&GuideImagePlayer::AutoPlay>("AutoPlay", Authored | Scripted)
        .Doc("Plays from the first image whenever the component is enabled.");
    c.Field<&GuideImagePlayer::PlayFinish>("PlayFinish", Writable)
        .Doc("`PlayFinish()` is called at the moment that the last image appears.");
    c.Method<&GuideImagePlayer::Play>("Play").Doc(
        "Shows the first image, and the others after it, one every `delayTime` seconds; images shown already stay.");
    c.Method<&GuideImagePlayer::PlayNext>("PlayNext")
        .Doc("Shows the next image at once, without waiting for its turn; the count goes on from it.");
}
VORPEL_REGISTER(GuideImagePlayer);

void GuideImagePlayer::OnEnable() {
    // Walks a copy, because deactivating an object can run code that changes `playList`.
    for (const Ref<GameObject>& image : std::vector(playList)) {
        if (image) image->SetActive(false);
    }
    // Hiding the images may have switched this component off as well, hence the second test.
    if (AutoPlay && IsActiveAndEnabled()) Play();
}

void GuideImagePlayer::Play() {
    curIndex = -1;
    PlayNext();
}

void GuideImagePlayer::PlayNext() {
    // The wait after the last image ends here. With an empty list this returns at once, and
    // `PlayFinish` is not called.
    if (++curIndex >= std::ssize(playList)) return;
    // Settled before the image is activated, as that may run code that changes the list or the
    // index.
    const bool isLast = curIndex + 1 == std::ssize(playList);
    // Without this, the wait cut short by a call from outside would go on and bring a further
    // image too early.
    StopSequence(oldCoroutine);
    oldCoroutine = StartSequence(ShowImage(curIndex));
    if (isLast) PlayFinish();
}

Sequence GuideImagePlayer::ShowImage(size_t index) {
    if (playList[index]) playList[index]->SetActive(true);
    // This overwrites the field itself: with `delays` of 2 and 0.5, the waits after the first
    // three images are 2, 0.5 and 0.5 seconds.
    if (delays && index < delays->size()) delayTime = (*delays)[index];
    co_await Seconds{delayTime};
    PlayNext();
}

} // namespace vorpel
