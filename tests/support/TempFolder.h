#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vorpel {

/// A fresh folder that goes with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

    /// Writes a file, making the folders above it, and gives its path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path path;
};

} // namespace vorpel
