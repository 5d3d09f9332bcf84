/*
 * Builds progress bars and checks both their numbers and their pixels. A bar holds a target
 * fraction, mProgress, and a displayed one, mCurProgress; SetProgress moves the target, and
 * desktop updates carry the displayed one after it while a recording window counts the events
 * raised. The drawing tests write the fractions directly, draw frames and read back a row or a
 * pixel of the view. Looped tests build their controls afresh for each case and empty the desktop
 * at its end, so that no bar or event count carries over.
 */
#include <vector>

#include <tinyxml.h>

#include "ZoGUICaptionScene.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUITestSupport.h"

namespace {

class ProgressWindow : public ZoGUIRecWindow {
public:
    void OnEventProgressChanged(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_ProgressChanged, a); }
    void OnEventProgressDone(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_ProgressDone, a); }
};

class ZoGUIProgressBarTest : public ZoGUITest {
protected:
    // The fields are written before the bar joins the window and mProgress is left as constructed,
    // so the caller's SetProgress is a real change of target. The new window starts with no
    // recorded events, which lets a test expect exact counts.
    ZoGUIProgressBar* Make(uint8_t mode, float speed, float shown) {
        mWindow = new ProgressWindow();
        Desktop()->AddChild(mWindow, true);
        ZoGUIProgressBar* bar = new ZoGUIProgressBar();
        bar->mMode = mode;
        bar->mSpeed = speed;
        bar->mCurProgress = shown;
        mWindow->AddChild(bar, true);
        return bar;
    }
    ProgressWindow* mWindow = nullptr;
};

TEST_F(ZoGUIProgressBarTest, ModesAnimateOnlyInTheirDirection) {
    struct Case {
        uint8_t mode;
        float speed;
        float shown;
        float target;
        std::vector<float> steps;  // the displayed fraction after each update
        size_t doneAt;             // update (1-based) raising ProgressDone; 0 for none
    };
    // The first case climbs through 0.25 and 0.5, then stops at 0.6 instead of overshooting to
    // 0.75; its fourth update shows that ProgressDone is not raised again. Mode 6 falls from 1.0
    // to 0.5 and stops at 0.2 instead of 0. A jump against the mode's direction reaches the target
    // without raising ProgressDone.
    const Case cases[] = {
        {0, 0.25f, 0.0f, 0.6f, {0.25f, 0.5f, 0.6f, 0.6f}, 3},
        {0, 0.25f, 0.8f, 0.3f, {0.3f, 0.3f}, 0},  // jumps down at once
        {2, 1.0f, 0.0f, 0.5f, {0.5f, 0.5f}, 0},   // falling bar snaps up
        {6, 0.5f, 1.0f, 0.2f, {0.5f, 0.2f}, 2},
        {5, 1.0f, 0.0f, 0.7f, {0.7f}, 1},
        {9, 0.5f, 0.0f, 0.6f, {0.0f, 0.0f}, 0},  // no animation
    };
    for (const Case& c : cases) {
        ZoGUIProgressBar* bar = Make(c.mode, c.speed, c.shown);
        bar->SetProgress(c.target);
        EXPECT_EQ(1u, mWindow->Count(ZoGUIEvent_ProgressChanged)) << int(c.mode);
        // Setting the target the bar already has must not raise ProgressChanged a second time.
        bar->SetProgress(c.target);
        EXPECT_EQ(1u, mWindow->Count(ZoGUIEvent_ProgressChanged)) << int(c.mode);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            // The elapsed time is zero, yet the bar moves: mSpeed is a fraction per update, not
            // per second.
            Desktop()->Update(0.0f);
            EXPECT_FLOAT_EQ(c.steps[i], bar->mCurProgress) << int(c.mode) << " step " << i;
            // Counts are cumulative, so the expected value stays at 1 from update doneAt onwards.
            // With doneAt 3, the updates at i = 0 and 1 expect 0, those at i = 2 and 3 expect 1.
            EXPECT_EQ(c.doneAt != 0 && i + 1 >= c.doneAt ? 1u : 0u, mWindow->Count(ZoGUIEvent_ProgressDone))
                << int(c.mode) << " step " << i;
        }
        Desktop()->DelChildren();
    }
}

TEST_F(ZoGUIProgressBarTest, LoadingAndCloningLeaveTheDisplayedFraction) {
    TiXmlDocument doc;
    doc.Parse(
        "<ZoGUIProgressBar><Type>1</Type><Mode>0</Mode><Speed>0.1</Speed><Progress>0.6</Progress>"
        "</ZoGUIProgressBar>");
    ZoGUIProgressBar bar;
    bar.LoadXmlProperty(doc.RootElement());
    EXPECT_EQ(1, bar.mType);
    EXPECT_FLOAT_EQ(0.6f, bar.mProgress);
    EXPECT_FLOAT_EQ(0.0f, bar.mCurProgress);
    // A nonzero displayed fraction beside the loaded target of 0.6 makes a clone that copied
    // either of them show up below; the speed is copied.
    bar.mCurProgress = 0.3f;
    ZoGUIProgressBar clone;
    clone.CloningProperty(&bar);
    EXPECT_FLOAT_EQ(0.1f, clone.mSpeed);
    EXPECT_FLOAT_EQ(0.0f, clone.mProgress);
    EXPECT_FLOAT_EQ(0.0f, clone.mCurProgress);
}

