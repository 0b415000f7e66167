/*
 * Hands a file's content over unchanged, as an asset that offers it both as bytes and as text.
 * Decoding interprets nothing, whichever of the extensions the file has, and only moves the bytes
 * along. The mark at the start is skipped when the text is asked for, so the stored bytes keep it.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/AssetFormat.h"
#include "engine/base/Utf.h"

namespace vorpel {
namespace {

Asset::Finish DecodeText(AssetFiles files) {
    // The bytes move on into the asset, so this step can deliver them only once.
    return [bytes = std::move(files.content)](Asset& asset) mutable { asset.Add(Make<TextAsset>(std::move(bytes))); };
}

} // namespace

VORPEL_ASSET_FORMAT({.extensions = {".txt", ".bytes", ".json", ".csv", ".xml", ".lua"}, .decode = DecodeText});

void TextAsset::Describe(Class<TextAsset, Object>& c) {
    c.Doc("A file of text or bytes from a package or the resources: .txt, .bytes, .json, .csv, .xml or .lua.");
    c.Constructor([](std::string_view text) {
         return Make<TextAsset>(CopyBytes(text));
     }).Doc("text", "An asset that holds the bytes of `text`, as a loaded file would.");
    c.Property<&TextAsset::Text>("text").Doc("The content as a string, without a byte-order mark at its start.");
    c.Property<&TextAsset::GetBytes>("bytes").Doc(
        "The content as bytes, as they stand in the file, a byte-order mark included.");
}
VORPEL_REGISTER_ENGINE(TextAsset);

std::string_view TextAsset::Text() const {
    // The view points into the asset's own bytes and must not outlive it.
    return WithoutByteOrderMark(AsText(bytes));
}

Ref<Object> TextAsset::Clone() {
    const auto clone = Make<TextAsset>(bytes);
    clone->SetName(Name());
    return clone;
}

} // namespace vorpel
