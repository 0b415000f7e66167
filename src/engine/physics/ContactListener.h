#pragma once

#include "engine/object/Object.h"

namespace vorpel {

class GameObject;

/// A component that hears, after each physics step, of the contacts of the colliders on its object. It does so
/// enabled or not, while the object is active.
class ContactListener {
public:
    virtual void OnCollisionEnter(GameObject& other) = 0;

    /// Also when either collider is disabled or destroyed, so `other` may be gone.
    virtual void OnCollisionExit(const Ref<GameObject>& other) = 0;

protected:
    ~ContactListener() = default;
};

} // namespace vorpel
