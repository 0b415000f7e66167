/*
 * Keeps a uniquely named folder for as long as the object lives, and reads and writes whole files
 * in it.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Error.h"

namespace vorpel {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vorpel-XXXXXX";
    // `mkdtemp` fills in the X's in place, so the path is taken afterwards.
    if (!mkdtemp(pattern.data())) throw Error("Cannot make {}", pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name, std::string_view content) const {
    std::filesystem::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << content;
    return path / name;
}

std::string TempFolder::Read(const std::filesystem::path& name) const {
    std::ostringstream content;
    content << std::ifstream(path / name, std::ios::binary).rdbuf();
    return content.str();
}

} // namespace vorpel
