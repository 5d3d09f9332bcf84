/*
 * Turns a picture and a destination into renderer calls. DrawPicture slices each axis on its own
 * into up to three spans, then draws every pairing of a row with a column, at most nine pieces. A
 * clip trims each piece in the view and in the picture by the same share, so what stays visible
 * does not shift.
 */
#include "UIPictureDrawing.h"

#include <algorithm>

#include "Picture.h"

namespace ui {

namespace {

// A stretch of the picture (in pixels) drawn over a stretch of the view (in points), along one axis.
struct Span {
    float from = 0.0f;
    float to = 0.0f;
    float at = 0.0f;
    float until = 0.0f;
};

// The spans of one axis: pixels of picture at scale pixels per point, cap in points, drawn over
// length points from origin. Answers their number (up to three).
int SliceAxis(float pixels, float scale, int32_t cap, float origin, float length, Span out[3]) {
    const float points = pixels / scale;
    // The cap and the one stretching point must fit in the picture; otherwise the whole axis
    // stretches as one span.
    if (cap <= 0 || float(cap) + 1.0f > points) {
        out[0] = Span{0.0f, pixels, origin, origin + length};
        return 1;
    }
    const float first = float(cap);
    // 40 pixels at scale 2 are 20 points; a cap of 9 leaves 1 point to stretch and 10 for the far
    // cap. Over a length of 50 the middle then covers 31.
    const float last = points - first - 1.0f;
    const float shownFirst = std::min(first, length);
    // The first cap is served before the last: in a length of 12, caps of 9 and 10 show 9 and 3,
    // with no middle.
    const float shownLast = std::min(last, length - shownFirst);
    const float middle = length - shownFirst - shownLast;
    int n = 0;
    if (shownFirst > 0.0f) out[n++] = Span{0.0f, shownFirst * scale, origin, origin + shownFirst};
    if (middle > 0.0f) {
        out[n++] = Span{first * scale, (first + 1.0f) * scale, origin + shownFirst, origin + shownFirst + middle};
    }
    if (shownLast > 0.0f) {
        // Measured back from the picture's far edge, so a cut cap loses its inner side and keeps
        // the outer one.
        out[n++] = Span{pixels - shownLast * scale, pixels, origin + length - shownLast, origin + length};
    }
    return n;
}

// Cuts span to [low, high) of the view, and its pixels with it; false when nothing is left.
bool Cut(Span* span, float low, float high) {
    const float at = std::max(span->at, low);
    const float until = std::min(span->until, high);
    if (until <= at) return false;
    // Pixels per point of this span. The check above also rules out a span of no length, so the
    // division holds.
    const float ratio = (span->to - span->from) / (span->until - span->at);
    const Span cut{span->from + (at - span->at) * ratio, span->from + (until - span->at) * ratio, at, until};
    *span = cut;
    return true;
}

}  // namespace

Size PictureSize(const Picture& picture) {
    const float scale = picture.scale > 0.0f ? picture.scale : 1.0f;
    return Size{float(picture.width()) / scale, float(picture.height()) / scale};
}

Rect ContentRect(const Size& content, const Rect& bounds, ContentMode mode) {
    // Content without a size has no proportions to keep and could not be divided by.
    if (mode == kContentModeScaleToFill || content.width <= 0.0f || content.height <= 0.0f) return bounds;
    const float across = bounds.width / content.width;
    const float down = bounds.height / content.height;
    // Content of 100 by 50 in bounds of 200 by 200 gives 2 and 4: filling takes 4 and overflows
    // sideways (400 by 200), fitting takes 2 (200 by 100).
    const float factor = mode == kContentModeScaleAspectFill ? std::max(across, down) : std::min(across, down);
    const Size size{content.width * factor, content.height * factor};
    return Rect{bounds.x + (bounds.width - size.width) / 2, bounds.y + (bounds.height - size.height) / 2, size.width,
                size.height};
}

void DrawPicture(Renderer& renderer, const Picture& picture, const Rect& dest, const Rect* clip, const Transform& m,
                 float alpha) {
    if (picture.empty() || dest.width <= 0.0f || dest.height <= 0.0f) return;
    const float scale = picture.scale > 0.0f ? picture.scale : 1.0f;
    Span columns[3], rows[3];
    const int across = SliceAxis(float(picture.width()), scale, picture.leftCapWidth, dest.x, dest.width, columns);
    const int down = SliceAxis(float(picture.height()), scale, picture.topCapHeight, dest.y, dest.height, rows);
    for (int r = 0; r < down; ++r) {
        Span row = rows[r];
        if (clip && !Cut(&row, clip->y, clip->y + clip->height)) continue;
        for (int c = 0; c < across; ++c) {
            // A fresh copy for each row, since Cut changes the span it is given.
            Span column = columns[c];
            if (clip && !Cut(&column, clip->x, clip->x + clip->width)) continue;
            renderer.drawPicture(picture, Rect{column.from, row.from, column.to - column.from, row.to - row.from},
                                 Rect{column.at, row.at, column.until - column.at, row.until - row.at}, m, alpha);
        }
    }
}

}  // namespace ui
