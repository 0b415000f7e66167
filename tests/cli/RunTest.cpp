/*
 * Runs packed games through the command line and judges them by exit status, log and saved
 * picture. A test writes scripts, packs them and starts the program with Play or Vorpel. The
 * statuses are kept apart: a game's own number when it quits, 1 for a failed start or packing, and
 * 2 for wrong usage.
 */
#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "support/GameTest.h"
#include "support/ScopedVariable.h"

namespace vorpel {
namespace {

using testing::Not;
using Program = GameTest;

TEST_F(Program, AMinimalGamePacksRunsAndQuitsWithItsOwnStatus) {
    // The module a.b is found as scripts/a/b.lua, and its 7 becomes the exit status by way of
    // Quit. The printed line break checks that the log indents continued lines.
    Write({{"scripts/a/b.lua", "return 7"}, {"scripts/launcher.lua", R"(
        print('two\nlines', Engine.Application.persistentDataPath)
        Engine.Application.Quit(require 'a.b'))"}});
    EXPECT_EQ(Vorpel({"pack", "source", "app"}).status, 0);

    // The run gets no --data option, so its data folder is made below this one and named by the
    // game's identifier.
    const ScopedVariable dataHome("XDG_DATA_HOME", (folder / "xdg").c_str());
    const Outcome run = Vorpel({"run", "app", "--headless"});
    EXPECT_EQ(run.status, 7);
    EXPECT_THAT(run.log, HasSubstr("[info] two\n    lines\t" + (folder / "xdg/org.example.test").native() + "\n"));
    EXPECT_THAT(run.log, Not(HasSubstr("[error]")));
    EXPECT_TRUE(Files::IsFolder(folder / "xdg/org.example.test"));
}

TEST_F(Program, RunsThatManyStepsAndSavesTheLastPicture) {
    Write({{"scripts/launcher.lua", R"(coroutine.wrap(function()
        while true do
            Engine.Yield()
            Engine.Camera.main.backgroundColor = Engine.Color(Engine.Time.frameCount / 255, 0, 0, 1)
            print(('%.2f'):format(Engine.Time.time))
        end end)())"}});
    Pack();
    // 50 frames that end at 1.00 make a step of 0.02 seconds, so a 51st would print 1.02. The last
    // frame sets red to 50 / 255, which is the 50 expected in the picture.
    const Outcome run = Play({"--frames", "50", "--size", "40x30", "--screenshot", "shots/last.png"});
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.log, testing::AllOf(HasSubstr("[info] 1.00\n"), Not(HasSubstr("[info] 1.02\n"))));
    const Image picture = Image::Decode(Files::Read(folder / "shots/last.png"));
    EXPECT_EQ(picture, Image(40, 30, {50, 0, 0, 255}));
}

TEST_F(Program, AFailedStartUpEndsWithStatusOne) {
    // The script asks for status 0 before it fails, so the error must outweigh the status asked
    // for.
    Write({{"scripts/launcher.lua", "Engine.Application.Quit(0)\nerror('no luck')"}});
    Pack();
    const auto expectFailure = [&](const std::string& line) {
        const Outcome run = Play();
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.log, testing::ContainsRegex("\\[error\\] [^\n]*" + line));
    };
    expectFailure("scripts/launcher.lua:2: no luck");
    // Each file is first spoiled, then missing, and must be named both times. resources.zip stays
    // removed during the second round, so a bad vorpel.json has to be reported even without it.
    for (const std::string file : {"app/resources.zip", "app/vorpel.json"}) {
        folder.Write(file, "{}");
        expectFailure(file);
        Files::Remove(folder / file);
        expectFailure(file);
    }
    EXPECT_EQ(Vorpel({"pack", "nowhere", "app"}).status, 1);
}

TEST_F(Program, AScriptErrorNamesTheFilesAndGivesAFrameALine) {
    Write({{"scripts/helpers/util.lua",
            "local util = {}\n\nfunction util.Split(text)\n    return text:gmatch()\nend\n\nreturn util"},
           {"scripts/launcher.lua",
            "local util = require 'helpers.util'\nEngine.Timer.After(0, function()\n    util.Split(nil)\nend)"}});
    Pack();
    const Outcome run = Play({"--frames", "3"});
    EXPECT_THAT(run.log, testing::ContainsRegex("\\[error\\] scripts/helpers/util.lua:4: attempt to index local 'text' "
                                                "[^\n]*\n    stack traceback:\n"));
    EXPECT_THAT(run.log, HasSubstr("\n    scripts/helpers/util.lua:4: in function "));
    EXPECT_THAT(run.log,
                testing::ContainsRegex("\n    scripts/launcher.lua:3: in function <scripts/launcher.lua:2>\n"));
}

TEST_F(Program, WrongUsageEndsWithStatusTwo) {
    // No game is packed here, so status 2 also shows that the arguments are judged before the
    // folder is opened, which would end with 1. The value nan needs its own case because it can
    // parse as a number and compares false with any bound.
    const std::vector<std::string> cases[] = {{},
                                              {"fly"},
                                              {"pack", "source"},
                                              {"run"},
                                              {"run", "app", "more"},
                                              {"run", "app", "--fast"},
                                              {"run", "app", "--size", "40"},
                                              {"run", "app", "--size", "0x5"},
                                              {"run", "app", "--frames", "-1"},
                                              {"run", "app", "--frames"},
                                              {"run", "app", "--step", "nan"},
                                              {"run", "app", "--data", ""}};
    for (const auto& arguments : cases) {
        const Outcome run = Vorpel(arguments);
        EXPECT_EQ(run.status, 2) << testing::PrintToString(arguments);
        EXPECT_THAT(run.log, testing::StartsWith("[error] "));
    }
}

} // namespace
} // namespace vorpel
