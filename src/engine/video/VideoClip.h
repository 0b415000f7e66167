#pragma once

#include "engine/object/Object.h"
#include "engine/video/VideoDecoder.h"

namespace vorpel {

/// A video as an asset. It stays encoded, and is first looked into by whoever plays it.
class VideoClip final : public Object {
public:
    static void Describe(Class<VideoClip, Object>& c);

    explicit VideoClip(Bytes content) : file(std::make_shared<const Bytes>(std::move(content))) {}

    const VideoFile file;
};

} // namespace vorpel
