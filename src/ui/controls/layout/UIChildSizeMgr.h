/*
 * Declares a component that pushes its size to followers anywhere in the tree, without the
 * followers needing a component of their own.
 */
#pragma once

#include "engine/toolkit/layout/LayoutGroup.h"

namespace vorpel {

/// Keeps other rectangles as large as its own, plus a padding.
class UIChildSizeMgr final : public UIBehaviour {
public:
    static void Describe(Class<UIChildSizeMgr, UIBehaviour>& c);

    struct FollowItem {
        static void Describe(Class<FollowItem>& c);

        // An entry may be left empty; it is then skipped.
        Ref<RectTransform> follower;
        Padding padding;
        bool followWidth = true;
        bool followHeight = true;
    };

    void Awake() override { ResizeFollowers(); }
    void OnEnable() override { ResizeFollowers(); }
    void OnRectTransformDimensionsChange() override { ResizeFollowers(); }

    std::vector<FollowItem> follows;

private:
    void ResizeFollowers();

    // True while the followers are being resized; a change of size reported in that time is
    // dropped, not queued.
    bool isResizing = false;
};

} // namespace vorpel
