/*
 * Checks the visual side of a battle at three levels. Ramps on a unit's material are started from
 * Lua and their shader values read frame by frame, attack ranges are built and their meshes
 * measured, and finally both are rendered and single pixels compared. Components that build a mesh
 * go through SpawnAuthored, which sets their fields before they wake, and the mesh and pixel tests
 * share it. The ramp tests depend on a clock slowed to four frames a second, the others on the
 * usual one.
 */
#include "engine/render/ParticleSystem.h"
#include "scene/battle/AttackRanges.h"
#include "scene/battle/MaterialEffects.h"
#include "support/PixelTest.h"
#include "support/Scenery.h"

namespace vorpel {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class MaterialRamps : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A ramp of one second passes in four frames. Quarters are exact in binary, so the values
        // can be compared without leeway.
        clock->step = 0.25;
        renderer = &SpawnShape(Primitive::Cube, Color::red, {}, "Vorpel/Unit");
        SetGlobal("renderer", renderer);
        SetGlobal("rising", AnimationCurve::Linear(0, 0, 1, 1));
        Frames();
    }

    // Each call puts the new component in the global "ramp", so later scripts speak to the one
    // added last.
    void Add(const std::string& type) {
        Run(fmt::format("ramp = renderer.gameObject:AddComponent({}) ramp.meshRenderer = renderer ramp.useTime = 1",
                        type));
    }

    /// The value now, and after each of the next five frames.
    std::vector<float> Watch(const PropertyBlock& values, PropertyId property) {
        std::vector<float> seen{values.GetFloat(property)};
        for (int frame = 0; frame < 5; ++frame) {
            Frames();
            seen.push_back(values.GetFloat(property));
        }
        return seen;
    }

    Ref<MeshRenderer> renderer;
};

TEST_F(MaterialRamps, AFlashFollowsItsCurveOnItsOwnMaterialAndIsNotRestarted) {
    // Kept from before the flash, to show afterwards that the renderer has been given a material
    // of its own.
    const Ref<Material> shared = renderer->SharedMaterial();
    Add("FlashNormal");
    EXPECT_EQ(Eval<float>("ramp.flashIntensity"), 0);
    Run("ramp.flashCurve = rising ramp.flashIntensity = 2 ramp:Flash()");
    Frames();
    // This second call comes while the flash is running. If it started over, the next value would
    // be 0 and not 0.25 * 2 = 0.5.
    Run("ramp:Flash()");
    // The curve's end value, 1 * 2, is never seen: at one second the flash is over and the
    // intensity goes back to 0.
    EXPECT_THAT(Watch(*renderer->SharedMaterial(), "_FlashIntensity"), ElementsAre(0.5f, 1, 1.5f, 0, 0, 0));
    EXPECT_NE(renderer->SharedMaterial(), shared);

    // Once the flash has ended, a new call does begin again from 0.
    Run("ramp:Flash()");
    EXPECT_THAT(Watch(*renderer->SharedMaterial(), "_FlashIntensity"), ElementsAre(0, 0.5f, 1, 1.5f, 0, 0));
}

TEST_F(MaterialRamps, ABakedUnitsFlashKeepsAClipThatStartsMeanwhile) {
    const Ref<Material> shared = renderer->SharedMaterial();
    Add("FlashB2M");
    // The value 1 is there when the flash starts, and 30 replaces it as a new clip would. A flash
    // that wrote back the properties it found at its start would undo that.
    renderer->properties.SetFloat("_FrameStart", 1);
    Run("ramp.flashCurve = rising ramp:Flash()");
    renderer->properties.SetFloat("_FrameStart", 30);

    EXPECT_THAT(Watch(renderer->properties, "_FlashIntensity"), ElementsAre(0, 0.25f, 0.5f, 0.75f, 0, 0));
    EXPECT_EQ(renderer->properties.GetFloat("_FrameStart"), 30);
    // This flash works through the renderer's property block, so units that share the material are
    // not affected.
    EXPECT_EQ(renderer->SharedMaterial(), shared);
}

