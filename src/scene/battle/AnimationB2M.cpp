/*
 * Plays baked clips by writing their offsets, frame range and start time into the renderer's
 * property block, with no work per frame on this side. `Awake` hands the mesh and material to the
 * renderer and copies the clips into a map by name, and `Play` looks them up there. `curAnim` and
 * `curLength` remember the running clip, so that asking for it again does not restart it.
 */
#include "scene/battle/AnimationB2M.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/world/Required.h"
#include "engine/world/Scene.h"

namespace vorpel {

namespace {

// These names have to match the properties that the unit's shader declares.
const PropertyId animOffsetStartId = "_AnimOffsetStart";
const PropertyId animOffsetRangeId = "_AnimOffsetRange";
const PropertyId frameStartId = "_FrameStart";
const PropertyId frameLengthId = "_FrameLength";
const PropertyId timeOffsetId = "_TimeOffset";

} // namespace

void AnimationB2M::Describe(Class<AnimationB2M, Behaviour>& c) {
    c.Doc(
        "Animates a unit by baked vertex animation: playing a clip only writes a few values for its shader, so a crowd "
        "costs little; starts on `move`.");
    c.Method<&AnimationB2M::EnableAnimation>("EnableAnimation")
        .Doc("Does nothing: baked clips run in the shader, which needs no switching on.");
    c.Method<&AnimationB2M::DisableAnimation>("DisableAnimation")
        .Doc("Does nothing: baked clips run in the shader, and go on running.");
    c.Method<&AnimationB2M::Play>("Play").Doc(
        "clipName, speed",
        "Starts the clip from its first frame, unless it is playing already, and gives its length in seconds; `speed` "
        "is ignored. An unknown name gives 0.");
    c.Method<&AnimationB2M::YieldPlay>("YieldPlay")
        .Doc("clipName",
             "Plays the clip for `Engine.Yield` to wait for as many seconds as it lasts; an unknown name waits for "
             "nothing.");
    c.Method<&AnimationB2M::GetLength>("GetLength")
        .Doc("clipName", "The clip's length in seconds; 0 for a name that `data` does not have.");
    c.Field<&AnimationB2M::data>("data", Authored | Scripted)
        .Doc(
            "The baked clips, mesh and material of the unit, given to its renderer as it wakes; a unit without them "
            "fails to wake.");
}
VORPEL_REGISTER(AnimationB2M);

float AnimationB2M::Play(const std::string& clipName, float) {
    // A crowd of units asks for its clip every frame; what is playing already is answered without the map.
    if (curLength && clipName == curAnim) return *curLength;
    // An unknown name returns before anything is written, so the running clip goes on.
    const auto found = map.find(clipName);
    if (found == map.end()) return 0;
    const B2MClip& clip = found->second;
    if (clipName == curAnim) return clip.time;

    PropertyBlock& block = Required(*this, meshRenderer, "MeshRenderer").properties;
    block.SetVector(animOffsetStartId, Vector4(clip.animOffsetStart, 0));
    block.SetVector(animOffsetRangeId, Vector4(clip.animOffsetRange, 0));
    block.SetFloat(frameStartId, static_cast<float>(clip.frameStart));
    block.SetFloat(frameLengthId, static_cast<float>(clip.frameLength));
    // The scene's age marks the moment at which this clip starts; without it the block would still
    // hold the start of the clip before.
    block.SetFloat(timeOffsetId, Scene::Age());
    // Name and length change together and only after the block is written, so a missing renderer,
    // which raises an error above, does not leave a clip recorded as playing.
    curAnim = clipName;
    curLength = clip.time;
    return clip.time;
}

// The wait is the clip's full length, even if the clip was already running: a clip of 1.2 seconds
// that is 1 second in still waits 1.2.
Sequence AnimationB2M::YieldPlay(std::string clipName) {
    const float length = Play(clipName, 1);
    if (length > 0) co_await Seconds{length};
}

float AnimationB2M::GetLength(const std::string& clipName) const {
    const auto found = map.find(clipName);
    return found != map.end() ? found->second.time : 0;
}

void AnimationB2M::Awake() {
    meshRenderer = gameObject().GetComponentInChildren<MeshRenderer>();
    MeshFilter* meshFilter = gameObject().GetComponentInChildren<MeshFilter>();
    // The clips are copied once, so `data` assigned after waking does not change what `Play`
    // finds. Renderer and mesh filter are demanded inside the loop, so an empty clip list asks for
    // neither.
    for (const B2MClip& clip : Required(*this, data, "data").animations) {
        Required(*this, meshRenderer, "MeshRenderer").SetSharedMaterial(data->mat);
        Required(*this, meshFilter, "MeshFilter").sharedMesh = data->mesh;
        if (!map.emplace(clip.name, clip).second) {
            throw Error("AnimationB2M on \"{}\" has the clip {} twice", Name(), clip.name);
        }
    }
}

} // namespace vorpel
