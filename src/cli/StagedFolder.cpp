/*
 * Stages a folder in a workplace next to the target: the caller fills `Location()`, `Commit` swaps
 * it in, and the destructor deletes the workplace with whatever is left in it, the former target
 * included.
 */
#include "cli/StagedFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/base/Error.h"

namespace vorpel {

StagedFolder::StagedFolder(Path targetFolder) : target(std::move(targetFolder)) {
    Files::MakeFolder(target.parent_path());
    std::string name = target.parent_path() / ".vorpel-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw Error("{} cannot be written: {}", target.native(), std::generic_category().message(errno));
    }
    workplace = name;
}

StagedFolder::~StagedFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(workplace, ignored);
}

void StagedFolder::Commit() {
    const Path former = workplace / "former";
    const bool isReplacing = Files::IsFolder(target);
    if (isReplacing) Files::Move(target, former);
    try {
        Files::Move(Location(), target);
    } catch (const Error&) {
        // The new folder did not arrive, so the old one goes back before the destructor deletes
        // the workplace.
        if (isReplacing) Files::Move(former, target);
        throw;
    }
}

} // namespace vorpel
