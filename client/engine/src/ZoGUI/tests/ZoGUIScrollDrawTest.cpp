#include "ZoGUICaptionScene.h"
#include "ZoGUIListBox.h"
#include "ZoGUIScrollable.h"

namespace {

// Scroll bars and list highlights as drawn, with the sample set's 16 x 16 fill frame (a solid
// blue) as thumb and highlight, so that what is lit is exactly what they cover.
class ZoGUIScrollDrawTest : public ZoGUICaptionScene {
protected:
    static constexpr int32_t kFill = 10;

    void ExpectBox(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* what) {
        const ZoLitBox box = LitBox();
        EXPECT_NEAR(left, box.left, 1) << what;
        EXPECT_NEAR(top, box.top, 1) << what;
        EXPECT_NEAR(right, box.right, 1) << what;
        EXPECT_NEAR(bottom, box.bottom, 1) << what;
    }
};

TEST_F(ZoGUIScrollDrawTest, ThumbRunsDownTheRightEdgeWithTheValueAndFades) {
    ZoGUIScrollPanel* panel = new ZoGUIScrollPanel();
    panel->mVScrollAutoHide = false;
    panel->mVScrollMidFrame = Frame(kFill);
    Show(panel, 20, 10, 100, 100);
    ZoGUIPanel* content = new ZoGUIPanel();  // draws nothing; makes the range 200
    Place(content, 0, 0, 80, 300);
    panel->AddChild(content, true);
    Frame();
    ASSERT_EQ(200, panel->mVMaxScrollValue);
    // The thumb keeps its natural 16 pixels: the view (100) less the range is smaller.
    ExpectBox(104, 10, 120, 26, "at the start");
    panel->SetVScrollValue(100);
    panel->Redraw();
    Frame();
    ExpectBox(104, 52, 120, 68, "half way");
    panel->SetVScrollValue(200);
    panel->Redraw();
    Frame();
    ExpectBox(104, 94, 120, 110, "at the end");

    // A bar that hides itself shows nothing at rest once faded.
    panel->mVScrollAutoHide = true;
    panel->mVScrollAlpha = 0.0f;
    panel->Redraw();
    Frame();
    EXPECT_TRUE(LitBox().Empty());
}

TEST_F(ZoGUIScrollDrawTest, ThumbOfAShortRangeFillsWhatTheViewDoesNotScroll) {
    ZoGUIScrollPanel* panel = new ZoGUIScrollPanel();
    panel->mVScrollAutoHide = false;
    panel->mVScrollMidFrame = Frame(kFill);
    Show(panel, 20, 10, 100, 100);
    ZoGUIPanel* content = new ZoGUIPanel();
    Place(content, 0, 0, 80, 130);  // range 30: the thumb is 70 long
    panel->AddChild(content, true);
    Frame();
    ASSERT_EQ(30, panel->mVMaxScrollValue);
    ExpectBox(104, 10, 120, 80, "at the start");
    panel->SetVScrollValue(30);
    panel->Redraw();
    Frame();
    ExpectBox(104, 40, 120, 110, "at the end");
}

TEST_F(ZoGUIScrollDrawTest, HighlightCoversTheSelectedRowAndFollowsTheScroll) {
    ZoGUIListBoxAdvItem row;
    Place(&row, 0, 0, 100, 30);
    ZoGUIListBoxCol* list = new ZoGUIListBoxCol();
    list->mVScrollAutoHide = false;  // no bar frames: nothing but the highlight draws
    list->mLightFrame = Frame(kFill);
    list->mLightFrameShow = true;
    list->mItemTemplateCtrl = &row;
    Show(list, 20, 10, 100, 100);
    list->AddItem(0, 10);
    Frame();
    EXPECT_TRUE(LitBox().Empty());  // nothing selected

    list->SetSelectedItem(1, true);
    list->Redraw();
    Frame();
    ExpectBox(20, 40, 120, 70, "row 1");

    list->SetVScrollValue(40);  // row 1 now starts 10 pixels above the view
    list->Redraw();
    Frame();
    ExpectBox(20, 10, 120, 30, "row 1 scrolled");

    list->SetSelectedItem(3, true);
    list->Redraw();
    Frame();
    ExpectBox(20, 60, 120, 90, "row 3 alone");
}

}  // namespace