TEST_F(MaterialRamps, ADissolveKeepsItsLastValueUntilTheUnitIsEnabledAgain) {
    Add("DissolveAnim");
    Run("ramp:Dissolve()");
    const Material& material = *renderer->SharedMaterial();
    // The threshold runs from 1 downwards, and the step that reaches one second writes nothing
    // more. It therefore rests at 0.25 and not at 0.
    EXPECT_THAT(Watch(material, "_DissolveThreshold"), ElementsAre(1, 0.75f, 0.5f, 0.25f, 0.25f, 0.25f));

    Run("ramp:Dissolve()");
    Frames();
    // Switching off in the middle of a dissolve ends it and makes the unit whole again. The next
    // dissolve starts from 1, so it is at 0.75 after a frame.
    Run("ramp.gameObject:SetActive(false) ramp.gameObject:SetActive(true)");
    EXPECT_EQ(material.GetFloat("_DissolveThreshold"), 1);
    Run("ramp:Dissolve()");
    Frames();
    EXPECT_EQ(material.GetFloat("_DissolveThreshold"), 0.75f);
}

TEST_F(MaterialRamps, SayWhatIsWrongWithTheirSettings) {
    const std::pair<std::string, std::string> operations[] = {
        {"FlashB2M", "Flash"}, {"FlashNormal", "Flash"}, {"FresnelAnim", "Fresnel"}, {"DissolveAnim", "Dissolve"}};
    for (const auto& [type, operation] : operations) {
        Add(type);
        // Fresnel is the one operation here that takes an argument, a colour.
        Run(fmt::format("ramp.useTime = 0 ramp:{}({})", operation,
                        operation == "Fresnel" ? "Engine.Color(1, 0, 0, 1)" : ""));
        log.ExpectError(fmt::format("[{}] {} invalid useTime", type, operation));
    }

    Add("FlashB2M");
    // Both calls must complain, which also shows that the first did not leave a flash running that
    // would swallow the second.
    Run("ramp:Flash() ramp:Flash()");
    log.ExpectError("FlashB2M on \"Primitive\" has no flashCurve", 2);
    // The missing renderer is reported when the next frame runs, without another call of Flash.
    Run("ramp.meshRenderer = nil");
    Frames();
    log.ExpectError("FlashB2M on \"Primitive\" has no meshRenderer");
}

using BattleEffect = EngineTest;

TEST_F(BattleEffect, SwitchesTheEmissionOfItsActiveParticles) {
    Run("effect = Engine.GameObject('hit'):AddComponent(Effect)");
    auto* root = Eval<Transform*>("effect.transform");
    auto& sparks = Spawn<ParticleSystem>("sparks", root);
    auto& hidden = Spawn<ParticleSystem>("hidden", root);
    hidden.gameObject().SetActive(false);
    Advance(1.05);

    Run("effect:StopEmission()");
    Advance(1);
    // A second after the stop there are still just the 10 particles from before: no new ones come,
    // and those in the air live on.
    EXPECT_EQ(sparks.Particles().size(), 10);
    // Only particle systems on active objects are switched, so the hidden one keeps its setting.
    EXPECT_TRUE(hidden.enableEmission);

    Run("effect.enabled = false effect.enabled = true");
    EXPECT_TRUE(sparks.enableEmission);
    EXPECT_EQ(Eval<int>("Effect.MountType.Foot + Effect.MoveTrack.AnimationCurve"), 9);
}

/// Wakes a component once it has been set up, as a template would.
template <class T, class SetUp>
T& SpawnAuthored(SetUp setUp) {
    GameObject& object = GameObject::CreateDormant("Range");
    T& component = object.AddComponent<T>();
    // The mesh is built from these fields when the object enters the scene; set later, they would
    // not shape it.
    setUp(component);
    object.EnterScene();
    return component;
}

