#include "engine/vendors/Vendors.h"

#include <algorithm>

namespace vorpel {

void Vendors::Run(Stage stage) {
    if (stage != Stage::Input) return;
    // By index: a callback may be the first to use another service.
    for (size_t i = 0; i < inUse.size(); ++i) Guarded([&] { inUse[i]->Poll(); });
}

void Vendors::Note(VendorService& service) {
    if (std::ranges::find(inUse, &service) == inUse.end()) inUse.push_back(&service);
}

} // namespace vorpel
