#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace vorpel {

/// What the machine says about itself.
class SystemInfo {
public:
    /// Its name and release, and the processor's architecture.
    static std::string OperatingSystem();
    static std::string OperatingSystemRelease();
    static std::string DeviceModel();

    /// A text that tells this machine from others. It must not leave the machine as it is.
    static std::string MachineId();

    /// The user's language and country as codes, such as "de" and "AT". The country may be empty.
    static std::string LanguageCode();
    static std::string CountryCode();

    /// The user's language by name, such as "German" or "ChineseSimplified"; else "Unknown".
    static std::string_view Language();

    /// The hardware address of the first network interface, loopback not counted. It is empty when that interface has
    /// none, and nothing when there is no interface but loopback or they cannot be listed.
    static std::optional<Bytes> HardwareAddress();
};

} // namespace vorpel
