#pragma once

#include "engine/object/Class.h"

namespace vorpel {

enum class LODLevel { Low, Medium, High };

/// At which levels of detail something shows, compared with its `showLevel`.
enum class LODCtrlType { Only, GreaterEqualThan, LessEqualThan };

/// The level of detail of the whole game.
struct LevelOfDetail {
    static inline Static<LODLevel> level{LODLevel::Low};
    static inline Static<Callback<void()>> LevelChangedEvent;

    /// Also sets that of the shaders.
    static void SetLODLevel(LODLevel value);

    /// Nothing shows for a `type` that is none of the three.
    static bool Shows(LODCtrlType type, LODLevel showLevel);
};

/// Makes a behaviour hide something at the levels of detail that its rule excludes. It shows only what it has hidden.
template <class Base>
class LODSwitch : public Base {
public:
    void Awake() override {
        Base::Awake();
        *LevelOfDetail::LevelChangedEvent += {this, &LODSwitch::Apply};
    }

    void OnEnable() override { Apply(); }

    void OnDestroy() override {
        *LevelOfDetail::LevelChangedEvent -= {this, &LODSwitch::Apply};
        Base::OnDestroy();
    }

    LODCtrlType type = LODCtrlType::GreaterEqualThan;
    LODLevel showLevel = LODLevel::High;

private:
    virtual void SetShow(bool isShown) = 0;

    void Apply() {
        if (!LevelOfDetail::Shows(type, showLevel)) {
            markAutoHide = true;
            SetShow(false);
        } else if (std::exchange(markAutoHide, false)) {
            SetShow(true);
        }
    }

    bool markAutoHide = false;
};

} // namespace vorpel
