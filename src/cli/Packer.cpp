/*
 * Builds a packed game in a staged folder and commits it as the last step. `PackGame` reads the
 * settings and the signing key and checks the target before it stages anything, then makes a world
 * on the staged folder, because the packing steps ask `Application` for their paths and keys. The
 * steps of `Packer::Pack` depend on their order: scripts join the resources before those are
 * linked, content is linked against the resources, and the manifest lists what the earlier steps
 * published.
 */
#include "cli/Packer.h"

#include <climits>

#include "boot/LuaEntry.h"
#include "cli/Manifests.h"
#include "cli/ScriptFolder.h"
#include "cli/SigningKey.h"
#include "cli/StagedFolder.h"
#include "content/AppConfig.h"
#include "content/AssetBundlePathDefine.h"
#include "content/AtlasRelative.h"
#include "content/HexFileName.h"
#include "content/UpdateSignature.h"
#include "engine/assets/PackageFile.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Parallel.h"
#include "engine/base/Within.h"
#include "engine/io/Md5.h"
#include "engine/world/Clock.h"
#include "engine/world/World.h"

namespace vorpel {
namespace {

// Stands in when the resources have no first scene. `LuaHelper::ReStart` looks for a camera of
// exactly this name.
constexpr std::string_view defaultFirstScene = R"({"objects": [
  {"name": "Main Camera", "components": [{"class": "Camera"}]},
  {"name": "Begin", "components": [{"class": "Begin"}]}
]}
)";

constexpr std::array sourceFolders{"scripts", "content", "resources"};

std::string DataAssetPath(std::string_view name) {
    return std::string(name) + ".asset";
}

Bytes BytesOf(const Json& json) {
    return CopyBytes(json.WriteIndented());
}

