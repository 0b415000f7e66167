#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/physics/Box.h"

struct btDbvt;

namespace vorpel {

/// Boxes in space: which of them touch, and which one a ray meets. Nothing is pushed about; the game moves the boxes.
///
/// Each box lies in Bullet's bounding-volume tree inside a looser bound, so that most moves leave the tree alone.
/// Two boxes whose bounds overlap are a pair, and a pair is tested again only when one of the two has moved.
class ContactSpace {
public:
    /// A small number that names a box. That of a removed box is given out again after the next `Step`.
    using BodyId = std::uint32_t;

    struct Change {
        BodyId first;
        BodyId second;
        bool begins;
    };

    struct Hit {
        BodyId body;
        float distance;
        Vector3 normal;
    };

    ContactSpace();
    ~ContactSpace();

    /// A box that is not finite, or lies absurdly far out, touches nothing until it is moved back.
    BodyId Add(const Box& box);
    void Move(BodyId body, const Box& box);
    void Remove(BodyId body);

    /// The contacts that have ended and those that have begun since the last step, in that order. Good until the next
    /// step.
    const std::vector<Change>& Step();

    /// The nearest accepted box along a ray of unit direction. A box around the ray's origin is not hit.
    std::optional<Hit> Raycast(const Ray& ray, float reach, const std::function<bool(BodyId)>& accepts) const;

private:
    struct Body;

    struct Pair {
        BodyId first;
        BodyId second;
        bool touching = false;

        std::uint64_t Key() const { return std::uint64_t{first} << 32 | second; }
    };

    void LeaveTree(Body& body);
    void FindPairs(BodyId body);

    std::unique_ptr<btDbvt> tree;
    std::vector<Body> bodies;
    std::vector<BodyId> freeIds;
    std::vector<BodyId> removedIds;
    std::vector<Pair> pairs;
    std::unordered_set<std::uint64_t> pairKeys;
    // Kept from step to step. Lists made afresh grow, in a battle, to blocks so large that the allocator sorts through
    // every small block freed since the last such request, the scripts' garbage among them.
    std::vector<Change> changes;
    std::vector<Change> begun;
};

} // namespace vorpel
