#include "VqTallyImageHelper.h"

#include <algorithm>
#include <cmath>

#include "DeviceSettings.h"
#include "Picture.h"
#include "UIRenderer.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

bool Turned(int orientation) { return orientation == 2 || orientation == 3 || orientation == 6 || orientation == 7; }

float ScreenScale() {
    const float scale = DeviceSettings::Get()->screenScale();
    return scale > 0.0f ? scale : 1.0f;
}

// A transparent canvas of a size in points at a scale.
std::shared_ptr<Picture> Canvas(const ui::Size& size, float scale) {
    const int32_t w = int32_t(std::lround(size.width * scale));
    const int32_t h = int32_t(std::lround(size.height * scale));
    if (w < 1 || h < 1) return nullptr;
    auto canvas = std::make_shared<Picture>(w, h);
    canvas->scale = scale;
    return canvas;
}

// Source-over blending of one pixel.
void Blend(Picture* canvas, int32_t x, int32_t y, const uint8_t* rgba, float alpha) {
    if (x < 0 || y < 0 || x >= canvas->width() || y >= canvas->height()) return;
    uint8_t* d = &canvas->pixels()[(size_t(y) * size_t(canvas->width()) + size_t(x)) * 4];
    const float a = rgba[3] / 255.0f * alpha;
    const float da = d[3] / 255.0f;
    const float oa = a + da * (1.0f - a);
    for (int c = 0; c < 3; ++c) {
        const float v = oa > 0.0f ? (rgba[c] * a + d[c] * da * (1.0f - a)) / oa : 0.0f;
        d[c] = uint8_t(std::min(255.0f, v + 0.5f));
    }
    d[3] = uint8_t(std::min(255.0f, oa * 255.0f + 0.5f));
}

// Draws picture's raw pixels scaled into dest (points of the canvas), clipped to clip.
void Draw(Picture* canvas, const Picture& picture, const ui::Rect& dest, const ui::Rect& clip) {
    const float s = canvas->scale;
    const int32_t w = int32_t(std::lround(dest.width * s));
    const int32_t h = int32_t(std::lround(dest.height * s));
    if (w < 1 || h < 1 || picture.empty()) return;
    const Picture scaled = picture.Scaled(w, h);
    const int32_t x0 = int32_t(std::lround(dest.x * s));
    const int32_t y0 = int32_t(std::lround(dest.y * s));
    const int32_t cx0 = int32_t(std::lround(clip.x * s)), cy0 = int32_t(std::lround(clip.y * s));
    const int32_t cx1 = int32_t(std::lround((clip.x + clip.width) * s));
    const int32_t cy1 = int32_t(std::lround((clip.y + clip.height) * s));
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const int32_t px = x0 + x, py = y0 + y;
            if (px < cx0 || py < cy0 || px >= cx1 || py >= cy1) continue;
            Blend(canvas, px, py, &scaled.pixels()[(size_t(y) * size_t(w) + size_t(x)) * 4], 1.0f);
        }
    }
}

void Draw(Picture* canvas, const Picture& picture, const ui::Rect& dest) {
    Draw(canvas, picture, dest, ui::Rect{0, 0, canvas->width() / canvas->scale, canvas->height() / canvas->scale});
}

// The raw pixels turned a quarter (clockwise when cw), or a half.
Picture Turn(const Picture& in, int quarters) {
    quarters = ((quarters % 4) + 4) % 4;
    const int32_t w = in.width(), h = in.height();
    Picture out(quarters % 2 ? h : w, quarters % 2 ? w : h);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            int32_t nx = x, ny = y;
            if (quarters == 1) {
                nx = h - 1 - y;
                ny = x;
            } else if (quarters == 2) {
                nx = w - 1 - x;
                ny = h - 1 - y;
            } else if (quarters == 3) {
                nx = y;
                ny = w - 1 - x;
            }
            std::copy_n(&in.pixels()[(size_t(y) * size_t(w) + size_t(x)) * 4], 4,
                        &out.pixels()[(size_t(ny) * size_t(out.width()) + size_t(nx)) * 4]);
        }
    }
    return out;
}

