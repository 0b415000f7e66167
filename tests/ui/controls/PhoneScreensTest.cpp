/*
 * Boots a small game in a real GL window at three phone sizes and checks where its lobby lands.
 * The test writes the templates and the launcher script as game files, boots, and waits until Lua
 * has a global named lobby. The script makes the lobby after the UI root is active, since the root
 * supplies the layer in which the lobby is parked. Measurements go through Lua expressions and are
 * compared, in canvas units, with the numbers of the current Phone. At the end the screen is saved
 * as a PNG.
 */
#include "engine/device/Window.h"
#include "engine/io/Files.h"
#include "engine/render/Graphics.h"
#include "engine/render/gpu/GlesGpu.h"
#include "support/GameTest.h"
#include "ui/controls/layout/NotchAdjust.h"

namespace vorpel {
namespace {

// The UI root of a game, with its eight layers and a backdrop that covers the screen.
constexpr const char* rootTemplate = R"({
    "components": [{"class": "Canvas"}, {"class": "CanvasScaler"}, {"class": "UIAutoRoot"}],
    "children": [
        {"name": "LayerBottom", "template": "layer", "children": [
            {"name": "BgUI", "template": "layer", "children": [
                {"name": "Backdrop", "components": [
                    {"class": "RectTransform", "sizeDelta": [850, 1500]},
                    {"class": "TImage", "color": "#141026"},
                    {"class": "NotchAdjustSize", "_size": [850, 1800]}]}]},
            {"name": "BasicUI", "template": "layer"},
            {"name": "MainUI", "template": "layer"}]},
        {"name": "LayerTop", "template": "layer", "children": [
            {"name": "PopupUI", "template": "layer"},
            {"name": "UpPopupUI", "template": "layer"},
            {"name": "TipsUI", "template": "layer"},
            {"name": "LoadingUI", "template": "layer"},
            {"name": "VeryTopUI", "template": "layer"}]}]})";

// Anchors at the parent's corners with a sizeDelta of zero make a layer exactly as large as its
// parent, whatever the canvas measures. Every layer of the root names this template, so BasicUI
// spans the whole canvas.
constexpr const char* layerTemplate = R"({"components": [
    {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]})";

// The lobby uses this for Play, Shop and Options. Each of them states its own anchors and, through
// a child with the same name Label, its own text, so a new name for Label has to be carried into
// the lobby and the label path as well.
constexpr const char* buttonTemplate = R"({
    "components": [{"class": "RectTransform"}, {"class": "TImage", "color": "#d9603b"},
                   {"class": "TButton", "label": "./Label"}],
    "children": [{"name": "Label", "components": [
        {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"class": "TText", "fontSize": 40, "alignment": "MiddleCenter"}]}]})";

// A lobby, laid out for 750 by 1500: a title bar that reaches into the notch, a list of players, a volume slider
// and a row of buttons that grows on tall screens, all within the safe area.
constexpr const char* lobbyTemplate = R"({
    "components": [
        {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"class": "TImage", "color": "#2b2452"},
        {"class": "UIAutoPath"}],
    "children": [
        {"name": "TitleBar", "components": [
            {"class": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
             "sizeDelta": [0, 140]},
            {"class": "TImage", "color": "#4b3f8c"},
            {"class": "NoNotchAdjust"}],
         "children": [{"name": "Title", "components": [
            {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
             "sizeDelta": [0, 140]},
            {"class": "TText", "text": "Lobby 大厅", "fontSize": 56, "alignment": "MiddleCenter"}]}]},
        {"name": "Safe", "components": [
            {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"class": "NotchSafeArea"}],
         "children": [
            {"name": "Players", "components": [
                {"class": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
                 "anchoredPosition": [0, -180], "sizeDelta": [0, 840]},
                {"class": "TImage", "color": "#15112a"},
                {"class": "RectMask"},
                {"class": "TList", "itemPrefab": "./Row", "gap": 12, "colGap": 12}],
             "children": [{"name": "Row", "components": [
                {"class": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
                 "sizeDelta": [-12, 96]},
                {"class": "TImage", "color": "#3a3170"},
                {"class": "TListItem"}],
                 "children": [{"name": "Name", "components": [
                    {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-60, 0]},
                    {"class": "TText", "fontSize": 40, "alignment": "MiddleLeft"}]}]}]},
            {"name": "VolumeLabel", "components": [
                {"class": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 0.5],
                 "anchoredPosition": [30, -1130], "sizeDelta": [200, 60]},
                {"class": "TText", "text": "Volume", "fontSize": 40, "alignment": "MiddleLeft"}]},
            {"name": "Volume", "components": [
                {"class": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 0.5],
                 "anchoredPosition": [210, -1130], "sizeDelta": [-260, 24]},
                {"class": "TImage", "color": "#15112a"},
                {"class": "TSlider", "fillRect": "./Fill", "handleRect": "./Knob"}],
             "children": [
                {"name": "Fill", "components": [
                    {"class": "RectTransform", "sizeDelta": [0, 0]}, {"class": "TImage", "color": "#f0a040"}]},
                {"name": "Knob", "components": [
                    {"class": "RectTransform", "sizeDelta": [36, 36]}, {"class": "TImage"}]}]},
            {"name": "Buttons", "components": [
                {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                 "anchoredPosition": [0, 60], "sizeDelta": [0, 100]},
                {"class": "RatioAdjustHeight"}],
             "children": [
                {"name": "Play", "template": "button", "components": [
                    {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.3, 1], "sizeDelta": [0, 0]}],
                 "children": [{"name": "Label", "components": [{"class": "TText", "text": "Play"}]}]},
                {"name": "Shop", "template": "button", "components": [
                    {"class": "RectTransform", "anchorMin": [0.35, 0], "anchorMax": [0.65, 1], "sizeDelta": [0, 0]}],
                 "children": [{"name": "Label", "components": [{"class": "TText", "text": "Shop"}]}]},
                {"name": "Options", "template": "button", "components": [
                    {"class": "RectTransform", "anchorMin": [0.7, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
                 "children": [{"name": "Label", "components": [{"class": "TText", "text": "Options"}]}]}]}]}]})";

