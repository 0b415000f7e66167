#include "core/storage/QuickAcessUtils.h"

#include <ctime>

#include <fmt/chrono.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace vorpel {
namespace {

namespace fs = std::filesystem;

bool Succeeds(const auto& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        Log::Write(LogLevel::Error, failure.what());
        return false;
    }
}

void DeleteFilesBelow(const Path& folder) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_symlink() || !entry.is_directory()) Files::Remove(entry);
    }
}

/// `copyRoot` is skipped, or a copy into the source itself would never end.
void CopyFolder(const Path& source, const Path& destination, bool ignoreMeta, const Path& copyRoot) {
    Log::Info("copy direcotry {} to {} ,time{:%Y-%m-%d %H:%M:%S}", source.string(), destination.string(),
              fmt::localtime(std::time(nullptr)));
    fs::create_directories(destination);
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const Path name = entry.path().filename();
        if (entry.is_directory()) {
            if (!fs::equivalent(entry, copyRoot)) CopyFolder(entry, destination / name, true, copyRoot);
        } else if (!ignoreMeta || !name.native().ends_with(".meta")) {
            fs::copy_file(entry, destination / name, fs::copy_options::overwrite_existing);
        }
    }
}

} // namespace

bool QuickAcessUtils::CheckDirectory(const Path& path, bool deleteFiles) {
    return Succeeds([&] {
        if (!fs::create_directories(path) && deleteFiles) DeleteFilesBelow(path);
    });
}

bool QuickAcessUtils::CopyDirectory(const Path& source, const Path& destination, bool ignoreMeta) {
    return Files::IsFolder(source) && Succeeds([&] { CopyFolder(source, destination, ignoreMeta, destination); });
}

} // namespace vorpel
