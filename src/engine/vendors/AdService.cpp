/*
 * Describes the two records that ad events carry, field by field. The quoted names are separate
 * from the C++ ones, so renaming a member does not change the name it is described under.
 */
#include "engine/vendors/AdService.h"

#include "engine/object/Class.h"

namespace vorpel {

void AdInfo::Describe(Class<AdInfo>& c) {
    c.Doc("What the ad service says of an ad that loaded, showed or paid.");
    c.Field<&AdInfo::revenue>("revenue").Doc("What the showing earned, as the ad network reports it; 0 until it says.");
    c.Field<&AdInfo::networkName>("networkName").Doc("The name of the ad network that served the ad.");
}

void AdError::Describe(Class<AdError>& c) {
    c.Doc("Why an ad failed to load or to show, as the ad service says.");
    c.Field<&AdError::message>("message").Doc("The service's words for what went wrong.");
    c.Field<&AdError::code>("code").Doc("The service's number for what went wrong; 0 when it gave none.");
}

} // namespace vorpel
