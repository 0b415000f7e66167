#pragma once

#include <unordered_map>

#include "engine/world/Behaviour.h"

namespace vorpel {

/// Names the pieces of a view, so that scripts need not walk its tree.
class ReferGameObjects : public Behaviour {
public:
    static void Describe(Class<ReferGameObjects, Behaviour>& c);

    /// Warns of a name that is not there. A released table answers nothing.
    Ref<Object> Get(const std::string& n) const;
    bool HasKey(const std::string& key) const;
    int Length() const { return monos ? static_cast<int>(monos->size()) : 0; }

    /// A scratch store for scripts, which has nothing to do with the names.
    void SaveCache(const std::string& k, Value v) { cache[k] = std::move(v); }
    Value GetCache(const std::string& k) const;

    /// Releases the table, for good. The component stays.
    void Destroy();

    void GiveBack() override { Destroy(); }

    std::vector<std::string> names;
    std::optional<std::vector<Ref<Object>>> monos; ///< Parallel to `names`.
    bool isDestroyed = false;

private:
    std::unordered_map<std::string, Value> cache;
};

class TGUIUtils {
public:
    /// A table without objects stays unmarked.
    static void Destroy_ReferGameObject(ReferGameObjects& table);
};

} // namespace vorpel
