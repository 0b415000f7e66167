/*
 * Gives the frame player its lists: sprites for a UI image, sprites for a sprite renderer, and
 * texts. The base class moves the position and calls `PlayIntervarl`, which takes the entry
 * through `CurrentOf` and puts it on the target if there is one. The length is the list's count at
 * the time of loading, so it follows added or removed entries only after `ReloadFrame`.
 */
#include "ui/controls/animation/FrameListAnimations.h"

#include "content/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/toolkit/canvas/UIImage.h"
#include "ui/text/TText.h"

namespace vorpel {

void ImageAnimation::Describe(Class<ImageAnimation, FrameAnimation>& c) {
    c.Doc(
        "Shows a list of sprites on a UI image, one a frame at `fps`, each at its native size and with its own pivot.");
    c.Field<&ImageAnimation::image>("image", Authored | Scripted)
        .Doc("The UI image that shows the frames; each frame sets its sprite, its native size and the sprite's pivot.");
    c.Field<&ImageAnimation::atlas>("atlas", Authored | Scripted)
        .Doc("Not read by the animation: the atlas that the sprites came from, kept for scripts and authors.");
    c.Field<&ImageAnimation::Path>("Path", Authored | Scripted)
        .Doc("Not read by the animation: a path that scripts and authors may keep with the frames.");
    c.Field<&ImageAnimation::sprites>("sprites", Authored | Scripted)
        .Doc("The frames in order, frame 0 first, and `length` is their count; a nil entry shows an empty image.");
}
VORPEL_REGISTER(ImageAnimation);

void ImageAnimation::PlayIntervarl() {
    const Ref<Sprite>* entry = CurrentOf(sprites);
    // A position outside the list is logged here, while the sprite and text animations pass over
    // it in silence; in each case the target keeps what it shows.
    if (!entry) return Log::Error("sprites out of size {} {}", CurrentFrame(), sprites.size());
    if (!HasTarget(static_cast<bool>(image), "image")) return;

    const Sprite* sprite = entry->Get();
    UIImage& shown = *image;
    shown.SetSprite(*entry);
    shown.SetNativeSize();
    // A null entry has already been set on the image; it has no pivot to give, so the transform
    // keeps the last one.
    if (!sprite) return;
    const Vector2 size = sprite->Size();
    // The sprite's pivot is in the units of its size, and the transform takes a fraction: (50, 50)
    // on a sprite of 200 by 100 gives (0.25, 0.5).
    shown.rectTransform().SetPivot({DivideOr(sprite->pivot.x, size.x, 0), DivideOr(sprite->pivot.y, size.y, 0)});
}

void SpriteAnimation::Describe(Class<SpriteAnimation, FrameAnimation>& c) {
    c.Doc("Shows a list of sprites on a sprite renderer, one a frame at `fps`.");
    c.Field<&SpriteAnimation::image>("image", Authored | Scripted)
        .Doc("The sprite renderer that shows the frames; without one the animation says so once and runs on.");
    c.Field<&SpriteAnimation::atlas>("atlas", Authored | Scripted)
        .Doc("Not read by the animation: the atlas that the sprites came from, kept for scripts and authors.");
    c.Field<&SpriteAnimation::prevName>("prevName", Authored | Scripted)
        .Doc("Not read by the animation: a name that scripts and authors may keep with the frames.");
    c.Field<&SpriteAnimation::sprites>("sprites", Authored | Scripted)
        .Doc("The frames in order, frame 0 first; `length` is their count.");
}
VORPEL_REGISTER(SpriteAnimation);

void SpriteAnimation::PlayIntervarl() {
    const Ref<Sprite>* entry = CurrentOf(sprites);
    // The entry is tested first, so a position outside the list does not report a missing
    // renderer. A null sprite within the list is still assigned.
    if (entry && HasTarget(static_cast<bool>(image), "image")) image->sprite = *entry;
}

void TextAnimation::Describe(Class<TextAnimation, FrameAnimation>& c) {
    c.Doc("Shows a list of texts on a `TText`, one a frame at `fps`.");
    c.Field<&TextAnimation::text>("text", Authored | Scripted)
        .Doc("The text widget that shows the frames; without one the animation says so once and runs on.");
    c.Field<&TextAnimation::clockAlign>("clockAlign", Authored | Scripted)
        .Doc(
            "On each enabling the position is set from the time since start-up, so that all such animations show the "
            "same frame together.");
    c.Field<&TextAnimation::texts>("texts", Authored | Scripted)
        .Doc("The frames in order, frame 0 first; `length` is their count.");
}
VORPEL_REGISTER(TextAnimation);

void TextAnimation::OnEnable() {
    FrameAnimation::OnEnable();
    // Comes after the base call, so it replaces a position set there. At 10 seconds and 30 `fps`,
    // 7 texts give frame 6, which is 300 less 42 rounds of 7. Animations agree only when their
    // `fps` and their number of texts are the same.
    if (clockAlign) fframe = Repeat(Time::Real() * fps, Length());
}

void TextAnimation::PlayIntervarl() {
    const std::string* entry = CurrentOf(texts);
    if (entry && HasTarget(static_cast<bool>(text), "text")) text->SetText(*entry);
}

} // namespace vorpel
