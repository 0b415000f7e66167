/*
 * Scrolls a texture by setting its offset each frame from the game time since `Awake`, on the
 * renderer's own material that `Awake` fetched.
 */
#include "ui/controls/animation/UVAnimation.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/world/Required.h"

namespace vorpel {

void UVAnimation::Describe(Class<UVAnimation, Behaviour>& c) {
    c.Doc(
        "Scrolls a texture of its renderer's own material with game time; the object needs a `Renderer` as it wakes.");
    c.Field<&UVAnimation::uSpeed>("uSpeed", Authored | Scripted)
        .Doc("How far the texture moves along u each second of game time, in texture widths.");
    c.Field<&UVAnimation::vSpeed>("vSpeed", Authored | Scripted)
        .Doc("How far the texture moves along v each second of game time, in texture heights.");
    c.Field<&UVAnimation::property>("property", Authored | Scripted)
        .Doc("The name of the material's texture property that is scrolled, `_MainTex` by default.");
}
VORPEL_REGISTER(UVAnimation);

void UVAnimation::Awake() {
    startTime = Time::Now();
    mat = Required(*this, gameObject().GetComponent<Renderer>(), "Renderer").OwnMaterial();
}

void UVAnimation::Update() {
    // The offset comes from the whole elapsed time, not from small steps, so a change of speed
    // makes it jump: after 10 seconds, going from 0.1 to 0.2 moves it from 1 to 2.
    if (mat) mat->SetTextureOffset(property, Vector2(uSpeed, vSpeed) * (Time::Now() - startTime));
}

} // namespace vorpel