// The lobby is loaded inside the root's callback, so a root exists when the lobby's UIAutoPath
// becomes active. The list gets its render function before its entries, and the entries go between
// Init and InitDone. Thirty rows of 96 with a gap of 12 need 30 * 108 = 3240 units in a list 840
// high, so most of them lie outside the mask.
constexpr const char* launcher = R"(
    Loader.LoadAsset('uiroot', function(template)
        root = Engine.Instantiate(template)
        root:SetActive(true)
        Loader.LoadAsset('lobby', function(template)
            lobby = Engine.Instantiate(template)
            lobby:SetActive(true)
            local players = lobby.transform:Find('Safe/Players'):GetComponent(TList)
            players.onRenderFunc = function(row, id) row:GetComponentInChildren(TText).text = 'Player ' .. id end
            players:Init()
            for id = 1, 30 do players:AddData(id, id) end
            players:InitDone()
            lobby.transform:Find('Safe/Volume'):GetComponent(TSlider).value = 0.6
        end)
    end))";

/// A phone's screen: its size in pixels, and what the UI should make of it, in units of the canvas.
struct Phone {
    glm::ivec2 size;
    // Expected value of NotchAdjust::isNotch.
    bool isNotched;
    // The canvas holds at least 750 by 1500 units. 1080 by 2400 gives 1080 / 750 = 1.44 pixels per
    // unit and a height of 2400 / 1.44 = 1666.67, while 720 by 1280 gives 1280 / 1500 = 0.853 and
    // a width of 843.75.
    Vector2 canvas;
    float bandBottom;  ///< Where the lobby begins.
    float bandTop;     ///< Where it ends.
    float barOverhang; ///< How far the title bar reaches above the lobby.
    // Expected sizeDelta of the backdrop: its authored 850 by 1500, or the _size of its
    // NotchAdjustSize on a notched phone.
    Vector2 backdrop;
    // The row of buttons is authored 100 high, and the 9:20 screen stretches it to 150.
    float buttonHeight;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Phone.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const Phone& phone, std::ostream* out) {
    *out << phone.size.x << 'x' << phone.size.y;
}

/// The game, booted in a real GL context of the phone's size.
class PhoneScreens : public GameTest, public testing::WithParamInterface<Phone> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam is already valid
    // here.
    PhoneScreens() : window({"Test", GetParam().size, true}) {}

    void Configure(Settings& settings, Devices& devices) override {
        // The base goes first so that the settings below have the last word.
        GameTest::Configure(settings, devices);
        // Taken from the window rather than from the parameter, so the UI is laid out for the size
        // the window really has.
        display->size = window.Size();
        devices.Set<Gpu>(std::make_shared<GlesGpu>());
    }

    // Works once the launcher has set lobby. The path starts at the lobby and has to name an
    // existing child. It is pasted between single quotes, so it can't contain one.
    RectTransform& Find(const std::string& path) {
        return *Eval<RectTransform*>("lobby.transform:Find('" + path + "')");
    }

    /// The bottom and top of a rectangle, in units of the canvas.
    std::pair<float, float> Span(const RectTransform& rect) {
        const auto* canvas = Eval<RectTransform*>("root.transform");
        // Corners 0 and 1 are the bottom left and the top left. They go from world space into the
        // root's local space, whose origin is its pivot, and taking off the rect's y moves zero to
        // the bottom edge. On a canvas 1666.67 high with a centred pivot, a local y of -750
        // becomes -750 + 833.33 = 83.33.
        const auto corners = rect.WorldCorners();
        return {canvas->InverseTransformPoint(corners[0]).y - canvas->GetRect().y,
                canvas->InverseTransformPoint(corners[1]).y - canvas->GetRect().y};
    }

    Window window;
};

