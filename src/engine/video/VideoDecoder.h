#pragma once

#include <memory>

#include "engine/audio/Sound.h"

namespace vorpel {

/// The bytes of a video file, shared by its clip and its decoders.
using VideoFile = std::shared_ptr<const Bytes>;

/// Reads one video from its start to its end. Any thread may use it, one at a time. Whatever meets damage throws.
class VideoDecoder {
public:
    /// The first call loads the module that decodes, whose libraries would otherwise slow down every start.
    static std::unique_ptr<VideoDecoder> Open(VideoFile file);

    virtual ~VideoDecoder() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    /// In seconds, as the file states it; 0 when it does not.
    virtual double Duration() const = 0;

    /// The whole sound track; without samples when there is none.
    virtual Sound DecodeSound() const = 0;

    virtual void Rewind() = 0;

    /// Moves on to the picture that is due at that time, and gives it as RGBA rows from the bottom, valid until the
    /// next call. Empty when it is still the same picture.
    virtual ByteView AdvanceTo(double seconds) = 0;

    /// Whether the last picture has been reached, and shown for its time by then.
    virtual bool HasEndedBy(double seconds) const = 0;
};

/// All that the module exports. The caller owns the decoder.
extern "C" VideoDecoder* VorpelOpenVideo(const VideoFile& file);

} // namespace vorpel
