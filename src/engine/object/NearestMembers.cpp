#include "engine/object/NearestMembers.h"

#include <algorithm>
#include <ranges>

namespace vorpel {
namespace {

constexpr size_t mostSuggestions = 3;

/// A third of the name's letters may be wrong, and one in a short name.
size_t FarthestFor(std::string_view name) {
    return std::max<size_t>(name.size(), 3) / 3;
}

char Folded(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

bool IsReachable(const Member& member, bool isStatic) {
    return member.role != Member::Role::Constructor && member.isStatic == isStatic && !member.name.starts_with("__");
}

/// How many keys a typist got wrong between the two names.
size_t TypingDistance(std::string_view typed, std::string_view meant) {
    // Three rows of the table of distances between the beginnings of both names are all that a swap looks back on.
    const size_t width = meant.size() + 1;
    std::vector<size_t> twoBack(width), previous(width), current(width);
    for (size_t j = 0; j < width; ++j) previous[j] = j;
    for (size_t i = 1; i <= typed.size(); ++i) {
        current[0] = i;
        for (size_t j = 1; j < width; ++j) {
            const bool isSame = Folded(typed[i - 1]) == Folded(meant[j - 1]);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (isSame ? 0 : 1)});
            const bool isSwap = i > 1 && j > 1 && Folded(typed[i - 1]) == Folded(meant[j - 2]) &&
                                Folded(typed[i - 2]) == Folded(meant[j - 1]);
            if (isSwap) current[j] = std::min(current[j], twoBack[j - 2] + 1);
        }
        std::swap(twoBack, previous);
        std::swap(previous, current);
    }
    return previous[meant.size()];
}

} // namespace

std::vector<std::string_view> NearestMembers(const ClassInfo& type, std::string_view name, bool isStatic) {
    using Near = std::pair<size_t, std::string_view>;
    std::vector<Near> near;
    for (const Member* member : type.Members(Scripted)) {
        const bool isListed = std::ranges::find(near, member->name, &Near::second) != near.end();
        if (!IsReachable(*member, isStatic) || isListed) continue;
        if (const size_t distance = TypingDistance(name, member->name); distance <= FarthestFor(name))
            near.emplace_back(distance, member->name);
    }
    std::ranges::sort(near);
    std::vector<std::string_view> names;
    for (const auto& [distance, nearName] : near | std::views::take(mostSuggestions)) names.push_back(nearName);
    return names;
}

} // namespace vorpel
