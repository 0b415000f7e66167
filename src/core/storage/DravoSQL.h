#pragma once

#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace vorpel {

/// Small tables that the device keeps between runs: an enciphered JSON file each, read once and then served from
/// memory. A table is a JSON object, and its member "__path" names its file.
class DravoSQL {
public:
    /// The store's folder, made on first use.
    static const std::string& rootPath();
    static std::string GetTablePath(std::string_view key);

    /// The same table every time. It is empty where the file is missing, damaged or written with another key.
    static Json& GetTable(std::string_view key);

    /// A crash leaves the old file or the new one, and what else it leaves the next save or read clears away.
    /// A failure is logged.
    static void SaveTable(const Json& table);
};

} // namespace vorpel
