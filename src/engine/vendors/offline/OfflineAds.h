#pragma once

#include <set>
#include <utility>

#include "engine/vendors/AdService.h"
#include "engine/vendors/offline/Answers.h"

namespace vorpel {

/// Has an ad, worth nothing, for every unit with a name, and a player who watches each one to its end at once.
class OfflineAds final : public AdService {
public:
    void Initialise(std::function<void()> onInitialised, std::function<void(const AdEvent&)> onEvent) override;
    void Load(AdFormat format, const std::string& unitId) override;
    void Show(AdFormat format, const std::string& unitId) override;
    std::optional<std::string> RemoteVariable(const std::string&) override { return std::nullopt; }
    void Poll() override;

private:
    void Raise(AdEvent::Kind kind, const std::string& unitId, AdError error = {});

    std::function<void(const AdEvent&)> onEvent;
    std::set<std::pair<AdFormat, std::string>> loaded;
    Answers answers;
};

} // namespace vorpel
