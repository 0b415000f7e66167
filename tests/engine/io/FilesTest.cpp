#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/io/Files.h"
#include "support/TempFolder.h"

namespace vorpel {
namespace {

using namespace testing;

TEST(Files, ReplacingLeavesAReaderTheOldContentAndNoDraft) {
    const TempFolder folder;
    Files::Replace(folder / "a/b", "old");
    File reader(folder / "a/b", File::Mode::Read);
    Files::Replace(folder / "a/b", "newer");
    EXPECT_THROW(Files::Replace(folder / "a", "over a folder"), Error);

    Bytes buffer(8);
    EXPECT_EQ(AsText(reader.Read(buffer)), "old");
    EXPECT_EQ(Files::ReadText(folder / "a/b"), "newer");
    EXPECT_THAT(Files::ListAll(folder.Path()), ElementsAre(folder / "a/b"));
}

TEST(Files, RemovingDraftsTakesOnlyThoseOfTheFile) {
    const TempFolder folder;
    const std::vector<std::string> kept{"t.dat",           "t.dat.new",   "t.dat.x1.new",
                                        "t.dat.1.new.old", "u.dat.1.new", "t.da.1.new"};
    for (const std::string& name : kept) folder.Write(name, "");
    for (const char* name : {"t.dat.1.new", "t.dat.123456.new"}) folder.Write(name, "");
    Files::RemoveDrafts(folder / "t.dat");
    Files::RemoveDrafts(folder / "missing/t.dat");
    std::vector<Path> left;
    for (const std::string& name : kept) left.push_back(folder / name);
    EXPECT_THAT(Files::List(folder.Path()), UnorderedElementsAreArray(left));
}

TEST(Files, FailuresNameTheFile) {
    const TempFolder folder;
    for (const Path& path : {folder / "missing", folder.Path(), Path("/dev/zero")}) {
        EXPECT_THAT([&] { Files::Read(path); }, ThrowsMessage<Error>(HasSubstr(path.string())));
    }
}

} // namespace
} // namespace vorpel
