/*
 * Turns video files into `VideoClip` assets by moving their bytes in unread, and describes the
 * class to the engine along with a constructor from bytes.
 */
#include "engine/video/VideoClip.h"

#include "engine/assets/AssetFormat.h"

namespace vorpel {
namespace {

Asset::Finish KeepVideo(AssetFiles files) {
    // `mutable` lets the bytes be moved out of the closure, which can therefore fill only one
    // asset.
    return [bytes = std::move(files.content)](Asset& asset) mutable { asset.Add(Make<VideoClip>(std::move(bytes))); };
}

} // namespace

VORPEL_ASSET_FORMAT({.extensions = {".mp4", ".mov", ".webm", ".mkv", ".ogv", ".avi"}, .decode = KeepVideo});

void VideoClip::Describe(Class<VideoClip, Object>& c) {
    c.Doc("A video file (.mp4, .mov, .webm, .mkv, .ogv or .avi) as an asset, kept encoded until something plays it.");
    c.Constructor([](ByteView content) {
         return Make<VideoClip>(Bytes(content.begin(), content.end()));
     }).Doc("bytes", "A clip of a copy of the file's `bytes`, which are not looked into until it is played.");
}
VORPEL_REGISTER_ENGINE(VideoClip);

} // namespace vorpel
