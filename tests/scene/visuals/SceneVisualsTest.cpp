/*
 * Exercises the smaller visual components, partly by their state and partly by rendered pixels.
 * The level of detail is shared: LODCtrl.SetLODLevel is called without an object and reaches the
 * controls already spawned. The blur is checked by the target sizes and draw calls that gpu
 * records and by its pixels, the screenshots by the file and callback that follow a request some
 * frames later.
 */
#include "engine/io/Files.h"
#include "engine/render/Lightmaps.h"
#include "scene/visuals/CameraShot.h"
#include "scene/visuals/FollowGameObject.h"
#include "scene/visuals/ForceScale.h"
#include "scene/visuals/GaussianBlur.h"
#include "scene/visuals/LODCtrl.h"
#include "scene/visuals/LODCtrlMono.h"
#include "scene/visuals/LightMapCollect.h"
#include "support/PixelTest.h"
#include "support/Scenery.h"

namespace vorpel {
namespace {

using testing::Contains;

using SceneVisuals = EngineTest;

TEST_F(SceneVisuals, LevelsOfDetailHideAndShowByTheirRule) {
    // Each row holds the expected visibility at levels 0, 1 and 2, with Medium as 1; the unknown
    // type 7 hides at all three.
    const std::pair<LODCtrlType, std::array<bool, 3>> rules[] = {
        {LODCtrlType::Only, {false, true, false}},
        {LODCtrlType::GreaterEqualThan, {false, true, true}},
        {LODCtrlType::LessEqualThan, {true, true, false}},
        {LODCtrlType(7), {false, false, false}},
    };
    for (const auto& [type, shown] : rules) {
        auto& control = Spawn<LODCtrl>();
        control.type = type;
        control.showLevel = LODLevel::Medium;
        for (const int level : {0, 1, 2}) {
            Run(fmt::format("LODCtrl.SetLODLevel({})", level));
            EXPECT_EQ(control.gameObject().ActiveSelf(), shown[level]) << static_cast<int>(type) << " at " << level;
            EXPECT_EQ(Shader::GlobalMaximumLOD(), 200 + 100 * level);
        }
        DestroyImmediate(&control.gameObject());
    }
}

TEST_F(SceneVisuals, LevelsOfDetailLeaveAloneWhatOthersHid) {
    EXPECT_FALSE(Spawn<LODCtrl>().gameObject().ActiveSelf()) << "the game starts at the lowest level";
    // Level 2 is set before the control is added, so the control has hidden nothing itself.
    // SetActive(false) is another's doing, which setting the level again must not undo.
    Run(R"(LODCtrl.SetLODLevel(2)
           object = Engine.GameObject('tree')
           object:AddComponent(LODCtrl)
           object:SetActive(false)
           LODCtrl.SetLODLevel(2))");
    EXPECT_FALSE(Eval<bool>("object.activeSelf"));
}

TEST_F(SceneVisuals, LevelsOfDetailCanSwitchTheBehavioursOfATable) {
    auto& control = Spawn<LODCtrlMono>();
    auto& follower = Spawn<FollowGameObject>();
    control.monos = std::vector<Ref<Object>>{&follower, nullptr};
    Run("LODCtrl.SetLODLevel(0)");
    EXPECT_FALSE(follower.IsEnabled());
    EXPECT_TRUE(control.gameObject().ActiveSelf()) << "the table's own object stays";
    Run("LODCtrl.SetLODLevel(2)");
    EXPECT_TRUE(follower.IsEnabled());

    // A GameObject is no behaviour that could be disabled, so it is refused with an error.
    control.monos->push_back(&follower.gameObject());
    EXPECT_THAT(ErrorOf("LODCtrl.SetLODLevel(0)"), HasSubstr("cannot be disabled"));
}

TEST_F(SceneVisuals, TheMaterialSwitcherTakesOnlyIndicesOfItsList) {
    Run(R"(switcher = Engine.MeshFilter.CreatePrimitive(Engine.PrimitiveType.Cube):AddComponent(MaterialSwitcher)
           first, second = Engine.Material('Vorpel/Unit'), Engine.Material('Vorpel/Opaque')
           switcher.mats = {first, second})");
    // SwitchMat counts from 0 although the Lua table counts from 1; a wrong index gives nil and
    // keeps both material and index.
    EXPECT_TRUE(Eval<bool>("switcher:SwitchMat(1) == second"));
    EXPECT_TRUE(Eval<bool>("switcher:SwitchMat(2) == nil and switcher:SwitchMat(-1) == nil"));
    EXPECT_TRUE(Eval<bool>("switcher.index == 1 and switcher.render.sharedMaterial == second"));
}

TEST_F(SceneVisuals, ABillboardFollowsItsCameraOrTheMainOne) {
    SpawnFlatCamera().transform().SetEulerAngles({30, 0, 0});
    auto& other = Spawn<Camera>();
    other.transform().SetEulerAngles({0, 70, 0});
    SetGlobal("other", other);
    Run("board = Engine.GameObject('bar'):AddComponent(FaceToCamera) board:SetCamera(other)");
    // The board takes the camera's own direction, not the one towards it, and SetCamera does so
    // without a frame.
    EXPECT_THAT(Eval<Vector3>("board.transform.forward"), Near(other.transform().Forward()));

    Run("board.forceMainCamera = true");
    Frames();
    EXPECT_THAT(Eval<Vector3>("board.transform.forward"), Near(Camera::Main()->transform().Forward()));
}

TEST_F(SceneVisuals, AForcedScaleKeepsItsSignsUnderAMirroredParent) {
    Transform& parent = GameObject::Create("Parent").transform();
    auto& child = Spawn<ForceScale>("Child", &parent);
    child.targetScale = {-1, 1, 1};
    child.transform().SetLocalScale({2, 3, 1});
    parent.SetLocalScale({1, -1, 1});
    Frames(2);
    // The sizes 2 and 3 stay, and the signs are targetScale's times the parent's: -1 * 1 for x, 1
    // * -1 for y. The second frame must not turn y back. ols leaves the parent's sign out.
    EXPECT_THAT(child.transform().LocalScale(), Near(Vector3(-2, -3, 1)));
    EXPECT_THAT(child.ols, Near(Vector3(-2, 3, 1)));
}

TEST_F(SceneVisuals, TheBlurWorksAtAnEighthOfTheSizeButAtLeastOnePixel) {
    display->size = {1920, 1080};
    auto& blur = SpawnFlatCamera().gameObject().AddComponent<GaussianBlur>();
    Frames(3);
    // 1920 / 8 and 1080 / 8; after three frames there are still just two such targets.
    EXPECT_THAT(gpu->targetSizes, Contains(glm::ivec2(240, 135)).Times(2));
    EXPECT_EQ(gpu->Take().drawCalls, 3 * (1 + 3 * 2 + 1 + 1));

    // downSample counts halvings: three make the eighth above, while 40 would leave less than a
    // pixel.
    blur.downSample = 40;
    Frames();
    EXPECT_EQ(gpu->targetSizes.back(), glm::ivec2(1, 1));
}

using ScenePixels = PixelTest;

TEST_F(ScenePixels, TheBlurSoftensEdgesAsFarAsItsFadeSays) {
    auto& blur = SpawnFlatCamera().gameObject().AddComponent<GaussianBlur>();
    SpawnShape(Primitive::Quad, Color::white, {2, 2, 0}).transform().SetLocalScale(Vector3(4));
    blur.downSample = 2;
    Image shot = Shoot();
    // The quad fills the upper right from 100 on, so these two points lie just outside its left
    // and lower edges and test the blur along both axes.
    EXPECT_THAT(shot.At(99, 190), IsRgb(122, 122, 122, 8));
    EXPECT_THAT(shot.At(190, 99), IsRgb(122, 122, 122, 8));
    EXPECT_THAT(shot.At(190, 190), IsRgb(255, 255, 255));

    blur.fade = 0.5f;
    // Unblurred, the point is black, so half a blur gives half of 122.
    EXPECT_THAT(Shoot().At(99, 190), IsRgb(61, 61, 61, 8));
}

TEST_F(ScenePixels, ACloneGetsItsCollectedLightBack) {
    SpawnFlatCamera();
    Spawn<Lightmaps>().textures = {Make<Texture2D>(Image(1, 1, {0, 200, 0, 255}))};
    MeshRenderer& original = SpawnShape(Primitive::Quad, Color::white, {-0.5f, 0, 0}, "Vorpel/Unit");
    original.lightmapIndex = 0;
    // Collecting comes before cloning, so that the clone carries what it needs to restore its
    // light.
    original.gameObject().AddComponent<LightMapCollect>().Collect();
    Instantiate(original)->transform().SetPosition({0.5f, 0, 0});

    const Image shot = Shoot();
    EXPECT_THAT(shot.At(50, 100), IsRgb(0, 200, 0));
    EXPECT_THAT(shot.At(150, 100), IsRgb(0, 200, 0));
    // The light must not be switched on in the material that other objects may share.
    EXPECT_FALSE(original.SharedMaterial()->IsKeywordEnabled("LIGHTMAP_ON"));
}

class Screenshots : public PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        Spawn<CameraShot>().cameraForRender = &SpawnFlatCamera();
        SpawnShape(Primitive::Quad, Color::red, {0, 0.5f, 0});
        std::filesystem::create_directories(folder / "app");
        Run(R"(done = {}
               function Shoot(name, path)
                   CameraShot.instance:GetScreenTexture(function() done[#done + 1] = name end, path)
               end)");
    }

    std::vector<std::string> Done() { return Eval<std::vector<std::string>>("done"); }
};

TEST_F(Screenshots, TheLaterOfTwoRequestsIsWrittenThreeFramesOn) {
    // The second request takes the place of the first, whose callback and file do not come.
    // Without a path it is written to the app folder.
    Run("Shoot('first', Engine.Application.persistentDataPath .. '/first.png') Shoot('second')");
    Frames(2);
    EXPECT_THAT(Done(), IsEmpty());
    Frames();
    EXPECT_THAT(Done(), ElementsAre("second"));

    const Path file = folder / "app/Screenshot.png";
    EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("rt :False", "截屏了一张图片:\u00A0" + file.string()));
    const Bytes png = Files::Read(file);
    constexpr std::size_t bitDepth = 24; // In the header, after the signature and the header's length and name.
    constexpr std::uint8_t eightBits = 8;
    constexpr std::uint8_t truecolour = 2;
    EXPECT_THAT(std::vector(png.begin() + bitDepth, png.begin() + bitDepth + 2), ElementsAre(eightBits, truecolour));
    const Image picture = Image::Decode(png);
    // The quad fills the upper half, so a picture saved upside down would fail here.
    EXPECT_THAT(picture.At(100, 150), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.At(100, 50), IsRgb(0, 0, 0));
    EXPECT_FALSE(std::filesystem::exists(folder / "data/first.png"));
}

TEST_F(Screenshots, AFailedWriteIsLoggedOnceAndDropped) {
    Run("Shoot('lost', Engine.Application.persistentDataPath .. '/no/such/folder.png')");
    // Twice the three frames of a request, so a retry would have time to log a second error.
    Frames(6);
    log.ExpectError("no/such/folder.png");
    EXPECT_THAT(Done(), IsEmpty());
}

} // namespace
} // namespace vorpel
