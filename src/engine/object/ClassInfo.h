#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/object/Value.h"

struct lua_State;

namespace vorpel {

class Argument;

/// Who may reach a member. Combine with `|`.
enum Access : unsigned {
    ByName = 0,   ///< Only native code that calls it by name, as animation events and messages do.
    Authored = 1, ///< Read from templates, copied by clones, shown by the inspector.
    Readable = 2, ///< By scripts.
    Writable = 4, ///< By scripts.
    Scripted = Readable | Writable,
};

/// How the inspector shows an authored field.
struct Presentation {
    std::string header;
    std::string label;
    std::optional<std::pair<float, float>> range;
    bool isHidden = false;
};

/// One field, property, constant, method or constructor of a class. `self` is what `Value::Self` gives.
struct Member {
    enum class Role { Field, Method, Constructor };

    std::string name;
    Role role = Role::Field;
    unsigned access = Scripted;
    bool isStatic = false;
    const ClassInfo* owner = nullptr;
    const TypeInfo* type = nullptr; ///< Of the field, or of the result.

    Value (*get)(void* self) = nullptr;
    void (*set)(void* self, const Value& value) = nullptr;
    Value constant; ///< What a field without `get` reads as.
    /// The same read pushed straight onto the script stack, and the same write read straight from it, where the type
    /// crosses so; null otherwise. The write gives false for a value that only the general way reads.
    int (*getOnStack)(lua_State* L, void* self) = nullptr;
    bool (*setOnStack)(lua_State* L, void* self) = nullptr;

    Value (*call)(void* self, const Argument* arguments) = nullptr;
    /// The same call straight from the script stack, for a function whose parameters and result all cross straight;
    /// null for others. A constructor's takes the class table that the script called first.
    int (*callOnStack)(lua_State*) = nullptr;
    int (*callWithStack)(lua_State*) = nullptr;
    std::span<const TypeInfo* const> parameters;
    std::vector<Value> defaults; ///< Of the last parameters.

    Presentation presentation;
    std::string summary;                     ///< One line for the script reference: what it is or does.
    std::vector<std::string> parameterNames; ///< Of `parameters`; of what it reads, for a function on the stack.

    Value Read(void* self) const { return get ? get(self) : constant; }

    /// Null for a parameter without a default.
    const Value* DefaultOf(size_t parameter) const;
};

/// The list that puts a class before scripts. The program names its own classes itself.
/// `Functions` are tables of plain functions that the script state opens itself (`Engine.Timer`), listed for the
/// reference only: no class of theirs is found by name.
enum class Listing { Program, Engine, Toolkit, Functions };

/// What `Describe` has said of a class or enumeration.
class ClassInfo {
public:
    ClassInfo(const std::type_info& native, const ClassInfo* base);
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    /// Null when no registered class has that name or native type.
    static const ClassInfo* Find(std::string_view name);
    static const ClassInfo* Find(const std::type_info& native);

    /// In the order of their names.
    static std::vector<const ClassInfo*> Listed(Listing listing);

    static bool Register(const std::type_info& native, const ClassInfo& (*describe)(), Listing listing);

    bool Is(const ClassInfo& other) const {
        return other.lineage.size() <= lineage.size() && lineage[other.lineage.size() - 1] == &other;
    }

    const ClassInfo* Base() const { return lineage.size() > 1 ? lineage[lineage.size() - 2] : nullptr; }

    /// "Engine.Sprite", "TText".
    std::string ScriptName() const;

    /// The members with any of `access`, those of the bases first.
    std::vector<const Member*> Members(unsigned access) const;

    /// The nearest field of that name with any of `access`, or null.
    const Member* FindField(std::string_view fieldName, unsigned access) const;

    /// These throw for a class that cannot be made from nothing.
    Ref<Object> MakeObject() const;
    Value MakeRecord() const;

    /// Calls the nearest method of that name that has as many parameters. False when there is none.
    static bool Invoke(Object& object, std::string_view methodName, std::span<const Value> arguments);

    std::string name;
    std::string summary;                              ///< One line for the script reference.
    std::vector<Member> members;                      ///< Its own, in the order described.
    std::vector<const ClassInfo*> lineage;            ///< From the root class down to this one.
    std::vector<const ClassInfo& (*)()> requirements; ///< Components that are added before this one.
    const std::type_info& native;
    Object* (*newObject)() = nullptr;
    std::shared_ptr<Record> (*newRecord)() = nullptr;
    unsigned steps = 0; ///< The per-frame steps that a component overrides.
    bool runsInEditMode = false;
    bool isSmall = false; ///< A vector or the like, which a `Value` holds in place.
};

} // namespace vorpel
