/*
 * Runs a step in a forked child under ptrace and kills the child at the entry to a chosen file
 * operation, leaving the files as an abrupt end would. `RunTraced` is the child's side: it offers
 * itself for tracing and stops. The parent then resumes it from one system call stop to the next,
 * counting the entries that matter.
 */
#include "support/FileOperationKill.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include <elf.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorpel {
namespace {

// With `PTRACE_O_TRACESYSGOOD`, system call stops carry this extra bit, which tells them from a
// real SIGTRAP.
constexpr int syscallStop = SIGTRAP | 0x80;

// Newer architectures such as arm64 lack the older calls, hence the condition. Reads and closes
// are not listed, so they do not count.
constexpr std::array fileOperations{
#ifdef SYS_open
    SYS_open,     SYS_creat,     SYS_rename,    SYS_unlink,   SYS_mkdir,    SYS_rmdir,           SYS_link,
#endif
    SYS_openat,   SYS_write,     SYS_pwrite64,  SYS_writev,   SYS_pwritev,  SYS_copy_file_range, SYS_sendfile,
    SYS_fsync,    SYS_fdatasync, SYS_ftruncate, SYS_truncate, SYS_renameat, SYS_renameat2,       SYS_linkat,
    SYS_unlinkat, SYS_mkdirat,   SYS_fallocate};

long SyscallOf(pid_t child) {
#if defined(__x86_64__)
    user_regs_struct registers{};
    ptrace(PTRACE_GETREGS, child, nullptr, &registers);
    // The kernel overwrites `rax` with the result, but keeps the call's number in `orig_rax`.
    return static_cast<long>(registers.orig_rax);
#elif defined(__aarch64__)
    user_pt_regs registers{};
    iovec vector{&registers, sizeof registers};
    ptrace(PTRACE_GETREGSET, child, NT_PRSTATUS, &vector);
    return static_cast<long>(registers.regs[8]);
#else
#error "the system call number of this machine is not known here"
#endif
}

bool IsFileOperation(long call) {
    return std::find(fileOperations.begin(), fileOperations.end(), call) != fileOperations.end();
}

[[noreturn]] void RunTraced(const std::function<void()>& step) {
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    // Holds the step back until the parent has set its options and begun to watch.
    raise(SIGSTOP);
    int status = 0;
    try {
        step();
    } catch (...) {
        status = 1;
    }
    // `_exit` skips the exit handlers and the buffered output that the fork copied from the
    // parent.
    _exit(status);
}

int Await(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) throw std::runtime_error("the traced child is lost");
    return status;
}

} // namespace

bool KillAtFileOperation(int operation, const std::function<void()>& step) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) RunTraced(step);

    int status = Await(child);
    // `PTRACE_O_EXITKILL` ends the child if the parent dies first.
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    bool isEntering = true;
    int seen = 0;
    int passedSignal = 0;
    for (;;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, passedSignal);
        status = Await(child);
        passedSignal = 0;
        if (WIFEXITED(status)) {
            if (WEXITSTATUS(status) != 0) throw std::runtime_error("the traced step failed");
            return false;
        }
        if (WIFSIGNALED(status))
            throw std::runtime_error("the traced child died of signal " + std::to_string(WTERMSIG(status)));
        if (WSTOPSIG(status) != syscallStop) {
            // Other signals are handed on at the next resume, since the tracer's stop has held
            // them back.
            if (WSTOPSIG(status) != SIGSTOP) passedSignal = WSTOPSIG(status);
            continue;
        }
        // A system call stops the child twice, at entry and at exit, and the two stops look alike,
        // so the flag has to flip at every one, whichever call it is.
        const bool isEntry = std::exchange(isEntering, !isEntering);
        // `seen` grows only at the entry of a listed operation. With `operation` 1, the first such
        // entry makes 1 < 1 false and falls through to the kill.
        if (!isEntry || !IsFileOperation(SyscallOf(child)) || ++seen < operation) continue;
        kill(child, SIGKILL);
        // Reaps the child, so that it is gone before the caller looks at its files.
        Await(child);
        return true;
    }
}

bool CanTraceChildren() {
    try {
        return KillAtFileOperation(1, [] {
            // Neither `dup` nor `close` is a listed operation. The write fails on descriptor -1,
            // yet it enters the system call, so the probe is killed there without changing a file.
            close(dup(STDERR_FILENO));
            (void)!write(-1, "", 0);
        });
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vorpel
