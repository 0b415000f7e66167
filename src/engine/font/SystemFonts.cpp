/*
 * Finds a face for a character among a fixed list of font files, opened one by one as they are
 * needed. Faces already open are asked first, in the order of the list, and they stay open, so the
 * pointers handed out remain good while the list lives.
 */
#include "engine/font/SystemFonts.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Static.h"

namespace vorpel {
namespace {

constexpr const char* files[] = {
    "/system/fonts/Roboto-Regular.ttf",
    "/system/fonts/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};

struct OpenedFiles {
    std::vector<std::unique_ptr<FontFace>> faces;
    size_t tried = 0;
};

Static<OpenedFiles> opened;

bool OpenNext() {
    const size_t known = opened->faces.size();
    while (opened->faces.size() == known && opened->tried < std::size(files)) {
        // Counted before the attempt, so a file that is absent or does not load is not tried
        // again.
        const std::filesystem::path file = files[opened->tried++];
        std::error_code failure;
        if (exists(file, failure)) Guarded([&] { opened->faces.push_back(std::make_unique<FontFace>(file)); });
        if (opened->faces.empty() && opened->tried == std::size(files)) {
            Log::Warn("This machine has none of the known system fonts: only the game's own fonts will draw");
        }
    }
    return opened->faces.size() > known;
}

} // namespace

FontFace* SystemFonts::FaceWith(char32_t character) {
    // When the open faces run out, OpenNext adds exactly one, which `index` then points at. A
    // character that no font has therefore opens every file once, and after that costs only a walk
    // through the faces.
    for (size_t index = 0; index < opened->faces.size() || OpenNext(); ++index) {
        if (opened->faces[index]->Has(character)) return opened->faces[index].get();
    }
    return nullptr;
}

} // namespace vorpel
