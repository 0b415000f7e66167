/*
 * Starts a program with its working folder and standard error redirected before it runs, then lets
 * the caller wait for it or poll its log file. A nonzero `id` means that the child has still to be
 * reaped; `Wait` clears it, which keeps the destructor from signalling a process that is already
 * gone.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/io/Files.h"

namespace vorpel {

std::string ChildProcess::Vorpel() {
    return VORPEL_PROGRAM;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Path& logFile) : logFile(logFile) {
    std::vector<char*> words;
    // These pointers reach into `command`, which outlives the spawn call.
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, logFile.parent_path().c_str());
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The failure is returned, not left in `errno`, so the actions can be destroyed before it is
    // looked at.
    const int failure = posix_spawnp(&id, words.front(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure) throw Error("{} cannot be run", command.front());
}

ChildProcess::~ChildProcess() {
    if (id == 0) return;
    kill(id, SIGTERM);
    Wait();
}

int ChildProcess::Wait() {
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    // An exit with 3 gives 3, and an end by SIGTERM gives -15.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string ChildProcess::Log() const {
    return Files::ReadText(logFile);
}

std::string ChildProcess::AwaitLine(const std::string& pattern) const {
    const testing::Matcher<std::string> wanted = testing::MatchesRegex(pattern);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline) {
        std::istringstream lines(Log());
        // `getline` reaches the end of the stream when a line has no newline yet. Such a line is
        // still being written, so it is left for a later round.
        for (std::string line; std::getline(lines, line) && !lines.eof();) {
            if (wanted.Matches(line)) return line;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw Error("No line matches \"{}\" in:\n{}", pattern, Log());
}

} // namespace vorpel
