#pragma once

#include "ui/controls/animation/FrameAnimation.h"

namespace vorpel {

class Atlas;
class Sprite;
class SpriteRenderer;
class TText;
class UIImage;

/// Shows a list of sprites on a UI image, each at its own size and pivot.
class ImageAnimation final : public FrameAnimation {
public:
    static void Describe(Class<ImageAnimation, FrameAnimation>& c);

    Ref<UIImage> image;
    std::vector<Ref<Sprite>> sprites;

    // Only carried, for scripts and authors.
    Ref<Atlas> atlas;
    std::string Path;

private:
    void LoadFrame() override { SetLength(static_cast<float>(sprites.size())); }
    void PlayIntervarl() override;
};

/// Shows a list of sprites on a sprite renderer.
class SpriteAnimation final : public FrameAnimation {
public:
    static void Describe(Class<SpriteAnimation, FrameAnimation>& c);

    Ref<SpriteRenderer> image;
    std::vector<Ref<Sprite>> sprites;

    // Only carried, for scripts and authors.
    Ref<Atlas> atlas;
    std::string prevName;

private:
    void LoadFrame() override { SetLength(static_cast<float>(sprites.size())); }
    void PlayIntervarl() override;
};

/// Shows a list of texts.
class TextAnimation final : public FrameAnimation {
public:
    static void Describe(Class<TextAnimation, FrameAnimation>& c);

    void OnEnable() override;

    Ref<TText> text;
    std::vector<std::string> texts;
    bool clockAlign = false; ///< All that have it set show the same frame at the same moment.

private:
    void LoadFrame() override { SetLength(static_cast<float>(texts.size())); }
    void PlayIntervarl() override;
};

} // namespace vorpel
