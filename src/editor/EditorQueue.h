#pragma once

#include "editor/EditorGroup.h"

namespace vorpel {

/// One wave of a level. Its children are its groups, which the preview shows one after another.
class EditorQueue final : public Behaviour {
public:
    static void Describe(Class<EditorQueue, Behaviour>& c);

    /// A new wave at the world's origin, appended to the children of `root`.
    static EditorQueue& Create(Transform& root, float bornTime);

    /// Also moves the wave to its parent's origin, and names it after its time.
    void SetGroup();
    void ClearGroup() { groups.clear(); }

    void StartQueue();

    float bornTime = -1; ///< In seconds; -1 until it is set.
    bool isView = false;
    int groupCount = 0;
    float timeInterval = 0;
    int refreshCount = 0;
    int refreshFrame = 0;
    std::vector<Ref<EditorGroup>> groups;
    bool isStart = false;

private:
    Sequence ShowGroups();
};

/// Orders waves by their times. It never answers 0: equal times give 1.
struct SortQueue {
    static int Compare(const EditorQueue& x, const EditorQueue& y) { return x.bornTime < y.bornTime ? -1 : 1; }
};

} // namespace vorpel
