#pragma once

#include "engine/base/Bytes.h"
#include "engine/object/Object.h"

namespace vorpel {

/// A file that is handed over as it is.
class TextAsset : public Object {
public:
    static void Describe(Class<TextAsset, Object>& c);

    explicit TextAsset(Bytes bytes) : bytes(std::move(bytes)) {}

    /// Without a byte-order mark.
    std::string_view Text() const;
    const Bytes& GetBytes() const { return bytes; }

    Ref<Object> Clone() override;

private:
    Bytes bytes;
};

} // namespace vorpel
