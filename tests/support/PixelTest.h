#pragma once

#include "engine/device/Window.h"
#include "engine/io/Image.h"
#include "support/EngineTest.h"

namespace vorpel {

/// A world that draws on a real GL context, off-screen. Its events still come from `display`.
class PixelTest : public EngineTest {
protected:
    explicit PixelTest(glm::ivec2 screenSize = {200, 200}) : window({"Test", screenSize, true}) {}

    void Configure(Settings& settings, Devices& devices) override;

    /// Runs a frame and gives its picture. Where VORPEL_SHOTS names a folder, the picture is saved there to look at.
    Image Shoot();

private:
    Window window;
    int shotCount = 0;
};

/// Matches a pixel whose red, green and blue, from 0 to 255, are these but for rounding.
testing::Matcher<Color32> IsRgb(int red, int green, int blue, int tolerance = 2);

} // namespace vorpel