// Gives the angle of each rim point in degrees, with 0 along z and positive values towards x, and
// checks that it lies 10 from the origin. Vertex 0 is the centre and is skipped, so the mesh must
// have at least one vertex.
std::vector<float> RimYaws(const Mesh& mesh) {
    std::vector<float> yaws;
    for (const Vertex& vertex : mesh.Vertices().subspan(1)) {
        EXPECT_NEAR(glm::length(vertex.position), 10, 1e-4);
        yaws.push_back(std::atan2(vertex.position.x, vertex.position.z) * radiansToDegrees);
    }
    return yaws;
}

using AttackRanges = EngineTest;

TEST_F(AttackRanges, ASectorFansOutEvenlyAndATowerStepsInWholeDegrees) {
    const Mesh& sector = *SpawnAuthored<AttackSector>([](auto& fan) { fan.segmentation = 3; }).mesh;
    // Three segments need four rim points. They spread over 80 degrees, from -40 to 40, in steps
    // of 80 / 3.
    EXPECT_THAT(RimYaws(sector), Pointwise(FloatNear(0.01f), {-40.0f, -13.33f, 13.33f, 40.0f}));
    EXPECT_THAT(sector.Indices(), ElementsAre(0, 1, 2, 0, 2, 3, 0, 3, 4));

    const Mesh& tower = *SpawnAuthored<AttackTowerArea>([](auto& fan) { fan.segmentation = 7; }).mesh;
    // 360 / 7 is cut down to 51 degrees. The fifth point is at 204, which atan2 gives as -156. The
    // 54 degrees that are left go to the last triangle, 0, 7, 1, which closes the ring.
    EXPECT_THAT(RimYaws(tower), Pointwise(FloatNear(0.01f), {0, 51, 102, 153, -156, -105, -54}));
    EXPECT_THAT(tower.Indices().subspan(15), ElementsAre(0, 6, 7, 0, 7, 1));
}

TEST_F(AttackRanges, TooFewSegmentsGiveAnErrorAndAnEmptyMesh) {
    for (const int segments : {2, 0, -5}) {
        // The mesh exists even after the error, so it can be read without a check for null.
        EXPECT_THAT(SpawnAuthored<AttackTowerArea>([&](auto& fan) { fan.segmentation = segments; }).mesh->Vertices(),
                    IsEmpty());
        log.ExpectError("AttackTowerArea on \"Range\" has a segmentation of");
    }
}

TEST_F(AttackRanges, TheAimingLineKeepsItsFirstLength) {
    Run("aim = Engine.GameObject('hero'):AddComponent(AimLine)");
    EXPECT_THAT(ErrorOf("aim:DeleteLine()"), HasSubstr("has no line"));
    // DeleteLine only deactivates the object, which is how the script can still find it by name.
    Run("aim:CreateLine(3) aim:DeleteLine() line = aim.transform:Find('aim_line').gameObject");
    EXPECT_FALSE(Eval<bool>("line.activeSelf"));

    // The second call shows the same object again with its first mesh, so the far corner stays at
    // z = 3 and does not move to 5.
    Run("aim:CreateLine(5)");
    const GameObject& line = *Eval<GameObject*>("line");
    EXPECT_TRUE(line.ActiveSelf());
    EXPECT_EQ(line.transform().LocalPosition(), Vector3(0, 3.2f, 0));
    EXPECT_EQ(line.GetComponent<MeshFilter>()->sharedMesh->Vertices()[3].position, Vector3(0.05f, 0, 3));
}

class BattlePixels : public PixelTest {
protected:
    /// A black ball that fills the picture.
    template <class T>
    T& SpawnBall() {
        // Blue stands for the background: wherever the black ball opens, blue shows through.
        SpawnFlatCamera().backgroundColor = Color::blue;
        MeshRenderer& ball = SpawnShape(Primitive::Sphere, Color::black, {}, "Vorpel/Unit");
        ball.transform().SetLocalScale(Vector3(2));
        T& effect = ball.gameObject().AddComponent<T>();
        effect.meshRenderer = &ball;
        Frames();
        return effect;
    }

