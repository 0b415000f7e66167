#include "scene/battle/AttackRanges.h"

#include "engine/render/MeshRenderer.h"
#include "engine/world/Gizmos.h"
#include "engine/world/Required.h"

namespace vorpel {
namespace {

using Triangles = std::vector<std::uint32_t>;

constexpr float lineHalfWidth = 0.05f;
constexpr Vector3 linePosition{0, 3.2f, 0};
constexpr Color32 lineColor{255, 90, 64, 100};

constexpr int fewestSegments = 3;
constexpr int mostSegments = 65'535;

/// Gives the new material with which `object` now draws the mesh.
Ref<Material> Show(GameObject& object, const Ref<Mesh>& mesh, std::string_view shaderName) {
    Ref<Material> material = Material::OfShader(shaderName);
    object.GetOrAddComponent<MeshRenderer>().SetSharedMaterial(material);
    object.GetOrAddComponent<MeshFilter>().sharedMesh = mesh;
    return material;
}

} // namespace

void AimLine::Describe(Class<AimLine, Behaviour>& c) {
    c.Method<&AimLine::CreateLine>("CreateLine");
    c.Method<&AimLine::DeleteLine>("DeleteLine");
}
VORPEL_REGISTER(AimLine);

void AimLine::CreateLine(float length) {
    if (line) return line->SetActive(true);
    const Vector3 corners[] = {
        {-lineHalfWidth, 0, 0}, {lineHalfWidth, 0, 0}, {-lineHalfWidth, 0, length}, {lineHalfWidth, 0, length}};
    line = &GameObject::Create("aim_line");
    Show(*line, Mesh::Of(corners, Triangles{0, 2, 3, 0, 3, 1}), "Battle/WeaponHolder")
        ->SetColor("_MainColor", ToColor(lineColor));
    line->transform().SetParent(&transform());
    line->transform().SetLocalPosition(linePosition);
    line->transform().SetLocalEulerAngles({});
}

void AimLine::DeleteLine() {
    Required(*this, line, "line").SetActive(false);
}

void AttackMask::Describe(Class<AttackMask, Behaviour>& c) {
    c.Field<&AttackMask::color>("color", Authored);
    c.Field<&AttackMask::width>("width", Authored);
    c.Field<&AttackMask::height>("height", Authored);
}
VORPEL_REGISTER(AttackMask);

void AttackMask::Awake() {
    const float x = width / 2;
    const float z = height / 2;
    const Vector3 corners[] = {{-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, 0, -z}};
    mat = Show(gameObject(), Mesh::Of(corners, Triangles{0, 1, 2, 2, 3, 0}), "Battle/AttackMask");
    mat->SetColor("_MaskColor", color);
}

void RangeFan::Describe(Class<RangeFan, Behaviour>& c) {
    c.Field<&RangeFan::segmentation>("segmentation", Authored);
    c.Field<&RangeFan::distance>("distance", Authored);
}

bool RangeFan::HasUsableSegments() const {
    return segmentation >= fewestSegments && segmentation <= mostSegments;
}

Vector3 RangeFan::RimPoint(float yaw) const {
    return Vector3(std::sin(yaw * degreesToRadians), 0, std::cos(yaw * degreesToRadians)) * distance;
}

void RangeFan::Build(std::string_view shaderName, bool isClosed) {
    std::vector<Vector3> points;
    Triangles triangles;
    if (HasUsableSegments()) {
        points.emplace_back();
        for (const float yaw : RimAngles()) points.push_back(RimPoint(yaw));
        const auto last = static_cast<std::uint32_t>(points.size() - 1);
        for (std::uint32_t k = 2; k <= last; ++k) triangles.insert(triangles.end(), {0, k - 1, k});
        if (isClosed) triangles.insert(triangles.end(), {0, last, 1});
    } else {
        Log::Error("{} on \"{}\" has a segmentation of {}; it needs from {} to {}", Type().name, Name(), segmentation,
                   fewestSegments, mostSegments);
    }
    mesh = Mesh::Of(points, triangles);
    mat = Show(gameObject(), mesh, shaderName);
    mat->SetFloat("_Distance", distance);
}

void RangeFan::OnDrawGizmos(Gizmos& gizmos) {
    if (!HasUsableSegments()) return;
    const Vector3 center = transform().Position();
    for (const float yaw : RimAngles()) gizmos.DrawLine(center, center + transform().Rotation() * RimPoint(yaw));
}

void AttackSector::Describe(Class<AttackSector, RangeFan>& c) {
    c.Field<&AttackSector::angle>("angle", Authored);
    c.Field<&AttackSector::color>("color", Authored);
    c.Field<&AttackSector::gradient>("gradient", Authored);
}
VORPEL_REGISTER(AttackSector);

void AttackSector::Awake() {
    Build("Battle/AttackSectorArea", false);
    mat->SetTexture("_AreaGradient", gradient);
}

std::vector<float> AttackSector::RimAngles() const {
    std::vector<float> angles;
    const float step = angle / static_cast<float>(segmentation);
    for (int i = 0; i <= segmentation; ++i) angles.push_back(-angle / 2 + static_cast<float>(i) * step);
    return angles;
}

VORPEL_REGISTER(AttackTowerArea);

// The step is in whole degrees; the closing triangle takes up what is left.
std::vector<float> AttackTowerArea::RimAngles() const {
    std::vector<float> angles;
    const int step = 360 / segmentation;
    for (int i = 0; i < segmentation; ++i) angles.push_back(static_cast<float>(step * i));
    return angles;
}

} // namespace vorpel
