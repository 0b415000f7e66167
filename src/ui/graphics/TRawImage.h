#pragma once

#include "engine/toolkit/graphics/RawImage.h"
#include "ui/graphics/ControlledGraphic.h"

namespace vorpel {

/// A raw image that shares materials, greys out and is clipped by pixel masks.
class TRawImage : public ControlledPicture<RawImage>, public IGrayable {
public:
    static void Describe(Class<TRawImage, RawImage>& c);

    void ChangeGray(int gray) override { ctrl.ChangeGray(gray); }
};

} // namespace vorpel
