/*
 * Checks how a tab divides its area between a strip of toggle buttons and its pages, and how a tap
 * on the strip changes the page. Each tab takes its button size from a shared 100 x 40 toggle or
 * from a page's own template, and PerformLayout then places the strip and gives the pages the
 * rest. The expected numbers follow from that size, an offset of 10 and a gap of 5. The last test
 * sends an extreme size through both saved forms before laying it out.
 */
#include <memory>

#include <tinyxml.h>

#include "../../ZoUtil/tests/ZoMemStream.h"
#include "ZoGUITab.h"
#include "ZoGUITestSupport.h"
#include "ZoGUIToggle.h"
#include "ZoMathWrap.h"

namespace {

class ZoGUITabTest : public ZoGUITest {
protected:
    void SetUp() override {
        ZoGUITest::SetUp();
        // The toggle class is registered before any tab is made, so that buttons can be created
        // from a template by class name.
        ZoGUIControl::AddControlFactory("ZoGUIToggle", &ZoGUIToggle::NewControl);
        mWindow = new ZoGUIRecWindow();
        Place(mWindow, 0, 0, 960, 640);
        Desktop()->AddChild(mWindow, true);
        mToggle.reset(new ZoGUIToggle());
        Place(mToggle.get(), 0, 0, 100, 40);
    }
    void TearDown() override {
        // The base TearDown does not empty the toggle's template list, so a template added by a
        // test would stay for the next one.
        ZoGUIToggle::sDelTemplateList();
        ZoGUITest::TearDown();
    }
    // A 320 x 480 tab at (100, 100) with three pages, the first shown.
    ZoGUITab* Add(uint8_t dock) {
        ZoGUITab* tab = new ZoGUITab();
        Place(tab, 100, 100, 320, 480);
        tab->mToggleDockStyle = dock;
        tab->mToggleRela = ZoGUIUnitVec2(0, 10, 0, 0);
        tab->mToggleGrap = ZoGUIUnitVec2(0, 5, 0, 5);
        // The tab is given a plain pointer to the fixture's toggle. Fixture members are destroyed
        // after TearDown, so the toggle is still there while the desktop shuts down.
        tab->mToggleTemplateCtrl = mToggle.get();
        for (int i = 0; i < 3; ++i) {
            mPages[i] = new ZoGUITabPage();
            tab->AddChild(mPages[i], true);
        }
        mWindow->AddChild(tab, true);
        tab->PerformLayout();
        return tab;
    }
    static std::vector<std::pair<int, int>> Corners(const ZoGUITab* tab) {
        std::vector<std::pair<int, int>> out;
        for (const auto& [page, r] : tab->GetStrip()) out.emplace_back(r.left, r.top);
        return out;
    }

