#include "scene/media/SkeletonGraphic.h"

#include "engine/base/Within.h"
#include "engine/world/Required.h"

namespace vorpel {

void SkeletonGraphic::Describe(Class<SkeletonGraphic, TRawImage>& c) {
    c.Property<&SkeletonGraphic::GetAsset, &SkeletonGraphic::SetAsset>("asset", Authored | Scripted);
    c.Field<&SkeletonGraphic::startingAnimation>("startingAnimation", Authored | Scripted);
    c.Field<&SkeletonGraphic::startingLoop>("startingLoop", Authored | Scripted);
    c.Field<&SkeletonGraphic::timeScale>("timeScale", Authored | Scripted);
    c.Property<&SkeletonGraphic::GetSkeleton>("skeleton");
    c.Property<&SkeletonGraphic::State>("state");
    c.Method<&SkeletonGraphic::Initialize>("Initialize");
}
VORPEL_REGISTER(SkeletonGraphic);

void SkeletonGraphic::SetAsset(Ref<SkeletonAsset> value) {
    if (asset == value) return;
    asset = std::move(value);
    skeleton = nullptr;
    state = nullptr;
    SetAllDirty();
}

void SkeletonGraphic::Initialize() {
    const Ref<Sprite> sprite = Required(*this, asset, "asset").AnySprite();
    if (state) return;
    skeleton = std::make_shared<Skeleton>(asset);
    state = std::make_shared<SkeletonState>(skeleton);
    if (sprite && sprite->alphaTexture != alphaTex) SetAlphaTex(sprite->alphaTexture);
    SetVerticesDirty();
    if (!startingAnimation.empty()) Within(Name(), [this] { state->SetAnimation(startingAnimation, startingLoop); });
}

std::shared_ptr<Skeleton> SkeletonGraphic::GetSkeleton() {
    Initialize();
    return skeleton;
}

std::shared_ptr<SkeletonState> SkeletonGraphic::State() {
    Initialize();
    return state;
}

Ref<Texture> SkeletonGraphic::MainTexture() {
    const Ref<Sprite> sprite = asset ? asset->AnySprite() : Ref<Sprite>();
    if (sprite && sprite->texture) return sprite->texture;
    return TRawImage::MainTexture();
}

void SkeletonGraphic::Update() {
    if (asset) State()->Update(Time::Delta() * timeScale);
}

void SkeletonGraphic::LateUpdate() {
    if (!asset) return SetAsset({});
    const std::uint32_t pose = State()->PoseVersion();
    ChangeMesh(drawnPose, pose);
}

void SkeletonGraphic::OnPopulateMesh(VertexBuffer& vh) {
    if (!asset) return;
    if (skeleton) {
        skeleton->Draw(vh, GetColor());
    } else {
        Skeleton(asset).Draw(vh, GetColor());
    }
    if (selfMask) TEffectUtils::ApplyPicMask(gameObject(), vh);
}

} // namespace vorpel
