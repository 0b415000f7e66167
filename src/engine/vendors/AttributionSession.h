#pragma once

#include "engine/vendors/AttributionService.h"
#include "engine/vendors/Vendors.h"

namespace vorpel {

/// Tells the attribution service, which counts sessions, when the player leaves and comes back.
class AttributionSession final : public Behaviour {
public:
    void Awake() override { gameObject().KeepAcrossScenes(); }
    void OnApplicationPause(bool paused) override { Vendors::Get<AttributionService>().SetPaused(paused); }
};

} // namespace vorpel
