#pragma once

#include <unordered_set>

#include "engine/assets/AuthoredReader.h"
#include "engine/world/GameObject.h"

namespace vorpel {

/// Builds a dormant tree of objects from its authored JSON. An error names the object and the field.
class TemplateReader {
public:
    explicit TemplateReader(Asset& asset) : asset(asset) {}

    /// Gives `root` the components and children of a template's description.
    void ReadTemplate(GameObject& root, const Json& json);

    /// Gives `holder` a child for each of `objects`.
    void ReadObjects(GameObject& holder, const Json::Array& objects);

private:
    struct Unfilled {
        Component* component;
        const Json* fields;
    };

    void Build(GameObject& object, const Json& json);
    void BuildChild(GameObject& parent, const Json& json);
    GameObject& MakeChild(GameObject& parent, const Json& json);
    void AddComponents(GameObject& object, const Json::Array& components);
    void FillComponents();

    Asset& asset;
    std::unordered_set<const GameObject*> built;
    std::vector<Unfilled> unfilled; ///< Their fields wait until the tree is whole, since they may refer to any of it.
};

} // namespace vorpel
