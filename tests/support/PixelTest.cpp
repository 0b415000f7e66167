/*
 * Joins the engine's test world to a real GL window, so that tests can check pixels. The display
 * takes the window's size, and each shot runs the frames before it captures the screen.
 */
#include "support/PixelTest.h"

#include "engine/io/Files.h"
#include "engine/render/Graphics.h"
#include "engine/render/gpu/GlesGpu.h"

namespace vorpel {
namespace {

MATCHER_P2(IsCloseTo, rgb, tolerance, "") {
    // Each channel is held to the tolerance by itself: with 2, a pixel may be off by 2 in all
    // three.
    return glm::all(glm::lessThanEqual(glm::abs(Vector3(arg.r, arg.g, arg.b) - rgb), Vector3(tolerance)));
}

} // namespace

void PixelTest::Configure(Settings&, Devices& devices) {
    display->size = window.Size();
    devices.Set<Gpu>(std::make_shared<GlesGpu>());
}

Image PixelTest::Shoot() {
    Frames();
    Image picture = Graphics::CaptureScreen();
    if (const char* shots = std::getenv("VORPEL_SHOTS")) {
        const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
        Files::Write(Path(shots) / fmt::format("{}-{}.png", test, ++shotCount), picture.EncodePng());
    }
    return picture;
}

testing::Matcher<Color32> IsRgb(int red, int green, int blue, int tolerance) {
    return IsCloseTo(Vector3(red, green, blue), tolerance);
}

} // namespace vorpel
