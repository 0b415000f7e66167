#pragma once

#include "editor/EditorMng.h"
#include "engine/base/Json.h"

namespace vorpel {

/// Why a layout cannot be saved, and what the designer can do about it.
struct InvalidLevel : std::runtime_error {
    InvalidLevel(const std::string& error, const char* advice) : std::runtime_error(error), advice(advice) {}

    const char* advice;
};

/// Checks the collected layout and writes its level document.
class LevelWriter {
public:
    explicit LevelWriter(const EditorMng& root) : root(root) {}

    /// Throws `InvalidLevel` at the first fault.
    std::string Write() const;

    // What each object adds itself, unchecked and without those below it.
    Json Settings() const;
    static Json Timing(const EditorQueue& wave);
    Json Placement(const EditorQueue& wave, const EditorGroup& group) const;
    static Json Monster(const EditorObj& monster);
    static Json Points(const GameObject& pointGroup);

private:
    // `where` is how the errors name the group.
    Json WriteWave(const EditorQueue& wave) const;
    Json WriteGroup(const EditorQueue& wave, EditorGroup& group, const std::string& where) const;
    Json WritePoints(EditorGroup& group, const std::string& where) const;

    const EditorMng& root;
};

} // namespace vorpel
