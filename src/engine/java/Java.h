#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vorpel {

/// A Java string, which may be null.
using JavaText = std::optional<std::string>;

/// Becomes a Java object that implements the named interface, whose one method takes one text.
struct JavaListener {
    std::string interfaceName;
    std::function<void(const JavaText&)> function; ///< Runs on whichever thread Java calls from.
};

using JavaArgument = std::variant<JavaText, bool, JavaListener>;

enum class JavaType { Void, Boolean, Int, Text };

/// Holds nothing for a method without a result, and for a null text.
using JavaResult = std::variant<std::monostate, bool, int, std::string>;

/// One text from Java for the scene object of that name.
struct JavaMessage {
    std::string object;
    std::string name;
    std::string text;
};

/// The Java side of the application. Main thread only.
class Java {
public:
    /// The world's Java side. From its first use on, its messages reach the scene objects.
    static Java& Current();

    virtual ~Java() = default;

    /// Calls the static method whose signature is that of the arguments and the result. Throws when there is no such
    /// class or method, and when the method throws.
    virtual JavaResult CallStatic(std::string_view className, std::string_view method,
                                  std::span<const JavaArgument> arguments, JavaType result) = 0;

    /// The messages that Java has sent since the last call, oldest first.
    virtual std::vector<JavaMessage> TakeMessages() { return {}; }
};

} // namespace vorpel
