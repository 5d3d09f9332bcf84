/*
 * Drives a three-page swiper with scripted touches and fixed 0.033 s updates, then checks the
 * current page, the page offsets and the events raised. The fixture puts the swiper in a recording
 * window on the desktop, so touches take the whole route from the touch processor through the
 * swiper to the window's hooks. Page changes start slides that advance only in Desktop()->Update,
 * so a test must step frames before it reads a resting position. The window can also answer a page
 * change by setting another page, which covers a handler that calls back into the swiper.
 */
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUISwiper.h"
#include "ZoGUITestSupport.h"

namespace {

class SwiperWindow : public ZoGUIRecWindow {
public:
    void OnEventSwiperChanged(ZoGUIEventArgs& a) override {
        Seen(ZoGUIEvent_SwiperChanged, a);
        // A page that allows fewer pages than the swiper holds sends it back.
        auto* swiper = static_cast<ZoGUISwiper*>(a.mSender);
        // SetCurrPage raises this event again from inside the handler. The nested call finds
        // mCurrPage equal to mLastAllowed, so the recursion ends after one level.
        if (mLastAllowed >= 0 && swiper->mCurrPage > mLastAllowed) swiper->SetCurrPage(mLastAllowed, true);
    }
    // A negative value turns the limit off, while 0 allows the first page alone.
    int mLastAllowed = -1;
};

class ZoGUISwiperTest : public ZoGUITest {
protected:
    void SetUp() override {
        ZoGUITest::SetUp();
        mWindow = new SwiperWindow();
        Place(mWindow, 0, 0, 960, 640);
        Desktop()->AddChild(mWindow, true);
        mSwiper = new ZoGUISwiper();
        Place(mSwiper, 100, 100, 320, 200);
        for (int i = 0; i < 3; ++i) {
            // The 10 x 10 size is a placeholder: layout gives each page the swiper's own 320 x
            // 200.
            mPages[i] = MakePanel("page", 0, 0, 10, 10);
            mSwiper->AddChild(mPages[i], true);
        }
        mWindow->AddChild(mSwiper, true);
        mSwiper->PerformLayout();
    }
    // The offset is relative to the swiper, so the first page reads 0 although the swiper stands
    // at x 100.
    float X(int page) const { return mPages[page]->mRenderPT.ToReal(false).x; }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) Desktop()->Update(0.033f);
    }
    // A horizontal drag from x 300 by the moves given, one frame apart, then a release.
    void Drag(std::initializer_list<int> moves, int restFrames = 0) {
        int x = 300;
        // The start point (300, 200) lies inside the swiper, which spans x 100 to 420 and y 100 to
        // 300.
        Touch()->OnTouchDown(1, x, 200, x, 200);
        for (int m : moves) {
            Touch()->OnTouchMove(1, x + m, 200, x, 200);
            x += m;
            Step(1);
        }
        // Frames with the finger at rest let the speed die down, so that travel alone decides.
        // With 0 rest frames the release can count as a flick.
        Step(restFrames);
        Touch()->OnTouchRise(1, x, 200, x, 200);
    }

    SwiperWindow* mWindow = nullptr;
    ZoGUISwiper* mSwiper = nullptr;
    ZoGUIControl* mPages[3] = {};
};

TEST_F(ZoGUISwiperTest, LayoutPutsPagesSideBySide) {
    EXPECT_FLOAT_EQ(0.0f, X(0));
    EXPECT_FLOAT_EQ(320.0f, X(1));
    EXPECT_FLOAT_EQ(640.0f, X(2));
    EXPECT_FLOAT_EQ(200.0f, mPages[1]->mRenderSZ.ToReal(false).y);

    mSwiper->SetCurrPage(2, false);
    EXPECT_EQ(1u, mWindow->Count(ZoGUIEvent_SwiperChanged));
    // The event is raised at once, but the pages are read only after one update.
    Step(1);
    EXPECT_FLOAT_EQ(-640.0f, X(0));
    EXPECT_FLOAT_EQ(0.0f, X(2));

    mSwiper->SetCurrPage(0, false);
    // A hidden page takes no slot: the count drops to 2 and the third child moves from 640 to 320.
    mPages[1]->Hide(false);
    Step(1);
    EXPECT_EQ(2, mSwiper->GetPageCount());
    EXPECT_FLOAT_EQ(0.0f, X(0));
    EXPECT_FLOAT_EQ(320.0f, X(2));  // the third child is now the second page
}

