#pragma once

#include "engine/vendors/AttributionService.h"
#include "engine/vendors/offline/Answers.h"

namespace vorpel {

/// Logs what it would send. It cannot ask a store, so it answers every purchase with "not verified".
class OfflineAttribution final : public AttributionService {
public:
    void Start(const AttributionConfig& config) override;
    void SetPaused(bool paused) override;
    void Track(const RevenueEvent& event) override;
    void StartVerification(const AttributionConfig& config) override;
    void Verify(const Purchase& purchase, OnVerified onVerified, const std::string& receiver) override;
    void Poll() override { answers.Deliver(); }

private:
    Answers answers;
};

} // namespace vorpel
