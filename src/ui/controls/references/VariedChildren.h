#pragma once

#include "ui/controls/references/ReferGameObjects.h"

namespace vorpel {

class LayoutGroup;

/// Shows any number of copies of a template child. Copies are hidden, not destroyed, when the count falls.
class VariedChildren : public Behaviour {
public:
    static void Describe(Class<VariedChildren, Behaviour>& c);

    virtual void SetLayoutEnable(bool enable);
    virtual void SetCount(int count);

    /// A hidden copy too; null beyond those that have been made.
    virtual ReferGameObjects* GetItem(int i) const;
    virtual int GetCount() const { return requestedCount; }

    LayoutGroup* GetLayout();

    Ref<ReferGameObjects> cbase;
    bool keepShow = false; ///< Otherwise its own object is hidden while the count is 0.

private:
    int requestedCount = 0;
    std::vector<Ref<ReferGameObjects>> children;
    Ref<LayoutGroup> layout;
};

} // namespace vorpel
