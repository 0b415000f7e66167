/*
 * Registers the raw image and takes its remaining script description from `DescribePicture`.
 */
#include "ui/graphics/TRawImage.h"

namespace vorpel {

void TRawImage::Describe(Class<TRawImage, RawImage>& c) {
    c.Doc("A raw image that shares materials, greys out and is clipped by pixel masks above it.");
    DescribePicture(c);
}
VORPEL_REGISTER(TRawImage);

} // namespace vorpel
