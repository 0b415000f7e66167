#pragma once

#include <string>
#include <string_view>

#include "engine/base/Static.h"
#include "engine/object/Object.h"

namespace vorpel {

/// Prepares what players type: emoji become pictures for showing, or stars for sending.
class EmojiDecoder : public Record {
public:
    static void Describe(Class<EmojiDecoder, Record>& c);

    /// A picture tag for each emoji that has a sprite, and "*" for any other.
    std::string EncodeEmoji(std::string_view org) const;

    static bool ContainsEmoji(std::string_view s);

    /// "*" for each emoji.
    static std::string FinalFormatEmoji(std::string_view s);

    static Static<std::shared_ptr<EmojiDecoder>> instance;
};

} // namespace vorpel
