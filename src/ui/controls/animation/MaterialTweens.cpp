/*
 * Drives material properties from a tween's value by two routes. The colour and texture shift
 * tweens fetch a renderer's own material through `DrivenMaterial` at each step; `ShaderAnimation`
 * holds its material in `mat`, which `Start` may replace, and picks the kind of property by
 * `animationType`. A step works out the property from the ends and the value alone, so it does not
 * depend on the step before. Without a material a step changes nothing.
 */
#include "ui/controls/animation/MaterialTweens.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ui/graphics/TImage.h"

namespace vorpel {

// Only a base: its constructor is protected and it is not registered here, but the tweens below
// share this field.
void RendererTween::Describe(Class<RendererTween, TTweenAnimation>& c) {
    c.Field<&RendererTween::render>("render", Authored | Scripted)
        .Doc(
            "The renderer whose own material is driven; by default that of the tween's object, found at the first "
            "step.");
}

// Searches the tween's own object, not those below it, and keeps the renderer once found; a
// `render` that is already set is left alone. Callers must test the result for null.
Ref<Material> RendererTween::DrivenMaterial() {
    if (!render) render = gameObject().GetComponent<Renderer>();
    return HasTarget(static_cast<bool>(render), "Renderer") ? render->OwnMaterial() : nullptr;
}

void MatColorAnimation::Describe(Class<MatColorAnimation, RendererTween>& c) {
    c.Doc(
        "Tweens the main colour of a renderer's own material from `from` to `to`; the curve's value is held to 0 to "
        "1.");
    c.Field<&MatColorAnimation::from>("from", Authored | Scripted)
        .Doc("The material's main colour at the start of the tween.");
    c.Field<&MatColorAnimation::to>("to", Authored | Scripted)
        .Doc("The material's main colour at the end of the tween.");
}
VORPEL_REGISTER(MatColorAnimation);

void MatColorAnimation::TweenPlayIntervarl(float value) {
    // The clamp keeps a curve that overshoots, say to 1.2, from running the colour past `to`.
    if (const Ref<Material> material = DrivenMaterial()) material->SetMainColor(Mix(from, to, Clamp01(value)));
}

void MatUVAnimation::Describe(Class<MatUVAnimation, RendererTween>& c) {
    c.Doc("Shifts a texture of a renderer's own material from no offset to (`uSpeed`, `vSpeed`) over the tween.");
    c.Field<&MatUVAnimation::from>("from", Authored | Scripted)
        .Doc("Not read by the tween: a number that templates and scripts may keep on it.");
    c.Field<&MatUVAnimation::to>("to", Authored | Scripted)
        .Doc("Not read by the tween: a number that templates and scripts may keep on it.");
    c.Field<&MatUVAnimation::uSpeed>("uSpeed", Authored | Scripted)
        .Doc("The texture's offset along u at the end of the tween, in texture widths.");
    c.Field<&MatUVAnimation::vSpeed>("vSpeed", Authored | Scripted)
        .Doc("The texture's offset along v at the end of the tween, in texture heights.");
    c.Field<&MatUVAnimation::propertyName>("propertyName", Authored | Scripted)
        .Doc("The name of the material's texture property that is shifted, `_MainTex` by default.");
}
VORPEL_REGISTER(MatUVAnimation);

void MatUVAnimation::TweenPlayIntervarl(float value) {
    if (const Ref<Material> material = DrivenMaterial()) {
        // The offset is set outright, not added to: with a `uSpeed` of 2, a value of 0.25 gives
        // half a texture width. On a repeating texture a whole number looks like no offset, so the
        // default (1, 0) can loop without a visible jump.
        material->SetTextureOffset(propertyName, Vector2(uSpeed, vSpeed) * value);
    }
}

// A new kind needs a constant here, a case in `ShaderAnimation::TweenPlayIntervarl` and a pair of
// ends to go with it.
static void Describe(Class<ShaderAnimationType>& c) {
    c.Doc("Which kind of material property a `ShaderAnimation` drives.");
    c.Constant("Float", ShaderAnimationType::Float).Doc("A number, from `fromF` to `toF`.");
    c.Constant("Vector", ShaderAnimationType::Vector).Doc("A vector, from `fromV` to `toV`.");
    c.Constant("Color", ShaderAnimationType::Color).Doc("A colour, from `fromC` to `toC`.");
}
VORPEL_REGISTER(ShaderAnimationType);

void ShaderAnimation::Describe(Class<ShaderAnimation, TTweenAnimation>& c) {
    c.Doc(
        "Tweens one property of a material; at its start it takes the material of the object's `TImage`, and without a "
        "material it does nothing.");
    c.Field<&ShaderAnimation::mat>("mat", Authored | Scripted)
        .Doc(
            "The material that is driven; `Start` replaces it with the material of the object's `TImage`, if there is "
            "one.");
    c.Field<&ShaderAnimation::animationType>("animationType", Authored | Scripted)
        .Doc("Which kind of property `shaderName` is, and so which pair of ends is used.");
    c.Field<&ShaderAnimation::shaderName>("shaderName", Authored | Scripted)
        .Doc("The name of the material property that is driven.");
    c.Field<&ShaderAnimation::fromF>("fromF", Authored | Scripted).Doc("The number at the start of a `Float` tween.");
    c.Field<&ShaderAnimation::toF>("toF", Authored | Scripted).Doc("The number at the end of a `Float` tween.");
    c.Field<&ShaderAnimation::fromV>("fromV", Authored | Scripted)
        .Doc(
            "The vector at the start of a `Vector` tween; x and y run straight to `toV`, z eases as a zoom, and w is "
            "0.");
    c.Field<&ShaderAnimation::toV>("toV", Authored | Scripted).Doc("The vector at the end of a `Vector` tween.");
    c.Field<&ShaderAnimation::fromC>("fromC", Authored | Scripted).Doc("The colour at the start of a `Color` tween.");
    c.Field<&ShaderAnimation::toC>("toC", Authored | Scripted)
        .Doc("The colour at the end of a `Color` tween; the curve's value is held to 0 to 1 for colours.");
}
VORPEL_REGISTER(ShaderAnimation);

void ShaderAnimation::Start() {
    OnStart();
    // Taken after `OnStart`, so a step made there or earlier still works on the `mat` that was set
    // by hand. An object without a `TImage` keeps that one.
    if (auto* image = gameObject().GetComponent<TImage>()) mat = image->GetMaterial();
}

void ShaderAnimation::TweenPlayIntervarl(float value) {
    if (!mat) return;
    switch (animationType) {
        case ShaderAnimationType::Float: return mat->SetFloat(shaderName, Mix(fromF, toF, value));
        // Numbers get the curve's value as it is; only colours are clamped in this switch, and
        // `VectorAt` does its own clamping.
        case ShaderAnimationType::Vector: return mat->SetVector(shaderName, VectorAt(value));
        case ShaderAnimationType::Color: return mat->SetColor(shaderName, Mix(fromC, toC, Clamp01(value)));
    }
}

// z is a zoom, whose reciprocal is what runs evenly.
Vector4 ShaderAnimation::VectorAt(float value) const {
    // Holds x and y between their ends when the curve overshoots: at a value of 1.2 they stay at
    // `toV`.
    const float t = Clamp01(value);
    const Vector3 plain = Mix(fromV, toV, t);
    // Takes the unclamped value. At 1 it comes out as `toV.z`: for a `toV.z` of 4, the reciprocal
    // is 0.25 and 1 / (0.25 * 1) is 4.
    const float zoom = 1 / (LerpUnclamped(1 / fromV.z, 1 / toV.z, value) * value);
    const float z = Mix(fromV.z, zoom, t);
    // At a value of 0 the zoom is 1 / 0, and mixing that infinity in with a weight of 0 gives no
    // number. The plain z steps in, which is `fromV.z` there, so the material is not handed a NaN
    // at the start.
    return {plain.x, plain.y, std::isfinite(z) ? z : plain.z, 0};
}

} // namespace vorpel
