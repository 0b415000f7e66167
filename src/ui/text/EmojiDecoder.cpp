/*
 * Turns emoji in typed text into picture tags or stars, or tells whether there are any. Text comes
 * in and goes out as UTF-8, but each method works on UTF-16 units in between, because emoji are
 * measured and named in those.
 */
#include "ui/text/EmojiDecoder.h"

#include "engine/base/Utf.h"
#include "engine/object/Class.h"
#include "ui/text/markup/Emoji.h"

namespace vorpel {

// Made at start-up, so scripts find a decoder without constructing one.
Static<std::shared_ptr<EmojiDecoder>> EmojiDecoder::instance(std::make_shared<EmojiDecoder>());

void EmojiDecoder::Describe(Class<EmojiDecoder, Record>& c) {
    c.Doc("Prepares what players type: emoji become pictures for showing, or stars for sending.");
    c.Constructor<>().Doc("Makes a decoder; the shared `instance` serves as well.");
    c.Field<&EmojiDecoder::instance>("instance").Doc("The decoder that every script shares.");
    c.Method<&EmojiDecoder::EncodeEmoji>("EncodeEmoji")
        .Doc("org",
             "Gives `org` with a picture tag for each emoji that has a picture, named by its UTF-16 units in hex, and "
             "\"*\" for others.");
    c.Method<&EmojiDecoder::ContainsEmoji>("ContainsEmoji")
        .Doc("s", "True when the text `s` holds at least one emoji, with a picture or without.");
    c.Method<&EmojiDecoder::FinalFormatEmoji>("FinalFormatEmoji")
        .Doc("s",
             "Gives `s` with each emoji, and the variation selector after it, turned into one \"*\", as a server takes "
             "it.");
}

VORPEL_REGISTER(EmojiDecoder);

std::string EmojiDecoder::EncodeEmoji(std::string_view org) const {
    // An emoji beyond the basic plane is two units here: U+1F600 is D83D and DE00.
    return ToUtf8(EncodeEmojiTags(ToUtf16(org)));
}

bool EmojiDecoder::ContainsEmoji(std::string_view s) {
    const std::u16string units = ToUtf16(s);
    // Tries each unit as the start of an emoji and stops at the first match. Empty text skips the
    // loop and gives false.
    for (std::u16string_view rest = units; !rest.empty(); rest.remove_prefix(1)) {
        if (EmojiLength(rest) > 0) return true;
    }
    return false;
}

std::string EmojiDecoder::FinalFormatEmoji(std::string_view s) {
    return ToUtf8(MaskEmoji(ToUtf16(s)));
}

} // namespace vorpel
