/*
 * Follows an EffectReference from its template to the clone it makes: when the clone appears and
 * is shown, which layer and order it gets, and how it is replaced. The tests read _instance to see
 * whether a clone exists, whereas Instance() makes one if there is none. The last test binds a
 * camera to a RawImage through TowerEnv and looks at the pixels.
 */
#include "engine/animation/Animator.h"
#include "engine/toolkit/canvas/Canvas.h"
#include "engine/toolkit/graphics/RawImage.h"
#include "scene/visuals/EffectReference.h"
#include "scene/visuals/TowerEnv.h"
#include "support/PixelTest.h"
#include "support/Scenery.h"

namespace vorpel {
namespace {

/// A reference below a canvas of order 10, to an effect with a renderer of order 7 and an inactive child.
class ReferredEffect : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& original = GameObject::CreateDormant("Glow");
        original.transform().SetLocalPosition({1, 2, 3});
        original.AddComponent<MeshRenderer>().sortingOrder = 7;
        original.AddComponent<Animator>();
        GameObject::Create("Hidden", &original.transform()).SetActive(false);

        auto& canvas = Spawn<Canvas>();
        canvas.SetSortingOrder(10);
        reference = &Spawn<EffectReference>("Slot", &canvas.transform());
        reference->gameObject().SetLayer(Layers::ui);
        reference->refer = &original;
        SetGlobal("reference", reference);
    }

    // Requires a clone, since _instance is dereferenced as it is; Order() gets one through
    // Instance().
    GameObject& Made() { return *reference->_instance; }
    int Order() { return reference->Instance()->GetComponent<Renderer>()->sortingOrder; }
    int HiddenLayer() { return Made().transform().GetChild(0).gameObject().Layer(); }

    Ref<EffectReference> reference;
};

TEST_F(ReferredEffect, IsMadeAfterAFrameAndShownAfterAnother) {
    Run("made = 0 reference.createEvent = function() made = made + 1 end reference.startAutoOrder = 5");
    Frames();
    EXPECT_FALSE(Made().ActiveSelf());
    EXPECT_EQ(Made().transform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(Made().Layer(), Layers::ui);
    // The layer of the reference goes to the clone itself and not to its inactive child.
    EXPECT_EQ(HiddenLayer(), Layers::standard);
    EXPECT_EQ(Order(), 12);

    Frames();
    EXPECT_TRUE(Made().ActiveSelf());
    EXPECT_EQ(Eval<int>("made"), 1);
}

TEST_F(ReferredEffect, StaysHiddenWhenThatIsAskedDuringItsDelay) {
    reference->delay = 1;
    Advance(0.9);
    EXPECT_FALSE(Made().ActiveSelf());
    // A request during the delay must outlast the delay's end at one second; the later request
    // takes effect without a frame.
    Run("reference:SetChildrenActive(false)");
    Advance(1);
    EXPECT_FALSE(Made().ActiveSelf());
    Run("reference:SetChildrenActive(true)");
    EXPECT_TRUE(Made().ActiveSelf());
}

TEST_F(ReferredEffect, IsMadeAfreshAtEachEnable) {
    Run("old = reference.childrenAnimator reference.enabled = false reference.enabled = true");
    // Disabling has dropped the first clone, and the next one waits for a frame again.
    EXPECT_FALSE(reference->_instance);
    Frames();
    EXPECT_TRUE(Eval<bool>("Engine.IsNull(old) and reference.childrenAnimator.gameObject == reference._instance"));
    EXPECT_EQ(reference->transform().ChildCount(), 1);
}

TEST_F(ReferredEffect, TakesTheLayerAndOrderThatWerePushedDownBeforeIt) {
    auto& own = Spawn<EffectReference>("Own", reference->transform().Parent());
    own.layerName = "Own";
    // No clone exists yet, so the reference must keep both layer and order until it makes one.
    EffectReference::SetLayer(reference->transform().Root(), "Guide");
    Run("reference.isForceOrder = true SetRendererQueue.SetOrder(reference.transform.parent.gameObject, 30)");

    // Order() has to come first: it makes the clone that HiddenLayer() looks into.
    EXPECT_EQ(Order(), 40);
    EXPECT_EQ(Layers::NameOf(HiddenLayer()), "Guide");
    EXPECT_EQ(Layers::NameOf(own.gameObject().Layer()), "Guide");
    // The pushed layer changes the object but leaves the component's own settings.
    EXPECT_TRUE(own.layerName == "Own" && !own.isForceLayer);
}

TEST_F(ReferredEffect, SaysWhenItHasNoTemplateOrIsGone) {
    EXPECT_TRUE(Eval<bool>("(function() reference.refer = nil return reference.instance == nil end)()"));
    log.ExpectError("EffectReference.refer(Slot)  is null");
    DestroyImmediate(&reference->gameObject());
    EXPECT_THAT(ErrorOf("return reference.instance"), HasSubstr("EffectReference is null，该对象已经被释放"));
}

using TowerPixels = PixelTest;

TEST_F(TowerPixels, ShowTheCamerasViewInARawImageUntilDisabled) {
    Camera& camera = SpawnFlatCamera();
    camera.backgroundColor = Color::blue;
    SpawnShape(Primitive::Cube, Color::red);
    auto& tower = camera.gameObject().AddComponent<TowerEnv>();
    tower.mat = Material::OfShader("Vorpel/Opaque");
    auto& image = Spawn<RawImage>("View", &Spawn<Canvas>().transform());
    // An image of 64 pixels around 100 would begin at 68, yet the point at 60 shows the view:
    // these numbers size the texture.
    tower.BindImg(image, 64, 64);

    const Image shot = Shoot();
    EXPECT_THAT(shot.At(100, 100), IsRgb(255, 0, 0));
    EXPECT_THAT(shot.At(60, 60), IsRgb(0, 0, 255));
    // Outside the image the screen stays black, as the camera draws its blue into the texture.
    EXPECT_THAT(shot.At(10, 10), IsRgb(0, 0, 0));

    tower.SetEnabled(false);
    Frames();
    EXPECT_FALSE(image.GetTexture() || camera.targetTexture || tower.mat);
}

} // namespace
} // namespace vorpel
