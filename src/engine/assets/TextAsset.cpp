#include "engine/assets/TextAsset.h"

#include "engine/assets/AssetFormat.h"
#include "engine/base/Utf.h"

namespace vorpel {
namespace {

Asset::Finish DecodeText(AssetFiles files) {
    return [bytes = std::move(files.content)](Asset& asset) mutable { asset.Add(Make<TextAsset>(std::move(bytes))); };
}

} // namespace

VORPEL_ASSET_FORMAT({.extensions = {".txt", ".bytes", ".json", ".csv", ".xml", ".lua"}, .decode = DecodeText});

void TextAsset::Describe(Class<TextAsset, Object>& c) {
    c.Constructor([](std::string_view text) { return Make<TextAsset>(CopyBytes(text)); });
    c.Property<&TextAsset::Text>("text");
    c.Property<&TextAsset::GetBytes>("bytes");
}
VORPEL_REGISTER_ENGINE(TextAsset);

std::string_view TextAsset::Text() const {
    return WithoutByteOrderMark(AsText(bytes));
}

Ref<Object> TextAsset::Clone() {
    const auto clone = Make<TextAsset>(bytes);
    clone->SetName(Name());
    return clone;
}

} // namespace vorpel
