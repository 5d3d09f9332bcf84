/*
 * Checks the positions, sizes, scales, colours and angles that a panel works out from its own
 * fields and its ancestors, and the hit tests that rest on them. The cases write public fields
 * directly, recalculate through RecalcRecur, Refresh or AddChild, and then read the absolute
 * results. Hit tests ask the desktop for the control at a screen point, so they also cover which
 * ancestor receives a point that a child does not.
 */
#include <cstdint>
#include <limits>

#include "ZoGUITestSupport.h"
#include "ZoMathWrap.h"

namespace {

using ZoGUIGeometryTest = ZoGUITest;

TEST_F(ZoGUIGeometryTest, AScaledParentScalesItsChildsOffset) {
    ZoGUIPanel root;
    Place(&root, 100, 50, 400, 400);
    root.mScale = ZoVector2(2, 2);
    ZoGUIPanel* child = MakePanel("c", 10, 10, 20, 20);
    root.AddChild(child);
    // The child's offset is multiplied by the parent's scale before the parent's position is
    // added: 100 + 10 * 2 = 120 and 50 + 10 * 2 = 70.
    EXPECT_EQ(ZoVector2(120, 70), child->GetRenderRealPTAbs());
    EXPECT_EQ(ZoVector2(2, 2), child->GetRenderRealScale());
    // The size takes the combined scale too: 20 * 2 = 40, so the right edge is 120 + 40 and the
    // bottom 70 + 40.
    EXPECT_EQ(ZoRect(120, 70, 160, 110), child->GetOwnRealRTAbs());

    // Scaling about a centre pivot: (0.5 * 20 * 2) * (1 - 0.5) = 10 px in.
    child->mScale = ZoVector2(0.5f, 0.5f);
    child->mPivot = ZoVector2(0.5f, 0.5f);
    child->RecalcRecur();
    // The 10 pixels are added to the earlier 120, 70. The child now covers 20 pixels, centred in
    // the 40 it covered before.
    EXPECT_EQ(ZoVector2(130, 80), child->GetRenderRealPTAbs());
}

TEST_F(ZoGUIGeometryTest, ColourAndAngleCombineWithTheAncestors) {
    ZoGUIPanel root;
    root.mColor = ZoColor(0.5f, 1, 1, 1);
    root.mAlpha = 0.5f;
    ZoGUIPanel* child = MakePanel("c", 0, 0, 1, 1);
    root.AddChild(child);
    child->mEnable = false;
    child->RecalcRecur();
    // Disabling halves red, green and blue but leaves alpha alone: red is 0.5 * 0.5, green and
    // blue 1 * 0.5, and alpha 0.5 is the root's mAlpha.
    EXPECT_EQ(ZoColor(0.25f, 0.5f, 0.5f, 0.5f), child->GetRenderRealColor());

    root.mAngle = ZoVector3(0, 0, 30);
    // Recalculating the root is enough, because the walk goes down to the child and gives it the
    // inherited angle.
    root.RecalcRecur();
    EXPECT_EQ(ZoVector3(0, 0, 30), child->GetRenderRealAngle());
}

TEST_F(ZoGUIGeometryTest, RotatedControlsAndTheirChildrenAreNeverHit) {
    ZoGUIRecWindow* w = AddRecWindow();
    ZoGUIPanel* turned = MakePanel("turned", 100, 100, 100, 100);
    ZoGUIPanel* inner = MakePanel("inner", 10, 10, 50, 50);
    turned->AddChild(inner);
    w->AddChild(turned);
    EXPECT_EQ(inner, Desktop()->GetControlAtPosition(ZoVector2(120, 120)));
    turned->mAngle = ZoVector3(0, 0, 30);
    turned->RecalcRecur();
    // The point still lies over both panels, but the turned one takes its unturned child out of
    // the search with it, and the window behind answers.
    EXPECT_EQ(w, Desktop()->GetControlAtPosition(ZoVector2(120, 120)));
}

TEST_F(ZoGUIGeometryTest, ClippingDecidesWhetherAChildOutsideItsParentCanBeHit) {
    ZoGUIRecWindow* w = AddRecWindow();
    ZoGUIPanel* parent = MakePanel("parent", 0, 0, 100, 100);
    ZoGUIPanel* out = MakePanel("out", 150, 0, 50, 50);
    parent->AddChild(out);
    w->AddChild(parent);
    // x = 160 is within the child's 150 to 200 but past the parent's right edge at 100, so
    // clipping hides the child from the hit test.
    EXPECT_EQ(w, Desktop()->GetControlAtPosition(ZoVector2(160, 10)));
    out->mAcceptClip = false;
    out->RecalcRecur();
    EXPECT_EQ(out, Desktop()->GetControlAtPosition(ZoVector2(160, 10)));
    // Hits are half-open: the right edge is outside.
    EXPECT_EQ(w, Desktop()->GetControlAtPosition(ZoVector2(200, 10)));
    // Hidden and disabled children are passed over.
    out->mVisible = false;
    // No recalculation follows the change, so the hit test has to look at mVisible itself.
    EXPECT_EQ(w, Desktop()->GetControlAtPosition(ZoVector2(160, 10)));
}

TEST_F(ZoGUIGeometryTest, AlignmentPlacesChildrenInsideThePadding) {
    ZoGUIPanel parent;
    Place(&parent, 0, 0, 300, 200);
    parent.mClientPD = ZoRect(10, 0, 20, 0);
    // Padding leaves 300 - 10 - 20 = 270 pixels from x = 10. Centred, a 100 pixel child starts at
    // 10 + (270 - 100) / 2 = 95, or 99 with an offset of 4. Right-aligned it starts at 300 - 20 -
    // 100 = 180.
    struct Case {
        uint8_t align;
        float offset;
        float x;
    } cases[] = {{0, 0, 33}, {1, 0, 10}, {2, 0, 95}, {2, 4, 99}, {3, 0, 180}};
    for (const Case& c : cases) {
        ZoGUIPanel* child = MakePanel("c", 33, 7, 100, 10);
        // An aligned child adds its own position to the aligned place, so the 33 given to
        // MakePanel must be replaced by the offset.
        child->mRenderPT.x.b = c.align ? c.offset : 33;
        child->mAlignHorz = c.align;
        parent.AddChild(child);
        parent.Refresh();
        EXPECT_FLOAT_EQ(c.x, child->GetRenderRealPTAbs().x) << int(c.align) << " +" << c.offset;
        EXPECT_FLOAT_EQ(7, child->GetRenderRealPTAbs().y);
        parent.DelChild(child, true);
    }
}

TEST_F(ZoGUIGeometryTest, UnitsFollowTheScreenOnTheWideCases) {
    ZoConfig::mGUIDesktop = ZoVector2(1136, 640);
    ZoGUIPanel p;
    p.mRenderPT = ZoGUIUnitVec2(0.5f, 0, 0.5f, 0);
    p.RecalcRecur();
    // Both fractions are taken of the height 640 here. With mAcceptPTLS set, x is taken of the
    // width instead: 0.5 * 1136 = 568.
    EXPECT_EQ(ZoVector2(320, 320), p.GetRenderRealPTAbs());
    p.mAcceptPTLS = true;
    p.RecalcRecur();
    EXPECT_EQ(ZoVector2(568, 320), p.GetRenderRealPTAbs());

    // Switching the size mode keeps the pixels.
    p.mRenderSZ = ZoGUIUnitVec2(0.25f, 0, 0.25f, 0);
    p.mClientSZ = p.mRenderSZ;
    p.SetAcceptSZLS(true);
    // The size was 0.25 * 640 = 160 before the switch. An unconverted fraction would now give 0.25
    // * 1136 = 284 across.
    EXPECT_EQ(ZoVector2(160, 160), p.mRenderSZ.ToReal(true));
}

// Sizes, positions and scales come from layout files: past the pixel range they saturate.
TEST_F(ZoGUIGeometryTest, OutOfRangeSizesAndPositionsSaturateInsteadOfWrapping) {
    const int32_t max = ZoMathWrap::kMaxPixel;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float x, size, scale;
        int32_t left, right;
    };
    // Position and scaled size are limited separately and then added, so the right edge may pass
    // the limit: position 3e9 gives left max and right max + 20. NaN counts as 0 in both.
    const Case cases[] = {
        {"huge size", 10, 1e30f, 1, 10, 10 + max},     {"huge negative size", 10, -1e30f, 1, 10, 10 - max},
        {"size past 2^31", 0, 3e9f, 1, 0, max},        {"huge scale", 10, 20, 1e30f, 10, 10 + max},
        {"huge position", 3e9f, 20, 1, max, max + 20}, {"huge negative position", -1e30f, 20, 1, -max, 20 - max},
        {"not a number", nan, nan, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoGUIPanel panel;
        Place(&panel, c.x, 5, c.size, 20);
        panel.mScale = ZoVector2(c.scale, 1);
        panel.RecalcRecur();
        const ZoRect r = panel.GetOwnRealRTAbs();
        EXPECT_EQ(c.left, r.left);
        EXPECT_EQ(c.right, r.right);
        EXPECT_FALSE(panel.HitTest(ZoVector2(-1e30f, 1e30f)));
        // Nothing is compared afterwards; the layout pass just has to get through these extreme
        // values.
        panel.PerformLayout();
    }
}

}  // namespace
