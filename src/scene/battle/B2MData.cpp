#include "scene/battle/B2MData.h"

#include "engine/assets/AssetFormat.h"
#include "engine/object/Class.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace vorpel {

void B2MClip::Describe(Class<B2MClip>& c) {
    c.Field<&B2MClip::name>("name", Authored);
    c.Field<&B2MClip::time>("time", Authored);
    c.Field<&B2MClip::frameStart>("frameStart", Authored);
    c.Field<&B2MClip::frameEnd>("frameEnd", Authored);
    c.Field<&B2MClip::frameLength>("frameLength", Authored);
    c.Field<&B2MClip::animOffsetStart>("animOffsetStart", Authored);
    c.Field<&B2MClip::animOffsetRange>("animOffsetRange", Authored);
}

void B2MData::Describe(Class<B2MData, Object>& c) {
    c.Field<&B2MData::animations>("animations", Authored);
    c.Field<&B2MData::vertexCount>("vertexCount", Authored);
    c.Field<&B2MData::mesh>("mesh", Authored);
    c.Field<&B2MData::tex>("tex", Authored);
    c.Field<&B2MData::mat>("mat", Authored);
    c.Field<&B2MData::fps>("fps", Authored);
}
VORPEL_REGISTER(B2MData);
VORPEL_ASSET_FORMAT(AssetFormat::Described(".baked", ClassOf<B2MData>));

} // namespace vorpel
