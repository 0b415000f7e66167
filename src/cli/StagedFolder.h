#pragma once

#include "engine/io/Files.h"

namespace vorpel {

/// A folder beside `target` that takes the target's place once it is complete, and otherwise leaves no trace.
class StagedFolder {
public:
    explicit StagedFolder(Path target);
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;
    ~StagedFolder();

    Path Location() const { return workplace / "new"; }

    /// Deletes what the target was.
    void Commit();

private:
    Path target;
    Path workplace;
};

} // namespace vorpel
