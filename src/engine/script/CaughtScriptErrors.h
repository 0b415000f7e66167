#pragma once

#include <optional>
#include <string>

namespace vorpel {

/// While it lives, the reports of script errors come to it in place of the log and the error hook: for a caller that
/// answers a script callback's failure in a way of its own. The newest one takes them. Main thread only.
class CaughtScriptErrors {
public:
    CaughtScriptErrors();
    ~CaughtScriptErrors();
    CaughtScriptErrors(const CaughtScriptErrors&) = delete;
    CaughtScriptErrors& operator=(const CaughtScriptErrors&) = delete;

    /// Throws the first report as an `Error`, if there was one.
    void Rethrow() const;

    /// False where nobody catches the report.
    static bool Catch(const std::string& report);

private:
    CaughtScriptErrors* outer;
    std::optional<std::string> first;
};

} // namespace vorpel
