#pragma once

#include "engine/render/Texture2D.h"
#include "engine/world/Behaviour.h"

namespace vorpel {

/// QR codes as black and white textures.
class ZXingQRCodeTool final : public Behaviour {
public:
    static void Describe(Class<ZXingQRCodeTool, Behaviour>& c);

    /// 200 by 200. An empty text gives a blank texture.
    static Ref<Texture2D> CreateQRCode(const std::optional<std::string>& QRResult);

    /// Larger than asked for where the code needs more room.
    static Ref<Texture2D> CreateQRCodeOfSize(const std::string& QRResult, int width, int height);

    /// A copy of `org` with the code in the area of `w` by `h` at (`x`, `y`), which must lie inside.
    static Ref<Texture2D> CreateTex(const std::string& qr, const Texture2D& org, int x, int y, int w, int h);

    /// As PNG, in place of any file there. The folder must exist.
    static void SaveToPath(const Texture2D& tex, const std::string& path);

    // The last 200 by 200 code, before and after its border was cut off.
    static inline Static<Ref<Texture2D>> tex_Encoded;
    static inline Static<Ref<Texture2D>> tex_Result;
};

} // namespace vorpel
