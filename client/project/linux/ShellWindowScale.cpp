/*
 * Works out where a picture lies in a window and how large a window first opens, with no state
 * kept between calls.
 */
#include "ShellWindowScale.h"

#include <algorithm>
#include <cmath>

ShellPictureRect ShellFitPicture(float windowWidth, float windowHeight, float pictureWidth, float pictureHeight) {
    ShellPictureRect rect;
    // Asked as a negated "all positive" so that a NaN size also gives the empty rectangle.
    if (!(windowWidth > 0.0f && windowHeight > 0.0f && pictureWidth > 0.0f && pictureHeight > 0.0f)) return rect;
    // The tighter side decides: a 500x1000 picture in a 1000x1000 window gets scale 1 and lies at
    // x 250, y 0.
    const float scale = std::min(windowWidth / pictureWidth, windowHeight / pictureHeight);
    rect.width = pictureWidth * scale;
    rect.height = pictureHeight * scale;
    rect.x = (windowWidth - rect.width) / 2.0f;
    rect.y = (windowHeight - rect.height) / 2.0f;
    return rect;
}

void ShellChooseWindowSize(int designWidth, int designHeight, int usableWidth, int usableHeight, int* width,
                           int* height) {
    *width = designWidth;
    *height = designHeight;
    if (designWidth <= 0 || designHeight <= 0 || usableWidth <= 0 || usableHeight <= 0) return;
    if (designWidth <= usableWidth && designHeight <= usableHeight) return;
    // A 720x1280 design in a usable 1000x800 gets scale 0.625, so 450x800. The 1e-9 keeps a
    // product just under a whole number from losing a pixel.
    const double scale = std::min(double(usableWidth) / designWidth, double(usableHeight) / designHeight);
    // Rounded down so that the window never passes the usable area.
    *width = std::max(1, int(std::floor(designWidth * scale + 1e-9)));
    *height = std::max(1, int(std::floor(designHeight * scale + 1e-9)));
}
