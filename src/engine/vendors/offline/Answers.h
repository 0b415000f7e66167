#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace vorpel {

/// The callbacks that an offline service owes. Like a real one, it never answers inside the call that asks.
class Answers {
public:
    void Add(std::function<void()> answer) { owed.push_back(std::move(answer)); }
    bool Empty() const { return owed.empty(); }

    /// What is added meanwhile waits for the next call.
    void Deliver() {
        for (const auto& answer : std::exchange(owed, {})) Guarded(answer);
    }

private:
    std::vector<std::function<void()>> owed;
};

} // namespace vorpel
