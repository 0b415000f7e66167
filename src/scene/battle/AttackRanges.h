#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Behaviour.h"

// Flat meshes, in their object's XZ plane, that show ranges on the battlefield. Each is built once.

namespace vorpel {

/// The aiming line in front of a unit.
class AimLine final : public Behaviour {
public:
    static void Describe(Class<AimLine, Behaviour>& c);

    /// Shows the line. It keeps the length that it was first given.
    void CreateLine(float length);
    void DeleteLine();

    Ref<GameObject> line;
};

/// A large sheet that darkens the ground.
class AttackMask final : public Behaviour {
public:
    static void Describe(Class<AttackMask, Behaviour>& c);

    void Awake() override;

    Color color = Color::black;
    float width = 2500;
    float height = 2500;
    Ref<Material> mat;
};

/// A fan of triangles from its object to points on a circle.
class RangeFan : public Behaviour {
public:
    static void Describe(Class<RangeFan, Behaviour>& c);

    void OnDrawGizmos(Gizmos& gizmos) override;

    int segmentation = 12;
    float distance = 10;
    Ref<Mesh> mesh;
    Ref<Material> mat;

protected:
    /// A closed fan also joins its last point to its first.
    void Build(std::string_view shaderName, bool isClosed);

private:
    /// The yaw of each point on the rim.
    virtual std::vector<float> RimAngles() const = 0;

    bool HasUsableSegments() const;
    Vector3 RimPoint(float yaw) const;
};

/// The sector that a unit attacks, about its forward direction.
class AttackSector final : public RangeFan {
public:
    static void Describe(Class<AttackSector, RangeFan>& c);

    void Awake() override;

    float angle = 80;
    Color color = Color::white;
    Ref<Texture2D> gradient;

private:
    std::vector<float> RimAngles() const override;
};

/// A tower's range, all round.
class AttackTowerArea final : public RangeFan {
public:
    static void Describe(Class<AttackTowerArea, RangeFan>& c);

    void Awake() override { Build("Battle/AttackSectorTower", true); }

private:
    std::vector<float> RimAngles() const override;
};

} // namespace vorpel
