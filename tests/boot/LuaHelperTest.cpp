/*
 * Checks the LuaHelper table from the script side: expressions are evaluated in a running engine
 * and compared with the expected text, files or events. The file tests work in the fixture's
 * folder and pass its paths in as Lua globals. The event test feeds the display and the world by
 * hand, then reads what the Lua listeners wrote down.
 */
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/MemoryDisplay.h"
#include "support/ScopedVariable.h"

namespace vorpel {
namespace {

struct ScriptHelpers : EngineTest {
    void PressEscape() {
        display->Feed(KeyChanged{Key::Escape, true});
        display->Feed(KeyChanged{Key::Escape, false});
        Frames(2);
    }
};

TEST_F(ScriptHelpers, ComputeWhatLuaCannot) {
    display->SetClipboard("copied");
    // Shift counts wrap at 32: 33 shifts by 1, and -1 by 31, which leaves just the sign bit of 3.
    // ConvertUnicodeToString reads its number as two UTF-16 units, low half first. So 0x4E2D
    // yields the character and a zero byte, 0xDE00D83D a surrogate pair, and 0x0041D83D a lone
    // surrogate, replaced, before "A".
    const std::pair<const char*, std::string> cases[] = {
        {"PathCombine('a\\\\b', 'c')", "a/b/c"},
        {"PathCombine('a/', '/c')", "/c"},
        {"PathCombine('a', '')", "a"},
        {"UrlPathCombine('base/', '/a')", "base/a"},
        {"UrlPathCombine('base', 'a')", "base/a"},
        {"GetPathFileName('a/b.c')", "b.c"},
        {"GetPathFileName('b')", "b"},
        {"BitSHL(1, 33)", "2"},
        {"BitSHL(3, -1)", "-2147483648"},
        {"BitSHR(-8, 1)", "-4"},
        {"BitAND(0xFFFFFFFF, -2)", "-2"},
        {"RectContains(0, 0, 10, 10, 0, 0)", "true"},
        {"RectContains(0, 0, 10, 10, 10, 5)", "false"},
        {"LuaToString(2^60)", "1152921504606846976"},
        {"ConvertUnicodeToString(0x4E2D)", std::string("中\0", 4)},
        {"ConvertUnicodeToString(0xDE00D83D)", "😀"},
        {"ConvertUnicodeToString(0x0041D83D)", "\uFFFDA"},
        {"EscapeURL('a b/c~*é')", "a+b%2fc~*%c3%a9"},
        {"UnEscapeURL('a+%C3%a9%zz%4')", "a é%zz%4"},
        {"GetClipBoardString()", "copied"},
    };
    for (const auto& [call, text] : cases)
        EXPECT_EQ(Eval<std::string>(fmt::format("tostring(LuaHelper.{})", call)), text);
}

TEST_F(ScriptHelpers, MillisecondsFollowTheLocalClock) {
    // POSIX counts zones westward, so "EAST-8" is eight hours ahead of UTC, and the difference
    // comes to 28800 seconds.
    const ScopedVariable zone("TZ", "EAST-8");
    // The C library may go on using the former zone until it is told to read TZ again.
    tzset();
    EXPECT_NEAR(Eval<double>("LuaHelper.GetMillisecond() / 1000 - os.time()"), 8 * 3600, 60);
}

TEST_F(ScriptHelpers, DeletingFailsOnlyWhereSomethingStays) {
    SetGlobal("file", folder.Write("sub/file", ""));
    SetGlobal("sub", folder / "sub");
    // Deleting twice shows that a file already gone counts as success. It also leaves the folder
    // empty, yet deleting that still fails.
    EXPECT_TRUE(
        Eval<bool>("LuaHelper.FileDelete(file) and LuaHelper.FileDelete(file) and not LuaHelper.FileExists(file)"));
    EXPECT_FALSE(Eval<bool>("LuaHelper.FileDelete(sub)"));
    log.ExpectError("cannot delete");
}

TEST_F(ScriptHelpers, CopyingAFolderLeavesOutMetaFilesAndChangesNothingWhenItFails) {
    for (const char* name : {"from/x.meta", "from/sub/x.meta", "from/sub/y", "from/z"}) folder.Write(name, name);
    SetGlobal("from", folder / "from");
    SetGlobal("blocked", folder / "blocked");
    // The target lies inside the source, so the copy must not descend into its own output.
    EXPECT_TRUE(Eval<bool>("LuaHelper.CopyDirectory(from, from .. '/to')"));
    EXPECT_THAT(Files::ListAll(folder / "from/to"), ElementsAre(folder / "from/to/sub/y", folder / "from/to/z"));
    EXPECT_FALSE(Eval<bool>("LuaHelper.CopyDirectory(from .. '/missing', from .. '/to')"));

    // The first obstacle puts a folder where the file y has to go, the second a file where the
    // folder sub has to go. Either way z must keep its old text, so no part of the copy may land.
    for (const char* obstacle : {"blocked/sub/y/in the way", "blocked/sub"}) {
        std::filesystem::remove_all(folder / "blocked");
        folder.Write("blocked/z", "old");
        folder.Write(obstacle, "");
        EXPECT_FALSE(Eval<bool>("LuaHelper.CopyDirectory(from, blocked)"));
        log.ExpectError("something else is in the way");
        EXPECT_EQ(folder.Read("blocked/z"), "old");
        EXPECT_FALSE(Files::IsFolder(folder / "blocked.install"));
    }
}

TEST_F(ScriptHelpers, ReportTheApplicationsEventsButNoEscapeWhileInputIsClosed) {
    Run(R"(heard, frames = '', 0
           local function hear(name) return function(flag) heard = heard .. name .. '(' .. tostring(flag) .. ')' end end
           LuaHelper.ListenEsc(hear('esc')); LuaHelper.ListenEsc(hear('again'))
           LuaHelper.ListenGamePause(hear('pause')); LuaHelper.ListenGameFocus(hear('focus'))
           LuaHelper.ListenGameQuit(hear('quit'))
           LuaHelper.ListenUpdate(function() frames = frames + 1 end)
           LuaHelper.CloseInput())");
    PressEscape();
    EXPECT_FALSE(Eval<bool>("Engine.EventSystem.current.enabled"));
    Run("LuaHelper.OpenInput()");
    EXPECT_TRUE(Eval<bool>("Engine.EventSystem.current.enabled"));
    PressEscape();
    world->NotifyPause(true);
    world->NotifyFocus(false);
    world->NotifyQuit();
    EXPECT_EQ(Eval<std::string>("heard"), "esc(nil)again(nil)pause(true)focus(false)quit(nil)");
    // Two presses of two frames each: closing the input silences Escape but not the update
    // listener.
    EXPECT_EQ(Eval<int>("frames"), 4);

    EXPECT_THAT(ErrorOf("LuaHelper.ReStart()"), HasSubstr("Main Camera"));
    // The refused restart must leave the listeners in place, so the count goes on from 4 to 6.
    Frames(2);
    EXPECT_EQ(Eval<int>("frames"), 6);
}

} // namespace
} // namespace vorpel
