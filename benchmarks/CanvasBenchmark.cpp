/*
 * Sets a frame in which nothing has changed against one in which all the images are marked dirty,
 * to show that an idle canvas costs next to nothing.
 */
#include "Benchmark.h"
#include "engine/toolkit/canvas/Canvas.h"
#include "support/TestWorld.h"
#include "ui/graphics/TXImage.h"

namespace vorpel {

// The GPU only counts, so neither frame pays for rasterising.
VORPEL_BENCHMARK(IdleCanvas) {
    constexpr int imageCount = 2000;
    constexpr int frames = 20;
    TestWorld game;
    game.MakeWorld();
    auto& canvas = TestWorld::Spawn<Canvas>();
    const Ref<Sprite> sprite = Sprite::Create(Make<Texture2D>(64, 64), {0, 0, 8, 8});
    std::vector<TXImage*> images;
    for (int i = 0; i < imageCount; ++i) {
        images.push_back(&TestWorld::Spawn<TXImage>("Image", &canvas.transform()));
        images.back()->SetSprite(sprite);
    }
    // Takes the new images through their first frame untimed, so that building them is not charged
    // to the idle frames, which are measured first.
    game.Frames();

    const double idle = BestCost([&] { game.Frames(frames); });
    const double rebuilding = BestCost([&] {
        for (int frame = 0; frame < frames; ++frame) {
            for (TXImage* image : images) image->SetVerticesDirty();
            game.Frames();
        }
    });
    Report("an idle frame of 2,000 images", "a frame that rebuilds them all", idle / rebuilding, AtMost(0.05));
    game.EndWorld();
}

} // namespace vorpel
