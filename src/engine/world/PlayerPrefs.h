#pragma once

#include <string>
#include <string_view>

#include "engine/object/Object.h"

namespace vorpel {

/// The player's settings, in "preferences.json" in the persistent data folder. Changes are saved within a second, and
/// when the world ends. A value of another type than the one asked for reads as the fallback.
class PlayerPrefs {
public:
    static void Describe(Class<PlayerPrefs>& c);

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = "");

    static void SetInt(std::string key, int value);
    /// Throws unless the value is finite.
    static void SetFloat(std::string key, float value);
    static void SetString(std::string key, std::string value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Saves now.
    static void Save();
};

} // namespace vorpel
