#pragma once

#include <vector>

#include "engine/vendors/VendorService.h"
#include "engine/world/World.h"

namespace vorpel {

/// Hands out the world's services, and polls those that are in use.
class Vendors final : public System {
public:
    template <std::derived_from<VendorService> Service>
    static Service& Get() {
        Service& service = World::Device<Service>();
        World::Use<Vendors>().Note(service);
        return service;
    }

    void Run(Stage stage) override;

private:
    void Note(VendorService& service);

    std::vector<VendorService*> inUse;
};

} // namespace vorpel
