/*
 * Reads a media file from memory through FFmpeg and hands out the decoded frames of one stream.
 * `Read` and `Seek` serve the container from the shared bytes, `FeedCodec` passes packets on to
 * the codec, and `Next` takes frames out. The container has to be open before the codec, which is
 * chosen from its streams. A file without the wanted stream leaves `codec` null, so only `Next`
 * and `Duration` may be called then.
 */
#include "engine/video/module/MediaStream.h"

#include <algorithm>
#include <array>

#include "engine/base/Error.h"

namespace vorpel {
namespace {

constexpr int readBufferSize = 64 * 1024;
// Limits the product of width and height, not each side: 8192 by 2048 still passes.
constexpr std::int64_t mostPicturePixels = 4096 * 4096;
constexpr double usualPictureRate = 30;

/// Not playlists and the like, which would open the files and addresses that they name.
constexpr const char* acceptedContainers = "mov,matroska,ogg,avi";

} // namespace

void Check(int result) {
    if (result >= 0) return;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(result, text.data(), text.size());
    throw Error(text.data());
}

MediaStream::MediaStream(VideoFile file, AVMediaType type) : file(std::move(file)) {
    OpenContainer();
    OpenCodec(type);
}

void MediaStream::ReleaseReader(AVIOContext** context) {
    // Taken from the context, since FFmpeg may have replaced the buffer that it was given.
    av_freep(&(*context)->buffer);
    avio_context_free(context);
}

int MediaStream::Read(void* self, std::uint8_t* into, int size) {
    auto& source = *static_cast<MediaStream*>(self);
    // With 10 bytes left and 64 asked for, it gives 10, and the next call reports the end. An
    // offset past the end makes this negative, which is the end too.
    const auto count = std::min<std::int64_t>(size, std::ssize(*source.file) - source.offset);
    if (count <= 0) return AVERROR_EOF;
    std::copy_n(source.file->begin() + source.offset, count, into);
    source.offset += count;
    return static_cast<int>(count);
}

std::int64_t MediaStream::Seek(void* self, std::int64_t distance, int whence) {
    auto& source = *static_cast<MediaStream*>(self);
    // A question for the size, which must not move the position.
    if (whence & AVSEEK_SIZE) return std::ssize(*source.file);
    if ((whence & ~AVSEEK_FORCE) != SEEK_SET || distance < 0) return AVERROR(EINVAL);
    return source.offset = distance;
}

void MediaStream::OpenContainer() {
    auto* buffer = static_cast<std::uint8_t*>(Allocated(av_malloc(readBufferSize)));
    // The context keeps `this` for its callbacks, so the object must stay where it is; hence no
    // copies.
    reader.reset(Allocated(avio_alloc_context(buffer, readBufferSize, 0, this, Read, nullptr, Seek)));

    // A failed opening releases the context, so it is ours only afterwards.
    AVFormatContext* opened = Allocated(avformat_alloc_context());
    opened->pb = reader.get();
    // Duplicated, because the format context frees the string itself.
    opened->format_whitelist = av_strdup(acceptedContainers);
    Check(avformat_open_input(&opened, "", nullptr, nullptr));
    container.reset(opened);
    Check(avformat_find_stream_info(opened, nullptr));
}

void MediaStream::OpenCodec(AVMediaType type) {
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(container.get(), type, -1, -1, &decoder, 0);
    if (index == AVERROR_STREAM_NOT_FOUND) return;
    Check(index);
    stream = container->streams[index];

    codec.reset(Allocated(avcodec_alloc_context3(decoder)));
    Check(avcodec_parameters_to_context(codec.get(), stream->codecpar));
    codec->pkt_timebase = stream->time_base;
    // Has to be set before the codec is opened and sees any picture.
    codec->max_pixels = mostPicturePixels;
    Check(avcodec_open2(codec.get(), decoder, nullptr));
}

// Feeds packets until the codec has a frame, as one frame may take several. Once the end is
// reached, further calls keep returning null.
AvFrame MediaStream::Next() {
    if (!codec) return nullptr;
    AvFrame frame(Allocated(av_frame_alloc()));
    int result = 0;
    while ((result = avcodec_receive_frame(codec.get(), frame.get())) == AVERROR(EAGAIN)) FeedCodec();
    if (result == AVERROR_EOF) return nullptr;
    Check(result);
    return frame;
}

void MediaStream::FeedCodec() {
    const AvOwned<AVPacket, av_packet_free> packet(Allocated(av_packet_alloc()));
    const int result = av_read_frame(container.get(), packet.get());

    // No packet tells the codec to give up the frames that it still holds.
    if (result == AVERROR_EOF) return Check(avcodec_send_packet(codec.get(), nullptr));
    Check(result);
    if (packet->flags & AV_PKT_FLAG_CORRUPT) Check(AVERROR_INVALIDDATA);
    // Packets of other streams are dropped, and `Next` simply asks again. An empty one must not be
    // sent, as the codec would take it for the end.
    if (packet->stream_index == stream->index && packet->size > 0)
        Check(avcodec_send_packet(codec.get(), packet.get()));
}

double MediaStream::SecondsOf(const AVFrame& frame, double fallback) const {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return fallback;
    // A timestamp of 3600 in units of 1/90000 s gives 0.04.
    return static_cast<double>(frame.best_effort_timestamp) * av_q2d(stream->time_base);
}

double MediaStream::SecondsPerPicture() const {
    // An unknown rate comes out as 0, and the usual 30 pictures per second stand in for it.
    const double rate = av_q2d(av_guess_frame_rate(container.get(), stream, nullptr));
    return 1 / (rate > 0 ? rate : usualPictureRate);
}

double MediaStream::Duration() const {
    // The container counts in microseconds, so 2,500,000 gives 2.5. An unknown duration is a large
    // negative number, which becomes 0.
    return std::max(0.0, static_cast<double>(container->duration) / AV_TIME_BASE);
}

} // namespace vorpel
