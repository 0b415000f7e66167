#pragma once

#include <functional>
#include <map>

#include "engine/object/Class.h"

namespace vorpel {

/// The objects that have been made from the files of one asset. Main thread only.
class Asset {
public:
    /// A format's last step: it makes the objects and adds them. It runs once.
    using Finish = std::function<void(Asset&)>;

    /// Gives the finished asset that goes by a name, or null.
    using Finder = std::function<const Asset*(std::string_view name)>;

    /// Gives what the program itself holds under a name, such as a shader, or none.
    using BuiltIn = std::function<Ref<Object>(const std::string& name)>;

    /// Lets references to a `type` name what no package holds. See `VORPEL_BUILT_IN_ASSETS`.
    static bool RegisterBuiltIn(const ClassInfo& (*type)(), BuiltIn find);

    /// When `finish` throws, what it has added is destroyed.
    Asset(std::string name, const Finish& finish, Finder finder);

    // For formats.

    /// Names the object after the asset. A load gets the first one added that is of the type that it asks for.
    void Add(const Ref<Object>& object);

    /// One of the parts that baking has listed.
    void AddPart(std::string partName, const Ref<Object>& object);

    /// An object that cannot be loaded by name, but is destroyed with the others.
    void Keep(Ref<Object> object) { kept.push_back(std::move(object)); }

    /// An object of another asset, whose package thereby becomes a dependency. Throws when there is none.
    Ref<Object> Refer(const std::string& otherName, const ClassInfo& type);

    template <class T>
    Ref<T> Refer(const std::string& otherName) {
        return Refer(otherName, ClassOf<T>()).template As<T>();
    }

    // For those who load it.

    /// By its own name or a part's; none when it has no such `type`. A template answers for its root's components.
    Ref<Object> Find(std::string_view wantedName, const ClassInfo& type) const;

    /// False once somebody has destroyed an object that can be loaded by name.
    bool IsIntact() const;

    void DestroyObjects();

    const std::vector<std::string>& References() const { return references; }

private:
    std::string name;
    Finder finder;
    std::multimap<std::string, Ref<Object>, std::less<>> named;
    std::vector<Ref<Object>> kept;
    std::vector<std::string> references;
};

} // namespace vorpel

#define VORPEL_BUILT_IN_ASSETS(T, ...)                                        \
    [[maybe_unused]] static const bool VORPEL_JOIN(registered, __COUNTER__) = \
        ::vorpel::Asset::RegisterBuiltIn(::vorpel::ClassOf<T>, __VA_ARGS__)
