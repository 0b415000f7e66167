#include "engine/vendors/AdService.h"

#include "engine/object/Class.h"

namespace vorpel {

void AdInfo::Describe(Class<AdInfo>& c) {
    c.Field<&AdInfo::revenue>("revenue");
    c.Field<&AdInfo::networkName>("networkName");
}

void AdError::Describe(Class<AdError>& c) {
    c.Field<&AdError::message>("message");
    c.Field<&AdError::code>("code");
}

} // namespace vorpel
