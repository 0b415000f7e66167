#pragma once

#include "ui/controls/animation/TTweenAnimation.h"

namespace vorpel {

class Material;
class Renderer;

/// A tween of a renderer's own material.
class RendererTween : public TTweenAnimation {
public:
    static void Describe(Class<RendererTween, TTweenAnimation>& c);

    Ref<Renderer> render; ///< By default that of its object.

protected:
    RendererTween() = default;

    /// Null without a renderer.
    Ref<Material> DrivenMaterial();
};

class MatColorAnimation final : public RendererTween {
public:
    static void Describe(Class<MatColorAnimation, RendererTween>& c);

    Color from = Color::white;
    Color to = Color::white;

private:
    void TweenPlayIntervarl(float value) override;
};

/// Shifts a texture by up to (`uSpeed`, `vSpeed`).
class MatUVAnimation final : public RendererTween {
public:
    static void Describe(Class<MatUVAnimation, RendererTween>& c);

    float uSpeed = 1;
    float vSpeed = 0;
    std::string propertyName = "_MainTex";

    // Only carried, for scripts.
    float from = 0;
    float to = 1;

private:
    void TweenPlayIntervarl(float value) override;
};

enum class ShaderAnimationType { Float, Vector, Color };

/// Drives one property of a material. Without a material it does nothing.
class ShaderAnimation final : public TTweenAnimation {
public:
    static void Describe(Class<ShaderAnimation, TTweenAnimation>& c);

    /// Takes the material of the object's `TImage`, if it has one.
    void Start() override;

    Ref<Material> mat;
    ShaderAnimationType animationType = ShaderAnimationType::Float;
    std::string shaderName; ///< Of the property.
    float fromF = 0;
    float toF = 1;
    Vector3 fromV;
    Vector3 toV{1};
    Color fromC = Color::white;
    Color toC = Color::black;

private:
    void TweenPlayIntervarl(float value) override;
    Vector4 VectorAt(float value) const;
};

} // namespace vorpel
