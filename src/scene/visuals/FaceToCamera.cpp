#include "scene/visuals/FaceToCamera.h"

namespace vorpel {

void FaceToCamera::Describe(Class<FaceToCamera, Behaviour>& c) {
    c.Field<&FaceToCamera::toCamera>("toCamera", Authored | Scripted);
    c.Field<&FaceToCamera::forceMainCamera>("forceMainCamera", Authored | Scripted);
    c.Method<&FaceToCamera::SetCamera>("SetCamera");
    c.Method<&FaceToCamera::OnEnable>("OnEnable");
    c.Method<&FaceToCamera::OnDisable>("OnDisable");
}
VORPEL_REGISTER(FaceToCamera);

void FaceToCamera::SetCamera(Camera& camera) {
    toCamera = &camera;
    transform().SetRotation(camera.transform().Rotation());
}

void FaceToCamera::OnEnable() {
    if (!toCamera) toCamera = Camera::Current();
    if (forceMainCamera) toCamera = Camera::Main();
}

void FaceToCamera::Update() {
    if (forceMainCamera) toCamera = Camera::Main();
    if (toCamera) SetCamera(*toCamera);
}

} // namespace vorpel