class ZoGUIProgressBarDraw : public ZoGUICaptionScene {
protected:
    // A bar at (40, 50), 80 x 20, filled with the red gem stretched.
    ZoGUIProgressBar* Make(uint8_t type, uint8_t mode, float fraction) {
        ZoGUIProgressBar* bar = new ZoGUIProgressBar();
        bar->mType = type;
        bar->mMode = mode;
        // Target and displayed fraction agree, which leaves nothing to animate before the bar is
        // drawn.
        bar->mProgress = fraction;
        bar->mCurProgress = fraction;
        bar->mBackFrames.push_back(ZoGUIFrameRefWrap(Frame(0), ZoColor::White));
        Show(bar, 40, 50, 80, 20);
        return bar;
    }
    // The lit span of row 60 (the gem's rim fades over its outer pixels).
    std::pair<int, int> Span() const {
        // Both stay -1 when no pixel is lit; right is one past the last lit pixel. Row 60 is the
        // middle of a bar reaching from 50 to 70.
        int left = -1;
        int right = -1;
        for (int x = 0; x < mViewWidth; ++x) {
            if (mGL.ReadPixel2D(x, 60).r > 120) {
                if (left < 0) left = x;
                right = x + 1;
            }
        }
        return {left, right};
    }
};

TEST_F(ZoGUIProgressBarDraw, ClipAndStretchCutTheFill) {
    struct Case {
        uint8_t type;
        uint8_t mode;
        float fraction;
        int left;
        int right;
    };
    // The bar spans 40 to 120. In mode 0 a fraction of 0.5 lights 40 of its 80 pixels, up to 80;
    // in mode 1 a fraction of 0.25 lights the last 20, from 100.
    const Case cases[] = {
        {0, 0, 1.5f, 40, 120},                           // the clip covers the whole control
        {0, 0, 0.5f, 40, 80},  {0, 1, 0.25f, 100, 120},  // the right quarter, images unmoved
        {1, 0, 0.5f, 40, 80},  {1, 1, 0.25f, 100, 120},  // shortened from the right edge, inside the control
        {3, 0, 1.0f, -1, -1},
    };
    for (const Case& c : cases) {
        Make(c.type, c.mode, c.fraction);
        Frame();
        const std::pair<int, int> span = Span();
        EXPECT_NEAR(c.left, span.first, 4) << int(c.type) << "/" << int(c.mode);
        EXPECT_NEAR(c.right, span.second, 4) << int(c.type) << "/" << int(c.mode);
        ZoGUIDesktop::sInstance->DelChildren();
    }
}

}  // namespace

namespace {

TEST_F(ZoGUIProgressBarDraw, SiblingsListedFirstAreDrawnOverTheBarAndUnderItAfter) {
    for (const bool barFirst : {true, false}) {
        for (const uint8_t type : {uint8_t(0), uint8_t(1)}) {
            for (const bool clipped : {false, true}) {
                ZoGUIProgressBar* bar = Make(type, 0, 1.0f);
                bar->mParent->mAcceptClip = clipped;
                bar->mText = L"1/3";
                ZoGUIPanel* green = new ZoGUIPanel();
                Place(green, 60, 40, 20, 40);
                green->mDrawColor = true;
                green->mColor = ZoColor(0, 1, 0, 1);
                // With true the panel is listed after the bar, with false ahead of it.
                bar->mParent->AddChild(green, barFirst);
                // Drawn empty first and filled later, as a row is drawn before its figures arrive.
                bar->mProgress = 0.0f;
                // Make set both fractions to 1, so without this reset the later SetProgress(1.0f)
                // would not change the target.
                bar->mCurProgress = 0.0f;
                Frame();
                bar->SetProgress(1.0f);
                Frame();
                Frame();
                // This pixel lies in both the bar (40 to 120 by 50 to 70) and the panel (60 to 80
                // by 40 to 80), so its colour tells which was drawn last.
                const ZoTestPixel p = mGL.ReadPixel2D(70, 60);
                if (barFirst) {
                    EXPECT_GT(p.r, 120) << "type " << int(type) << ": the bar listed first is on top " << p;
                } else {
                    EXPECT_TRUE(p.Near(ZoTestPixel{0, 255, 0, 255}, 8))
                        << "type " << int(type) << ": the panel on top " << p;
                }
                ZoGUIDesktop::sInstance->DelChildren();
            }
        }
    }
}

}  // namespace
