/*
 * Turns the index lists of a manifest into lists of file names, once at construction, so that
 * later lookups need no manifest.
 */
#include "content/ABDependManager.h"

#include <unordered_set>

#include "content/AppConfig.h"
#include "core/crypto/VorpelALG.h"
#include "core/tasks/ExceptionHandler.h"

namespace vorpel {

ABDependManager::ABDependManager(const AppConfig& manifest) {
    const AppConfigABDepends& lists = manifest.Lists();
    for (size_t i = 0; i < lists.abs.size(); ++i) {
        std::vector<std::string> loadList;
        std::unordered_set<size_t> listed;
        const auto add = [&](size_t index) {
            // With `depend` {2, 0, 2} for package 0, the list gets the names at 2 and 0: the
            // second 2 is already in `listed`, and so is 0 when `add(i)` follows.
            if (listed.insert(index).second) loadList.push_back(lists.abs[index]);
        };
        std::ranges::for_each(lists.info[i]->depend, add);
        // A package missing from its own load list is put last, after what it needs.
        add(i);
        loadLists.emplace(lists.abs[i], std::move(loadList));
    }
}

const std::vector<std::string>* ABDependManager::GetDepends(const std::string& fileName) const {
    if (const auto found = loadLists.find(fileName); found != loadLists.end()) return &found->second;
    ExceptionHandler::HandleImpossible(
        fmt::format("{} not found in the ab filelist,the asset name is {}", fileName, LogicalNameOf(fileName)));
    return nullptr;
}

std::string ABDependManager::LogicalNameOf(const std::string& fileName) {
    const std::string hex = fileName.substr(0, fileName.rfind('.'));
    try {
        return VorpelALG::DecodeHexString(hex);
    } catch (const Error&) {
        return hex;
    }
}

} // namespace vorpel
