#include "ui/controls/animation/FrameListAnimations.h"

#include "content/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/toolkit/canvas/UIImage.h"
#include "ui/text/TText.h"

namespace vorpel {

void ImageAnimation::Describe(Class<ImageAnimation, FrameAnimation>& c) {
    c.Field<&ImageAnimation::image>("image", Authored | Scripted);
    c.Field<&ImageAnimation::atlas>("atlas", Authored | Scripted);
    c.Field<&ImageAnimation::Path>("Path", Authored | Scripted);
    c.Field<&ImageAnimation::sprites>("sprites", Authored | Scripted);
}
VORPEL_REGISTER(ImageAnimation);

void ImageAnimation::PlayIntervarl() {
    const Ref<Sprite>* entry = CurrentOf(sprites);
    if (!entry) return Log::Error("sprites out of size {} {}", CurrentFrame(), sprites.size());
    if (!HasTarget(static_cast<bool>(image), "image")) return;

    const Sprite* sprite = entry->Get();
    UIImage& shown = *image;
    shown.SetSprite(*entry);
    shown.SetNativeSize();
    if (!sprite) return;
    const Vector2 size = sprite->Size();
    shown.rectTransform().SetPivot({DivideOr(sprite->pivot.x, size.x, 0), DivideOr(sprite->pivot.y, size.y, 0)});
}

void SpriteAnimation::Describe(Class<SpriteAnimation, FrameAnimation>& c) {
    c.Field<&SpriteAnimation::image>("image", Authored | Scripted);
    c.Field<&SpriteAnimation::atlas>("atlas", Authored | Scripted);
    c.Field<&SpriteAnimation::prevName>("prevName", Authored | Scripted);
    c.Field<&SpriteAnimation::sprites>("sprites", Authored | Scripted);
}
VORPEL_REGISTER(SpriteAnimation);

void SpriteAnimation::PlayIntervarl() {
    const Ref<Sprite>* entry = CurrentOf(sprites);
    if (entry && HasTarget(static_cast<bool>(image), "image")) image->sprite = *entry;
}

void TextAnimation::Describe(Class<TextAnimation, FrameAnimation>& c) {
    c.Field<&TextAnimation::text>("text", Authored | Scripted);
    c.Field<&TextAnimation::clockAlign>("clockAlign", Authored | Scripted);
    c.Field<&TextAnimation::texts>("texts", Authored | Scripted);
}
VORPEL_REGISTER(TextAnimation);

void TextAnimation::OnEnable() {
    FrameAnimation::OnEnable();
    if (clockAlign) fframe = Repeat(Time::Real() * fps, Length());
}

void TextAnimation::PlayIntervarl() {
    const std::string* entry = CurrentOf(texts);
    if (entry && HasTarget(static_cast<bool>(text), "text")) text->SetText(*entry);
}

} // namespace vorpel
