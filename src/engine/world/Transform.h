#pragma once

#include "engine/world/Component.h"

namespace vorpel {

class RectTransform;

/// The place of an object in space and in the tree. Plain names are in world space, local ones in the parent's.
class Transform : public Component {
public:
    static void Describe(Class<Transform, Component>& c);

    const Vector3& LocalPosition() const { return localPosition; }
    const Quaternion& LocalRotation() const { return localRotation; }
    const Vector3& LocalScale() const { return localScale; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }

    // A value that is not finite is refused with an exception.
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    Vector3 LossyScale() const;
    Vector3 Right() const { return Rotation() * axis::right; }
    Vector3 Up() const { return Rotation() * axis::up; }
    Vector3 Forward() const { return Rotation() * axis::forward; }

    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(FromEuler(degrees)); }

    /// A zero direction changes nothing.
    void SetForward(const Vector3& direction);
    void LookAt(const Vector3& point) { SetForward(point - Position()); }

    const Matrix& LocalToWorld() const;

    /// An axis that is scaled to nothing maps to 0.
    Matrix WorldToLocal() const;
    Vector3 TransformPoint(const Vector3& local) const { return MultiplyPoint(LocalToWorld(), local); }
    Vector3 InverseTransformPoint(const Vector3& world) const { return MultiplyPoint(WorldToLocal(), world); }

    /// Differs from what it was whenever `LocalToWorld` may. Keep it to learn later whether the object has moved.
    std::uint32_t Version() const;

    /// These count every move, and every change of parent, order or activity, in the whole world.
    static std::uint64_t MoveCount();
    static std::uint64_t TreeChangeCount();

    Transform* Parent() const { return parent; }
    Transform& Root();

    /// Null makes it a root. Throws for a parent that is below it, is being destroyed, or lies too deep.
    void SetParent(Transform* newParent, bool keepWorld = true);

    /// True for itself too.
    bool IsChildOf(const Transform& other) const;

    /// Copy it before a loop that may change the tree.
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform& GetChild(int index) const;

    /// The child of that name, or the descendant at a path such as "a/b"; null when there is none.
    Transform* Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Null unless a rect transform has been added to the object.
    RectTransform* AsRect();

protected:
    Transform() = default;

    /// Destroying a transform destroys its object.
    void Dispose() override;

    /// Moves it without `OnPositionSet`.
    void Place(const Vector3& position);
    void Require(bool isFinite, const char* what) const;

    virtual void OnPositionSet() {}
    virtual void OnNewParent() {}

private:
    friend GameObject;

    static void NoteTreeChange();

    /// `SetParent` without the reports of the change. What wakes on the way wakes under the new parent.
    void MoveUnder(Transform* newParent, bool keepWorld);
    std::vector<Transform*>& Siblings() const;
    void Unlink();
    void CheckParent(const Transform& newParent) const;
    int Height() const;
    void MarkMoved();
    void MarkStale();

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};
    Transform* parent = nullptr;
    std::vector<Transform*> children;

    mutable Matrix localToWorld{1};
    mutable std::uint32_t version = 0;
    mutable bool isStale = true;
};

} // namespace vorpel
