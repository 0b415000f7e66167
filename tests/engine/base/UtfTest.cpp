#include <gmock/gmock.h>

#include "engine/base/Utf.h"

namespace vorpel {

TEST(Utf, ConvertsBothWays) {
    EXPECT_TRUE(ToUtf16("aé中😀") == u"aé中😀");
    EXPECT_EQ(ToUtf8(u"aé中😀"), "aé中😀");
}

TEST(Utf, ReplacesWhatIsBroken) {
    EXPECT_EQ(RepairUtf8("a\xE4\xB8z"), "a\uFFFDz");
    EXPECT_EQ(RepairUtf8("\xC0\x80"), "\uFFFD\uFFFD");
    EXPECT_EQ(RepairUtf8("\xED\xA0\x80"), "\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'x', 0xDE00}), "\uFFFDx\uFFFD");
}

} // namespace vorpel
