/*
 * Describes a unit's baked vertex animation to the engine and registers it as an asset that
 * `.baked` files hold. A `B2MData` keeps its clips by value, and each clip marks out a run of rows
 * in the one texture that they share. Nothing here plays a clip or checks that the frame numbers
 * agree.
 */
#include "scene/battle/B2MData.h"

#include "engine/assets/AssetFormat.h"
#include "engine/object/Class.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace vorpel {

void B2MClip::Describe(Class<B2MClip>& c) {
    c.Doc("One clip of baked vertex animation: a run of frames in the texture of a `B2MData`.");
    c.Field<&B2MClip::name>("name", Authored).Doc("The name that `AnimationB2M.Play` takes.");
    c.Field<&B2MClip::time>("time", Authored).Doc("The clip's length in seconds, which `Play` and `GetLength` give.");
    c.Field<&B2MClip::frameStart>("frameStart", Authored)
        .Doc("The first frame of the clip in the texture, counted from 0.");
    c.Field<&B2MClip::frameEnd>("frameEnd", Authored)
        .Doc("The last frame of the clip in the texture; the player goes by `frameLength`.");
    c.Field<&B2MClip::frameLength>("frameLength", Authored).Doc("How many frames the clip has.");
    // The start and the range work together on each axis: with a start of -1 and a range of 4,
    // black stands for an offset of -1 and white for 3. Changing one without the other, or without
    // baking the texture again, moves the vertices elsewhere.
    c.Field<&B2MClip::animOffsetStart>("animOffsetStart", Authored)
        .Doc("The offset of a vertex that a black texel stands for.");
    c.Field<&B2MClip::animOffsetRange>("animOffsetRange", Authored)
        .Doc("What a white texel adds to `animOffsetStart`; grey lies between.");
}

void B2MData::Describe(Class<B2MData, Object>& c) {
    c.Doc("Baked vertex animation of a unit: all its clips in one mesh and one texture, loaded from a `.baked` file.");
    c.Field<&B2MData::animations>("animations", Authored)
        .Doc("The clips, by name; a name given twice fails the unit as it wakes.");
    c.Field<&B2MData::vertexCount>("vertexCount", Authored)
        .Doc("How many vertices the baked mesh has, as the baking counted them; the player does not read it.");
    c.Field<&B2MData::mesh>("mesh", Authored).Doc("The mesh that the unit's mesh filter is given as it wakes.");
    c.Field<&B2MData::tex>("tex", Authored)
        .Doc(
            "The texture of the vertices' offsets, a column a vertex and a row a frame; the unit draws with the one "
            "that `mat` holds.");
    c.Field<&B2MData::mat>("mat", Authored)
        .Doc("The material that the unit's renderer is given as it wakes; its shader plays the clips.");
    c.Field<&B2MData::fps>("fps", Authored)
        .Doc("The frames a second at which the clips were baked; the unit plays at the rate that `mat` holds.");
}
VORPEL_REGISTER(B2MData);
// `ClassOf<B2MData>` is handed over as a function and not called here, so this line itself does
// not need the class description to be ready yet.
VORPEL_ASSET_FORMAT(AssetFormat::Described(".baked", ClassOf<B2MData>));

} // namespace vorpel
