#pragma once

#include "core/crypto/VorpelALG.h"

// The names that packages and script files have on the disk and on a content host.

namespace vorpel {

constexpr std::string_view packageExtension = ".ab";
constexpr std::string_view scriptExtension = ".bytes";

inline std::string PackageFileName(std::string_view name) {
    return VorpelALG::EncodeHexString(name).append(packageExtension);
}

inline std::string ScriptFileName(std::string_view module) {
    return VorpelALG::EncodeHexString(module).append(scriptExtension);
}

/// Whether it is nothing but hex digits and the extension, and so cannot lead out of a folder.
inline bool IsHexFileName(std::string_view fileName, std::string_view extension) {
    const size_t digits = fileName.find_first_not_of("0123456789abcdef");
    return digits > 0 && digits != std::string_view::npos && fileName.substr(digits) == extension;
}

} // namespace vorpel
