/*
 * Opens the face while decoding, so a file that is no scalable font fails there; the finishing
 * step wraps it in a font, adds that to the asset and then applies the settings.
 */
#include "engine/assets/AssetFormat.h"
#include "engine/assets/AuthoredReader.h"
#include "engine/font/DynamicFont.h"

namespace vorpel {
namespace {

Asset::Finish DecodeFont(AssetFiles files) {
    return [face = std::make_shared<FontFace>(std::move(files.content)), settings = files.settings](Asset& asset) {
        const auto font = Make<DynamicFont>(face);
        asset.Add(font);
        AuthoredReader(asset).Fill(*font, settings);
    };
}

} // namespace

VORPEL_ASSET_FORMAT({.extensions = {".ttf", ".otf", ".ttc"}, .decode = DecodeFont});

} // namespace vorpel
