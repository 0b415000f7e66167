#include "engine/io/Preferences.h"

#include <cmath>

#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace vorpel {
namespace {

/// JSON does not tell 1 from 1.0, so each value is stored as {"TYPE": value}.
constexpr std::string_view typeNames[] = {"int", "float", "string"};

Preferences::Value ReadValue(const Json& stored) {
    if (stored.Has("int")) return stored.Get<int>("int");
    if (stored.Has("float")) return stored.Get<float>("float");
    return stored.Get<std::string>("string");
}

} // namespace

Preferences::Preferences(Path path) : file(std::move(path)) {
    if (!Files::IsFile(file)) return;
    try {
        const Json stored = Json::Parse(Files::ReadText(file));
        for (const auto& [key, value] : stored.AsObject()) values[key] = ReadValue(value);
    } catch (const Error& failure) {
        Log::Warn("{} is damaged: {}", file.string(), failure.what());
    }
}

void Preferences::Set(std::string key, Value value) {
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) {
        throw Error("the preference \"{}\" cannot be {}", key, *number);
    }
    const auto [place, added] = values.try_emplace(std::move(key));
    changed |= added || place->second != value;
    place->second = std::move(value);
}

void Preferences::Remove(const std::string& key) {
    changed |= values.erase(key) > 0;
}

void Preferences::Clear() {
    changed |= !values.empty();
    values.clear();
}

void Preferences::Save() {
    if (!std::exchange(changed, false)) return;
    Json::Object stored;
    for (const auto& [key, value] : values) {
        const Json held = std::visit([](const auto& each) { return Json(each); }, value);
        stored.emplace_back(key, nullptr).second.Set(typeNames[value.index()], held);
    }
    try {
        Files::Replace(file, Json(std::move(stored)).WriteIndented());
    } catch (const Error& failure) {
        Log::Write(LogLevel::Error, failure.what());
    }
}

} // namespace vorpel
