/*
 * Shrinks the picture into one of two temporary textures, passes it back and forth between them to
 * blur it, then mixes the result with the untouched source into the destination. The material is
 * made at the first picture and kept for the later ones.
 */
#include "scene/visuals/GaussianBlur.h"

#include "engine/render/Graphics.h"

namespace vorpel {
namespace {

// Handed to Blit as pass numbers, so the order here must match that of the passes in the shader.
enum Pass { blurPass, mixPass };

const PropertyId offsets = "_offsets";
const PropertyId sharpPicture = "_OrgTex";
const PropertyId blurShare = "fade";

int Reduced(int side, int halvings) {
    // The clamp keeps the shift count valid, since shifting by a negative count or by the full
    // width of an int is undefined. Three halvings turn 1920 into 240, while a side of 5 would
    // become 0 and is raised to 1.
    return std::max(side >> Clamp(halvings, 0, std::numeric_limits<int>::digits), 1);
}

} // namespace

void GaussianBlur::Describe(Class<GaussianBlur, ImageEffect>& c) {
    c.Doc("Blurs its camera's picture at a reduced size and mixes it over the sharp one by `fade`, as behind a popup.");
    c.Field<&GaussianBlur::BlurRadius>("BlurRadius", Authored)
        .Doc("The spacing of the blur's seven taps, in texels of the reduced picture; larger spreads the blur wider.");
    c.Field<&GaussianBlur::downSample>("downSample", Authored)
        .Doc(
            "How often each side is halved before blurring (3: an eighth of the width); a side keeps at least one "
            "pixel.");
    c.Field<&GaussianBlur::iteration>("iteration", Authored)
        .Doc("How many rounds of a vertical and a horizontal pass blur the picture; 0 only scales it down and up.");
    c.Field<&GaussianBlur::fade>("fade", Authored)
        .Range(0, 1)
        .Doc("How much of the blurred picture shows over the sharp one, from 0 (sharp) to 1 (all blur).");
}
VORPEL_REGISTER(GaussianBlur);

void GaussianBlur::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    if (!_mat) _mat = Material::OfShader("Custom/GaussianBlur");
    const int width = Reduced(source->Width(), downSample);
    const int height = Reduced(source->Height(), downSample);
    const Ref<RenderTexture> first = RenderTexture::GetTemporary(width, height);
    const Ref<RenderTexture> second = RenderTexture::GetTemporary(width, height);

    Graphics::Blit(source, first);
    for (int round = 0; round < iteration; ++round) {
        // Blurring along y and then along x lets two passes of seven taps do the work of 49 taps
        // per pixel. Each round ends with its result back in `first`, which the next round and the
        // final mix read.
        _mat->SetVector(offsets, {0, BlurRadius, 0, 0});
        Graphics::Blit(first, second, _mat, blurPass);
        _mat->SetVector(offsets, {BlurRadius, 0, 0, 0});
        Graphics::Blit(second, first, _mat, blurPass);
    }
    _mat->SetTexture(sharpPicture, source);
    _mat->SetFloat(blurShare, fade);
    Graphics::Blit(first, destination, _mat, mixPass);

    RenderTexture::ReleaseTemporary(first);
    RenderTexture::ReleaseTemporary(second);
}

} // namespace vorpel
