#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// Shows the images of a guide one after another. Those that have appeared stay.
class GuideImagePlayer final : public Behaviour {
public:
    static void Describe(Class<GuideImagePlayer, Behaviour>& c);

    void Play();

    /// Shows the next image without waiting for its turn.
    void PlayNext();

    /// Hides every image first.
    void OnEnable() override;

    std::vector<Ref<GameObject>> playList;
    float delayTime = 0;                      ///< Seconds of game time from one image to the next.
    std::optional<std::vector<float>> delays; ///< Each replaces `delayTime`, from the image of its index on.
    bool AutoPlay = false;
    Callback<void()> PlayFinish; ///< At the moment that the last image appears.

private:
    Sequence ShowImage(size_t index);

    std::int64_t curIndex = -1;
    SequenceHandle oldCoroutine;
};

} // namespace vorpel
