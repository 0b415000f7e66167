#include <gmock/gmock.h>

#include "engine/device/SystemInfo.h"
#include "support/ScopedVariable.h"

namespace vorpel {
namespace {

TEST(SystemInfo, ReadsLanguageAndCountryFromTheLocale) {
    const struct {
        const char *locale, *language, *code, *country;
    } cases[] = {
        {"de_AT.UTF-8", "German", "de", "AT"},
        {"zh_CN.UTF-8", "ChineseSimplified", "zh", "CN"},
        {"zh_TW", "ChineseTraditional", "zh", "TW"},
        {"zh", "Chinese", "zh", ""},
        {"sr_RS@latin", "SerboCroatian", "sr", "RS"},
        {"C.UTF-8", "English", "en", "US"},
        {"cy_GB", "Unknown", "cy", "GB"},
    };
    for (const auto& row : cases) {
        const ScopedVariable locale("LC_ALL", row.locale);
        EXPECT_EQ(SystemInfo::Language(), row.language);
        EXPECT_EQ(SystemInfo::LanguageCode(), row.code);
        EXPECT_EQ(SystemInfo::CountryCode(), row.country);
    }
}

} // namespace
} // namespace vorpel
