#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "engine/base/Error.h"
#include "engine/io/Image.h"

namespace vorpel {
namespace {

/// The library fails by a long jump, so every call into it goes through `Attempt`.
class JpegReader {
public:
    JpegReader() {
        jpeg.client_data = this;
        jpeg.err = jpeg_std_error(&errors);
        errors.error_exit = Abandon;
        // A cut or corrupt file only draws a warning, and would come out partly grey.
        errors.emit_message = [](j_common_ptr jpeg, int level) {
            if (level < 0) Abandon(jpeg);
        };
        Attempt([this] { jpeg_create_decompress(&jpeg); });
    }

    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&jpeg); }

    Image Read(ByteView file) {
        Attempt([&] {
            jpeg_mem_src(&jpeg, file.data(), file.size());
            jpeg_read_header(&jpeg, TRUE);
        });
        Image image(static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height));
        jpeg.out_color_space = JCS_EXT_RGBA;
        Attempt([&] {
            jpeg_start_decompress(&jpeg);
            for (int y = image.Height() - 1; y >= 0; --y) {
                auto* row = reinterpret_cast<JSAMPROW>(image.Row(y).data());
                jpeg_read_scanlines(&jpeg, &row, 1);
            }
        });
        return image;
    }

private:
    /// `calls` must hold nothing that needs destroying.
    template <class Calls>
    void Attempt(const Calls& calls) {
        if (setjmp(escape)) throw Error("broken JPEG: {}", message);
        calls();
    }

    [[noreturn]] static void Abandon(j_common_ptr jpeg) {
        auto& reader = *static_cast<JpegReader*>(jpeg->client_data);
        jpeg->err->format_message(jpeg, reader.message);
        std::longjmp(reader.escape, 1);
    }

    jpeg_decompress_struct jpeg{};
    jpeg_error_mgr errors{};
    std::jmp_buf escape{};
    char message[JMSG_LENGTH_MAX]{};
};

} // namespace

Image Image::DecodeJpeg(ByteView file) {
    return JpegReader().Read(file);
}

} // namespace vorpel
