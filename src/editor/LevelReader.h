#pragma once

#include "editor/EditorMng.h"
#include "engine/base/Json.h"

namespace vorpel {

/// Builds a layout from a level document. An error names the member, and the way to it.
class LevelReader {
public:
    using PointList = std::optional<std::vector<Vector3>>;

    explicit LevelReader(EditorMng& root) : root(root) {}

    /// Builds the waves outside the scene, and touches the root only once all of the document has been read.
    void Read(const Json& document) const;

    /// What `Read` leaves out: the "random_pos_array" of each group of each wave, in order.
    static std::vector<PointList> ReadPointLists(const Json& document);

private:
    void ReadWave(const Json::Array& json, Transform& parent) const;
    void ReadGroup(const Json& json, EditorQueue& wave) const;
    void ReadMonster(const Json& json, EditorGroup& group) const;

    EditorMng& root;
};

} // namespace vorpel
