#include "ui/text/EmojiDecoder.h"

#include "engine/base/Utf.h"
#include "engine/object/Class.h"
#include "ui/text/markup/Emoji.h"

namespace vorpel {

Static<std::shared_ptr<EmojiDecoder>> EmojiDecoder::instance(std::make_shared<EmojiDecoder>());

void EmojiDecoder::Describe(Class<EmojiDecoder, Record>& c) {
    c.Constructor<>();
    c.Field<&EmojiDecoder::instance>("instance");
    c.Method<&EmojiDecoder::EncodeEmoji>("EncodeEmoji");
    c.Method<&EmojiDecoder::ContainsEmoji>("ContainsEmoji");
    c.Method<&EmojiDecoder::FinalFormatEmoji>("FinalFormatEmoji");
}

VORPEL_REGISTER(EmojiDecoder);

std::string EmojiDecoder::EncodeEmoji(std::string_view org) const {
    return ToUtf8(EncodeEmojiTags(ToUtf16(org)));
}

bool EmojiDecoder::ContainsEmoji(std::string_view s) {
    const std::u16string units = ToUtf16(s);
    for (std::u16string_view rest = units; !rest.empty(); rest.remove_prefix(1)) {
        if (EmojiLength(rest) > 0) return true;
    }
    return false;
}

std::string EmojiDecoder::FinalFormatEmoji(std::string_view s) {
    return ToUtf8(MaskEmoji(ToUtf16(s)));
}

} // namespace vorpel
