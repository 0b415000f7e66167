#pragma once

#include "engine/world/GameObject.h"

namespace vorpel {

/// All the objects that are in the world now.
class Scene {
public:
    static const std::vector<Transform*>& Roots() { return MutableRoots(); }

    /// The game time since the scene was last replaced.
    static float Age();

    /// The first active object of that name, or at a path such as "a/b"; null when there is none.
    static GameObject* Find(std::string_view path);

    template <class T>
    static std::vector<T*> FindAll(bool includeInactive = false) {
        std::vector<T*> matches;
        for (const Transform* root : Roots()) {
            if (!includeInactive && !root->gameObject().ActiveSelf()) continue;
            const std::vector<T*> below = root->gameObject().GetComponentsInChildren<T>(includeInactive);
            matches.insert(matches.end(), below.begin(), below.end());
        }
        return matches;
    }

private:
    friend GameObject;
    friend Transform;
    friend class World;

    static std::vector<Transform*>& MutableRoots();
    static void Clear(bool keptToo);
};

} // namespace vorpel
