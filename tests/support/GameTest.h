#pragma once

#include "engine/base/Json.h"
#include "support/EngineTest.h"
#include "support/HttpHost.h"
#include "support/TestAssets.h"

namespace vorpel {

/// How a run of the real program ended.
struct Outcome {
    int status; ///< Negative for the signal that ended it.
    std::string log;
};

/// The fixture of tests that need a whole game: it writes a source folder, packs it, and boots it on the devices and
/// the stepped clock of `EngineTest`. `Run` and `Eval` then reach the game's own Lua state.
///
///     Write({{"scripts/launcher.lua", "ready = true"}, {"content/hello.txt", "Hello"}});
///     Boot();
class GameTest : public EngineTest {
protected:
    /// There is no world until `Boot` or `Launch`. The source begins with the settings and an empty launcher.
    void SetUp() override;

    /// Adds files to the source.
    void Write(const SourceFiles& files);

    /// The private key that signs the game's updates.
    std::string SigningKey() const { return folder.Read("signing-key.pem"); }

    /// Sets a member of "game.json".
    void Set(std::string_view setting, Json value);

    /// Ends the world, since packing makes one of its own. What it refuses is thrown.
    void Pack(const std::string& into = "app");

    /// Starts the packed game "app" as a new process would, up to its first frame.
    void Launch();

    /// Packs, launches, and runs the frames until the launcher has run or start-up has failed.
    void Boot();
    void AwaitScripts();

    /// Copies the update files of another packed game into the persistent content folder.
    void InstallUpdate(const std::string& from);

    /// Runs the real program in `folder`, which holds "source", "app" and "data".
    Outcome Vorpel(const std::vector<std::string>& arguments) const;

    /// `vorpel run app`, headless, on a stepped clock and with the data folder "data".
    Outcome Play(std::vector<std::string> options = {}) const;

    void Configure(Settings& settings, Devices& devices) override;

    HttpHost trackingHost; ///< Takes the report that every start-up sends.

private:
    Json game;
};

} // namespace vorpel
