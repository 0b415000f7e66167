/*
 * Checks which material a graphic is drawn with and how long that material lives. Grey levels and
 * masks select special materials that are shared under a text key, and the tests follow them by
 * that key, by the number of users and by the keywords and vectors set on them. Drawn runs a frame
 * before it reads the built result, while GetMaterial and KeyOf look at the present state. The
 * last test measures draw calls, uploads and allocations for a large batch.
 */
#include "engine/toolkit/controls/Button.h"
#include "support/Allocations.h"
#include "support/Scenery.h"
#include "support/UITest.h"
#include "ui/graphics/TEmptyGraphic.h"
#include "ui/graphics/TGraphic.h"
#include "ui/graphics/TPixelMask.h"
#include "ui/graphics/TRendererMask.h"
#include "ui/graphics/TXImage.h"

namespace vorpel {
namespace {

class GraphicMaterials : public UITest {
protected:
    static constexpr Rect square{0, 0, 100, 100};

    // An empty result means that the image holds no special material, which is how the tests see
    // that one was given back.
    static std::string KeyOf(const TXImage& image) {
        return image.ctrl.specialMaterial ? image.ctrl.specialMaterial->id : "";
    }

    /// The material that the next frame draws it with.
    Ref<Material> Drawn(const Graphic& graphic) {
        Frames();
        return graphic.GetBuilt().material;
    }
};

TEST_F(GraphicMaterials, FollowTheGreyLevel) {
    auto& image = Add<TXImage>(square);
    SetGlobal("image", &image);
    // The fourth field of the key is the grey level. Levels 0 and 7 still select a special
    // material although they switch on no keyword; only -1 leads back to the default one, and it
    // comes last so that there is something to leave.
    const std::tuple<int, const char*, bool, bool> levels[] = {{1, "0_0_0_1_False_0", true, false},
                                                               {2, "0_0_0_2_False_0", false, true},
                                                               {0, "0_0_0_0_False_0", false, false},
                                                               {7, "0_0_0_7_False_0", false, false},
                                                               {-1, "", false, false}};
    for (const auto& [level, key, isGray, isGray2] : levels) {
        Run(fmt::format("image:ChangeGray({})", level));
        EXPECT_EQ(KeyOf(image), key);
        EXPECT_EQ(Drawn(image)->IsKeywordEnabled("_GRAY"), isGray);
        EXPECT_EQ(Drawn(image)->IsKeywordEnabled("_GRAY2"), isGray2);
        EXPECT_EQ(Drawn(image) == TEffectUtils::DefaultGraphicMaterial(), level == -1);
    }
}

TEST_F(GraphicMaterials, AreSharedUntilTheLastUserGoesEvenOneThatNeverWoke) {
    auto& first = Add<TXImage>(square);
    GameObject& asleep = GameObject::CreateDormant("Asleep");
    first.ChangeGray(1);
    // The component on the dormant object counts as a user although it never woke, hence the two
    // children below.
    asleep.AddComponent<TRawImage>().ChangeGray(1);
    const Ref<Material> shared = first.GetMaterial();
    EXPECT_EQ(first.ctrl.specialMaterial->children.size(), 2);

    Destroy(&first.gameObject());
    Frames();
    // This Ref does not keep the material alive: it is held throughout the test and still turns
    // false once the second user is gone.
    EXPECT_TRUE(shared);
    Destroy(&asleep);
    Frames();
    EXPECT_FALSE(shared);
}

TEST_F(GraphicMaterials, StaySelectedWhenTheSameOneIsSelectedAgain) {
    auto& image = Add<TXImage>(square);
    Add<TXImage>(square).ChangeGray(1);
    image.ChangeGray(1);
    const Ref<Material> before = Drawn(image);
    // Setting a sprite selects the material again under the same key. A count of 3 afterwards
    // would mean that the image had been added twice.
    image.SetSprite(SpriteOf(Texture2D::White()));
    EXPECT_EQ(image.GetMaterial(), before);
    EXPECT_EQ(image.ctrl.specialMaterial->children.size(), 2);
}

TEST_F(GraphicMaterials, GiveWayToOneThatIsSetButNotOnAPlainGraphic) {
    auto& image = Add<TXImage>(square);
    auto& plain = Add<TGraphic>(square);
    // The grey level comes first so that the material set by hand has a special one to win
    // against.
    image.ChangeGray(1);
    image.SetMaterial(Graphic::DefaultMaterial());
    plain.SetMaterial(Graphic::DefaultMaterial());
    EXPECT_EQ(Drawn(image), Graphic::DefaultMaterial());
    EXPECT_EQ(Drawn(plain), TEffectUtils::DefaultGraphicMaterial());
}

TEST_F(GraphicMaterials, KeepTheAlphaTextureWhenTheSpriteIsCleared) {
    const Ref<Sprite> split = SpriteOf(Texture2D::White());
    split->alphaTexture = Texture2D::Black();
    auto& image = AddAuthored<TXImage>(square, nullptr, [&](UIImage& authored) { authored.SetSprite(split); });
    const Ref<Material> material = Drawn(image);
    EXPECT_EQ(material->GetTexture("_AlphaTex").Get(), Texture2D::Black().Get());
    // The same sprite is set once more and then cleared. The material must stay the very same
    // object, and with it the alpha texture checked above.
    image.SetSprite(split);
    image.SetSprite(nullptr);
    EXPECT_EQ(Drawn(image), material);
}

TEST_F(GraphicMaterials, AreGivenBackWhileDisabledOutsidePlayMode) {
    // The world is replaced before anything is added, so the image lives in the one that is not
    // playing.
    MakeWorld(false);
    auto& image = Add<TXImage>(square);
    image.ChangeGray(1);
    image.SetEnabled(false);
    EXPECT_EQ(KeyOf(image), "");
    image.SetEnabled(true);
    // The grey level outlives the disabling, so the same key is selected again.
    EXPECT_EQ(KeyOf(image), "0_0_0_1_False_0");
}

TEST_F(GraphicMaterials, RegisterWithTheNearestMaskOnceEnabled) {
    auto& mask = Add<TPixelMask>(square);
    auto& first = Add<TXImage>(square, &mask.transform());
    auto& second = Add<TXImage>(square);
    // The second field of the key is the id of the mask and the fourth is -1 because no grey level
    // was chosen.
    const std::string key = fmt::format("0_{}_0_-1_False_0", mask.Id());

    // While inactive the image can move under the mask without taking a material. Activating it
    // makes it the second user of the key that the first image already uses.
    second.gameObject().SetActive(false);
    second.transform().SetParent(&mask.transform());
    EXPECT_EQ(KeyOf(second), "");
    second.gameObject().SetActive(true);
    EXPECT_EQ(mask.managedMaterials.at(key).count, 2);

    // Without a parent the image keeps its key. It lets go of the mask's material when it is
    // placed elsewhere on the canvas, so destroying the first image then leaves the mask with no
    // entry.
    second.transform().SetParent(nullptr);
    EXPECT_EQ(KeyOf(second), key);
    second.transform().SetParent(&TheCanvas().transform());
    DestroyImmediate(&first);
    EXPECT_THAT(mask.managedMaterials, IsEmpty());
}

TEST_F(GraphicMaterials, UnderNestedMasksGetTheOuterOnesAsOneRectangle) {
    auto& top = Add<TPixelMask>(square);
    auto& middle = Add<TPixelMask>({150, 50, 100, 100}, &top.transform());
    auto& inner = Add<TPixelMask>({0, 0, 40, 20}, &middle.transform());
    inner.fade = {0, 0, 0, 0.5f};
    const Ref<Material> material = Drawn(Add<TXImage>(square, &inner.transform()));

    // The topmost mask has no other above it, so what it masks gets an outer rectangle that is in
    // effect unlimited.
    EXPECT_EQ(middle.GetMaterial()->GetVector("_WorldRect"), Vector4(-1e7, -1e7, 2e7, 2e7));
    // The top mask spans x 0 to 100 and the middle one 150 to 250. The overlap starts at the
    // larger minimum, 150, and ends at the smaller maximum, 100, which gives the width -50. On the
    // y axis 50 to 100 remain. The negative width is kept, as it marks an empty overlap.
    EXPECT_EQ(material->GetVector("_WorldRect"), Vector4(150, 50, -50, 50));
    EXPECT_EQ(material->GetVector("_InnerRect"), Vector4(-20, -10, 40, 20));
    // A fade on any edge swaps the plain mask keyword for the fading one; the two are not set
    // together.
    EXPECT_TRUE(material->IsKeywordEnabled("_MASK_FADE") && !material->IsKeywordEnabled("_MASK"));

    // The disabled one still names the other as its mask.
    middle.SetEnabled(false);
    middle.transform().SetParent(nullptr);
    top.transform().SetParent(&middle.transform());
    Frames();
    // The two masks now refer to each other, yet the lookup ends. The width is again 100 - 150,
    // with each of them counted once.
    EXPECT_EQ(top.GetRect().width, -50);
}

TEST_F(GraphicMaterials, OfARendererLeavingItsMaskAreNeverDestroyedOnes) {
    auto& mask = Add<TPixelMask>(square);
    GameObject& effect = GameObject::Create("Effect", &mask.transform());
    MeshRenderer& bare = SpawnShape(Primitive::Quad, Color::red);
    MeshRenderer& textured = SpawnShape(Primitive::Quad, Color::red);
    // The two renderers differ only in their texture, and that decides what they get on leaving:
    // the bare one falls back to the shared default, the textured one gets an unmasked material
    // that keeps its texture.
    bare.SharedMaterial()->SetMainTexture(nullptr);
    textured.SharedMaterial()->SetMainTexture(Texture2D::Black());
    for (MeshRenderer* renderer : {&bare, &textured}) renderer->transform().SetParent(&effect.transform());
    effect.AddComponent<TRendererMaskGroup>();
    EXPECT_TRUE(bare.SharedMaterial()->IsKeywordEnabled("_MASK"));

    effect.transform().SetParent(&TheCanvas().transform());
    Frames();
    EXPECT_EQ(bare.SharedMaterial(), TEffectUtils::DefaultGraphicMaterial());
    EXPECT_FALSE(textured.SharedMaterial()->IsKeywordEnabled("_MASK"));
    EXPECT_EQ(textured.SharedMaterial()->MainTexture().Get(), Texture2D::Black().Get());
}

TEST_F(GraphicMaterials, AnEmptyGraphicDrawsNothingAndIsHitOnlyInsideItsMask) {
    auto& mask = Add<TPixelMask>(square);
    int clicks = 0;
    Add<TEmptyGraphic>({0, 0, 300, 300}, &mask.transform())
        .gameObject()
        .AddComponent<Button>()
        .onClick->AddListener([&] { ++clicks; });
    // Both points lie on the 300 by 300 graphic, but only the first is inside the 100 by 100 mask.
    // Once the mask is disabled the second point counts too.
    Click({50, 50});
    Click({200, 200});
    EXPECT_EQ(clicks, 1);
    mask.SetEnabled(false);
    Click({200, 200});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(gpu->Take().drawCalls, 0);
}

TEST_F(GraphicMaterials, TwoThousandImagesOfAnAtlasAreOneDrawCallAndCostNothingAtRest) {
    const Ref<Texture2D> atlas = Make<Texture2D>(64, 64);
    std::vector<TXImage*> images;
    for (int i = 0; i < 2000; ++i) {
        // The images form 50 columns and 40 rows in steps of 15. At 14 wide they never overlap;
        // number 700, for example, starts at (0, 210).
        images.push_back(&Add<TXImage>({static_cast<float>(i % 50) * 15, static_cast<float>(i / 50) * 15, 14, 14}));
        images.back()->SetSprite(Sprite::Create(atlas, {static_cast<float>(i % 8) * 8, 0, 8, 8}));
    }
    const auto rebuilds = [&] {
        std::uint32_t sum = 0;
        for (const TXImage* image : images) sum += image->GetBuilt().meshVersion;
        return sum;
    };
    Frames();
    EXPECT_EQ(gpu->Take().drawCalls, 1);
    MoveTo({100, 100});

    EXPECT_EQ(CountAllocations([&] { Frames(); }), 0);
    // The counters were taken just before, so this covers the resting frames alone.
    EXPECT_EQ(gpu->Take().uploadedVertices, 0);
    images[700]->rectTransform().SetAnchoredPosition({3, 3});
    Frames();
    // Moving one image uploads the four vertices of its quad and leaves the other 1999 untouched.
    EXPECT_EQ(gpu->Take().uploadedVertices, 4);

    // The last 500 images turn grey together. They form one unbroken run, so a second draw call is
    // enough for them.
    for (size_t i = 1500; i < images.size(); ++i) images[i]->ChangeGray(1);
    Frames();
    EXPECT_EQ(gpu->Take().drawCalls, 2);
    // The sum equals the number of images, one build for each, so neither the move nor the change
    // of material built a mesh again.
    EXPECT_EQ(rebuilds(), images.size());
}

} // namespace
} // namespace vorpel
