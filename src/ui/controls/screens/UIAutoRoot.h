#pragma once

#include <map>

#include "engine/world/Behaviour.h"

namespace vorpel {

class ImageEffect;
class UIAutoPath;

/// The root of all UI, with its eight named layers. On a tall screen each layer gets a child, "Adjust", that keeps the
/// UI within a centred band of the reference height, clear of the notch.
class UIAutoRoot final : public Behaviour {
public:
    static void Describe(Class<UIAutoRoot, Behaviour>& c);

    static Static<Ref<UIAutoRoot>> instance;

    // The layers from the bottom up: their names, and their paths below the root.
    static Static<std::vector<std::string>> UIR_DEFINE;
    static Static<std::vector<std::string>> UIR_PATH_DEFINE;

    /// Makes the root on that object the instance.
    static void GetInstance(GameObject& root);

    /// True for a tall screen.
    bool IsWideScreen() const;

    /// Where that object parks; null for an unknown or missing layer.
    Transform* GetLayerById(const UIAutoPath& ui) const;

    void Awake() override;

    float adjustRatio = 2; ///< A screen whose height exceeds this many widths is tall.
    float canvasHeight = 1500;
    Ref<ImageEffect> blurEffect; ///< Only carried, for scripts.

private:
    struct UIAdjust {
        Ref<Transform> Path;
        Ref<Transform> Adjust;
    };

    bool UsesBands() const;
    Transform& MakeBand(Transform& layer) const;

    std::map<std::string, UIAdjust> childrenMap;
};

} // namespace vorpel
