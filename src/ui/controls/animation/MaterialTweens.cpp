#include "ui/controls/animation/MaterialTweens.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ui/graphics/TImage.h"

namespace vorpel {

void RendererTween::Describe(Class<RendererTween, TTweenAnimation>& c) {
    c.Field<&RendererTween::render>("render", Authored | Scripted);
}

Ref<Material> RendererTween::DrivenMaterial() {
    if (!render) render = gameObject().GetComponent<Renderer>();
    return HasTarget(static_cast<bool>(render), "Renderer") ? render->OwnMaterial() : nullptr;
}

void MatColorAnimation::Describe(Class<MatColorAnimation, RendererTween>& c) {
    c.Field<&MatColorAnimation::from>("from", Authored | Scripted);
    c.Field<&MatColorAnimation::to>("to", Authored | Scripted);
}
VORPEL_REGISTER(MatColorAnimation);

void MatColorAnimation::TweenPlayIntervarl(float value) {
    if (const Ref<Material> material = DrivenMaterial()) material->SetMainColor(Mix(from, to, Clamp01(value)));
}

void MatUVAnimation::Describe(Class<MatUVAnimation, RendererTween>& c) {
    c.Field<&MatUVAnimation::from>("from", Authored | Scripted);
    c.Field<&MatUVAnimation::to>("to", Authored | Scripted);
    c.Field<&MatUVAnimation::uSpeed>("uSpeed", Authored | Scripted);
    c.Field<&MatUVAnimation::vSpeed>("vSpeed", Authored | Scripted);
    c.Field<&MatUVAnimation::propertyName>("propertyName", Authored | Scripted);
}
VORPEL_REGISTER(MatUVAnimation);

void MatUVAnimation::TweenPlayIntervarl(float value) {
    if (const Ref<Material> material = DrivenMaterial()) {
        material->SetTextureOffset(propertyName, Vector2(uSpeed, vSpeed) * value);
    }
}

static void Describe(Class<ShaderAnimationType>& c) {
    c.Constant("Float", ShaderAnimationType::Float);
    c.Constant("Vector", ShaderAnimationType::Vector);
    c.Constant("Color", ShaderAnimationType::Color);
}
VORPEL_REGISTER(ShaderAnimationType);

void ShaderAnimation::Describe(Class<ShaderAnimation, TTweenAnimation>& c) {
    c.Field<&ShaderAnimation::mat>("mat", Authored | Scripted);
    c.Field<&ShaderAnimation::animationType>("animationType", Authored | Scripted);
    c.Field<&ShaderAnimation::shaderName>("shaderName", Authored | Scripted);
    c.Field<&ShaderAnimation::fromF>("fromF", Authored | Scripted);
    c.Field<&ShaderAnimation::toF>("toF", Authored | Scripted);
    c.Field<&ShaderAnimation::fromV>("fromV", Authored | Scripted);
    c.Field<&ShaderAnimation::toV>("toV", Authored | Scripted);
    c.Field<&ShaderAnimation::fromC>("fromC", Authored | Scripted);
    c.Field<&ShaderAnimation::toC>("toC", Authored | Scripted);
}
VORPEL_REGISTER(ShaderAnimation);

void ShaderAnimation::Start() {
    OnStart();
    if (auto* image = gameObject().GetComponent<TImage>()) mat = image->GetMaterial();
}

void ShaderAnimation::TweenPlayIntervarl(float value) {
    if (!mat) return;
    switch (animationType) {
        case ShaderAnimationType::Float: return mat->SetFloat(shaderName, Mix(fromF, toF, value));
        case ShaderAnimationType::Vector: return mat->SetVector(shaderName, VectorAt(value));
        case ShaderAnimationType::Color: return mat->SetColor(shaderName, Mix(fromC, toC, Clamp01(value)));
    }
}

// z is a zoom, whose reciprocal is what runs evenly.
Vector4 ShaderAnimation::VectorAt(float value) const {
    const float t = Clamp01(value);
    const Vector3 plain = Mix(fromV, toV, t);
    const float zoom = 1 / (LerpUnclamped(1 / fromV.z, 1 / toV.z, value) * value);
    const float z = Mix(fromV.z, zoom, t);
    return {plain.x, plain.y, std::isfinite(z) ? z : plain.z, 0};
}

} // namespace vorpel
