#include "ui/graphics/TRawImage.h"

namespace vorpel {

void TRawImage::Describe(Class<TRawImage, RawImage>& c) {
    DescribePicture(c);
}
VORPEL_REGISTER(TRawImage);

} // namespace vorpel
