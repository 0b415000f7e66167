#pragma once

#include <new>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "engine/video/VideoDecoder.h"

namespace vorpel {

template <auto release>
struct AvRelease {
    void operator()(auto* owned) const { release(&owned); }
};

/// Owns what FFmpeg releases through the address of a pointer.
template <class T, auto release>
using AvOwned = std::unique_ptr<T, AvRelease<release>>;

using AvFrame = AvOwned<AVFrame, av_frame_free>;

/// Throws for one of FFmpeg's error codes.
void Check(int result);

template <class T>
T* Allocated(T* pointer) {
    if (!pointer) throw std::bad_alloc();
    return pointer;
}

/// The decoded frames of the pictures, or of the sound, of a file in memory.
class MediaStream {
public:
    MediaStream(VideoFile file, AVMediaType type);
    MediaStream(const MediaStream&) = delete;
    MediaStream& operator=(const MediaStream&) = delete;

    /// Null at the end, and for a file without such a stream.
    AvFrame Next();

    /// When the frame is due, or `fallback` for one that does not say.
    double SecondsOf(const AVFrame& frame, double fallback) const;
    double SecondsPerPicture() const;
    double Duration() const;

private:
    static void ReleaseReader(AVIOContext** context);
    static int Read(void* self, std::uint8_t* into, int size);
    static std::int64_t Seek(void* self, std::int64_t distance, int whence);

    void OpenContainer();
    void OpenCodec(AVMediaType type);
    void FeedCodec();

    VideoFile file;
    std::int64_t offset = 0;
    AvOwned<AVIOContext, ReleaseReader> reader;
    AvOwned<AVFormatContext, avformat_close_input> container;
    AvOwned<AVCodecContext, avcodec_free_context> codec;
    AVStream* stream = nullptr;
};

} // namespace vorpel
