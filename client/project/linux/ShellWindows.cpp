/*
 * Draws the ui windows through the engine's 2D batch and fonts, and passes shell touches on to
 * them. Start looks for the CJK font, hooks in text measuring and makes the app window and the
 * root controller; Stop undoes all but the font lookup. Each draw makes a renderer for that one
 * frame, whose destructor flushes the batch and then frees the images and textures made on the
 * way. Measuring and drawing choose their font through the same helper, so both use the same face
 * for a text.
 */
#include "ShellWindows.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <sys/stat.h>

#include "Picture.h"
#include "UIViewController.h"
#include "UIWindow.h"
#include "Zo2DSImage.h"
#include "Zo2DSRenderStep.h"
#include "Zo2DSRenderUtil.h"
#include "Zo2DSTextureCache.h"
#include "ZoColor.h"
#include "ZoCommonTexture.h"
#include "ZoConfig.h"
#include "ZoFontDraw.h"
#include "ZoFontImpl.h"
#include "ZoFontInfo.h"
#include "ZoMatrix4x4.h"
#include "ZoRectangle.h"
#include "ZoStringUtil.h"
#include "ZoVector2.h"

namespace {

std::string gCJKFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Index into ZoConfig::mSysFontVec. Stop leaves it as it is; the next Start looks the file up
// again.
int32_t gCJKFace = -1;
std::shared_ptr<ui::Window> gAppWindow;
std::shared_ptr<ui::ViewController> gRootController;

// In UTF-8 every byte of a character beyond ASCII has its top bit set, so no decoding is needed.
// The cast matters where char is signed: 0xE4 would read as -28 and miss the test.
bool HasNonAscii(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

ZoFontInfo FontFor(const std::string& text, float pixels) {
    const uint32_t face = HasNonAscii(text) && gCJKFace >= 0 ? uint32_t(gCJKFace) : 0u;
    return ZoFontInfo(face, int32_t(pixels + 0.5f), 0, 0);
}

ZoColor ToColor(const ui::Color& c) { return ZoColor(c.r, c.g, c.b, c.a); }

// Points to pixels after m.
ZoMatrix4x4 ToMatrix(const ui::Transform& m, float s) {
    // The translation sits in the last row and is scaled like the rest: a tx of 10 points at scale
    // 2 becomes 20 pixels.
    return ZoMatrix4x4(m.a * s, m.b * s, 0, 0, m.c * s, m.d * s, 0, 0, 0, 0, 1, 0, m.tx * s, m.ty * s, 0, 1);
}

// Draws through the engine's batched 2D drawing and its fonts; picture textures live for one frame.
class EngineRenderer : public ui::Renderer {
public:
    explicit EngineRenderer(float scale) : mScale(scale) {}
    ~EngineRenderer() override {
        // The flush comes first because queued draws still use the images and textures that the
        // next lines free.
        if (Zo2DSRenderStep::sInstance) Zo2DSRenderStep::sInstance->RenderImmediate();
        for (Zo2DSImage* image : mImages) image->DeleteThis();
        if (Zo2DSTextureCache::sInstance) {
            for (uint32_t texture : mTextures) Zo2DSTextureCache::sInstance->DelCommonTexture(texture);
        }
        // The clip flag lives in the shared util and would outlast this renderer, cutting whatever
        // is drawn next.
        if (Zo2DSRenderUtil::sInstance) Zo2DSRenderUtil::sInstance->SetCliped(false);
    }

    void fillRect(const ui::Rect& r, const ui::Transform& m, const ui::Color& color, float) override {
        if (!Zo2DSRenderUtil::sInstance) return;
        Zo2DSRenderUtil::sInstance->DrawRect(ZoVector2(r.x, r.y), ZoVector2(r.x + r.width, r.y + r.height),
                                             ToMatrix(m, mScale), ToColor(color));
    }

    void drawPicture(const Picture& picture, const ui::Rect& source, const ui::Rect& dest, const ui::Transform& m,
                     float alpha) override {
        if (!Zo2DSRenderUtil::sInstance || !Zo2DSTextureCache::sInstance || picture.empty()) return;
        const uint32_t texture = Zo2DSTextureCache::sInstance->GetCommonTextureID(
            uint32_t(picture.width()), uint32_t(picture.height()), ZoPixelFormat::RGBA8888);
        auto* common = dynamic_cast<ZoCommonTexture*>(Zo2DSTextureCache::sInstance->GetTexture(texture));
        if (!common) return;
        mTextures.push_back(texture);
        common->Upload(ZoRect(0, 0, picture.width(), picture.height()), picture.pixels().data());
        // The source rectangle is cut to whole 16-bit numbers, so 10.7 becomes 10.
        auto* image = new Zo2DSImage(0, std::string(), texture, int16_t(source.x), int16_t(source.y),
                                     int16_t(source.width), int16_t(source.height), true, nullptr);
        mImages.push_back(image);
        // The image has the size of its source part, so it is stretched to dest before it is moved
        // there: a source 100 wide drawn into a dest 50 wide is scaled by 0.5.
        const ui::Transform place = m * ui::Transform::Translation(dest.x, dest.y) *
                                    ui::Transform::Scale(dest.width / source.width, dest.height / source.height);
        // The util's own clip rectangle (pushClip) applies; the pack clip is not used.
        Zo2DSRenderUtil::sInstance->DrawImage(image, ToMatrix(place, mScale), ZoColor(1, 1, 1, alpha), 0, 1, 0, 0, 0, 0,
                                              0, 0, false);
    }

    void drawText(const std::string& text, float fontSize, const ui::Color& color, const ui::Rect& rect,
                  ui::TextAlignment alignment, bool singleLine, const ui::Transform& m) override {
        if (!ZoFontImpl::sInstance || text.empty()) return;
        // Text is drawn upright: rotations are left out, position and scale kept.
        const ui::Rect box = ui::BoundingBox(rect, m);
        // The length of (a, b) is the scale along x whatever the rotation: a 0 and b 2 give 2, so
        // with mScale 2 a 10 point font is drawn at 40 pixels.
        const float scale = std::sqrt(m.a * m.a + m.b * m.b) * mScale;
        const ZoFontInfo font = FontFor(text, fontSize * scale);
        ZoFontDraw draw;
        draw.mNormalColor = ToColor(color);
        const ZoRect area(int32_t(box.x * mScale), int32_t(box.y * mScale), int32_t((box.x + box.width) * mScale),
                          int32_t((box.y + box.height) * mScale));
        const std::wstring wide = ZoStringUtil::UTF8ToUnicode(text);
        ZoVector2 pen(float(area.left), float(area.top));
        if (alignment != ui::kAlignLeft) {
            // Wrapped text that fits on one line is aligned like a single line.
            const float width = float(ZoFontImpl::sInstance->MearsureSizeW(wide, font, draw));
            // With an area 200 wide and a text 120 wide, room is 80: centred text starts 40 in,
            // right-aligned text 80 in. A single line wider than the area has negative room and
            // starts left of it. Wrapped text that needs more than one line keeps its pen at the
            // left.
            const float room = float(area.right - area.left) - width;
            if (singleLine || (room >= 0.0f && wide.find(L'\n') == std::wstring::npos)) {
                pen.x += alignment == ui::kAlignCenter ? room / 2 : room;
                singleLine = true;
            }
        }
        ZoFontImpl::sInstance->DrawTextW(wide, font, draw, area, singleLine, true, pen);
    }

    // Takes the rectangle in window points, with no transform applied. A nested clip can only
    // narrow the outer one: 50 to 150 inside 0 to 100 leaves 50 to 100.
    void pushClip(const ui::Rect& r) override {
        ZoRect rect(int32_t(r.x * mScale), int32_t(r.y * mScale), int32_t((r.x + r.width) * mScale),
                    int32_t((r.y + r.height) * mScale));
        if (!mClips.empty()) {
            const ZoRect& outer = mClips.back();
            rect = ZoRect(std::max(rect.left, outer.left), std::max(rect.top, outer.top),
                          std::min(rect.right, outer.right), std::min(rect.bottom, outer.bottom));
        }
        mClips.push_back(rect);
        Apply();
    }

    // Dropping the last entry brings the outer clip back as it was. A pop without a push leaves
    // clipping off.
    void popClip() override {
        if (!mClips.empty()) mClips.pop_back();
        Apply();
    }

private:
    void Apply() {
        if (!Zo2DSRenderUtil::sInstance) return;
        Zo2DSRenderUtil::sInstance->SetCliped(!mClips.empty());
        if (!mClips.empty()) Zo2DSRenderUtil::sInstance->SetClipRT(mClips.back());
    }

    float mScale;
    // In pixels, each entry already cut by the one below it, so the last alone is the clip in
    // force.
    std::vector<ZoRect> mClips;
    std::vector<uint32_t> mTextures;
    std::vector<Zo2DSImage*> mImages;
};

// Works at the font size as given, without the drawing scale, so the result is in the caller's
// points. A maxWidth of 0 or less means one unwrapped line; without the engine's fonts the size is
// 0 by 0.
ui::Size Measure(const std::string& text, float fontSize, float maxWidth) {
    if (!ZoFontImpl::sInstance) return ui::Size{0, 0};
    const ZoFontInfo font = FontFor(text, fontSize);
    const std::wstring wide = ZoStringUtil::UTF8ToUnicode(text);
    if (maxWidth <= 0.0f) {
        return ui::Size{float(ZoFontImpl::sInstance->MearsureSizeW(wide, font, ZoFontDraw::Default)),
                        float(ZoFontImpl::sInstance->GetLineHeight(font))};
    }
    // The height of 1048576 is there so that only the width limits the wrapped text.
    const ZoRect area(0, 0, int32_t(maxWidth), 1 << 20);
    const ZoRect used = ZoFontImpl::sInstance->MearsureRect(wide, font, ZoFontDraw::Default, area, false, 0);
    return ui::Size{float(used.right - used.left), float(used.bottom - used.top)};
}

}  // namespace

void ShellWindowsSetCJKFontPath(const std::string& path) { gCJKFontPath = path; }

int32_t ShellWindowsCJKFace() { return gCJKFace; }

void ShellWindowsStart(float widthPoints, float heightPoints) {
    // Reset first, so that a font file gone since an earlier Start does not leave its old index
    // behind.
    gCJKFace = -1;
    struct stat info;
    if (stat(gCJKFontPath.c_str(), &info) == 0) {
        auto& fonts = ZoConfig::mSysFontVec;
        auto found = std::find(fonts.begin(), fonts.end(), gCJKFontPath);
        // Added only when absent, so repeated Starts keep one entry. The iterator is taken from
        // insert because growing the vector makes the old one invalid. Appended to a list of three
        // fonts, it gets index 3.
        if (found == fonts.end()) found = fonts.insert(fonts.end(), gCJKFontPath);
        gCJKFace = int32_t(found - fonts.begin());
    }
    ui::SetTextMeasurer(&Measure);
    gAppWindow = std::make_shared<ui::Window>(ui::Rect{0, 0, widthPoints, heightPoints});
    gAppWindow->makeKeyAndVisible();
    // Only a raw pointer is handed over; gAppWindow keeps the window alive until Stop.
    ui::Window::SetAppWindow(gAppWindow.get());
    gRootController = std::make_shared<ui::ViewController>();
}

ui::ViewController* ShellWindowsRootController() { return gRootController.get(); }

void ShellWindowsStop() {
    gRootController.reset();
    // Cleared before the window is released, so that the ui code is not left with a pointer to a
    // freed window.
    ui::Window::SetAppWindow(nullptr);
    gAppWindow.reset();
    ui::SetTextMeasurer(nullptr);
}

void ShellWindowsDraw(float scale) {
    if (ui::Window::WindowsByLevel().empty() || !Zo2DSRenderUtil::sInstance) return;
    // Made only when there is something to draw. It is destroyed on return, and that is when the
    // batch is flushed.
    EngineRenderer renderer(scale);
    ui::Window::DrawAll(renderer);
}

bool ShellWindowsTouch(const ShellTouch& touch) {
    // Stands for a move and for a phase the switch does not name.
    ui::TouchPhase phase = ui::kTouchMoved;
    switch (touch.phase) {
        case kTouchBegan:
            phase = ui::kTouchBegan;
            break;
        case kTouchEnded:
            phase = ui::kTouchEnded;
            break;
        case kTouchCancelled:
            phase = ui::kTouchCancelled;
            break;
        default:
            break;
    }
    return ui::Window::DispatchTouch(phase, touch.id, ui::Point{touch.x, touch.y});
}
