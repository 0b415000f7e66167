#include "scene/media/SkeletonGraphic.h"

#include "engine/base/Within.h"
#include "engine/world/Required.h"

namespace vorpel {

void SkeletonGraphic::Describe(Class<SkeletonGraphic, TRawImage>& c) {
    c.Doc(
        "Draws and animates a skeleton about its pivot, a unit to a pixel; it greys out and is clipped like any raw "
        "image.");
    c.Property<&SkeletonGraphic::GetAsset, &SkeletonGraphic::SetAsset>("asset", Authored | Scripted)
        .Doc(
            "The skeleton and its animations; another asset starts afresh with a new skeleton and state, and nil draws "
            "nothing.");
    c.Field<&SkeletonGraphic::startingAnimation>("startingAnimation", Authored | Scripted)
        .Doc("The animation that a new state starts with; empty for the setup pose, and an unknown name is an error.");
    c.Field<&SkeletonGraphic::startingLoop>("startingLoop", Authored | Scripted)
        .Doc("Whether `startingAnimation` loops; true unless set.");
    c.Field<&SkeletonGraphic::timeScale>("timeScale", Authored | Scripted)
        .Doc(
            "Multiplies the pace of the animation, on top of the state's own factor; 1 unless set, and 0 holds the "
            "pose.");
    c.Property<&SkeletonGraphic::GetSkeleton>("skeleton")
        .Doc("The skeleton that is drawn, made with its state on first use; reading it without `asset` is an error.");
    c.Property<&SkeletonGraphic::State>("state").Doc(
        "The animation state that poses the skeleton, made on first use; reading it without `asset` is an error.");
    c.Method<&SkeletonGraphic::Initialize>("Initialize")
        .Doc(
            "Makes the skeleton and its state, starting `startingAnimation`, unless they exist; without `asset` it is "
            "an error.");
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
