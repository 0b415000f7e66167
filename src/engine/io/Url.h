#pragma once

#include <string>
#include <string_view>

namespace vorpel {

class Url {
public:
    /// As a form writes a value: a space is "+", and reserved and unprintable bytes are "%" and two lower-case digits.
    static std::string Escape(std::string_view text);

    /// The inverse, giving bytes. A "%" without two hexadecimal digits stays as it is.
    static std::string Unescape(std::string_view text);
};

} // namespace vorpel
