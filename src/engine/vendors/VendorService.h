#pragma once

namespace vorpel {

/// What the outside services have in common. Each is a device of the world, which `Vendors` hands out.
class VendorService {
public:
    /// No callback may come after this has returned.
    virtual ~VendorService() = default;

    /// Called on the main thread, early in every frame after the service's first use.
    virtual void Poll() {}
};

} // namespace vorpel
