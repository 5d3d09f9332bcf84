/*
 * Checks which source pixels of a picture land where on screen, by drawing through a Renderer that
 * turns each drawPicture call into a line of text. The first test calls DrawPicture directly with
 * different caps, scales and target sizes. The second goes through ImageView and Button, so it
 * also covers content modes, clipping and the button's background. Expected lists are compared
 * whole, so the order of the pieces counts too.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Picture.h"
#include "UIControls.h"
#include "UIPictureDrawing.h"

namespace {

using namespace ui;

// Writes down each piece of picture drawn: its source pixels and where it lands on screen.
class PieceRecorder : public Renderer {
public:
    void fillRect(const Rect&, const Transform&, const Color&, float) override {}
    void drawPicture(const Picture&, const Rect& source, const Rect& dest, const Transform& m, float) override {
        const Rect box = BoundingBox(dest, m);
        char line[128];
        // With %g whole numbers print without decimals, so the expected strings stay short and
        // compare exactly.
        std::snprintf(line, sizeof line, "%g,%g %gx%g -> %g,%g %gx%g", source.x, source.y, source.width, source.height,
                      box.x, box.y, box.width, box.height);
        pieces.push_back(line);
    }
    void drawText(const std::string&, float, const Color&, const Rect&, TextAlignment, bool,
                  const Transform&) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    std::vector<std::string> pieces;
};

// Width and height are in the picture's pixels, while the caps and dest are in points; scale is
// the number of pixels to a point.
struct SliceCase {
    const char* what;
    int32_t width, height;
    float scale;
    int32_t leftCap, topCap;
    Rect dest;
    std::vector<std::string> pieces;
};

TEST(UIPictureDrawing, CapsKeepTheirSizeAndTheMiddleStretches) {
    // In the left-cap case the 9 columns split into a cap of 4, one that stretches and a right cap
    // of 4, so a 40-point width leaves 40 - 4 - 4 = 32 for the middle. At scale 2 a top cap of 4
    // points covers 8 of the 18 rows, and the middle gets 30 - 4 - 4 = 22 points.
    const SliceCase cases[] = {
        {"no caps: the whole picture stretched", 8, 4, 1.0f, 0, 0, {0, 0, 40, 20}, {"0,0 8x4 -> 0,0 40x20"}},
        {"a left cap only: rows stretch whole",
         9,
         4,
         1.0f,
         4,
         0,
         {0, 0, 40, 20},
         {"0,0 4x4 -> 0,0 4x20", "4,0 1x4 -> 4,0 32x20", "5,0 4x4 -> 36,0 4x20"}},
        {"a top cap on a double-scale picture: caps in points",
         4,
         18,
         2.0f,
         0,
         4,
         {0, 0, 10, 30},
         {"0,0 4x8 -> 0,0 10x4", "0,8 4x2 -> 0,4 10x22", "0,10 4x8 -> 0,26 10x4"}},
        {"a cap that leaves nothing to stretch: the axis stretches whole",
         9,
         9,
         1.0f,
         9,
         0,
         {0, 0, 20, 20},
         {"0,0 9x9 -> 0,0 20x20"}},
        {"narrower than the caps: the left cap is cut, not squashed",
         64,
         40,
         1.0f,
         50,
         40,
         {0, 0, 50, 40},
         {"0,0 50x40 -> 0,0 50x40"}},
        {"the right cap shows only what fits beside the left one",
         64,
         40,
         1.0f,
         50,
         40,
         {0, 0, 55, 40},
         {"0,0 50x40 -> 0,0 50x40", "59,0 5x40 -> 50,0 5x40"}},
    };
    // In the last case the right cap has 64 - 50 - 1 = 13 columns but only 55 - 50 = 5 points are
    // left, so its outermost columns are drawn, from 64 - 5 = 59.
    for (const SliceCase& c : cases) {
        Picture picture(c.width, c.height);
        picture.scale = c.scale;
        picture = picture.stretchableImage(c.leftCap, c.topCap);
        PieceRecorder recorder;
        DrawPicture(recorder, picture, c.dest, nullptr, Transform::Translation(0, 0), 1.0f);
        EXPECT_EQ(c.pieces, recorder.pieces) << c.what;
    }
    // A negative cap is raised to 0.
    EXPECT_EQ(0, Picture(9, 9).stretchableImage(-3, 2).leftCapWidth);
}

TEST(UIPictureDrawing, ImageViewsLayThePictureInByContentModeAndButtonsStretchTheirs) {
    // A square picture in a 280 x 140 view at (10, 10): aspect fill covers the view and, clipped,
    // draws only the picture's middle half; aspect fit sits in the middle; fill stretches it.
    auto square = std::make_shared<Picture>(100, 100);
    // Fill scales by 280 / 100 = 2.8, so the 140-point height shows 140 / 2.8 = 50 rows, starting
    // at row 25. Fit scales by 1.4 and centres at x = 10 + (280 - 140) / 2 = 80.
    const std::pair<ContentMode, std::vector<std::string>> modes[] = {
        {kContentModeScaleAspectFill, {"0,25 100x50 -> 10,10 280x140"}},
        {kContentModeScaleAspectFit, {"0,0 100x100 -> 80,10 140x140"}},
        {kContentModeScaleToFill, {"0,0 100x100 -> 10,10 280x140"}},
    };
    for (const auto& mode : modes) {
        ImageView view(Rect{10, 10, 280, 140});
        view.image = square;
        view.contentMode = mode.first;
        // The recorder ignores pushClip, so the cut has to show in the source rectangle itself.
        view.clipsToBounds = true;
        PieceRecorder recorder;
        view.drawTree(recorder, Transform(), 1.0f);
        EXPECT_EQ(mode.second, recorder.pieces) << mode.first;
    }
    // Unclipped, an aspect-filled picture reaches past the view.
    ImageView loose(Rect{10, 10, 280, 140});
    loose.image = square;
    loose.contentMode = kContentModeScaleAspectFill;
    PieceRecorder spill;
    loose.drawTree(spill, Transform(), 1.0f);
    // The 280-point-high picture stays centred on the view: 10 + (140 - 280) / 2 = -60.
    EXPECT_EQ(std::vector<std::string>{"0,0 100x100 -> 10,-60 280x280"}, spill.pieces);

    // The 13-pixel picture has caps of 6 around a single middle pixel, which stretches to 135 - 12
    // = 123 by 50 - 12 = 38. Pieces come row by row, left to right.
    Button button(Rect{0, 0, 135, 50});
    button.setBackgroundImage(std::make_shared<Picture>(Picture(13, 13).stretchableImage(6, 6)), kStateNormal);
    PieceRecorder recorder;
    button.drawTree(recorder, Transform(), 1.0f);
    const std::vector<std::string> nine = {"0,0 6x6 -> 0,0 6x6",  "6,0 1x6 -> 6,0 123x6",  "7,0 6x6 -> 129,0 6x6",
                                           "0,6 6x1 -> 0,6 6x38", "6,6 1x1 -> 6,6 123x38", "7,6 6x1 -> 129,6 6x38",
                                           "0,7 6x6 -> 0,44 6x6", "6,7 1x6 -> 6,44 123x6", "7,7 6x6 -> 129,44 6x6"};
    EXPECT_EQ(nine, recorder.pieces);
}

}  // namespace