// Draws view trees into a canvas: rectangles and pictures, text is left out.
class CanvasRenderer : public ui::Renderer {
public:
    CanvasRenderer(Picture* canvas, const ui::Point& origin) : mCanvas(canvas), mOrigin(origin) {}
    void fillRect(const ui::Rect& rect, const ui::Transform& m, const ui::Color& color, float) override {
        const ui::Rect box = Local(ui::BoundingBox(rect, m));
        const float s = mCanvas->scale;
        const uint8_t rgba[4] = {uint8_t(color.r * 255), uint8_t(color.g * 255), uint8_t(color.b * 255), 255};
        const ui::Rect clip = Clip();
        for (int32_t y = int32_t(std::lround(box.y * s)); y < int32_t(std::lround((box.y + box.height) * s)); ++y) {
            for (int32_t x = int32_t(std::lround(box.x * s)); x < int32_t(std::lround((box.x + box.width) * s)); ++x) {
                if (!clip.contains(ui::Point{(x + 0.5f) / s, (y + 0.5f) / s})) continue;
                Blend(mCanvas, x, y, rgba, color.a);
            }
        }
    }
    void drawPicture(const Picture& picture, const ui::Rect& source, const ui::Rect& dest, const ui::Transform& m,
                     float) override {
        Picture part(int32_t(source.width), int32_t(source.height));
        for (int32_t y = 0; y < part.height(); ++y) {
            for (int32_t x = 0; x < part.width(); ++x) {
                const uint32_t p = picture.pixelAt(int32_t(source.x) + x, int32_t(source.y) + y);
                uint8_t* d = &part.pixels()[(size_t(y) * size_t(part.width()) + size_t(x)) * 4];
                d[0] = uint8_t(p >> 24);
                d[1] = uint8_t(p >> 16);
                d[2] = uint8_t(p >> 8);
                d[3] = uint8_t(p);
            }
        }
        Draw(mCanvas, part, Local(ui::BoundingBox(dest, m)), Clip());
    }
    void drawText(const std::string&, float, const ui::Color&, const ui::Rect&, ui::TextAlignment, bool,
                  const ui::Transform&) override {}
    void pushClip(const ui::Rect& screenRect) override { mClips.push_back(Local(screenRect)); }
    void popClip() override {
        if (!mClips.empty()) mClips.pop_back();
    }

private:
    ui::Rect Local(const ui::Rect& r) const { return ui::Rect{r.x - mOrigin.x, r.y - mOrigin.y, r.width, r.height}; }
    ui::Rect Clip() const {
        ui::Rect clip{0, 0, mCanvas->width() / mCanvas->scale, mCanvas->height() / mCanvas->scale};
        for (const ui::Rect& r : mClips) {
            const float x0 = std::max(clip.x, r.x), y0 = std::max(clip.y, r.y);
            const float x1 = std::min(clip.x + clip.width, r.x + r.width);
            const float y1 = std::min(clip.y + clip.height, r.y + r.height);
            clip = ui::Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
        return clip;
    }
    Picture* mCanvas;
    ui::Point mOrigin;
    std::vector<ui::Rect> mClips;
};

}  // namespace

ui::Size VqTallyImageHelper::pointSize(const Picture& image) {
    const float scale = image.scale > 0.0f ? image.scale : 1.0f;
    const ui::Size size{image.width() / scale, image.height() / scale};
    return Turned(image.orientation) ? ui::Size{size.height, size.width} : size;
}

ui::Size VqTallyImageHelper::pointSize(const std::shared_ptr<const Picture>& image) {
    return image ? pointSize(*image) : ui::Size();
}

std::shared_ptr<Picture> VqTallyImageHelper::imageFromView(ui::View* view) {
    if (!view) return nullptr;
    return imageFromViewWithRect(view, ui::Rect{0, 0, view->bounds().width, view->bounds().height});
}

std::shared_ptr<Picture> VqTallyImageHelper::imageFromViewWithRect(ui::View* view, const ui::Rect& rect) {
    if (!view) return nullptr;
    std::shared_ptr<Picture> canvas = Canvas(ui::Size{rect.width, rect.height}, ScreenScale());
    if (!canvas) return nullptr;
    // The tree is drawn in the view's own points, the rect's origin at the canvas's corner.
    const ui::Rect b = view->bounds();
    const ui::Transform toView = ui::Transform::Translation(-b.x, -b.y);
    CanvasRenderer renderer(canvas.get(), ui::Point{rect.x, rect.y});
    const ui::Point center = view->center();
    const ui::Transform local =
        toView * ui::Transform::Translation(-center.x + b.width / 2 + b.x, -center.y + b.height / 2 + b.y);
    view->drawTree(renderer, local, 1.0f);
    return canvas;
}

std::shared_ptr<Picture> VqTallyImageHelper::imageClipToRect(const std::shared_ptr<Picture>& image,
                                                             const ui::Rect& rect) {
    if (!image) return nullptr;
    auto canvas = Canvas(ui::Size{rect.width, rect.height}, image->scale);
    if (!canvas) return nullptr;
    const ui::Size size = pointSize(*image);
    Draw(canvas.get(), *image, ui::Rect{-rect.x, -rect.y, size.width, size.height});
    return canvas;
}

