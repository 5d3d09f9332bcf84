#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "UIGeometry.h"
#include "UIView.h"

class Picture;

namespace Corvane {
namespace Tally {
namespace IAP {

// Image orientations as the system numbers them.
enum VqImageOrientation {
    kImageUp = 0,
    kImageDown = 1,
    kImageLeft = 2,
    kImageRight = 3,
    kImageUpMirrored = 4,
    kImageDownMirrored = 5,
    kImageLeftMirrored = 6,
    kImageRightMirrored = 7
};

// Sizes, crops, redraws and compresses pictures. Sizes and rects are in points; a picture's size
// in points is its pixels over its scale, sides swapped for the turned orientations. Pictures
// made here are new; no operation changes its argument. Main thread.
class VqTallyImageHelper {
public:
    // The view's tree drawn into a transparent picture of its bounds at the screen's scale.
    static std::shared_ptr<Picture> imageFromView(ui::View* view);
    static std::shared_ptr<Picture> imageFromViewWithRect(ui::View* view, const ui::Rect& rect);
    static std::shared_ptr<Picture> imageClipToRect(const std::shared_ptr<Picture>& image, const ui::Rect& rect);

    static ui::Size fitSize(const ui::Size& size, const ui::Size& inSize);
    static ui::Size getFitIntSize(const ui::Size& size, const ui::Size& inSize);
    static ui::Rect getFillIntSize(const ui::Size& size, const ui::Size& inSize);
    static ui::Size fitSizeWithMaxShortSide(const ui::Size& size, float maxShortSide);
    static ui::Size fitSizeWithMaxLongSide(const ui::Size& size, float maxLongSide);
    static ui::Size fitImageWithMaxShortSide(const std::shared_ptr<Picture>& image, float maxShortSide);
    static ui::Size fitImageWithMaxLongSide(const std::shared_ptr<Picture>& image, float maxLongSide);

    static std::shared_ptr<Picture> imageCenterInSize(const std::shared_ptr<Picture>& image, const ui::Size& size);
    static std::shared_ptr<Picture> imageWithResize(const std::shared_ptr<Picture>& image, const ui::Size& resize,
                                                    const ui::Size& centerInSize);
    static std::shared_ptr<Picture> imageWithResizeCenter20PercentOffsetY(const std::shared_ptr<Picture>& image,
                                                                          const ui::Size& resize,
                                                                          const ui::Size& inSize);
    static std::shared_ptr<Picture> imageFillSize(const std::shared_ptr<Picture>& image, const ui::Size& size);
    // Draws into canvas (a picture at its scale), clipped to rect: the image aspect-filled and
    // centred in it.
    static void imageDrawInRectWithFitSize(const std::shared_ptr<Picture>& image, const ui::Rect& rect,
                                           Picture* canvas);
    static std::shared_ptr<Picture> imageScaleAspectFitSize(const std::shared_ptr<Picture>& image,
                                                            const ui::Size& size);
    static std::shared_ptr<Picture> imageScaleAspectFitSize(const std::shared_ptr<Picture>& image, const ui::Size& size,
                                                            int orientation);
    static std::shared_ptr<Picture> imageScaleToFitSizeWithMaxLongSide(const std::shared_ptr<Picture>& image,
                                                                       float maxLongSide);
    static std::shared_ptr<Picture> imageScaleToFitSize(const std::shared_ptr<Picture>& image, const ui::Size& size);

    // More than three bytes starting with "GIF".
    static bool isGif(const std::vector<uint8_t>& data);
    // JPEG at quality 1.0, then 0.8 down to 0 until it fits maxBytes; false (and no bytes) when
    // even quality 0 is too large or there is no picture.
    static bool compressImage(const std::shared_ptr<Picture>& image, size_t maxBytes, std::vector<uint8_t>* jpeg);

    // The picture's size in points; zero for no picture.
    static ui::Size pointSize(const Picture& image);
    static ui::Size pointSize(const std::shared_ptr<const Picture>& image);
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