TEST_F(ZoGUISwiperTest, ReleaseDecidesByTravelOrFlick) {
    struct Row {
        std::initializer_list<int> moves;
        int rest;
        int page;
    } rows[] = {
        {{-50, -50}, 3, 0},       // 100 < 160, slow: back
        {{-85, -85}, 3, 1},       // 170: next
        {{-20, -20, -20}, 0, 1},  // 60 px in 0.1 s: a flick
    };
    for (const Row& r : rows) {
        mSwiper->SetCurrPage(0, false);
        Step(12);
        // Going back to page 0 can itself raise a change and start a slide, so the slide is run
        // out and the record cleared before the drag is measured.
        mWindow->mSeen.clear();
        Drag(r.moves, r.rest);
        EXPECT_EQ(r.page, mSwiper->mCurrPage);
        EXPECT_EQ(r.page == 0 ? 0u : 1u, mWindow->Count(ZoGUIEvent_SwiperChanged));
        EXPECT_EQ(0u, mWindow->Count(ZoGUIEvent_MouseClick));
        Step(12);
        EXPECT_FLOAT_EQ(-320.0f * float(r.page), X(0));
    }
}

TEST_F(ZoGUISwiperTest, AHandlerSendingTheSwiperBackHasTheLastSay) {
    mWindow->mLastAllowed = 0;
    Drag({-85, -85}, 3);
    EXPECT_EQ(0, mSwiper->mCurrPage);
    // The drag of 170 pixels raises one change to page 1, and the handler's SetCurrPage raises the
    // second one back to page 0.
    EXPECT_EQ(2u, mWindow->Count(ZoGUIEvent_SwiperChanged));
    Step(12);
    EXPECT_FLOAT_EQ(0.0f, X(0)) << "the pages slide back to the first";
    EXPECT_FLOAT_EQ(320.0f, X(1));
}

TEST_F(ZoGUISwiperTest, FirstPagePulledRightIsDampedAndGlidesBack) {
    Touch()->OnTouchDown(1, 300, 200, 300, 200);
    Touch()->OnTouchMove(1, 320, 200, 300, 200);  // at pl: full speed
    EXPECT_FLOAT_EQ(20.0f, X(0));
    Touch()->OnTouchMove(1, 340, 200, 320, 200);  // past pl: half
    // Only the second move is halved: 20 + 20 / 2 = 30.
    EXPECT_FLOAT_EQ(30.0f, X(0));
    Step(3);
    Touch()->OnTouchRise(1, 340, 200, 340, 200);
    EXPECT_EQ(0, mSwiper->mCurrPage);
    EXPECT_EQ(0u, mWindow->Count(ZoGUIEvent_SwiperChanged));

    // A drag during the slide does nothing.
    Touch()->OnTouchDown(1, 300, 200, 300, 200);
    Touch()->OnTouchMove(1, 250, 200, 300, 200);
    Touch()->OnTouchRise(1, 250, 200, 250, 200);
    Step(12);
    EXPECT_FLOAT_EQ(0.0f, X(0));
    // Each of the three pages runs its own slide, so one glide back gives three plays and three
    // stops. The stops carry the SwiperChanged id although the page did not change.
    EXPECT_EQ(3u, mWindow->Count(ZoGUIEvent_AnimPlay));
    EXPECT_EQ((std::vector<uint32_t>{ZoGUIEvent_SwiperChanged, ZoGUIEvent_SwiperChanged, ZoGUIEvent_SwiperChanged}),
              mWindow->mStopEventIDs);
}

TEST_F(ZoGUISwiperTest, LastPageKeepsALeftFlickAndSmallMovesMeasureNothing) {
    mSwiper->SetCurrPage(2, false);
    Step(1);
    mWindow->mSeen.clear();
    Drag({-20, -20, -20});
    EXPECT_EQ(2, mSwiper->mCurrPage);
    EXPECT_EQ(0u, mWindow->Count(ZoGUIEvent_SwiperChanged));

    Step(12);
    // Clears what the flick above added, so that the sum shows the next move alone.
    mSwiper->mDragSum = 0.0f;
    ZoGUIEventArgs args(mPages[2], 0, 0);
    mPages[2]->mDragHorz = true;
    mPages[2]->mPrevPoint = ZoVector2(100, 0);
    // A move of 0.4 pixel is less than one whole pixel and must add nothing to the sum or the page
    // position.
    mPages[2]->mCurrPoint = ZoVector2(100.4f, 0);
    mSwiper->OnEventMouseDrag(args);
    EXPECT_FLOAT_EQ(0.0f, mSwiper->mDragSum);
    EXPECT_FLOAT_EQ(0.0f, X(2));
    // The drag was handed straight to the swiper and no touch rise follows it, so the desktop's
    // event control is cleared by hand.
    Desktop()->SetEventCtrl(nullptr);
}

}  // namespace
