#include "ui/controls/animation/UVAnimation.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/world/Required.h"

namespace vorpel {

void UVAnimation::Describe(Class<UVAnimation, Behaviour>& c) {
    c.Field<&UVAnimation::uSpeed>("uSpeed", Authored | Scripted);
    c.Field<&UVAnimation::vSpeed>("vSpeed", Authored | Scripted);
    c.Field<&UVAnimation::property>("property", Authored | Scripted);
}
VORPEL_REGISTER(UVAnimation);

void UVAnimation::Awake() {
    startTime = Time::Now();
    mat = Required(*this, gameObject().GetComponent<Renderer>(), "Renderer").OwnMaterial();
}

void UVAnimation::Update() {
    if (mat) mat->SetTextureOffset(property, Vector2(uSpeed, vSpeed) * (Time::Now() - startTime));
}

} // namespace vorpel
