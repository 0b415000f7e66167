/*
 * Searches and clears the list of root transforms that the world's kernel holds.
 */
#include "engine/world/Scene.h"

#include "engine/world/World.h"

namespace vorpel {

std::vector<Transform*>& Scene::MutableRoots() {
    return World::Kernel().roots;
}

float Scene::Age() {
    return static_cast<float>(Time::Exact() - World::Kernel().replacedAt);
}

GameObject* Scene::Find(std::string_view path) {
    const size_t slash = path.find('/');
    GameObject* match = nullptr;
    const auto keepLooking = [&](GameObject& each) {
        // The first part of a path may name an object at any depth, not only a root.
        if (each.Name() != path.substr(0, slash)) return true;
        Transform* end =
            slash == std::string_view::npos ? &each.transform() : each.transform().Find(path.substr(slash + 1));
        // If this one has no active object at the rest of the path, the search goes on to the next
        // of the same name.
        if (end && end->gameObject().ActiveInHierarchy()) match = &end->gameObject();
        return !match;
    };
    for (const Transform* root : Roots()) {
        // `Visit` does not test the object that it starts from, so the root's own flag is tested
        // here.
        if (root->gameObject().ActiveSelf() && !root->gameObject().Visit(false, keepLooking)) break;
    }
    return match;
}

void Scene::Clear(bool keptToo) {
    World::Kernel().replacedAt = Time::Exact();
    // Walks a copy, since destroying changes the list. A root that has meanwhile been given a
    // parent is left out.
    for (Transform* root : std::vector(Roots())) {
        if (!root->Parent() && (keptToo || !root->gameObject().IsKept())) ObjectStore::DestroyNow(root->gameObject());
    }
}

} // namespace vorpel
