/*
 * Parses the command line into one of the commands pack, run and edit, carries it out and turns
 * the outcome into the exit status. The callbacks of the options write through references into
 * locals of `RunCommand`, which therefore have to outlive the parsing. Misuse of the command line
 * gives `usageStatus`, while an exception that escapes a command reaches `main` and gives
 * `Player::failureStatus`.
 */
#include <charconv>
#include <csignal>

#include <CLI/CLI.hpp>

#include "boot/Begin.h"
#include "cli/Packer.h"
#include "cli/Player.h"
#include "editor/EditorWindow.h"

namespace vorpel {
namespace {

constexpr int usageStatus = 2;
constexpr int largestSide = 8192;
constexpr double longestStep = 86400;
constexpr glm::ivec2 editorSize{1280, 800};

// Takes a number above zero and up to `most`, and the whole text has to be that number: "12px"
// fails because reading stops before the end. A "nan" fails both comparisons. A refused number may
// already be stored, as 9000 is for a side of at most 8192, but the refusal ends the parsing.
template <class Number>
bool ReadWithin(std::string_view text, Number& number, Number most) {
    const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
    return read.ec == std::errc() && read.ptr == text.data() + text.size() && number > 0 && number <= most;
}

// "450x900" splits at the first "x" into 450 and 900. "450x" leaves an empty height and "4x5x6"
// leaves "5x6", and both are refused.
bool ReadSize(std::string_view text, glm::ivec2& size) {
    const size_t cross = text.find('x');
    return cross != std::string_view::npos && ReadWithin(text.substr(0, cross), size.x, largestSide) &&
           ReadWithin(text.substr(cross + 1), size.y, largestSide);
}

/// An option whose value `read` takes, or refuses with false.
void AddOption(CLI::App& command, const std::string& name, const std::string& form, const std::string& help,
               std::function<bool(const std::string&)> read) {
    // Captures copies, because the parser calls this after `AddOption` has returned and its
    // parameters are gone.
    const auto take = [=](const std::string& text) {
        if (text.empty() || !read(text))
            throw CLI::ValidationError(name, fmt::format("\"{}\" is no good {}", text, form));
    };
    command.add_option_function<std::string>(name, take, help)->type_name(form);
}

// A template so that it serves paths and strings alike. The callback holds a reference, so the
// option has to live until the parsing is done.
template <class Text>
auto Keep(std::optional<Text>& option) {
    return [&option](const std::string& text) { return !option.emplace(text).empty(); };
}

void AddRunOptions(CLI::App& command, RunOptions& options) {
    command.add_option("APP", options.app, "A folder that pack has made")->required();
    AddOption(command, "--data", "DIR", "The persistent data folder; by default the game's XDG data folder",
              Keep(options.data));
    AddOption(command, "--size", "WxH", "The screen's size in pixels",
              [&](const std::string& text) { return ReadSize(text, options.size); });
    command.add_flag("--headless", options.isHeadless, "Draw off-screen, with no display or sound card");
    // `emplace` first makes a number for `ReadWithin` to fill.
    AddOption(command, "--frames", "N", "End after that many frames", [&](const std::string& text) {
        return ReadWithin(text, options.frames.emplace(), std::numeric_limits<int>::max());
    });
    AddOption(command, "--step", "SECONDS", "Count each frame as exactly that long, and pace none",
              [&](const std::string& text) { return ReadWithin(text, options.step.emplace(), longestStep); });
    AddOption(command, "--screenshot", "FILE", "Save the last frame as PNG", Keep(options.screenshot));
    AddOption(command, "--jvm", "CLASSPATH", "Run the Java side from these classes", Keep(options.jvmClassPath));
}

int RunGame(const RunOptions& options) {
    // The player comes first, as it makes the world that `Launch` fills.
    Player player(options);
    Begin::Launch();
    return player.Run();
}

int RunEditor(const RunOptions& options, const std::optional<Path>& level) {
    Player player(options, false);
    // Declared after the player, so it is destroyed first, while the world still exists.
    LevelSession session;
    if (level) session.Open(*level);
    EditorWindow::Open(session);
    return player.Run();
}

int RunCommand(int count, char** arguments) {
    CLI::App program("Packs and runs games of Lua scripts and content.", "vorpel");
    // Exactly one command has to be given. That lets pack and run share `options`, and makes run
    // the remaining case below.
    program.require_subcommand(1);

    Path source;
    RunOptions options;
    CLI::App& pack = *program.add_subcommand("pack", "Make a packed game of a game's source");
    pack.add_option("SOURCE", source, "The folder that holds game.json")->required();
    pack.add_option("APP", options.app, "The folder to make, or the packed game to replace")->required();
    AddRunOptions(*program.add_subcommand("run", "Run a packed game"), options);

    std::optional<Path> level;
    RunOptions editorOptions;
    // Set before the parsing, so that it is the default and --size still overrides it.
    editorOptions.size = editorSize;
    CLI::App& edit = *program.add_subcommand("edit", "Edit a level of a packed game");
    AddOption(edit, "--level", "FILE", "The level document; one that does not exist starts empty", Keep(level));
    AddRunOptions(edit, editorOptions);

    // A request for help arrives as an exception too. `CLI::Success` derives from
    // `CLI::ParseError`, so it has to be caught first, or help would count as misuse.
    try {
        program.parse(count, arguments);
    } catch (const CLI::Success& help) {
        return program.exit(help);
    } catch (const CLI::ParseError& misuse) {
        Log::Error("{} (see vorpel --help)", misuse.what());
        return usageStatus;
    }

    if (edit.parsed()) return RunEditor(editorOptions, level);
    if (!pack.parsed()) return RunGame(options);
    PackGame(source, options.app);
    return 0;
}

} // namespace
} // namespace vorpel

int main(int count, char** arguments) {
    using namespace vorpel;
    // A reader of the log that goes away must not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    // Stands outside the `try`, so that it still prints what the handler below logs.
    const Log::Listener printer(Log::Print);
    try {
        return RunCommand(count, arguments);
    } catch (const std::exception& failure) {
        Log::Write(LogLevel::Error, failure.what());
        return Player::failureStatus;
    }
}
