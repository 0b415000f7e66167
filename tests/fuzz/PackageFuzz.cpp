/*
 * Loads arbitrary bytes as a package, then loads and uses whatever assets that package names. The
 * input is tried as a whole archive, as the index of a sound one, and as an asset inside one, so
 * that it also reaches the code that reads what an archive holds.
 */
#include "content/AppConfig.h"
#include "engine/assets/Package.h"
#include "engine/assets/PackageFile.h"
#include "engine/assets/SceneAsset.h"
#include "engine/world/Clock.h"
#include "engine/world/World.h"

namespace vorpel {
namespace {

void LoadEverythingIn(Bytes bytes) {
    const Ref<Package> package = Package::LoadFromBytes(std::move(bytes), "input");
    // A null package ends only this attempt, and the caller goes on to the next form of the input.
    if (!package) return;
    for (const std::string& name : package->AssetNames()) {
        const Ref<Object> asset = package->LoadAsset(name);
        if (const auto* manifest = asset.As<AppConfig>()) manifest->Compare(*manifest);
        if (auto* original = asset.As<GameObject>()) Guarded([&] { Instantiate(*original); });
        if (const auto* scene = asset.As<SceneAsset>()) Guarded([&] { scene->Open(); });
    }
    package->Unload(true);
}

/// Changed bytes seldom get past an archive's checksums, so the input is also tried as the file inside a sound one.
Bytes PackageAround(const std::string& path, std::string_view before, ByteView input, std::string_view after) {
    AssetFiles files{{.name = "a", .path = path}};
    files.content = CopyBytes(fmt::format("{}{}{}", before, AsText(input), after));
    return PackageFile::Write({&files, 1});
}

} // namespace
} // namespace vorpel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorpel;
    Devices devices;
    devices.Set<Clock>(std::make_shared<SteppedClock>(0));
    const World world({}, std::move(devices), false);

    const ByteView input(data, size);
    LoadEverythingIn({input.begin(), input.end()});
    LoadEverythingIn(Zip::Write({{".index.json", input}, {"a.txt", {}}}));
    // The input stands as the value of `depends` and the last brace closes the object, so `[]`
    // gives a complete AppConfig with an empty list.
    LoadEverythingIn(PackageAround("a.asset", R"({"class": "AppConfig", "depends": )", input, "}"));
    for (const char* path : {"a.asset", "a.template", "a.scene"}) LoadEverythingIn(PackageAround(path, "", input, ""));
    return 0;
}
