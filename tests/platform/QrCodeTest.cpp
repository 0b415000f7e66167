/*
 * Evaluates script expressions of the QR tool in a running engine and judges the textures by their
 * PNG files. Saved turns an expression into a decoded image; Scan enlarges such an image and hands
 * it to an outside reader, so a code passes only if a second program finds the same text in it.
 * Both write to the one file of the fixture, so an image has to be decoded before it is scanned.
 * The remaining tests compare sizes, pixels and error messages.
 */
#include <cstdlib>

#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "engine/render/Texture2D.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

constexpr Color32 red{255, 0, 0, 255};
constexpr Color32 black{0, 0, 0, 255};

class QrTextures : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetGlobal("picture", Make<Texture2D>(Image(500, 450, red)));
        Run("qr = ZXingQRCodeTool");
    }

    /// The texture that the expression gives, by way of its PNG file.
    Image Saved(const std::string& expression) {
        Run(fmt::format("qr.SaveToPath({}, '{}')", expression, file.string()));
        return Image::Decode(Files::Read(file));
    }

    /// What another program reads from the picture, enlarged as a screen would show it.
    std::string Scan(const Image& image) {
        Image shown(2 * image.Width(), 2 * image.Height());
        for (int y = 0; y < shown.Height(); ++y) {
            // Integer halving gives each source pixel a block of 2 by 2: columns 0 and 1 both read
            // column 0.
            for (int x = 0; x < shown.Width(); ++x) shown.At(x, y) = image.At(x / 2, y / 2);
        }
        Files::Write(file, shown.EncodePng());
        const Path text = folder / "text";
        // The disable has to come before the enable, because zbar applies these settings in turn;
        // after both, QR codes alone are looked for.
        const std::string command = "zbarimg --quiet --nodbus --raw --oneshot -Sdisable -Sqrcode.enable";
        // zbarimg also exits with a nonzero status when it finds no code, so an unreadable picture
        // fails here as well as in the caller's comparison.
        EXPECT_EQ(std::system(fmt::format("{} {} > {}", command, file.string(), text.string()).c_str()), 0);
        return Files::ReadText(text);
    }

    const Path file = folder / "code.png";
};

TEST_F(QrTextures, EveryFormReadsBack) {
    const struct {
        const char* script;
        int width, height;
    } forms[] = {
        {"qr.CreateQRCode(text)", 200, 200},
        {"qr.CreateQRCode(text, 300, 300)", 300, 300},
        {"qr.CreateQRCode(text, 400, 200)", 400, 200},
        {"qr.CreateQRCode(text, 200, 400)", 200, 400},
        {"qr.CreateTex(text, picture, 100, 50, 400, 300)", 500, 450},
    };
    // The second makes a code that is 205 wide in a picture of 256.
    const std::string texts[] = {"https://example.org/a", std::string(120, 'x'), std::string(900, 'y'), "你好，世界"};
    for (const std::string& text : texts) {
        SetGlobal("text", text);
        for (const auto& form : forms) {
            const Image image = Saved(form.script);
            EXPECT_EQ(std::pair(image.Width(), image.Height()), std::pair(form.width, form.height)) << form.script;
            EXPECT_EQ(Scan(image), text) << form.script;
        }
    }
}

TEST_F(QrTextures, ACodeThatNeedsMoreRoomGrowsOrIsCut) {
    // The smallest QR code has 21 modules a side, so a width of 5 is outgrown; one light module on
    // either side makes 23.
    EXPECT_EQ(Saved("qr.CreateQRCode('a', 5, 0)").Width(), 21 + 2);

    const Image cut = Saved("qr.CreateTex('a', picture, 10, 20, 5, 5)");
    // The 25 pixels asked for lose their red, light modules included, and nothing beyond them is
    // touched: 225000 - 25 = 224975 stay red.
    EXPECT_EQ(std::ranges::count(cut.Pixels(), red), 500 * 450 - 5 * 5);
    EXPECT_EQ(cut.At(11, 21), black);
    // CreateTex has to work on a copy, so the source picture is still plain red after it.
    EXPECT_EQ(Saved("picture"), Image(500, 450, red));
}

TEST_F(QrTextures, NoTextGivesABlankTexture) {
    EXPECT_EQ(Saved("qr.CreateQRCode('')"), Image(200, 200));
}

TEST_F(QrTextures, WhatCannotBeDoneIsAnError) {
    // The rectangle has to lie inside the 500 by 450 picture: 450 + 100 = 550 is too wide. Where
    // both start and width are 2^31 - 1, their sum no longer fits 32 signed bits, so the check
    // must hold there too.
    for (const char* script : {
             "qr.CreateQRCode(string.rep('x', 5000))",
             "qr.CreateQRCode('', 100, 100)",
             "qr.CreateQRCode('a', -1, 100)",
             "qr.CreateQRCode('a', 2^31 - 1, 2^31 - 1)",
             "qr.CreateTex('a', picture, 450, 0, 100, 100)",
             "qr.CreateTex('a', picture, 0, -1, 100, 100)",
             "qr.CreateTex('a', picture, 2^31 - 1, 0, 2^31 - 1, 100)",
             "qr.CreateTex('a', nil, 0, 0, 100, 100)",
             "qr.SaveToPath(picture, '/dev/null/code.png')",
         }) {
        EXPECT_THAT(ErrorOf(script), HasSubstr("ZXingQRCodeTool.")) << script;
    }
    const Path missing = folder / "missing";
    EXPECT_THAT(ErrorOf(fmt::format("qr.SaveToPath(picture, '{}')", (missing / "code.png").string())),
                HasSubstr("missing/code.png"));
    // A failed save must not leave a newly made folder behind.
    EXPECT_FALSE(Files::IsFolder(missing));
}

} // namespace
} // namespace vorpel
