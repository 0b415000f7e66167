#include "content/Loader.h"

namespace vorpel {

void Loader::Describe(Class<Loader, Behaviour>& c) {
    c.Method<&Loader::BlockLoadText>("BlockLoadText");
    c.Method<&Loader::BlockLoadBytes>("BlockLoadBytes");
}
VORPEL_REGISTER(Loader);

} // namespace vorpel
