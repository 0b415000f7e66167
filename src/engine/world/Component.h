#pragma once

#include "engine/object/Class.h"

namespace vorpel {

class GameObject;
class Transform;

/// A part of a scene object. Its constructor runs before it has an object, so it only sets fields.
class Component : public Object {
public:
    static void Describe(Class<Component, Object>& c);

    GameObject& gameObject() const { return *host; }
    Transform& transform() const;

    /// A component goes by the name of its object.
    const std::string& Name() const override;
    void SetName(std::string name) override;

    /// Clones its whole object, and gives its own counterpart there.
    Ref<Object> Clone() override;

    /// Kept out of the authoring tool's inspector: a part that another component on the object sets up and owns.
    bool isHiddenInInspector = false;

protected:
    Component() { OutliveHandles(); }

    void Dispose() override;

private:
    friend GameObject;

    GameObject* host = nullptr;
};

} // namespace vorpel