    // A curve that is 1 throughout, so the moment at which a picture is taken does not change the
    // strength of the effect.
    const std::shared_ptr<AnimationCurve> level = AnimationCurve::Linear(0, 1, 1, 1);
};

TEST_F(BattlePixels, AFlashWhitensAUnit) {
    auto& flash = SpawnBall<FlashB2M>();
    flash.flashCurve = level;
    flash.flashIntensity = 0.5f;
    flash.Flash();
    // Half of the way from black to white is 127.5, which is rounded to 128.
    EXPECT_THAT(Shoot().At(100, 100), IsRgb(128, 128, 128));
    Advance(0.2);
    EXPECT_THAT(Shoot().At(100, 100), IsRgb(0, 0, 0));
}

TEST_F(BattlePixels, RimLightShinesAtTheEdgeOnly) {
    auto& rim = SpawnBall<FresnelAnim>();
    rim.animCurve = level;
    rim.Fresnel(Color::green);
    const Image shot = Shoot();
    EXPECT_THAT(shot.At(100, 100), IsRgb(0, 0, 0));
    // The ball is centred on (100, 100) and fills the picture, so this pixel is close to its
    // outline, where the surface turns away from the camera.
    EXPECT_THAT(shot.At(195, 100), IsRgb(0, 128, 0, 25));
}

TEST_F(BattlePixels, ADissolveOpensTheSurfaceLittleByLittle) {
    SpawnBall<DissolveAnim>().Dissolve();
    for (const double expectedShare : {0.0, 0.5, 1.0}) {
        const Image shot = Shoot();
        double open = 0;
        // Counts blue pixels in the square from 50 to 149. Its corners are about 71 pixels from
        // the middle and so well inside the ball, which means that blue can only come from
        // openings.
        for (int i = 0; i < 100 * 100; ++i) open += shot.At(50 + i % 100, 50 + i / 100).b == 255;
        EXPECT_NEAR(open / (100 * 100), expectedShare, 0.15);
        // The pictures are taken at 0, 0.48 and 0.96 s, just short of the half and the whole
        // second that the shares stand for; the leeway of 0.15 covers the difference.
        Advance(0.48);
    }
}

TEST_F(BattlePixels, RangesLieOnTheDarkenedGround) {
    Camera& camera = SpawnFlatCamera();
    camera.backgroundColor = Color::white;
    // The view is 20 units high, so a unit takes 10 pixels and the origin is at (100, 100).
    camera.orthographicSize = 10;
    camera.transform().SetPosition({0, 20, 0});
    camera.transform().SetEulerAngles({90, 0, 0});
    const auto gradient = Make<Texture2D>(2, 1);
    gradient->SetPixels(std::array{ToColor32(Color::green), ToColor32(Color::blue)});
    SpawnAuthored<AttackSector>([&](auto& sector) { sector.gradient = gradient; });
    SpawnAuthored<AttackMask>([](auto& mask) { mask.color.a = 0.5f; });

    Image shot = Shoot();
    // The sector opens towards larger y in the picture. This pixel is 1.5 units from its centre
    // and shows the gradient's first colour; the one at 190 is 9 units out and shows the last.
    EXPECT_THAT(shot.At(100, 115), IsRgb(0, 255, 0));
    EXPECT_THAT(shot.At(100, 190), IsRgb(0, 0, 255));
    // Behind the sector there is only the mask, whose alpha of 0.5 turns the white ground to 128.
    EXPECT_THAT(shot.At(100, 80), IsRgb(128, 128, 128));

    SpawnAuthored<AttackTowerArea>([](auto&) {});
    shot = Shoot();
    // The tower's area goes all the way round, so it also shows 9.2 units behind the centre, and
    // there more strongly than at 2 units.
    EXPECT_GT(shot.At(100, 8).r, shot.At(100, 80).r + 40);
    // The corner is more than 13 units away, outside the radius of 10, and keeps the plain grey of
    // the mask.
    EXPECT_THAT(shot.At(5, 5), IsRgb(128, 128, 128));
}

} // namespace
} // namespace vorpel
