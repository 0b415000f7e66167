/*
 * Builds game objects from authored JSON in two passes. The first walks the tree depth first,
 * makes or finds each child and adds its components, noting each component with its JSON. The
 * second fills in the fields, when every object that they may refer to exists. The notes point
 * into the JSON, which must therefore outlive the reading. Errors are wrapped with the path of the
 * object, and the JSON value at fault is marked.
 */
#include "engine/assets/TemplateReader.h"

#include <algorithm>
#include <array>

#include "engine/assets/AssetFormat.h"
#include "engine/assets/AuthoredDocument.h"
#include "engine/base/Within.h"
#include "engine/world/Layers.h"

namespace vorpel {
namespace {

// Stops below a nameless parent, so the holder of a scene does not show: a "Wheel" in a "Car"
// under the holder gives "Car/Wheel".
std::string PathOf(const GameObject& object) {
    const Transform* parent = object.transform().Parent();
    return parent && !parent->Name().empty() ? PathOf(parent->gameObject()) + "/" + object.Name() : object.Name();
}

template <class Step>
void WithinObject(const GameObject& object, Step step) {
    Within(fmt::format("object \"{}\"", PathOf(object)), step);
}

// A missing list counts as empty. The empty one is static because a reference to it is returned.
const Json::Array& ListIn(const Json& json, std::string_view name) {
    static const Json::Array none;
    const Json* list = json.Find(name);
    return list ? Within(name, [&]() -> const Json::Array& { return list->AsArray(); }) : none;
}

void CheckMembers(const Json& json) {
    constexpr std::array<std::string_view, 6> known{"name", "template", "active", "layer", "components", "children"};
    // An unknown member is an error, so that a misspelt one is not silently passed over.
    for (const auto& member : json.AsObject()) {
        if (std::find(known.begin(), known.end(), member.first) == known.end()) {
            AuthoredDocument::MarkFault(member.second);
            throw Error("an object has no \"{}\", only {}", member.first, fmt::join(known, ", "));
        }
    }
}

Asset::Finish DecodeTemplate(const AssetFiles& files) {
    return [document = AuthoredDocument(files.Text())](Asset& asset) {
        GameObject& root = GameObject::CreateDormant("");
        asset.Add(&root);
        document.Read([&](const Json& json) { TemplateReader(asset).ReadTemplate(root, json); });
    };
}

} // namespace

VORPEL_ASSET_FORMAT({.extensions = {".template"}, .decode = DecodeTemplate});

void TemplateReader::ReadTemplate(GameObject& root, const Json& json) {
    if (json.Has("template")) throw Error("only a child can be made from another template");
    Build(root, json);
    FillComponents();
}

void TemplateReader::ReadObjects(GameObject& holder, const Json::Array& objects) {
    for (const Json& json : objects) BuildChild(holder, json);
    FillComponents();
}

void TemplateReader::Build(GameObject& object, const Json& json) {
    // Noted before the children are built, so that no later entry of the same name takes this
    // object for its own.
    built.insert(&object);
    const Json::Array* children = nullptr;
    WithinObject(object, [&] {
        CheckMembers(json);
        MarkingFault(json.Find("active"), [&] { object.SetActive(json.Get<bool>("active", true)); });
        // A layer is given by name or by number. Without one, the object keeps the layer it has,
        // such as that from a nested template.
        if (const Json* layer = json.Find("layer")) {
            MarkingFault(layer, [&] {
                object.SetLayer(layer->IsString() ? Layers::FromName(layer->AsString()) : json.Get<int>("layer"));
            });
        }
        AddComponents(object, ListIn(json, "components"));
        children = &ListIn(json, "children");
    });
    // Outside `WithinObject` on purpose: an error in a child already names its full path, and
    // would otherwise gain a prefix from each ancestor too.
    for (const Json& child : *children) BuildChild(object, child);
}

void TemplateReader::BuildChild(GameObject& parent, const Json& json) {
    const std::string place = parent.Name().empty() ? "an object" : fmt::format("a child of \"{}\"", PathOf(parent));
    // The mark goes on the template's name when there is one, else on the entire entry. The type
    // is tested first because an entry may be something other than an object.
    const Json* culprit = json.IsObject() && json.Has("template") ? json.Find("template") : &json;
    GameObject& child = Within(place, [&]() -> GameObject& {
        return MarkingFault(culprit, [&]() -> GameObject& { return MakeChild(parent, json); });
    });
    Build(child, json);
}

GameObject& TemplateReader::MakeChild(GameObject& parent, const Json& json) {
    if (json.Has("template")) {
        const auto original = asset.Refer<GameObject>(json.Get<std::string>("template"));
        GameObject& clone = *Instantiate(*original, &parent.transform());
        // The name is optional here, unlike for a plain child: the clone falls back to that of its
        // template.
        clone.SetName(json.Get<std::string>("name", original->Name()));
        return clone;
    }

    // Below a nested template, an entry with the name of one of its objects changes that object.
    const auto name = json.Get<std::string>("name");
    for (Transform* child : parent.transform().Children()) {
        // Each existing object is taken once. With one "Wheel" in the nested template and two
        // entries of that name, the first entry changes it and the second makes a new object.
        if (child->Name() == name && !built.contains(&child->gameObject())) return child->gameObject();
    }
    return GameObject::Create(name, &parent.transform());
}

void TemplateReader::AddComponents(GameObject& object, const Json::Array& components) {
    // Marks where this object's components begin in the shared list, so that the search below
    // skips those of objects built before.
    const auto firstOwn = static_cast<std::ptrdiff_t>(unfilled.size());
    for (const Json& fields : components) {
        const ClassInfo& type = MarkingFault(&fields, [&]() -> const ClassInfo& {
            if (!fields.Has("class")) throw Error("a component has no \"class\"");
            return AuthoredReader::ClassNamedIn(fields, ClassOf<Component>());
        });

        // One may be there already, from a nested template or because another component requires it.
        std::vector<Component*> present = object.FindAll(type);
        // Leaves the components of exactly this class that no earlier entry has claimed. If a
        // nested template brings one such component and the JSON lists two, the first entry
        // changes the one present and the second adds another.
        std::erase_if(present, [&](const Component* each) {
            const auto isListed = [&](const Unfilled& listed) { return listed.component == each; };
            return &each->Type() != &type || std::any_of(unfilled.begin() + firstOwn, unfilled.end(), isListed);
        });
        unfilled.push_back({present.empty() ? &object.AddComponent(type) : present.front(), &fields});
    }
}

void TemplateReader::FillComponents() {
    // The list is emptied before the loop, so it is also empty for a next reading when a field
    // throws.
    for (const Unfilled& each : std::exchange(unfilled, {})) {
        GameObject& owner = each.component->gameObject();
        WithinObject(owner, [&] { AuthoredReader(asset, &owner).Fill(*each.component, *each.fields); });
    }
}

} // namespace vorpel
