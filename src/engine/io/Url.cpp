#include "engine/io/Url.h"

#include <charconv>
#include <cstdint>
#include <iterator>

#include <fmt/format.h>

namespace vorpel {

std::string Url::Escape(std::string_view text) {
    constexpr std::string_view reserved = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
    std::string escaped;
    for (const char c : text) {
        if (c == ' ') {
            escaped += '+';
        } else if (c >= '!' && c <= '~' && reserved.find(c) == reserved.npos) {
            escaped += c;
        } else {
            fmt::format_to(std::back_inserter(escaped), "%{:02x}", static_cast<std::uint8_t>(c));
        }
    }
    return escaped;
}

std::string Url::Unescape(std::string_view text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        std::uint8_t byte = 0;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            bytes += static_cast<char>(byte);
            i += 2;
        } else {
            bytes += text[i] == '+' ? ' ' : text[i];
        }
    }
    return bytes;
}

} // namespace vorpel