TEST_P(PhoneScreens, FitOneLobbyInTheirBand) {
    const Phone& phone = GetParam();
    // The stems of these file names are the names that LoadAsset and the "template" keys use.
    Write({{"scripts/launcher.lua", launcher},
           {"content/uiroot.template", rootTemplate},
           {"content/layer.template", layerTemplate},
           {"content/button.template", buttonTemplate},
           {"content/lobby.template", lobbyTemplate}});
    Boot();
    // Everything below evaluates lobby, hence an assertion. The callback that assigns lobby also
    // fills its list, so a lobby seen between frames already has its players.
    ASSERT_TRUE(FramesUntil([&] { return Eval<bool>("lobby ~= nil"); }));
    Frames(2);

    EXPECT_EQ(*NotchAdjust::isNotch, phone.isNotched);
    EXPECT_THAT(Eval<Vector2>("root.transform.rect.size"), Near(phone.canvas, 0.01f));
    // No template holds an object named Adjust, so on a notched phone one is made at run time to
    // be the lobby's parent.
    EXPECT_EQ(Eval<std::string>("lobby.transform.parent.name"), phone.isNotched ? "Adjust" : "BasicUI");
    const auto [bottom, top] = Span(*Eval<RectTransform*>("lobby.transform"));
    EXPECT_NEAR(bottom, phone.bandBottom, 0.01f);
    EXPECT_NEAR(top, phone.bandTop, 0.01f);
    // The lobby keeps the height it was laid out for. The tall phone has 166.67 units to spare,
    // half below and half above.
    EXPECT_NEAR(top - bottom, 1500, 0.01f);
    // A lower bound, as a centred band may leave more than the 60 units a notch asks for: here
    // 1666.67 - 1583.33 = 83.33.
    EXPECT_GE(phone.canvas.y - top, phone.isNotched ? 60 : 0) << "the room for a notch";

    // The bar's pivot sits on the lobby's top edge, so the difference is zero unless NoNotchAdjust
    // changes it.
    EXPECT_NEAR(Span(Find("TitleBar")).second - top, phone.barOverhang, 0.01f);
    const RectTransform& safe = Find("Safe");
    // The side insets are equal on all three phones, so in portrait they don't depend on the notch
    // flag.
    EXPECT_EQ(safe.OffsetMin(), Vector2(60, 0));
    EXPECT_EQ(safe.OffsetMax(), Vector2(-60, 0));
    EXPECT_EQ(Eval<Vector2>("root.transform:Find('LayerBottom/BgUI/Backdrop').sizeDelta"), phone.backdrop);
    EXPECT_NEAR(Find("Safe/Buttons").GetRect().height, phone.buttonHeight, 0.05f);

    // No expectation rests on the picture; it goes to the working directory for a person to look
    // at. The size in its name keeps the three runs from overwriting each other.
    const Image shot = Graphics::CaptureScreen();
    const Path file = fmt::format("PhoneScreens-{}x{}.png", phone.size.x, phone.size.y);
    Files::Write(file, shot.EncodePng());
    std::cout << "Saved " << std::filesystem::absolute(file) << '\n';
}

// The values follow the order of the fields in Phone. The first two phones share the shape 9:16,
// so their canvas numbers must agree although their pixels differ. With the empty prefix a test is
// named PhoneScreens.FitOneLobbyInTheirBand/1080x2400.
INSTANTIATE_TEST_SUITE_P(
    , PhoneScreens,
    testing::Values(Phone{{720, 1280}, false, {843.75f, 1500}, 0, 1500, 0, {850, 1500}, 100},
                    Phone{{1080, 1920}, false, {843.75f, 1500}, 0, 1500, 0, {850, 1500}, 100},
                    Phone{{1080, 2400}, true, {750, 1666.67f}, 83.33f, 1583.33f, 60, {850, 1800}, 150}),
    [](const testing::TestParamInfo<Phone>& info) {
        // GoogleTest accepts letters, digits and underscores here, and the names have to differ.
        return fmt::format("{}x{}", info.param.size.x, info.param.size.y);
    });

} // namespace
} // namespace vorpel
