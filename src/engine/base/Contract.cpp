/*
 * Builds the error for a broken rule, tells the watcher and throws. Both public ways in only work
 * out the place and leave the rest to Break.
 */
#include "engine/base/Contract.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace vorpel {
namespace {

ContractWatcher watcher = nullptr;

[[noreturn]] void Break(const std::string& rule, const std::string& place) {
    const BrokenContract broken(rule, place);
    if (watcher) watcher(broken);
    throw broken;
}

} // namespace

BrokenContract::BrokenContract(const std::string& rule, const std::string& place)
    : std::logic_error(fmt::format("Broken contract at {}: {}", place, rule)), place(place) {}

void BreakContract(const std::string& rule, const char* file, int line) {
    Break(rule, fmt::format("{}:{}", file, line));
}

void BreakContractAt(const std::string& rule, const void* address) {
    // An offset in its file, which a symbolizer turns into a line.
    Dl_info found{};
    // An address that belongs to no loaded file is reported as it is. Break doesn't return.
    if (dladdr(address, &found) == 0 || !found.dli_fname) Break(rule, fmt::format("{}", address));
    // Measured from where the file was loaded, so it is the same in every run.
    const auto offset = static_cast<const char*>(address) - static_cast<const char*>(found.dli_fbase);
    Break(rule, fmt::format("{}+{:#x}", found.dli_fname, offset));
}

ContractWatcher WatchContracts(ContractWatcher replacement) {
    return std::exchange(watcher, replacement);
}

} // namespace vorpel
