#pragma once

#include <string_view>
#include <vector>

#include "engine/java/Java.h"

namespace vorpel {

/// Calls of static Java methods. A Java failure passes on to the caller.
class AndroidDevTools {
public:
    /// The class through which the application's Java side serves the framework.
    static constexpr const char* bridgeClass = "com.tovrik.ane.NAPI";

    /// `Result` is `void`, `bool`, `int` or `JavaText`.
    template <class Result = void>
    static Result CallJavaStatic(std::string_view className, std::string_view method,
                                 const std::vector<JavaArgument>& arguments = {}) {
        const auto call = [&](JavaType type) { return Java::Current().CallStatic(className, method, arguments, type); };
        if constexpr (std::is_void_v<Result>) {
            call(JavaType::Void);
        } else if constexpr (std::same_as<Result, bool>) {
            return std::get<bool>(call(JavaType::Boolean));
        } else if constexpr (std::same_as<Result, int>) {
            return std::get<int>(call(JavaType::Int));
        } else {
            const JavaResult text = call(JavaType::Text);
            return std::holds_alternative<std::string>(text) ? JavaText(std::get<std::string>(text)) : std::nullopt;
        }
    }
};

} // namespace vorpel
