#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// Moves, scales, turns, shows and hides other objects with its own, wherever they are in the tree.
class UIChildTransformMgr final : public Behaviour {
public:
    static void Describe(Class<UIChildTransformMgr, Behaviour>& c);

    struct FollowItem {
        static void Describe(Class<FollowItem>& c);

        Ref<GameObject> obj;
        Vector3 posOffset;
        Vector3 scaleOffset;
        Vector3 angleOffset;
        bool followPosition = false;
        bool followScale = false;
        bool followAngle = false;
        bool followActive = false;
    };

    // From now on the object keeps the difference that it has now, and is shown and hidden with this component.
    void KeepPosFollow(GameObject& obj);
    void KeepScaleFollow(GameObject& obj);
    void KeepAngleFollow(GameObject& obj);

    /// The object's item, which is made when it has none.
    FollowItem& AddItem(GameObject& obj);
    void RemoveItem(GameObject& obj);

    void OnEnable() override { ShowFollowers(true); }
    void OnDisable() override { ShowFollowers(false); }
    void Update() override;

    std::vector<FollowItem> follows;

private:
    void ShowFollowers(bool shown);
    void Lead(const FollowItem& item) const;

    std::uint32_t followedVersion = 0;
};

} // namespace vorpel
