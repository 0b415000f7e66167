#pragma once

#include <string>
#include <string_view>

#include "engine/io/Url.h"

namespace vorpel {

/// The fields of a POST, URL-encoded in the order added.
class HttpForm {
public:
    void AddField(std::string_view name, std::string_view value) {
        if (!encoded.empty()) encoded += '&';
        encoded += Url::Escape(name) + '=' + Url::Escape(value);
    }

    const std::string& Encoded() const { return encoded; }

private:
    std::string encoded;
};

} // namespace vorpel
