#pragma once

#include "engine/render/Renderer.h"

namespace vorpel {

/// Drives one shader property of a renderer over `useTime`, a step a frame. The flashes, the rim light and the
/// dissolve are all this.
class MaterialRamp : public Behaviour {
public:
    static void Describe(Class<MaterialRamp, Behaviour>& c);

    void OnEnable() override;
    void Start() override;

    float useTime;
    Ref<Renderer> meshRenderer;

protected:
    struct Style {
        std::string_view operation; ///< As the log calls it.
        PropertyId property;
        float restValue = 0;
        bool endsAtRest = true;
        bool usesPropertyBlock = false; ///< Otherwise the renderer's own material.
    };

    MaterialRamp(const Style& style, float useTime) : useTime(useTime), style(style) {}

    /// Starts the ramp, unless it is running. `prepare` first gets the values that the ramp writes to.
    void Begin(std::function<void(PropertyBlock&)> prepare = {});

private:
    /// `fraction` is the share of `useTime` that has passed.
    virtual float ValueAt(float fraction) const = 0;

    Sequence Run(std::function<void(PropertyBlock&)> prepare);

    /// Who holds the values: the renderer or its own material.
    Ref<Object> Holder();
    static PropertyBlock& ValuesOf(const Ref<Object>& holder);

    Style style;
    bool isPlaying = false;
};

} // namespace vorpel
