#pragma once

#include <string>

#include "engine/base/Json.h"

namespace vorpel {

// How values read in the events and log lines of the services, whatever the locale.

inline const char* ReportText(bool flag) {
    return flag ? "True" : "False";
}

/// At most 15 significant digits: 0.25, 1E-05.
std::string ReportText(double number);

/// An event as scripts describe it: a JSON object whose "cmd" is the name and whose other members are the parameters.
struct ScriptedEvent {
    /// Throws for any other text.
    explicit ScriptedEvent(std::string_view json);

    std::string name;
    Json::Object parameters;
};

} // namespace vorpel
