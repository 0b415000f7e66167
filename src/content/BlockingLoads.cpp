#include "content/AssetBundlePathDefine.h"
#include "content/DownloadedFiles.h"
#include "content/HexFileName.h"
#include "content/Loader.h"
#include "engine/assets/Package.h"
#include "engine/base/Utf.h"
#include "engine/io/Files.h"
#include "engine/io/HttpRequest.h"
#include "engine/io/Image.h"
#include "engine/render/Texture2D.h"

namespace vorpel {
namespace {

bool IsUrl(std::string_view path) {
    return path.find("://") != std::string_view::npos;
}

Ref<Object> TakeAsset(Package& package, const std::string& assetName, const ClassInfo& type) {
    Ref<Object> asset = package.LoadAsset(assetName, &type);
    package.Unload(false);
    return asset;
}

} // namespace

std::optional<std::string> Loader::BlockLoadText(const std::string& path) {
    const std::optional<Bytes> bytes = IsUrl(path) || Files::IsFile(path) ? BlockLoadBytes(path) : std::nullopt;
    if (!bytes) return std::nullopt;
    return std::string(WithoutByteOrderMark(AsText(*bytes)));
}

std::optional<Bytes> Loader::BlockLoadBytes(const std::string& path) {
    if (!IsUrl(path)) return Files::Read(path);
    HttpRequest request(path);
    if (!request.Failed()) return std::move(request.Body());
    Log::Write(LogLevel::Error, request.ErrorText());
    return std::nullopt;
}

Ref<Texture2D> Loader::BlockLoadTexture(const std::string& path) {
    try {
        return Make<Texture2D>(Image::Decode(IsUrl(path) ? HttpRequest::Get(path) : Files::Read(path)));
    } catch (const Error&) {
        return nullptr;
    }
}

Ref<Object> Loader::BlockLoadAsset(const std::string& assetName, const ClassInfo& type) {
    for (const std::string& place : AssetBundlePathDefine::PlacesOf(PackageFileName(assetName))) {
        if (!DownloadedFiles::MayOpenPackage(place)) continue;
        if (const Ref<Package> package = Package::LoadFromFile(place)) return TakeAsset(*package, assetName, type);
    }
    return nullptr;
}

Ref<Object> Loader::BlockLoadAssetWithPath(const Path& path, const std::string& assetName, const ClassInfo& type) {
    const Ref<Package> package = Files::IsFile(path) ? Package::LoadFromFile(path) : nullptr;
    return package ? TakeAsset(*package, assetName, type) : nullptr;
}

} // namespace vorpel
