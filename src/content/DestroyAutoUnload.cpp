#include "content/Loader.h"
#include "engine/world/World.h"

namespace vorpel {

/// Releases, as it is destroyed, the asset that its object's first child is named after.
class DestroyAutoUnload final : public Behaviour {
public:
    static void Describe(Class<DestroyAutoUnload, Behaviour>& c) {
        c.Doc(
            "Gives back, as its object is destroyed in play, one reference to the asset that its first child is named "
            "after.");
    }

    void GiveBack() override {
        // One that is part of a template never held a reference.
        if (!World::IsPlaying() || !gameObject().IsInScene() || transform().ChildCount() == 0) return;
        Loader::UnLoadAssetWithName(transform().GetChild(0).Name());
    }
};
VORPEL_REGISTER(DestroyAutoUnload);

} // namespace vorpel
