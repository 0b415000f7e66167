#include "platform/bridge/BridgeArguments.h"

namespace vorpel {

template <class T>
T BridgeArguments::Read(size_t index) const {
    if (!array || index >= array->size()) throw Error("{}: element {} is missing", operation, index + 1);
    try {
        return (*array)[index].As<T>();
    } catch (const Error& failure) {
        throw Error("{}: element {}: {}", operation, index + 1, failure.what());
    }
}

JavaText BridgeArguments::Text(size_t index) const {
    return Read<JavaText>(index);
}

bool BridgeArguments::Flag(size_t index) const {
    return Read<bool>(index);
}

Callback<void()> BridgeArguments::Function(size_t index) const {
    return Read<Callback<void()>>(index);
}

} // namespace vorpel