ui::Size VqTallyImageHelper::fitSize(const ui::Size& size, const ui::Size& inSize) {
    ui::Size out = size;
    if (out.height > inSize.height && out.height > 0.0f) {
        out.width = out.width * inSize.height / out.height;
        out.height = inSize.height;
    }
    if (inSize.width <= out.width && out.width > 0.0f) {
        out.height = out.height * inSize.width / out.width;
        out.width = inSize.width;
    }
    return out;
}

ui::Size VqTallyImageHelper::getFitIntSize(const ui::Size& size, const ui::Size& inSize) {
    const ui::Size fit = fitSize(size, inSize);
    return ui::Size{float(int(fit.width + 0.5f)), float(int(fit.height + 0.5f))};
}

ui::Rect VqTallyImageHelper::getFillIntSize(const ui::Size& size, const ui::Size& inSize) {
    if (size.width < inSize.width && size.height < inSize.height) {
        return ui::Rect{float(int((inSize.width - size.width) / 2)), float(int((inSize.height - size.height) / 2)),
                        size.width, size.height};
    }
    if (size.width <= 0.0f || size.height <= 0.0f) return ui::Rect{0, 0, 0, 0};
    const float ratio = std::max(inSize.width / size.width, inSize.height / size.height);
    const float w = float(int(size.width * ratio));
    const float h = float(int(size.height * ratio));
    return ui::Rect{float(int((inSize.width - w) / 2)), float(int((inSize.height - h) / 2)), w, h};
}

ui::Size VqTallyImageHelper::fitSizeWithMaxShortSide(const ui::Size& size, float maxShortSide) {
    const float shortSide = std::min(size.width, size.height);
    if (shortSide <= maxShortSide || shortSide <= 0.0f) return size;
    const float f = maxShortSide / shortSide;
    return ui::Size{size.width * f, size.height * f};
}

ui::Size VqTallyImageHelper::fitSizeWithMaxLongSide(const ui::Size& size, float maxLongSide) {
    const float longSide = std::max(size.width, size.height);
    if (longSide <= maxLongSide || longSide <= 0.0f) return size;
    const float f = maxLongSide / longSide;
    return ui::Size{size.width * f, size.height * f};
}

ui::Size VqTallyImageHelper::fitImageWithMaxShortSide(const std::shared_ptr<Picture>& image, float maxShortSide) {
    return image ? fitSizeWithMaxShortSide(pointSize(*image), maxShortSide) : ui::Size();
}

ui::Size VqTallyImageHelper::fitImageWithMaxLongSide(const std::shared_ptr<Picture>& image, float maxLongSide) {
    return image ? fitSizeWithMaxLongSide(pointSize(*image), maxLongSide) : ui::Size();
}

std::shared_ptr<Picture> VqTallyImageHelper::imageCenterInSize(const std::shared_ptr<Picture>& image,
                                                               const ui::Size& size) {
    if (!image) return nullptr;
    return imageWithResize(image, pointSize(*image), size);
}

std::shared_ptr<Picture> VqTallyImageHelper::imageWithResize(const std::shared_ptr<Picture>& image,
                                                             const ui::Size& resize, const ui::Size& centerInSize) {
    if (!image) return nullptr;
    auto canvas = Canvas(centerInSize, ScreenScale());
    if (!canvas) return nullptr;
    Draw(canvas.get(), *image,
         ui::Rect{float(int((centerInSize.width - resize.width) / 2)),
                  float(int((centerInSize.height - resize.height) / 2)), resize.width, resize.height});
    return canvas;
}

std::shared_ptr<Picture> VqTallyImageHelper::imageWithResizeCenter20PercentOffsetY(
    const std::shared_ptr<Picture>& image, const ui::Size& resize, const ui::Size& inSize) {
    if (!image) return nullptr;
    auto canvas = Canvas(inSize, ScreenScale());
    if (!canvas) return nullptr;
    Draw(canvas.get(), *image,
         ui::Rect{float(int((inSize.width - resize.width) / 2)),
                  float(int((inSize.height - resize.height) * 0.5f * 0.8f)), resize.width, resize.height});
    return canvas;
}

std::shared_ptr<Picture> VqTallyImageHelper::imageFillSize(const std::shared_ptr<Picture>& image,
                                                           const ui::Size& size) {
    if (!image) return nullptr;
    const ui::Size own = pointSize(*image);
    if (own.width == size.width && own.height == size.height) return image;
    auto canvas = Canvas(size, ScreenScale());
    if (!canvas || own.width <= 0.0f || own.height <= 0.0f) return canvas;
    const float ratio = std::max(size.width / own.width, size.height / own.height);
    const float w = own.width * ratio, h = own.height * ratio;
    Draw(canvas.get(), *image, ui::Rect{(size.width - w) / 2, (size.height - h) / 2, w, h});
    return canvas;
}

