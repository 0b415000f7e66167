#pragma once

#include "ui/graphics/TXImage.h"

namespace vorpel {

/// An image that loads its sprite by name, and is hidden until that has arrived. A sizing that is asked for while it is
/// hidden is carried out after that load, and after every later one.
class TImage : public TXImage {
public:
    static void Describe(Class<TImage, TXImage>& c);

    using OptionalName = std::optional<std::string>;

    /// The localisation hook of all images: it turns a name into that of the player's language.
    static Static<Callback<Value(OptionalName)>> getValueFunc;

    /// As localised.
    const OptionalName& SpriteName() const { return spriteName; }

    /// None, or the empty text, hides the image and releases its sprite.
    void SetSpriteName(OptionalName value);

    void SetNativeSize() override;

    /// Takes the sprite's pivot.
    void SetPivot();

    /// Takes the largest size within that box that has the sprite's proportions.
    void SetRatioSize(float width, float height);

    void Start() override;
    void GiveBack() override;

    Callback<void()> onSpriteLoaded;
    bool isUseMultiLanguage = false;
    bool checkNativeSize = false;

protected:
    void OnPopulateMesh(VertexBuffer& vh) override;

private:
    OptionalName Localised(OptionalName name) const;
    void UnLoad();
    void StartLoad();
    void OnLoaded(const std::string& name, const Ref<Object>& asset);
    void OnFailed(const std::string& name);

    OptionalName spriteName;
    OptionalName curUsing; ///< The name whose reference it holds or waits for.
    bool isDynamic = false;
    bool checkPivot = false;
    std::optional<Vector2> ratioBox;
};

} // namespace vorpel
