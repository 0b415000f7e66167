/*
 * Copies a camera's rotation onto the object, which therefore stands parallel to the camera's view
 * instead of pointing at the camera's position. OnEnable settles which camera to follow, and
 * Update hands it to SetCamera, which stores it and turns the object. While there is no camera,
 * the object keeps the rotation it has.
 */
#include "scene/visuals/FaceToCamera.h"

namespace vorpel {

void FaceToCamera::Describe(Class<FaceToCamera, Behaviour>& c) {
    c.Doc("A billboard: gives its object the rotation of a camera in every frame.");
    c.Field<&FaceToCamera::toCamera>("toCamera", Authored | Scripted)
        .Doc(
            "The camera whose rotation the object takes in every frame; if nil on enable, the camera drawing at that "
            "moment, if any.");
    c.Field<&FaceToCamera::forceMainCamera>("forceMainCamera", Authored | Scripted)
        .Doc("When true, `toCamera` is replaced by the main camera on enable and in every frame.");
    c.Method<&FaceToCamera::SetCamera>("SetCamera")
        .Doc("camera", "Turns the object to `camera`'s rotation at once, and keeps following that camera from now on.");
    c.Method<&FaceToCamera::OnEnable>("OnEnable")
        .Doc(
            "Picks the camera as an enable does: the main one with `forceMainCamera`, else the drawing one if "
            "`toCamera` is nil.");
    c.Method<&FaceToCamera::OnDisable>("OnDisable")
        .Doc("Does nothing; the object stops turning only while the component itself is disabled.");
}
VORPEL_REGISTER(FaceToCamera);

void FaceToCamera::SetCamera(Camera& camera) {
    toCamera = &camera;
    transform().SetRotation(camera.transform().Rotation());
}

void FaceToCamera::OnEnable() {
    // The main camera is looked up second so that it wins over both an authored camera and the
    // drawing one.
    if (!toCamera) toCamera = Camera::Current();
    if (forceMainCamera) toCamera = Camera::Main();
}

void FaceToCamera::Update() {
    // Looked up again in every update, so a camera given through SetCamera lasts only until the
    // next one while `forceMainCamera` is on.
    if (forceMainCamera) toCamera = Camera::Main();
    if (toCamera) SetCamera(*toCamera);
}

} // namespace vorpel
