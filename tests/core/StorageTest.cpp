/*
 * Checks what the game keeps on disk, namely encrypted tables and preferences, along with the
 * helpers that empty and copy folders. MakeWorld plays the part of the next process: it builds a
 * new world over the same folder, so whatever is read afterwards must come from files. For
 * interrupted saves, a real second process is killed in the middle of saving and its files are
 * brought into this test's store.
 */
#include <csignal>

#include "core/crypto/CustomCryptograph.h"
#include "core/storage/DravoSQL.h"
#include "core/storage/QuickAcessUtils.h"
#include "engine/io/Files.h"
#include "support/ChildProcess.h"
#include "support/EngineTest.h"
#include "support/ScopedVariable.h"

namespace vorpel {
namespace {

struct Storage : EngineTest {
    // This setting is the key that tables are encrypted with, so the tests can decrypt a file or
    // write one of their own.
    void Configure(Settings& settings, Devices&) override { settings.keys["table_store"] = "tabular"; }

    /// Runs the test that saves the table "scores" in a process of its own, which is killed as it makes the system
    /// call `call`, and takes in what that leaves of the store.
    void KillASaveAt(const std::string& call) {
        const Path temporary = folder / "killed";
        // Starting from an empty folder makes sure that the only entry found below comes from this
        // run.
        std::filesystem::remove_all(temporary);
        std::filesystem::create_directory(temporary);
        const ScopedVariable inside("TMPDIR", temporary);
        // The child is this same test program, run under strace, which sends the kill signal at
        // the chosen system call. As the signal cannot be caught, the child has no chance to
        // remove its folder, and TMPDIR has put that folder where it can be found.
        ChildProcess saving({"strace", "-f", "-qq", "-o", "/dev/null", "-e", "inject=" + call + ":signal=KILL",
                             std::filesystem::read_symlink("/proc/self/exe"),
                             "--gtest_filter=Storage.ATableIsWrittenOnlyBySavingAndReadByTheNextProcess"},
                            folder / "killed.log");
        ASSERT_EQ(saving.Wait(), -SIGKILL) << saving.Log();

        const std::vector<Path> left = Files::ListFolders(temporary);
        ASSERT_EQ(left.size(), 1u);
        std::filesystem::remove_all(store);
        std::filesystem::copy(left.front() / "data/dravo_sql", folder / "data/dravo_sql",
                              std::filesystem::copy_options::recursive);
        // A single file ending in .new proves that the kill came after writing began and before
        // the final name was given. Otherwise the callers would be testing an ordinary store.
        ASSERT_THAT(Files::ListAll(store), ElementsAre(testing::EndsWith(".new"))) << "killed in the wrong place";
    }

