/*
 * Builds flat meshes that show ranges and puts each on an object with a material of its own.
 * `CreateLine`, `AttackMask::Awake` and `Build` work out corner points, pass them with triangle
 * indices to `Mesh::Of`, and let `Show` attach the result. They then set the shader's values on
 * the material that `Show` gives back. The two fans differ in their shader, their closing and
 * their `RimAngles`, which feeds both the mesh and the scene view's lines. A mesh is not rebuilt
 * when a field changes later, whereas the scene view's lines follow the fields at each drawing.
 */
#include "scene/battle/AttackRanges.h"

#include "engine/render/MeshRenderer.h"
#include "engine/world/Gizmos.h"
#include "engine/world/Required.h"

namespace vorpel {
namespace {

using Triangles = std::vector<std::uint32_t>;

// Half on each side of the middle makes the strip 0.1 wide.
constexpr float lineHalfWidth = 0.05f;
constexpr Vector3 linePosition{0, 3.2f, 0};
constexpr Color32 lineColor{255, 90, 64, 100};

// Both versions of `RimAngles` divide by the segmentation, so this lower bound also keeps a zero
// out of those divisions.
constexpr int fewestSegments = 3;
constexpr int mostSegments = 65'535;

/// Gives the new material with which `object` now draws the mesh.
Ref<Material> Show(GameObject& object, const Ref<Mesh>& mesh, std::string_view shaderName) {
    // Each call makes a material of its own, so values that a caller sets on it do not reach other
    // ranges drawn with the same shader.
    Ref<Material> material = Material::OfShader(shaderName);
    object.GetOrAddComponent<MeshRenderer>().SetSharedMaterial(material);
    object.GetOrAddComponent<MeshFilter>().sharedMesh = mesh;
    return material;
}

} // namespace

void AimLine::Describe(Class<AimLine, Behaviour>& c) {
    c.Doc("The aiming line in front of a unit, a thin flat strip along its forward direction.");
    c.Method<&AimLine::CreateLine>("CreateLine")
        .Doc("length",
             "Shows the line, `length` world units long; a line made before is shown again with the length it was "
             "first given.");
    c.Method<&AimLine::DeleteLine>("DeleteLine")
        .Doc("Hides the line, to be shown again by `CreateLine`; it is an error before the first `CreateLine`.");
}
VORPEL_REGISTER(AimLine);

void AimLine::CreateLine(float length) {
    if (line) return line->SetActive(true);
    // Near left, near right, far left, far right. The two triangles share the diagonal from 0 to 3
    // and wind the same way, so both face the same side.
    const Vector3 corners[] = {
        {-lineHalfWidth, 0, 0}, {lineHalfWidth, 0, 0}, {-lineHalfWidth, 0, length}, {lineHalfWidth, 0, length}};
    line = &GameObject::Create("aim_line");
    Show(*line, Mesh::Of(corners, Triangles{0, 2, 3, 0, 3, 1}), "Battle/WeaponHolder")
        ->SetColor("_MainColor", ToColor(lineColor));
    // The parent comes first because the local position and angles are relative to it; together
    // they hold the strip 3.2 above the unit and turned with it.
    line->transform().SetParent(&transform());
    line->transform().SetLocalPosition(linePosition);
    line->transform().SetLocalEulerAngles({});
}

// Only deactivates the object. The reference, mesh and material stay, and `CreateLine` relies on
// that to show the line again.
void AimLine::DeleteLine() {
    Required(*this, line, "line").SetActive(false);
}

void AttackMask::Describe(Class<AttackMask, Behaviour>& c) {
    c.Doc("A large flat sheet that darkens the ground about its object, as it wakes.");
    c.Field<&AttackMask::color>("color", Authored)
        .Doc("The colour that the whole sheet is drawn in, blended by its alpha; black unless set.");
    c.Field<&AttackMask::width>("width", Authored).Doc("The sheet's size along x, in world units; 2500 unless set.");
    c.Field<&AttackMask::height>("height", Authored).Doc("The sheet's size along z, in world units; 2500 unless set.");
}
VORPEL_REGISTER(AttackMask);

void AttackMask::Awake() {
    // Half sizes put the object at the sheet's centre: a width of 2500 runs from -1250 to 1250.
    const float x = width / 2;
    const float z = height / 2;
    const Vector3 corners[] = {{-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, 0, -z}};
    mat = Show(gameObject(), Mesh::Of(corners, Triangles{0, 1, 2, 2, 3, 0}), "Battle/AttackMask");
    // The colour is copied to the material only here, so a later change to `color` alone does not
    // alter the sheet.
    mat->SetColor("_MaskColor", color);
}

void RangeFan::Describe(Class<RangeFan, Behaviour>& c) {
    c.Doc("A fan of triangles from its object to points on a circle in its XZ plane, built once as it wakes.");
    c.Field<&RangeFan::segmentation>("segmentation", Authored)
        .Doc(
            "How many triangles make the fan, from 3 to 65535; outside that range no fan is built and an error is "
            "logged.");
    c.Field<&RangeFan::distance>("distance", Authored).Doc("The fan's radius in world units.");
}

// `Build` and `OnDrawGizmos` must ask this before they call `RimAngles`.
bool RangeFan::HasUsableSegments() const {
    return segmentation >= fewestSegments && segmentation <= mostSegments;
}

// Yaw is measured in degrees from z towards x: with a distance of 10, yaw 0 gives (0, 0, 10) and
// yaw 90 gives (10, 0, 0), up to rounding.
Vector3 RangeFan::RimPoint(float yaw) const {
    return Vector3(std::sin(yaw * degreesToRadians), 0, std::cos(yaw * degreesToRadians)) * distance;
}

// With an unusable segmentation the mesh stays empty, but it and the material are still set, so a
// derived `Awake` can go on to use `mat`.
void RangeFan::Build(std::string_view shaderName, bool isClosed) {
    std::vector<Vector3> points;
    Triangles triangles;
    if (HasUsableSegments()) {
        // The fan's centre must be vertex 0, since every triangle below starts from it; the rim
        // points follow from 1.
        points.emplace_back();
        for (const float yaw : RimAngles()) points.push_back(RimPoint(yaw));
        const auto last = static_cast<std::uint32_t>(points.size() - 1);
        // Each triangle joins the centre to two neighbouring rim points. A sector of 12 segments
        // has 13 rim points, so `last` is 13 and k from 2 to 13 gives 12 triangles.
        for (std::uint32_t k = 2; k <= last; ++k) triangles.insert(triangles.end(), {0, k - 1, k});
        // A closed fan of 12 segments has only 12 rim points, which give 11 triangles above; this
        // one, from point 12 back to point 1, is the twelfth.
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
    // Rim points are in the object's own space, so they are turned and moved by hand here. The
    // object's scale is not applied to these lines.
    for (const float yaw : RimAngles()) gizmos.DrawLine(center, center + transform().Rotation() * RimPoint(yaw));
}

void AttackSector::Describe(Class<AttackSector, RangeFan>& c) {
    c.Doc("The sector that a unit attacks, centred on its forward direction.");
    c.Field<&AttackSector::angle>("angle", Authored)
        .Doc("The sector's whole width in degrees, half of it on each side of forward; 80 unless set.");
    c.Field<&AttackSector::color>("color", Authored)
        .Doc("Kept with the template: the sector takes its colours from `gradient` alone.");
    c.Field<&AttackSector::gradient>("gradient", Authored)
        .Doc("Colours the sector by distance: its left edge at the unit, its right edge at `distance` and beyond.");
}
VORPEL_REGISTER(AttackSector);

void AttackSector::Awake() {
    // `Build` has to come first, because it creates the material that the next line uses.
    Build("Battle/AttackSectorArea", false);
    mat->SetTexture("_AreaGradient", gradient);
}

std::vector<float> AttackSector::RimAngles() const {
    std::vector<float> angles;
    const float step = angle / static_cast<float>(segmentation);
    // Counting up to and including `segmentation` gives one point more than there are triangles,
    // so that both edges have one. An angle of 80 with 12 segments runs from -40 to 40 in steps of
    // about 6.67. Multiplying by i keeps rounding errors from adding up.
    for (int i = 0; i <= segmentation; ++i) angles.push_back(-angle / 2 + static_cast<float>(i) * step);
    return angles;
}

void AttackTowerArea::Describe(Class<AttackTowerArea, RangeFan>& c) {
    c.Doc("A tower's range all round it: a closed fan whose points lie a whole number of degrees apart.");
}
VORPEL_REGISTER(AttackTowerArea);

// The step is in whole degrees; the closing triangle takes up what is left.
std::vector<float> AttackTowerArea::RimAngles() const {
    std::vector<float> angles;
    // Integer division drops the remainder: 7 segments give a step of 51 and points from 0 to 306,
    // which leaves 54 degrees to the closing triangle. With 12 segments the step is 30 and nothing
    // is left over.
    const int step = 360 / segmentation;
    for (int i = 0; i < segmentation; ++i) angles.push_back(static_cast<float>(step * i));
    return angles;
}

} // namespace vorpel