    ZoGUIRecWindow* mWindow = nullptr;
    std::unique_ptr<ZoGUIToggle> mToggle;
    ZoGUITabPage* mPages[3] = {};
};

TEST_F(ZoGUITabTest, StripStartsAtTheDockedEdgeAndPagesFillTheRest) {
    // Along a row the buttons step by 100 + 5, giving 10, 115 and 220; down a column they step by
    // 40 + 5, giving 0, 45 and 90. The page area gives up the button's height or width alone: dock
    // 1 starts its pages at 100 although the buttons, moved by the offset of 10, reach to 110.
    struct Row {
        uint8_t dock;
        std::vector<std::pair<int, int>> corners;
        ZoRect area;
    } rows[] = {
        {0, {{10, 0}, {115, 0}, {220, 0}}, ZoRect(0, 40, 320, 480)},
        {3, {{10, 440}, {115, 440}, {220, 440}}, ZoRect(0, 0, 320, 440)},
        {2, {{230, 0}, {230, 45}, {230, 90}}, ZoRect(0, 0, 220, 480)},
        {1, {{10, 0}, {10, 45}, {10, 90}}, ZoRect(100, 0, 320, 480)},
    };
    for (const Row& r : rows) {
        ZoGUITab* tab = Add(r.dock);
        EXPECT_EQ(r.corners, Corners(tab)) << int(r.dock);
        const ZoVector2 pt = mPages[1]->mRenderPT.ToReal(false);
        const ZoVector2 sz = mPages[1]->mRenderSZ.ToReal(false);
        EXPECT_EQ(r.area, ZoRect(int32_t(pt.x), int32_t(pt.y), int32_t(pt.x + sz.x), int32_t(pt.y + sz.y)))
            << int(r.dock);
        // The next tab takes the same place, so this one is removed first.
        mWindow->DelChild(tab, true);
    }
}

TEST_F(ZoGUITabTest, TouchingAButtonShowsItsPageAndHidesTheOthers) {
    ZoGUITab* tab = Add(0);
    // Two pages are hidden by hand, so that exactly one is visible before the tap.
    mPages[1]->Hide(false);
    mPages[2]->Hide(false);
    // The second button spans x 115 to 215 in the tab, so 120 is inside it.
    Tap(1, 100 + 120, 100 + 20);  // second button
    EXPECT_TRUE(mPages[1]->mVisible);
    // Ten updates, about a third of a second, let the hiding finish before the old page is
    // checked.
    for (int i = 0; i < 10; ++i) Desktop()->Update(0.033f);
    EXPECT_FALSE(mPages[0]->mVisible);
    EXPECT_FALSE(mPages[2]->mVisible);

    // The first button ends at 110 and the second starts at 115, so 112 hits neither. The tap at 5
    // falls short of the first button, which starts at 10.
    Tap(1, 100 + 112, 100 + 20);  // in the gap between buttons: nothing
    Tap(1, 100 + 5, 100 + 20);    // before the first button
    for (int i = 0; i < 10; ++i) Desktop()->Update(0.033f);
    EXPECT_TRUE(mPages[1]->mVisible);
    EXPECT_FALSE(mPages[0]->mVisible);
    EXPECT_FALSE(mPages[2]->mVisible);
    Tap(1, 100 + 300, 100 + 20);  // the third button
    EXPECT_TRUE(mPages[2]->mVisible);
    EXPECT_FALSE(mPages[1]->mVisible);
    (void)tab;
}

TEST_F(ZoGUITabTest, PageTemplateSizesItsOwnButtonAndOtherChildrenAreSkipped) {
    ZoGUIToggle tall;
    tall.mName = "Tall";
    Place(&tall, 0, 0, 60, 90);
    ASSERT_NE(nullptr, tall.AddTemplate());
    ZoGUITab* tab = Add(1);
    mPages[0]->mToggleTemplate = "Tall";
    // A child that is not a page gets no button, so the strip still has three entries below.
    tab->AddChild(MakePanel("not a page", 0, 0, 5, 5), true);
    const auto strip = tab->GetStrip();
    ASSERT_EQ(3u, strip.size());
    EXPECT_EQ(ZoRect(10, 0, 70, 90), strip[0].second);
    // The next button starts below the real height of the one before: 90 + 5 = 95. It keeps the
    // shared 100 x 40 size and so ends at 110 and 135.
    EXPECT_EQ(ZoRect(10, 95, 110, 135), strip[1].second);
}

// A size no screen holds, read from a layout's XML or binary form, lays the pages out within the
// pixel range: once the cast of the size to 32 bits was undefined and gave pages of -2^31 pixels.
TEST_F(ZoGUITabTest, AHugeSizeFromALayoutGivesPagesWithinThePixelRange) {
    ZoGUITab* source = Add(1);
    // 1e30 is a valid float but far outside the range of a 32-bit integer, about 2.1e9.
    source->mRenderSZ = ZoGUIUnitVec2(0, 1e30f, 0, 1e30f);
    for (const bool binary : {false, true}) {
        SCOPED_TRACE(binary ? "binary" : "XML");
        ZoGUITab copy;
        if (binary) {
            ZoMemStream bytes;
            source->SaveBinProperty(&bytes);
            ASSERT_TRUE(copy.LoadBinProperty(&bytes));
        } else {
            TiXmlElement root("ZoGUITab");
            source->SaveXmlProperty(&root);
            copy.LoadXmlProperty(&root);
        }
        ZoGUITabPage* page = new ZoGUITabPage();
        copy.AddChild(page, true);
        // The button template is a pointer to a live control and is set on the loaded copy by hand
        // before layout.
        copy.mToggleTemplateCtrl = mToggle.get();
        copy.PerformLayout();
        const ZoVector2 sz = page->mRenderSZ.ToReal(false);
        // The strip's 100 pixels come off after the size has been limited, so the width is
        // kMaxPixel - 100 while the height is the full kMaxPixel.
        EXPECT_EQ(float(ZoMathWrap::kMaxPixel - 100), sz.x);  // less the button strip on the left
        EXPECT_EQ(float(ZoMathWrap::kMaxPixel), sz.y);
    }
}

}  // namespace
