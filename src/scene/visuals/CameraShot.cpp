#include "scene/visuals/CameraShot.h"

#include "engine/device/Screen.h"
#include "engine/io/Files.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Application.h"
#include "engine/world/Required.h"

namespace vorpel {

Static<Ref<CameraShot>> CameraShot::instance;

void CameraShot::Describe(Class<CameraShot, Behaviour>& c) {
    c.Doc(
        "Keeps a camera drawing into a texture of the screen's size, and writes that picture to a PNG file when a "
        "script asks.");
    c.Field<&CameraShot::cameraForRender>("cameraForRender", Authored | Scripted)
        .Doc(
            "The camera that draws into the screen-sized texture from `Start` on; a shot without one fails at "
            "`Start`.");
    c.Field<&CameraShot::instance>("instance")
        .Doc("The shot that woke last, or nil before any has; scripts reach the one of the scene through it.");
    c.Method<&CameraShot::GetScreenTexture>("GetScreenTexture")
        .Doc("done, file",
             "Two frames on, writes the next picture to `file` (nil: `Screenshot.png` in the data folder), then calls "
             "`done()`.");
}
VORPEL_REGISTER(CameraShot);

void CameraShot::Start() {
    rt = Make<RenderTexture>(Screen::Width(), Screen::Height());
    Required(*this, cameraForRender, "cameraForRender").targetTexture = rt;
}

void CameraShot::GetScreenTexture(Callback<void()> done, std::optional<std::string> file) {
    StartSequence(Request(std::move(done), std::move(file)));
}

Sequence CameraShot::Request(Callback<void()> done, std::optional<std::string> file) {
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    path = std::move(file);
    callback = std::move(done);
}

void CameraShot::OnDrawn() {
    if (!callback) return;
    // Taken first, so that a request that fails is not tried again in every frame.
    const Callback<void()> done = std::exchange(callback, nullptr);
    Log::Info("rt :{}", rt ? "False" : "True");
    const Bytes png = Capture();
    const std::string file = path.value_or(Application::DataPath() + "/Screenshot.png");
    File(file, File::Mode::Write).Write(png);
    Log::Info("截屏了一张图片:\u00A0{}", file);
    done();
}

Bytes CameraShot::Capture() {
    const RenderTexture& picture = Required(*this, rt, "rt");
    const auto copy = Make<Texture2D>(picture.Width(), picture.Height(), TextureFormat::RGB24);
    RenderTexture::SetActive(rt);
    copy->ReadPixels(Rect::Between({}, picture.Size()), 0, 0);
    RenderTexture::SetActive(nullptr);
    return copy->EncodeToPNG();
}

} // namespace vorpel
