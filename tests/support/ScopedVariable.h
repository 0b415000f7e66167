#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace vorpel {

/// Sets or unsets an environment variable until the scope ends.
class ScopedVariable {
public:
    /// No value unsets it.
    ScopedVariable(std::string variable, const std::optional<std::string>& value) : name(std::move(variable)) {
        if (const char* old = std::getenv(name.c_str())) before = old;
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { before ? setenv(name.c_str(), before->c_str(), 1) : unsetenv(name.c_str()); }

private:
    std::string name;
    std::optional<std::string> before;
};

} // namespace vorpel
