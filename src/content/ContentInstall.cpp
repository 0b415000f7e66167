#include "content/ContentInstall.h"

#include <ctime>

#include <fmt/chrono.h>

#include "content/AppConfig.h"
#include "content/HexFileName.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace vorpel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view stagingEnding = ".install";
constexpr std::string_view readyMark = "ready";
constexpr std::string_view copiedFiles = "files";
constexpr std::string_view metaEnding = ".meta";

Path StagingOf(const Path& destination) {
    return destination.parent_path() / (destination.filename().native() + std::string(stagingEnding));
}

bool IsEither(const Path& folder, const Path& one, const Path& other) {
    std::error_code missing;
    return fs::equivalent(folder, one, missing) || fs::equivalent(folder, other, missing);
}

/// Found before anything is moved, so that the destination stays as it was.
[[noreturn]] void Fail(const Path& target) {
    throw Error("cannot copy to {}: something else is in the way", target.native());
}

class Staging {
public:
    explicit Staging(Path destination) : destination(std::move(destination)), folder(StagingOf(this->destination)) {}

    bool Exists() const { return Files::IsFolder(folder); }

    void Copy(const Path& source, bool ignoreMeta) {
        Files::MakeFolder(folder / copiedFiles);
        CopyFolder(source, folder / copiedFiles, destination, ignoreMeta);
        SyncFolders();
        Files::Replace(folder / readyMark, "");
        Files::SyncFolder(folder);
    }

    bool IsReady() const { return Files::IsFile(folder / readyMark); }

    /// Each step can be taken again after a crash, so a copy that was cut short here is finished at the next try.
    void MoveIntoPlace() const {
        const Path files = folder / copiedFiles;
        std::vector<Path> folders{destination};
        std::vector<Path> others;
        std::vector<Path> manifests;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(files)) {
            if (entry.is_directory()) {
                folders.push_back(destination / entry.path().lexically_relative(files));
            } else {
                const bool isManifest = entry.path().filename() == PackageFileName(*AppConfig::configAssetName);
                (isManifest ? manifests : others).push_back(entry.path());
            }
        }
        for (const Path& each : folders) Files::MakeFolder(each);
        others.insert(others.end(), manifests.begin(), manifests.end());
        for (const Path& file : others) Files::Move(file, destination / file.lexically_relative(files));
        for (const Path& each : folders) Files::SyncFolder(each);
        Drop();
    }

    void Drop() const {
        Files::Remove(folder / readyMark);
        fs::remove_all(folder);
    }

private:
    /// The staging folder is skipped too, or a copy into the source itself would never end.
    void CopyFolder(const Path& from, const Path& to, const Path& target, bool ignoreMeta) {
        Log::Info("copy direcotry {} to {} ,time{:%Y-%m-%d %H:%M:%S}", from.string(), target.string(),
                  fmt::localtime(std::time(nullptr)));
        Files::MakeFolder(to);
        stagedFolders.push_back(to);
        for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
            const Path name = entry.path().filename();
            if (entry.is_directory()) {
                if (IsEither(entry, folder, destination)) continue;
                if (fs::exists(target / name) && !Files::IsFolder(target / name)) Fail(target / name);
                CopyFolder(entry, to / name, target / name, true);
            } else if (!ignoreMeta || !name.native().ends_with(metaEnding)) {
                if (Files::IsFolder(target / name)) Fail(target / name);
                fs::copy_file(entry, to / name);
                File(to / name, File::Mode::Append).Sync();
            }
        }
    }

    void SyncFolders() const {
        for (const Path& each : stagedFolders) Files::SyncFolder(each);
    }

    Path destination;
    Path folder;
    std::vector<Path> stagedFolders;
};

} // namespace

void ContentInstall::Copy(const Path& source, const Path& destination, bool ignoreMeta) {
    const Path target = Files::Resolve(destination);
    Finish(target);
    Staging staging(target);
    staging.Drop();
    try {
        staging.Copy(Files::Resolve(source), ignoreMeta);
    } catch (const std::exception&) {
        staging.Drop();
        throw;
    }
    staging.MoveIntoPlace();
}

void ContentInstall::Finish(const Path& destination) {
    const Path target = Files::Resolve(destination);
    const Staging staging(target);
    try {
        if (!staging.Exists()) return;
        if (staging.IsReady()) {
            Log::Info("{}: an update that was cut short is put in place", target.native());
            staging.MoveIntoPlace();
        } else {
            staging.Drop();
        }
    } catch (const std::exception& failure) {
        Log::Error("{}: an update that was cut short cannot be put in place: {}", target.native(), failure.what());
    }
}

} // namespace vorpel
