// The decoder behind `VideoDecoder::Open`. This folder is a library of its own, and calls nothing in the program.

#include <algorithm>
#include <mutex>
#include <optional>

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/base/Error.h"
#include "engine/video/module/MediaStream.h"

namespace vorpel {
namespace {

constexpr int bytesPerPixel = 4;
constexpr int stereo = 2;
// Counts the values of both channels, 172,800,000 in all, so at 44.1 kHz the limit is reached only
// after some 32 minutes.
constexpr size_t mostSoundSamples = size_t{30} * 60 * 48000 * stereo; // Half an hour.

// Always holds one decoded picture ahead in `upcoming`, because only the next picture's time tells
// how long the current one stays. A null `upcoming` means that the stream has run out.
class FfmpegDecoder final : public VideoDecoder {
public:
    explicit FfmpegDecoder(VideoFile file) : file(std::move(file)) {
        // Comes first, since it decodes the picture that gives the output its size. That size then
        // stays; a later picture of another size is scaled to it.
        Rewind();
        converted->format = AV_PIX_FMT_RGBA;
        converted->width = upcoming->width;
        converted->height = upcoming->height;
        Check(av_frame_get_buffer(converted.get(), 0));
    }

    ~FfmpegDecoder() override { sws_freeContext(scaler); }

    int Width() const override { return converted->width; }
    int Height() const override { return converted->height; }
    double Duration() const override { return pictures->Duration(); }

    Sound DecodeSound() const override {
        // A stream of its own over the same bytes, so that the position of the pictures is not
        // disturbed.
        MediaStream track(file, AVMEDIA_TYPE_AUDIO);
        // Left without settings here: the first `swr_convert_frame` configures it from the two
        // frames it is given.
        const AvOwned<SwrContext, swr_free> resampler(Allocated(swr_alloc()));
        Sound sound{.channels = stereo};
        while (const AvFrame frame = track.Next()) {
            if (sound.samples.empty()) sound.rate = frame->sample_rate;
            Append(sound, *frame, *resampler);
            if (sound.samples.size() > mostSoundSamples) throw Error("Its sound is too long");
        }
        return sound;
    }

    void Rewind() override {
        // Starts over by opening the file anew, which also gives a codec without leftovers from
        // the old position.
        pictures.emplace(file, AVMEDIA_TYPE_VIDEO);
        upcoming = pictures->Next();
        if (!upcoming) throw Error("It has no pictures");
        start = due = pictures->SecondsOf(*upcoming, 0);
    }

    // Passes over every picture that is due and converts only the last of them. With pictures at
    // 0, 0.04 and 0.08 s, a call for 0.05 returns the second and keeps the third; a call for 0.06
    // then returns nothing. An earlier time also returns nothing, so going back takes a `Rewind`.
    ByteView AdvanceTo(double seconds) override {
        AvFrame shown;
        while (upcoming && due - start <= seconds) {
            shown = std::exchange(upcoming, pictures->Next());
            // An estimate, which stands if the next picture has no time of its own, or if there is
            // none: then it is the end of the last picture.
            due += pictures->SecondsPerPicture();
            if (upcoming) due = pictures->SecondsOf(*upcoming, due);
        }
        return shown ? ToRows(*shown) : ByteView();
    }

    bool HasEndedBy(double seconds) const override { return !upcoming && due - start <= seconds; }

private:
    static void Append(Sound& sound, AVFrame& frame, SwrContext& resampler) {
        // The resampler needs to know the layout, so a bare channel count gets the usual one, such
        // as stereo for 2.
        if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
        }
        const AvFrame mixed(Allocated(av_frame_alloc()));
        mixed->format = AV_SAMPLE_FMT_S16;
        mixed->sample_rate = sound.rate;
        av_channel_layout_default(&mixed->ch_layout, stereo);
        Check(swr_convert_frame(&resampler, mixed.get(), &frame));
        const auto* samples = reinterpret_cast<const std::int16_t*>(mixed->data[0]);
        // `nb_samples` counts per channel: 1024 of them are 2048 interleaved values.
        sound.samples.insert(sound.samples.end(), samples, samples + mixed->nb_samples * stereo);
    }

    /// By way of a padded frame, since the scaler writes past the ends of rows.
    ByteView ToRows(const AVFrame& picture) {
        // Gives back the same scaler while sizes and format stay the same, and otherwise frees it
        // and makes another, so the result must replace the old pointer.
        scaler = sws_getCachedContext(scaler, picture.width, picture.height, static_cast<AVPixelFormat>(picture.format),
                                      Width(), Height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) throw Error("Its pixel format is not supported");
        // 1.0 in the 16.16 fixed point that the scaler takes for contrast and saturation.
        constexpr int unchanged = 1 << 16;
        const int* coefficients = sws_getCoefficients(picture.colorspace);
        sws_setColorspaceDetails(scaler, coefficients, picture.color_range == AVCOL_RANGE_JPEG, coefficients, 1, 0,
                                 unchanged, unchanged);
        Check(
            sws_scale(scaler, picture.data, picture.linesize, 0, picture.height, converted->data, converted->linesize));

        rows.clear();
        // Copies from the last row up and leaves the padding out: a row 3 pixels wide gives 12
        // bytes, however long `linesize` is. The index is signed so that the loop can end below 0.
        for (std::ptrdiff_t y = Height() - 1; y >= 0; --y) {
            const std::uint8_t* row = converted->data[0] + y * converted->linesize[0];
            rows.insert(rows.end(), row, row + Width() * bytesPerPixel);
        }
        return rows;
    }

    VideoFile file;
    std::optional<MediaStream> pictures;
    AvFrame upcoming;
    double start = 0; ///< The file's own time for its first picture.
    double due = 0;   ///< And for the upcoming one, or for the end.
    SwsContext* scaler = nullptr;
    AvFrame converted{Allocated(av_frame_alloc())};
    Bytes rows;
};

} // namespace

VideoDecoder* VorpelOpenVideo(const VideoFile& file) {
    // FFmpeg's log level belongs to the whole process, so it is set only once; failures are
    // reported through `Check` instead.
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);
    return new FfmpegDecoder(file);
}

} // namespace vorpel
