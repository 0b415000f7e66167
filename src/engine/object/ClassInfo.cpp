/*
 * Holds the registry of described classes and answers questions about their members. Registration
 * stores only a function per native type; the description itself is built when a lookup first asks
 * for it. Lookups by name go through a second table, made once from the registry, while members
 * are found through the chain of base classes. Objects, records and method calls made by name
 * start from the same descriptions.
 */
#include "engine/object/ClassInfo.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <typeindex>

#include <cxxabi.h>

#include "engine/base/Error.h"
#include "engine/object/Thunks.h"

namespace vorpel {
namespace {

struct Registration {
    const ClassInfo& (*describe)();
    Listing listing;
};

// A local static is constructed on first use, so the registrations that run as static initialisers
// in other source files find the map ready, whatever their order.
std::map<std::type_index, Registration>& Registrations() {
    static std::map<std::type_index, Registration> registrations;
    return registrations;
}

// Built on the first lookup by name and then fixed: a class registered later is not found by name.
// Function tables are left out, since they may share names. The keys view the names inside the
// descriptions, which are never released, so a name must not change once this has run.
const std::map<std::string_view, const ClassInfo*>& ClassesByName() {
    static const auto classes = [] {
        std::map<std::string_view, const ClassInfo*> named;
        for (const auto& entry : Registrations()) {
            if (entry.second.listing == Listing::Functions) continue;
            const ClassInfo& info = entry.second.describe();
            if (!named.emplace(info.name, &info).second) throw Error("Two classes are named {}", info.name);
        }
        return named;
    }();
    return classes;
}

// A class that was described but not registered counts as one of the program's.
Listing ListingOf(const ClassInfo& info) {
    const auto found = Registrations().find(info.native);
    return found != Registrations().end() ? found->second.listing : Listing::Program;
}

// Each search starts again from the beginning, so `to` must not contain `from`, or the loop would
// not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from)) text.replace(at, from.size(), to);
}

/// `vorpel::Effect::MoveTrack` is "Effect.MoveTrack".
std::string PlainName(const std::type_info& native) {
    // The demangler allocates its result with `malloc`, so it is released with `free`.
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(native.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    std::string name = full.get();
    ReplaceAll(name, "vorpel::", "");
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

} // namespace

// Defaults belong to the last parameters. With three parameters and one default, `required` is 2:
// parameter 2 gets `defaults[0]`, while 0 and 1 give null. There must not be more defaults than
// parameters, since the subtraction is unsigned.
const Value* Member::DefaultOf(size_t parameter) const {
    const size_t required = parameters.size() - defaults.size();
    return parameter >= required ? &defaults[parameter - required] : nullptr;
}

// The lineage runs from the root class to this one. Requirements and the edit mode flag are copied
// from the base here, so the base has to be fully described first; `thunks::Build` sees to that by
// asking for the parent's class beforehand.
ClassInfo::ClassInfo(const std::type_info& native, const ClassInfo* base) : name(PlainName(native)), native(native) {
    if (base) {
        lineage = base->lineage;
        requirements = base->requirements;
        runsInEditMode = base->runsInEditMode;
    }
    lineage.push_back(this);
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
    const auto found = ClassesByName().find(name);
    return found != ClassesByName().end() ? found->second : nullptr;
}

const ClassInfo* ClassInfo::Find(const std::type_info& native) {
    const auto found = Registrations().find(native);
    return found != Registrations().end() ? &found->second.describe() : nullptr;
}

std::vector<const ClassInfo*> ClassInfo::Listed(Listing listing) {
    std::vector<const ClassInfo*> listed;
    if (listing == Listing::Functions) {
        for (const auto& entry : Registrations()) {
            if (entry.second.listing == listing) listed.push_back(&entry.second.describe());
        }
        // Several tables may share a name; the native names order them alike on every compiler.
        std::ranges::sort(listed, {}, [](const ClassInfo* type) {
            return std::pair<std::string_view, std::string_view>(type->name, type->native.name());
        });
        return listed;
    }
    // The map is ordered by name, so this list needs no sorting.
    for (const auto& entry : ClassesByName()) {
        if (ListingOf(*entry.second) == listing) listed.push_back(entry.second);
    }
    return listed;
}

bool ClassInfo::Register(const std::type_info& native, const ClassInfo& (*describe)(), Listing listing) {
    // The first registration of a type stays; a repeated one changes nothing and gives false.
    return Registrations().emplace(native, Registration{describe, listing}).second;
}

std::string ClassInfo::ScriptName() const {
    const Listing listing = ListingOf(*this);
    return listing == Listing::Program || listing == Listing::Functions ? name : "Engine." + name;
}

std::vector<const Member*> ClassInfo::Members(unsigned access) const {
    std::vector<const Member*> found;
    for (const ClassInfo* info : lineage) {
        for (const Member& member : info->members) {
            if (member.access & access) found.push_back(&member);
        }
    }
    return found;
}

// Searches from this class towards the root, so a field of a derived class hides one of the same
// name in its base. A field without the wanted access is passed over, and the search goes on.
const Member* ClassInfo::FindField(std::string_view fieldName, unsigned access) const {
    for (const ClassInfo* info = this; info; info = info->Base()) {
        for (const Member& member : info->members) {
            if (member.role == Member::Role::Field && member.access & access && member.name == fieldName)
                return &member;
        }
    }
    return nullptr;
}

Ref<Object> ClassInfo::MakeObject() const {
    // The maker is null for an abstract class, and for one that is no `Object` or has no default
    // constructor.
    if (!newObject) throw Error("A {} cannot be made this way", name);
    ObjectStore::Expect(*this);
    return newObject();
}

Value ClassInfo::MakeRecord() const {
    if (!newRecord) throw Error("A {} cannot be made this way", name);
    return {newRecord(), *this};
}

// Runs the first method that fits, from the object's own class towards the root, and drops its
// result. False means that none had this name and number of arguments.
bool ClassInfo::Invoke(Object& object, std::string_view methodName, std::span<const Value> arguments) {
    for (const ClassInfo* info = &object.Type(); info; info = info->Base()) {
        for (const Member& member : info->members) {
            if (member.role != Member::Role::Method || !member.call || member.name != methodName) continue;
            // Defaults are not filled in here, so the caller has to give every argument.
            if (member.parameters.size() != arguments.size()) continue;
            std::array<Argument, thunks::mostParameters> passed;
            // Overloads are told apart by their number of arguments alone: a value of the wrong
            // plain kind throws here instead of moving on to the next overload. Other kinds are
            // passed as pointers into `arguments`, which outlives the call.
            for (size_t i = 0; i < arguments.size(); ++i) passed[i] = Argument::Of(arguments[i], *member.parameters[i]);
            member.call(&object, passed.data());
            return true;
        }
    }
    return false;
}

} // namespace vorpel
