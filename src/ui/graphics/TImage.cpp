/*
 * Loads an image's sprite by name and shows the image once the sprite has come. `SetSpriteName`
 * localises the name, hides the image, gives back the old reference and starts a load, which ends
 * in `OnLoaded` or `OnFailed`. `curUsing` ties these together: an answer counts only while it
 * still names what is wanted. Sizings asked for while the image is hidden are noted in fields,
 * which `OnLoaded` carries out after each load.
 */
#include "ui/graphics/TImage.h"

#include "content/Loader.h"

namespace vorpel {

Static<Callback<Value(TImage::OptionalName)>> TImage::getValueFunc;

void TImage::Describe(Class<TImage, TXImage>& c) {
    c.Doc(
        "An image that loads its sprite by name and stays hidden until it has come; sizings asked for meanwhile follow "
        "the load.");
    c.Property<&TImage::SpriteName, &TImage::SetSpriteName>("spriteName")
        .Doc(
            "The sprite's name, localised; setting one hides the image until it loads, and nil or \"\" hides it and "
            "releases it.");
    c.Field<&TImage::onSpriteLoaded>("onSpriteLoaded", Writable)
        .Doc("Called with nothing each time a sprite that `spriteName` asked for has come and shows.");
    c.Field<&TImage::isUseMultiLanguage>("isUseMultiLanguage", Authored | Scripted)
        .Doc("True has every name go through `getValueFunc` first, the authored sprite's as the image starts.");
    c.Field<&TImage::checkNativeSize>("checkNativeSize", Authored | Scripted)
        .Doc("True gives the image its sprite's pixel size after each load; `SetNativeSize` while hidden sets it.");
    c.Field<&TImage::getValueFunc>("getValueFunc")
        .Doc(
            "The localisation hook of all images: `getValueFunc(name)` gives the name for the player's language, or "
            "nil.");
    c.Method<&TImage::SetPivot>("SetPivot")
        .Doc("Gives the rectangle the sprite's pivot, now or, while the image is hidden, after each load.");
    c.Method<&TImage::SetRatioSize>("SetRatioSize")
        .Doc("width, height",
             "Takes the largest size within `width` by `height` that keeps the sprite's proportions; hidden, after "
             "each load.");
    c.StaticMethod("ClearCache", [] {}) // The loader keeps the cache. Scripts still call this.
        .Doc("Does nothing: the loader keeps the cache, and an image gives its sprite back as it changes or goes.");
}
VORPEL_REGISTER(TImage);

void TImage::SetSpriteName(OptionalName value) {
    if (value == "") value.reset();
    // Comes before the comparison, so setting the current name again shows an image that was
    // hidden by other means.
    SetEnabled(value.has_value());
    const OptionalName name = Localised(std::move(value));
    // The localisation hook can run any code, including code that destroys this image.
    if (!IsAlive()) return;
    if (name == spriteName) {
        // The same name starts no second load. Where no reference is held, as after a failed load,
        // there is nothing to show, so the image is hidden again.
        const bool isReleased = isDynamic && !curUsing;
        if (isReleased) SetEnabled(false);
        return;
    }
    isDynamic = true;
    spriteName = name;
    SetEnabled(false);
    UnLoad();
    if (name) StartLoad();
}

TImage::OptionalName TImage::Localised(OptionalName name) const {
    // An absent name goes through the hook too, and a hook that answers nil leaves the image
    // without a name.
    if (!isUseMultiLanguage || !*getValueFunc) return name;
    const Value answer = (*getValueFunc)(std::move(name));
    return answer.IsNone() ? OptionalName() : answer.GetText();
}

void TImage::SetNativeSize() {
    if (IsEnabled()) {
        TXImage::SetNativeSize();
    } else {
        checkNativeSize = true;
    }
}

void TImage::SetPivot() {
    if (!IsEnabled()) {
        checkPivot = true;
    } else if (const Ref<Sprite>& shown = GetSprite()) {
        const Vector2 size = shown->Size();
        // The sprite's pivot is in pixels and the rectangle's is a fraction: (32, 0) in a 64 by 64
        // sprite becomes (0.5, 0).
        rectTransform().SetPivot({DivideOr(shown->pivot.x, size.x, 0), DivideOr(shown->pivot.y, size.y, 0)});
    }
}

void TImage::SetRatioSize(float width, float height) {
    if (!IsEnabled()) {
        ratioBox = Vector2(width, height);
    } else if (GetSprite()) {
        const Vector2 size = GetSprite()->Size();
        // The smaller ratio keeps both sides within the box: a 200 by 100 sprite in a 100 by 100
        // box has ratios 0.5 and 1, and becomes 100 by 50. A sprite smaller than the box grows.
        rectTransform().SetSizeDelta(size * std::min(DivideOr(width, size.x, 0), DivideOr(height, size.y, 0)));
    } else {
        rectTransform().SetSizeDelta({width, height});
    }
}

void TImage::Start() {
    // Sends the authored sprite's own name through the hook, so the image then loads the sprite
    // for the player's language.
    if (isUseMultiLanguage && GetSprite() && !GetSprite()->Name().empty()) SetSpriteName(GetSprite()->Name());
}

void TImage::GiveBack() {
    TXImage::GiveBack();
    UnLoad();
}

void TImage::OnPopulateMesh(VertexBuffer& vh) {
    // Once a name has been set, a missing sprite means an empty mesh. An image that was never
    // given a name draws as its base does.
    if (!isDynamic || GetSprite()) TXImage::OnPopulateMesh(vh);
}

void TImage::UnLoad() {
    // `curUsing` is emptied before the loader is called, so each reference is given back once.
    // Outside play nothing is given back.
    if (World::IsPlaying() && curUsing) Loader::UnLoadAssetWithName(*std::exchange(curUsing, std::nullopt));
}

void TImage::StartLoad() {
    // Set before the load starts, so that an answer arriving within the call would already match.
    curUsing = spriteName;
    const std::string name = *curUsing;
    const auto failed = [image = Ref(this), name] {
        Log::Info("!!!!");
        // The image may be gone by the time a failure is reported.
        if (image) image->OnFailed(name);
    };
    Loader::LoadAsset(name, {this, [this, name](const Ref<Object>& asset) { OnLoaded(name, asset); }}, failed,
                      &ClassOf<Sprite>());
}

void TImage::OnLoaded(const std::string& name, const Ref<Object>& asset) {
    // Drops late answers: if "a" is asked for and then "b", `curUsing` is "b" when "a" arrives.
    if (curUsing != name) return;
    if (!asset.As<Sprite>()) throw Error("\"{}\" was loaded as something other than a sprite", name);
    SetSprite(asset.As<Sprite>());
    // Must precede the sizings, which only note the request while the image is hidden. The ratio
    // box comes last, so it wins over the native size.
    SetEnabled(true);
    if (checkNativeSize) SetNativeSize();
    if (checkPivot) SetPivot();
    if (ratioBox) SetRatioSize(ratioBox->x, ratioBox->y);
    onSpriteLoaded();
}

void TImage::OnFailed(const std::string& name) {
    if (curUsing != name) return;
    // Nothing is held after a failure, so `UnLoad` must find no name to give back.
    curUsing.reset();
    SetEnabled(false);
    Log::Error("Could not find the sprite {}", name);
}

} // namespace vorpel
