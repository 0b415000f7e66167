#pragma once

#include "engine/skeleton/SkeletonState.h"
#include "ui/graphics/TRawImage.h"

namespace vorpel {

/// Draws and animates a skeleton about its pivot, a unit to a pixel. It greys out and is clipped like any raw image.
class SkeletonGraphic final : public TRawImage {
public:
    static void Describe(Class<SkeletonGraphic, TRawImage>& c);

    const Ref<SkeletonAsset>& GetAsset() const { return asset; }

    /// Another asset starts afresh, with a new skeleton and state.
    void SetAsset(Ref<SkeletonAsset> value);

    /// Makes the skeleton and its state, unless they exist. Throws without an asset.
    void Initialize();

    // These initialise it.
    std::shared_ptr<Skeleton> GetSkeleton();
    std::shared_ptr<SkeletonState> State();

    Ref<Texture> MainTexture() override;

    void Update() override;
    void LateUpdate() override;

    std::string startingAnimation;
    bool startingLoop = true;
    float timeScale = 1; ///< Multiplies the state's own.

protected:
    void OnPopulateMesh(VertexBuffer& vh) override;

private:
    Ref<SkeletonAsset> asset;
    std::shared_ptr<Skeleton> skeleton;
    std::shared_ptr<SkeletonState> state;
    std::uint32_t drawnPose = 0;
};

} // namespace vorpel
