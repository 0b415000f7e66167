#pragma once

#include "engine/java/Java.h"
#include "engine/object/Callback.h"

namespace vorpel {

/// The argument array of a bridge operation, which may be absent.
using ArgumentArray = std::optional<std::vector<Value>>;

/// Reads one operation's argument array. An element that is missing or of another type is an `Error`.
class BridgeArguments {
public:
    BridgeArguments(std::string_view operation, const ArgumentArray& array) : operation(operation), array(array) {}

    JavaText Text(size_t index) const;
    bool Flag(size_t index) const;
    /// Unset for nil.
    Callback<void()> Function(size_t index) const;

private:
    template <class T>
    T Read(size_t index) const;

    std::string_view operation;
    const ArgumentArray& array;
};

} // namespace vorpel
