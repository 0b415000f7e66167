/*
 * Opens decoders through a function that is looked up by name in a shared library on first use.
 */
#include "engine/video/VideoDecoder.h"

#include <filesystem>

#include <dlfcn.h>

#include "engine/base/Error.h"

namespace vorpel {
namespace {

/// The module lies beside the program, and stays loaded.
auto LoadVideoModule() {
    const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename("libvorpel_video.so");
    void* library = dlopen(path.c_str(), RTLD_NOW);
    void* entry = library ? dlsym(library, "VorpelOpenVideo") : nullptr;
    if (!entry) throw Error("The video module cannot be loaded: {}", dlerror());
    return reinterpret_cast<decltype(&VorpelOpenVideo)>(entry);
}

} // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(VideoFile file) {
    // Set once even when threads race for it. A load that throws leaves it unset, so the next call
    // tries again.
    static const auto open = LoadVideoModule();
    return std::unique_ptr<VideoDecoder>(open(file));
}

} // namespace vorpel