// Compares whole path components, so "/a/bc" does not lie in "/a/b", though the text begins alike.
// A path lies in itself. The paths are compared as written, which is why `PackGame` resolves both
// first.
bool LiesIn(const Path& path, const Path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

void CheckTarget(const Path& source, const Path& app) {
    // Replacing such a folder would take the source with it.
    if (LiesIn(source, app)) throw Error("{} holds the source, and is left as it is", app.native());
    for (const char* folder : sourceFolders) {
        // The output would be read as source by the next pack. Other places inside the source
        // folder are allowed.
        if (LiesIn(app, source / folder)) throw Error("{} lies among the source's {}", app.native(), folder);
    }
    // A target may be absent, an earlier packed game, known by its settings file, or an empty
    // folder. A plain file or a folder with other things in it is refused.
    if (!std::filesystem::exists(app) || Files::IsFile(app / AppSettings::fileName)) return;
    if (!Files::IsFolder(app) || !std::filesystem::is_empty(app)) {
        throw Error("{} is no packed game, and is left as it is", app.native());
    }
}

/// Writes one game into a fresh folder, which is the application folder of the current world.
class Packer {
public:
    // The world has to exist by now, since `app` and `shipped` are taken from it. The arguments
    // are kept as references and have to outlive the packer.
    Packer(const Path& source, const GameSettings& settings, const std::string& signingKey)
        : source(source),
          settings(settings),
          signingKey(signingKey),
          app(Application::DataPath()),
          content(source / "content", AssetFolder::Naming::ByFile),
          resources(source / "resources", AssetFolder::Naming::ByPath) {}

    void Pack() {
        AppSettings::Write(settings.application, app);
        PackScriptPackage();
        PackScripts();
        PackResources();
        PackContent();
        PackManifest();
        WriteChannelFile();
    }

private:
    void PackScriptPackage() const {
        const Path macro = source / "macro.lua";
        const std::string& key = Application::Key("script_package");
        // The macro file is optional. Without it an enciphered empty text is written, so the
        // package file is there in either case.
        Files::Write(Path(Application::StreamingAssetsPath()) / LuaEntry::scriptPackageFile,
                     Files::IsFile(macro) ? ScriptFolder::PackFile(macro, key) : ScriptFolder::Encipher("", key));
    }

    void PackScripts() {
        const Path launcher = source / "scripts" / fmt::format("{}.lua", LuaEntry::launcherModule);
        if (!Files::IsFile(launcher)) throw Error("{} is missing, and every game starts with it", launcher.native());
        for (PackedScript& script : ScriptFolder::Pack(source / "scripts", Application::Key("script_file"))) {
            const std::string fileName = ScriptFileName(script.module);
            // Publishing comes before the next line, which moves the bytes away. Each script thus
            // ends up both among the files for the content host and in the resources, under the
            // same name.
            scripts.push_back(Within(script.source.native(), [&] { return Publish(fileName, script.bytes); }));
            resources.Add(fileName, std::move(script.bytes), script.source);
        }
    }

    void PackResources() {
        const std::string firstScene = fmt::format("{}{}", Scenes::firstScene, SceneAsset::extension);
        if (!Files::IsFile(source / "resources" / firstScene)) {
            resources.Add(firstScene, CopyBytes(defaultFirstScene), "the default first scene");
        }
        if (settings.account) {
            const Json account = Json::Object{{"class", "TovrikUserCenter"},
                                              {"_appid", settings.account->appId},
                                              {"_clientkey", settings.account->clientKey}};
            resources.Add(DataAssetPath("TovrikUserCenterConfig"), BytesOf(account), settings.file);
        }
        resources.Link();
        Files::Write(app / Resources::fileName, PackageFile::Write(resources.Assets()));
    }

    void PackContent() {
        for (const std::string& remote : settings.remotes) {
            if (!content.Find(remote)) Log::Warn("{}: the remote \"{}\" is no package", settings.file.native(), remote);
        }
        // The map is made from the assets found so far and then becomes one of them. It has to be
        // added before the linking and before `packages` gets its size, so that it is linked and
        // packed like the others.
        content.Add(DataAssetPath(AtlasRelative::assetName), BytesOf(Manifests::AtlasMap(content)), "the atlas map");
        content.Link(&resources);
        CheckPackageNames();
        // Sized beforehand, so that each task writes to its own slot without a lock and the order
        // matches `content.Assets()`, as the manifest needs.
        packages.resize(content.Assets().size());
        ForEachInParallel(packages.size(), [&](size_t i) {
            packages[i] = Within(content.SourceOf(i).native(), [&] { return PackPackage(content.Assets()[i]); });
        });
    }

    /// Hex names have no separators, so two names beyond U+00FF can have the same one.
    void CheckPackageNames() const {
        // Starts with the manifest's name, so that no asset can take it. The check precedes the
        // packing, where two packages of one name would be written to the same file.
        std::map<std::string, Path> owners{{PackageFileName(AppConfig::usualAssetName), "the manifest"}};
        for (size_t i = 0; i < content.Assets().size(); ++i) {
            const auto [owner, isNew] = owners.emplace(PackageFileName(content.Assets()[i].name), content.SourceOf(i));
            if (isNew) continue;
            throw Error("{}: its package's name is taken by {}", content.SourceOf(i).native(), owner->second.native());
        }
    }

    /// The manifest vouches for every other file, and its signature for the manifest.
    void PackManifest() const {
        AssetFiles manifest{{std::string(AppConfig::usualAssetName), DataAssetPath(AppConfig::usualAssetName)}};
        manifest.content = BytesOf(Manifests::Manifest(settings, content, packages, scripts));
        // The signature covers these packed bytes, not the JSON, so the same buffer is shipped and
        // signed.
        const Bytes bytes = PackageFile::Write({&manifest, 1});
        Ship(PackageFileName(manifest.name), bytes);
        Ship(UpdateSignature::FileName(), Ed25519::Sign(signingKey, bytes));
    }

    void WriteChannelFile() const {
        // Starts as an object, so that the file holds "{}" and not null when neither setting is
        // given.
        Json ver = Json::Object{};
        if (settings.channel) ver.Set("channel", *settings.channel);
        if (!settings.trackingHosts.empty()) ver.Set("logdata_url", Json::ArrayOf(settings.trackingHosts));
        Files::Write(Path(Application::StreamingAssetsPath()) / "ver.txt", ver.WriteIndented());
    }

    /// Any thread.
    ListedFile PackPackage(const AssetFiles& asset) const {
        const Bytes bytes = PackageFile::Write({&asset, 1});
        ListedFile file = Publish(PackageFileName(asset.name), bytes);
        // A remote package is published and listed in the manifest, but does not travel with the
        // game.
        if (std::count(settings.remotes.begin(), settings.remotes.end(), asset.name) == 0) {
            Files::Write(shipped / file.name, bytes);
        }
        return file;
    }

    void Ship(const std::string& fileName, ByteView bytes) const {
        Publish(fileName, bytes);
        Files::Write(shipped / fileName, bytes);
    }

    /// Puts a file among those for the content host.
    ListedFile Publish(const std::string& fileName, ByteView bytes) const {
        // The limit is on the encoded name, which is longer than the asset's own. The message says
        // "its" because the callers for scripts and packages add the source through `Within`.
        if (fileName.size() > NAME_MAX) throw Error("its name is too long for a hex file name");
        Files::Write(app / "update" / fileName, bytes);
        return {fileName, Md5::HexOf(bytes), bytes.size()};
    }

    const Path& source;
    const GameSettings& settings;
    const std::string& signingKey;
    const Path app;
    const Path shipped = AssetBundlePathDefine::projectExportPath();
    AssetFolder content;
    AssetFolder resources;
    std::vector<ListedFile> packages;
    std::vector<ListedFile> scripts;
};

} // namespace

void PackGame(const Path& source, const Path& app) {
    GameSettings settings = GameSettings::Read(source / GameSettings::fileName);
    const Path target = Files::Resolve(app);
    CheckTarget(Files::Resolve(source), target);
    const std::string signingKey = SigningKey::Read(settings);
    // Has to precede the packing, as `AppSettings::Write` requires this key.
    settings.application.keys[std::string(UpdateSignature::keyName)] =
        UpdateSignature::HexOf(Ed25519::PublicKeyOf(signingKey));
    StagedFolder staged(target);

    // A copy, because the world takes its settings over, while the packer still writes those in
    // `settings`.
    Settings application = settings.application;
    application.appFolder = staged.Location();
    Devices devices;
    // The world serves for its paths and keys, and no frame is run here, so a step of zero will
    // do.
    devices.Set<Clock>(std::make_shared<SteppedClock>(0));
    const World world(std::move(application), std::move(devices), false);

    Packer(source, settings, signingKey).Pack();
    // An exception from any step above skips this, and the target stays as it was.
    staged.Commit();
}

} // namespace vorpel