void VqTallyImageHelper::imageDrawInRectWithFitSize(const std::shared_ptr<Picture>& image, const ui::Rect& rect,
                                                    Picture* canvas) {
    if (!image || !canvas) return;
    const ui::Size own = pointSize(*image);
    if (own.width <= 0.0f || own.height <= 0.0f) return;
    const float ratio = std::max(rect.width / own.width, rect.height / own.height);
    const float w = own.width * ratio, h = own.height * ratio;
    Draw(canvas, *image, ui::Rect{rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h}, rect);
}

std::shared_ptr<Picture> VqTallyImageHelper::imageScaleAspectFitSize(const std::shared_ptr<Picture>& image,
                                                                     const ui::Size& size) {
    return imageScaleAspectFitSize(image, size, kImageUp);
}

std::shared_ptr<Picture> VqTallyImageHelper::imageScaleAspectFitSize(const std::shared_ptr<Picture>& image,
                                                                     const ui::Size& size, int orientation) {
    if (!image) return nullptr;
    const ui::Size own = pointSize(*image);
    const float area = own.width * own.height;
    const float target = size.width * size.height;
    if (area <= target && image->orientation == orientation) return image;
    const float f = target > 0.0f ? std::max(1.0f, std::fabs(std::sqrt(area / target))) : 1.0f;
    const int32_t w = int32_t(own.width / f);
    const int32_t h = int32_t(own.height / f);
    if (w < 1 || h < 1) return nullptr;
    // The pixels drawn at the new size, then turned into the context as the orientation asks.
    Picture drawn = image->Scaled(int32_t(std::lround(w * image->scale)), int32_t(std::lround(h * image->scale)));
    int quarters = 0;
    if (orientation == kImageDown || orientation == kImageDownMirrored) quarters = 2;
    if (orientation == kImageLeft || orientation == kImageRightMirrored) quarters = 1;
    if (orientation == kImageRight || orientation == kImageLeftMirrored) quarters = 3;
    auto out = std::make_shared<Picture>(quarters ? Turn(drawn, quarters) : drawn);
    out->scale = image->scale;
    out->orientation = orientation == kImageUp ? kImageUp : orientation;
    return out;
}

namespace {

std::shared_ptr<Picture> Redraw(const std::shared_ptr<Picture>& image, const ui::Size& size) {
    const ui::Size own = VqTallyImageHelper::pointSize(*image);
    if (image->orientation == kImageUp && own.width == size.width && own.height == size.height) return image;
    const int32_t w = int32_t(size.width), h = int32_t(size.height);
    if (w < 1 || h < 1) return nullptr;
    // Opaque, at scale 1.
    auto out = std::make_shared<Picture>(image->Scaled(w, h));
    for (size_t i = 3; i < out->pixels().size(); i += 4) out->pixels()[i] = 255;
    return out;
}

}  // namespace

std::shared_ptr<Picture> VqTallyImageHelper::imageScaleToFitSizeWithMaxLongSide(const std::shared_ptr<Picture>& image,
                                                                                float maxLongSide) {
    if (!image) return nullptr;
    return Redraw(image, fitImageWithMaxLongSide(image, maxLongSide));
}

std::shared_ptr<Picture> VqTallyImageHelper::imageScaleToFitSize(const std::shared_ptr<Picture>& image,
                                                                 const ui::Size& size) {
    if (!image) return nullptr;
    const ui::Size shortFit = fitImageWithMaxShortSide(image, std::min(size.width, size.height));
    return Redraw(image, fitSizeWithMaxLongSide(shortFit, std::max(size.width, size.height)));
}

bool VqTallyImageHelper::isGif(const std::vector<uint8_t>& data) {
    return data.size() > 3 && data[0] == 'G' && data[1] == 'I' && data[2] == 'F';
}

bool VqTallyImageHelper::compressImage(const std::shared_ptr<Picture>& image, size_t maxBytes,
                                       std::vector<uint8_t>* jpeg) {
    jpeg->clear();
    if (!image || image->empty()) return false;
    for (int step = 5; step >= 0; --step) {
        std::vector<uint8_t> bytes;
        if (!image->EncodeJPEG(float(step) * 0.2f, &bytes)) return false;
        if (bytes.size() <= maxBytes) {
            jpeg->swap(bytes);
            return true;
        }
    }
    return false;
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
