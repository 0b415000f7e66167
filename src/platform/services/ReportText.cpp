#include "platform/services/ReportText.h"

#include <cmath>

namespace vorpel {

std::string ReportText(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    return number == 0 ? "0" : fmt::format("{:.15G}", number);
}

ScriptedEvent::ScriptedEvent(std::string_view json) {
    const Json event = Json::Parse(json);
    name = event.Get<std::string>("cmd");
    for (const auto& [key, value] : event.AsObject()) {
        const bool isReplacedLater = event.Find(key) != &value;
        if (key != "cmd" && !isReplacedLater) parameters.emplace_back(key, value);
    }
}

} // namespace vorpel
