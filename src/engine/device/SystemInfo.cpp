/*
 * Answers questions about the machine from the kernel, system files, the environment and the list
 * of network interfaces. Nothing is cached, so each call reads its source again. The language and
 * country are two halves of the same locale text, and the language's name is looked up from them.
 * Where a source gives nothing, most answers fall back to a fixed or related value instead of
 * failing.
 */
#include "engine/device/SystemInfo.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/utsname.h>

#include "engine/base/ScopeExit.h"

namespace vorpel {
namespace {

// Several codes may share a name. Chinese is not listed, because its name depends on the country
// and is chosen before the table is searched.
constexpr std::pair<std::string_view, std::string_view> languageNames[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"bs", "SerboCroatian"}, {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
    {"de", "German"},        {"el", "Greek"},         {"en", "English"},       {"es", "Spanish"},
    {"et", "Estonian"},      {"eu", "Basque"},        {"fi", "Finnish"},       {"fo", "Faroese"},
    {"fr", "French"},        {"he", "Hebrew"},        {"hr", "SerboCroatian"}, {"hu", "Hungarian"},
    {"id", "Indonesian"},    {"is", "Icelandic"},     {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lt", "Lithuanian"},    {"lv", "Latvian"},       {"nb", "Norwegian"},
    {"nl", "Dutch"},         {"nn", "Norwegian"},     {"no", "Norwegian"},     {"pl", "Polish"},
    {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},       {"sk", "Slovak"},
    {"sl", "Slovenian"},     {"sr", "SerboCroatian"}, {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
};

utsname Kernel() {
    // Zeroed first, so that the texts are empty if uname fails.
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

std::string FirstLine(const char* path, const std::string& fallback) {
    std::string line;
    // A file that cannot be opened leaves the line empty, so it leads to the fallback just as an
    // empty first line does.
    std::getline(std::ifstream(path), line);
    return line.empty() ? fallback : line;
}

/// The locale of messages without its character set, such as "de_AT".
std::string Locale() {
    // In the order of precedence that POSIX gives them; a variable set to an empty text counts as
    // unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // Cuts at the first dot or at sign: "de_AT.UTF-8" becomes "de_AT", and "C.UTF-8" becomes
        // "C", which the next line then catches.
        const std::string locale(value, std::strcspn(value, ".@"));
        return locale == "C" || locale == "POSIX" ? "en_US" : locale;
    }
    return "en_US";
}

std::string_view ChineseOf(std::string_view country) {
    if (country == "CN" || country == "SG") return "ChineseSimplified";
    if (country == "TW" || country == "HK" || country == "MO") return "ChineseTraditional";
    return "Chinese";
}

} // namespace

std::string SystemInfo::OperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {} {}", kernel.sysname, kernel.release, kernel.machine);
}

std::string SystemInfo::OperatingSystemRelease() {
    return Kernel().release;
}

std::string SystemInfo::DeviceModel() {
    return FirstLine("/sys/class/dmi/id/product_name", "PC");
}

std::string SystemInfo::MachineId() {
    return FirstLine("/etc/machine-id", Kernel().nodename);
}

std::string SystemInfo::LanguageCode() {
    const std::string locale = Locale();
    // Without an underscore, find returns npos and substr keeps the whole text, so "de" stays
    // "de".
    return locale.substr(0, locale.find('_'));
}

std::string SystemInfo::CountryCode() {
    const std::string locale = Locale();
    const size_t separator = locale.find('_');
    return separator == std::string::npos ? "" : locale.substr(separator + 1);
}

// The views point to string literals, so they stay valid after the call.
std::string_view SystemInfo::Language() {
    const std::string code = LanguageCode();
    if (code == "zh") return ChineseOf(CountryCode());
    for (const auto& [known, name] : languageNames) {
        if (known == code) return name;
    }
    return "Unknown";
}

std::optional<Bytes> SystemInfo::HardwareAddress() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0 || !interfaces) return std::nullopt;
    // Frees the list on both ways out; the address is copied into the result before that.
    const ScopeExit release([&] { freeifaddrs(interfaces); });

    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface has an entry for each of its addresses, and some have no address at all.
        // The AF_PACKET entry is the one that holds the hardware address.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        // The stated length can exceed the array, which has room for 8 bytes: Ethernet's 6 are
        // taken whole, InfiniBand's 20 are cut to 8.
        return Bytes(link.sll_addr, link.sll_addr + std::min<size_t>(link.sll_halen, sizeof link.sll_addr));
    }
    return std::nullopt;
}

} // namespace vorpel
