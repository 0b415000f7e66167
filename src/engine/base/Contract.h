#pragma once

#include <stdexcept>
#include <string>

namespace vorpel {

/// Native code has broken a rule of the engine: it used the handle of a destroyed object, or asked for a device that
/// the world was made without. Unlike an `Error`, which bad scripts and content cause, it is a fault of the program,
/// and it says where it happened.
class BrokenContract : public std::logic_error {
public:
    BrokenContract(const std::string& rule, const std::string& place);

    const std::string place;
};

/// Throws a `BrokenContract` for the caller of the function that passes these on from its own default arguments.
[[noreturn, gnu::cold]] void BreakContract(const std::string& rule, const char* file, int line);

/// The same, where the caller is known only by its address in the program, as for an operator.
[[noreturn, gnu::cold]] void BreakContractAt(const std::string& rule, const void* address);

/// Hears each broken contract before it is thrown, wherever it is caught later; a test fails there. Gives the one that
/// it replaces. Main thread only.
using ContractWatcher = void (*)(const BrokenContract& broken);
ContractWatcher WatchContracts(ContractWatcher watcher);

} // namespace vorpel