    // Members of the derived class are initialised after the base, so the folder already exists
    // here.
    const Path store = folder / "data/dravo_sql/v1";
};

TEST_F(Storage, ATableIsWrittenOnlyBySavingAndReadByTheNextProcess) {
    const std::string file = folder / "data/dravo_sql/v1/scores.dat";
    DravoSQL::GetTable("scores").Set("best", 5);
    EXPECT_FALSE(Files::IsFile(file));
    DravoSQL::SaveTable(DravoSQL::GetTable("scores"));
    EXPECT_EQ(CustomCryptograph::Decrypt(Files::ReadText(file), "tabular"), R"({"__path":")" + file + R"(","best":5})");

    MakeWorld();
    EXPECT_EQ(DravoSQL::GetTable("scores").Get<int>("best"), 5);
    // A table carries its own file path under "__path", and an object without one cannot be saved,
    // which is logged instead of thrown.
    DravoSQL::SaveTable(Json::Object());
    log.ExpectError("__path");
}

TEST_F(Storage, TheNextSaveOrReadClearsAwayWhatASaveKilledAtTheSyncOrTheRenameLeft) {
    // The second name is a pattern for strace that covers every system call beginning with rename.
    for (const char* call : {"fdatasync", "/^rename"}) {
        MakeWorld();
        KillASaveAt(call);
        MakeWorld();
        // The one entry is the table's path: nothing of the unfinished save is taken over.
        EXPECT_EQ(DravoSQL::GetTable("scores").AsObject().size(), 1) << call;
        EXPECT_THAT(Files::ListAll(store), IsEmpty()) << "read after a kill at " << call;

        // The table is fetched before the leftover is put in place, so the save itself has to
        // clear it away, with no read doing so first.
        Json& table = DravoSQL::GetTable("scores");
        KillASaveAt(call);
        table.Set("best", 6);
        DravoSQL::SaveTable(table);
        EXPECT_THAT(Files::ListAll(store), ElementsAre(folder / "data/dravo_sql/v1/scores.dat"))
            << "saved after a kill at " << call;
    }
}

TEST_F(Storage, AForeignTableReadsAsEmpty) {
    // The three contents fail at different steps: the first is no Base64, the second decrypts to a
    // list instead of an object, and the third was encrypted with another key.
    for (const std::string& content : {std::string("not Base64!"), CustomCryptograph::Encrypt("[1]", "tabular"),
                                       CustomCryptograph::Encrypt(R"({"a":1})", "another")}) {
        folder.Write("data/dravo_sql/v1/t.dat", content);
        MakeWorld();
        EXPECT_EQ(DravoSQL::GetTable("t").AsObject().size(), 1);
    }
}

TEST_F(Storage, PreferencesOutliveTheProcessWithTheirTypes) {
    Run("P = Engine.PlayerPrefs; P.SetFloat('volume', 1); P.SetString('id', '中'); P.SetInt('gone', 1)");
    Frames();
    EXPECT_THAT(folder.Read("data/preferences.json"), HasSubstr("gone"));
    // No frame passes between this deletion and the new world, so leaving the old world must write
    // the change as well.
    Run("P.DeleteKey('gone')");
    EXPECT_THAT(ErrorOf("P.SetFloat('volume', 1/0)"), HasSubstr("volume"));

    MakeWorld();
    Run("P = Engine.PlayerPrefs");
    // The stored 1 is still a float: asking for it as an integer gives the fallback 7.
    EXPECT_TRUE(Eval<bool>("P.GetFloat('volume') == 1 and P.GetInt('volume', 7) == 7 and P.GetString('id') == '中'"));
    EXPECT_FALSE(Eval<bool>("P.HasKey('gone')"));

    // A text cut off in the middle is treated as no preferences at all, with a warning instead of
    // an error.
    folder.Write("data/preferences.json", "{\"volume\": ");
    MakeWorld();
    EXPECT_FALSE(Eval<bool>("Engine.PlayerPrefs.HasKey('volume')"));
    log.ExpectWarning("preferences.json is damaged");
}

TEST_F(Storage, EmptyingKeepsFoldersAndNeverFollowsALink) {
    folder.Write("tree/a/b/file", "");
    folder.Write("outside/precious", "");
    std::filesystem::create_directory_symlink(folder / "outside", folder / "tree/link");
    EXPECT_TRUE(QuickAcessUtils::CheckDirectory(folder / "tree", true));
    EXPECT_THAT(Files::ListAll(folder / "tree"), IsEmpty());
    EXPECT_TRUE(Files::IsFolder(folder / "tree/a/b"));
    // The link inside the emptied tree points to the folder of this file, which would be gone if
    // emptying went through links.
    EXPECT_TRUE(Files::IsFile(folder / "outside/precious"));

    EXPECT_FALSE(QuickAcessUtils::CheckDirectory(folder / "outside/precious", false));
    log.ExpectError("precious");
}

TEST_F(Storage, CopyingSkipsMetaFilesBelowAndFailsWithASubFolder) {
    for (const char* name : {"from/x.meta", "from/sub/x.meta", "from/sub/y"}) folder.Write(name, name);
    // The target lies inside the source, so the copy must not take in its own output. The .meta
    // file at the top is copied, while the one in the sub-folder is left out.
    EXPECT_TRUE(QuickAcessUtils::CopyDirectory(folder / "from", folder / "from/to", false));
    EXPECT_THAT(Files::ListAll(folder / "from/to"), ElementsAre(folder / "from/to/sub/y", folder / "from/to/x.meta"));
    EXPECT_FALSE(QuickAcessUtils::CopyDirectory(folder / "missing", folder / "to", false));

    // A folder stands where the file y has to go, so copying the sub-folder fails, and that
    // failure must reach the result of the outer call.
    folder.Write("blocked/sub/y/in the way", "");
    EXPECT_FALSE(QuickAcessUtils::CopyDirectory(folder / "from", folder / "blocked", true));
    log.ExpectError("blocked/sub/y");
}

} // namespace
} // namespace vorpel
