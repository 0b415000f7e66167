/*
 * Builds the objects of one asset by running its format's last step inside the constructor, and
 * finds them again by name and type. While that step runs, Refer resolves other assets through the
 * finder, which may construct them on the spot, so constructors nest along a chain of references.
 * What is built in is consulted only for names that the finder does not know. Destroying the
 * objects is an explicit call, except when construction fails.
 */
#include "engine/assets/Asset.h"

#include <algorithm>

#include "engine/base/ScopeExit.h"
#include "engine/base/Static.h"
#include "engine/world/GameObject.h"

namespace vorpel {
namespace {

/// An asset is finished inside the one that refers to it, so a chain of references takes up the stack.
constexpr int longestChain = 64;

// How many constructors of Asset are running inside one another at the moment.
Static<int> chainLength;

struct BuiltInKind {
    const ClassInfo& (*type)();
    Asset::BuiltIn find;
};

std::vector<BuiltInKind>& BuiltInKinds() {
    // Local to the function, so that it exists by the time a static initialiser of another file
    // registers something.
    static std::vector<BuiltInKind> kinds;
    return kinds;
}

Ref<Object> FindBuiltIn(const std::string& name, const ClassInfo& type) {
    for (const BuiltInKind& kind : BuiltInKinds()) {
        // A request for a base class asks the kinds of its derived classes too, but not the other
        // way round.
        if (!kind.type().Is(type)) continue;
        if (Ref<Object> found = kind.find(name)) return found;
    }
    return nullptr;
}

} // namespace

bool Asset::RegisterBuiltIn(const ClassInfo& (*type)(), BuiltIn find) {
    BuiltInKinds().push_back({type, std::move(find)});
    return true;
}

Asset::Asset(std::string name, const Finish& finish, Finder finder) : name(std::move(name)), finder(std::move(finder)) {
    bool isWhole = false;
    ++*chainLength;
    // Set up before the length is checked, so that the count is also taken back when the check
    // throws. A constructor that throws runs no destructor, so the objects added so far are
    // destroyed here, while the members still exist.
    const ScopeExit end([&] {
        --*chainLength;
        // The finder serves only while `finish` runs, so Refer must not be called later.
        this->finder = nullptr;
        if (!isWhole) DestroyObjects();
    });
    if (*chainLength > longestChain) throw Error("more than {} assets refer to one another in a row", longestChain);
    finish(*this);
    isWhole = true;
}

void Asset::Add(const Ref<Object>& object) {
    // "ui/hero" names the object "hero". Without a slash rfind gives npos, and adding 1 wraps to
    // 0, which keeps the whole name.
    object->SetName(name.substr(name.rfind('/') + 1));
    named.emplace(name, object);
}

void Asset::AddPart(std::string partName, const Ref<Object>& object) {
    object->SetName(partName);
    named.emplace(std::move(partName), object);
}

Ref<Object> Asset::Refer(const std::string& otherName, const ClassInfo& type) {
    const Asset* other = finder(otherName);
    Ref<Object> object = other ? other->Find(otherName, type) : FindBuiltIn(otherName, type);
    if (!object && other) throw Error("the asset \"{}\" is no {}", otherName, type.name);
    if (!object) throw Error("the asset \"{}\" was not found", otherName);
    // Records the asset's own name even when a part was asked for, and each asset once. Built-in
    // objects leave no reference.
    if (other && std::find(references.begin(), references.end(), other->name) == references.end()) {
        references.push_back(other->name);
    }
    return object;
}

Ref<Object> Asset::Find(std::string_view wantedName, const ClassInfo& type) const {
    const auto [first, last] = named.equal_range(wantedName);
    for (auto each = first; each != last; ++each) {
        const Ref<Object>& object = each->second;
        if (object && object->Is(type)) return object;
        // The first template under the name settles the search, even when its root has no such
        // component.
        if (const auto* root = object.As<GameObject>()) return root->Find(type);
    }
    return nullptr;
}

bool Asset::IsIntact() const {
    return std::all_of(named.begin(), named.end(), [](const auto& entry) { return static_cast<bool>(entry.second); });
}

void Asset::DestroyObjects() {
    for (const auto& entry : named) DestroyImmediate(entry.second);
    for (const Ref<Object>& object : kept) DestroyImmediate(object);
}

} // namespace vorpel
