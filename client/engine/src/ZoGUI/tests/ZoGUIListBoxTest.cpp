/*
 * Builds a list inside an event-recording window and checks which rows exist, where they lie and
 * which events reach the window. Rows are made for the indices in view and taken back for other
 * indices once they scroll out, so the tests compare control pointers and pool sizes as well as
 * positions. The fixture owns the row template, while the list hangs in the window's tree. The
 * typed tests run the same geometry on the column and the row list, with a vert flag picking the
 * scrolling axis.
 */
#include <memory>

#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIListBox.h"
#include "ZoGUITestSupport.h"

namespace {

// Keeps the arguments of the list's events in order of arrival: mParam1 carries the item index
// and, for a shown item, mParam2 the address of its row control. mShown and mShownCtrl grow
// together, so equal places in them belong to the same event; a test that reads both has to clear
// both.
class ListWindow : public ZoGUIRecWindow {
public:
    void OnEventListBoxItemShow(ZoGUIEventArgs& a) override {
        Seen(ZoGUIEvent_ListBoxItemShow, a);
        mShown.push_back(long(a.mParam1));
        mShownCtrl.push_back(reinterpret_cast<ZoGUIControl*>(a.mParam2));
    }
    void OnEventListBoxSelection(ZoGUIEventArgs& a) override {
        Seen(ZoGUIEvent_ListBoxSelection, a);
        mSelected.push_back(long(a.mParam1));
    }
    void OnEventListBoxHeadShow(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_ListBoxHeadShow, a); }
    void OnEventListBoxTailShow(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_ListBoxTailShow, a); }
    std::vector<long> mShown;
    std::vector<ZoGUIControl*> mShownCtrl;
    std::vector<long> mSelected;
};

class ZoGUIListBoxTest : public ZoGUITest {
protected:
    void SetUp() override {
        ZoGUITest::SetUp();
        ZoGUIControl::AddControlFactory("ZoGUIListBoxAdvItem", &ZoGUIListBoxAdvItem::NewControl);
        mWindow = new ListWindow();
        Place(mWindow, 0, 0, 960, 640);
        Desktop()->AddChild(mWindow, true);
    }
    // A list at (100, 50) whose view is `view` pixels long along its axis (300 across), with a row
    // template of `item` along and 100 across.
    template <class T>
    T* Add(float view, float item, long gap = 0) {
        const bool vert = std::is_same<T, ZoGUIListBoxCol>::value;
        // Replacing the template destroys the former one, and the list is given a plain pointer to
        // it, so a list from an earlier Add must not be used after a second Add in the same test.
        mTemplate.reset(new ZoGUIListBoxAdvItem());
        if (vert) {
            Place(mTemplate.get(), 0, 0, 100, item);
        } else {
            Place(mTemplate.get(), 0, 0, item, 100);
        }
        T* list = new T();
        if (vert) {
            Place(list, 100, 50, 300, view);
        } else {
            Place(list, 100, 50, view, 300);
        }
        (vert ? list->mVertGrap : list->mHorzGrap) = int32_t(gap);
        list->mItemTemplateCtrl = mTemplate.get();
        mWindow->AddChild(list, true);
        return list;
    }
    // The indices of the live rows, in increasing order.
    static std::vector<long> Live(const ZoGUIListBoxBase* list) {
        std::vector<long> out;
        // GetItem gives null for an index that has no row at the moment, so the result holds the
        // indices with a control, not the whole list.
        for (unsigned long i = 0; i < list->GetItemCount(); ++i) {
            if (list->GetItem(i)) out.push_back(long(i));
        }
        return out;
    }
    // The place in the list's content, without the scroll offset: a row for index 6 of 100-pixel
    // items reads 600 even when the list is scrolled by 100. The offset is in mScrollOffset.
    static ZoVector2 Pos(const ZoGUIControl* c) { return c->mRenderPT.ToReal(c->mAcceptPTLS); }
    // Runs the desktop at 0.033 s a frame, so 30 frames give the list about one second to settle.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) Desktop()->Update(0.033f);
    }

    ListWindow* mWindow = nullptr;
    std::unique_ptr<ZoGUIListBoxAdvItem> mTemplate;
};

TEST_F(ZoGUIListBoxTest, AddItemFillsTheViewInOrderAndShiftsRowsAndSelection) {
    // The view of 520 holds five whole rows, and row 5 starts at 500 with 20 pixels showing, which
    // makes six rows.
    ZoGUIListBoxCol* list = Add<ZoGUIListBoxCol>(520, 100);
    list->AddItem(0, 100);
    EXPECT_EQ((std::vector<long>{0, 1, 2, 3, 4, 5}), mWindow->mShown);
    EXPECT_EQ(6u, list->mItemPool.size());
    EXPECT_FLOAT_EQ(300.0f, Pos(list->GetItem(3ul)).y);

    list->SetSelectedItem(3, true);
    ZoGUIControl* row2 = list->GetItem(2ul);
    mWindow->mShown.clear();
    // Three items go in before index 2, so old 2 becomes 5 and the selected 3 becomes 6. Old rows
    // 3 to 5 move to 6 to 8, out of view, and their controls serve the new 2 to 4; only those
    // three raise a show event.
    list->AddItem(2, 3);
    EXPECT_EQ((std::vector<long>{2, 3, 4}), mWindow->mShown);
    EXPECT_EQ((std::vector<long>{0, 1, 2, 3, 4, 5}), Live(list));
    EXPECT_EQ(6u, list->mItemPool.size());  // 6 to 8 were freed and reused
    EXPECT_EQ(row2, list->GetItem(5ul));    // the row of old 2 now shows 5
    EXPECT_TRUE(list->mItemInfos[6].mSelected);
    EXPECT_FALSE(list->mItemInfos[3].mSelected);
    EXPECT_EQ(103u, list->GetItemCount());
}

TEST_F(ZoGUIListBoxTest, ScrollingRecyclesTheRowThatLeft) {
    ZoGUIListBoxCol* list = Add<ZoGUIListBoxCol>(500, 100);
    list->AddItem(0, 20);  // 0 to 5 (500 / 100 = 5)
    ZoGUIControl* first = list->GetItem(0ul);
    mWindow->mShown.clear();
    mWindow->mShownCtrl.clear();
    // The view now spans 100 to 600, which is indices 1 to 6. Row 0 drops out and its control is
    // handed to index 6, so no new control is made.
    list->SetVScrollValue(100);
    EXPECT_EQ(std::vector<long>{6}, mWindow->mShown);
    EXPECT_EQ(first, mWindow->mShownCtrl.front());
    EXPECT_EQ(nullptr, list->GetItem(0ul));
    EXPECT_FLOAT_EQ(600.0f, Pos(first).y);
    EXPECT_FLOAT_EQ(100.0f, first->mScrollOffset.y);

    // A row created while scrolled takes the list's offset.
    list->SetVScrollValue(300);
    // The offset of 300 outlives the removal of the items, so the new rows must start with it or
    // they would be drawn 300 pixels away from the view.
    list->DelItemAll();
    list->AddItem(0, 20);
    EXPECT_FLOAT_EQ(300.0f, list->GetItem(3ul)->mScrollOffset.y);
}

TEST_F(ZoGUIListBoxTest, DelItemAllKeepsHeadTailAndOtherChildren) {
    ZoGUIListBoxCol* list = Add<ZoGUIListBoxCol>(500, 100);
    list->mHeadItem = new ZoGUIListBoxAdvItem();
    list->mTailItem = new ZoGUIListBoxAdvItem();
    list->AddChild(list->mHeadItem, true);
    list->AddChild(list->mTailItem, true);
    list->AddChild(MakePanel("other", 0, 0, 10, 10), true);
    list->AddItem(0, 10);
    // Head, tail and the other panel make three children, and rows 0 to 5 make the other six.
    EXPECT_EQ(9u, list->mChildren.size());
    list->DelItemAll();
    EXPECT_EQ(3u, list->mChildren.size());
    EXPECT_EQ(nullptr, list->GetItem(0ul));
    // The largest 32-bit index is treated like any index past the count and gives null, not a
    // stray row.
    EXPECT_EQ(nullptr, list->GetItem(0xFFFFFFFFul));
    EXPECT_EQ(0, list->mVMaxScrollValue);
}

TEST_F(ZoGUIListBoxTest, ClicksSelectRowsButNotHeadOrFreeRows) {
    ZoGUIListBoxCol* list = Add<ZoGUIListBoxCol>(500, 100);
    list->mHeadItem = new ZoGUIListBoxAdvItem();
    Place(list->mHeadItem, 0, 0, 100, 50);
    list->AddChild(list->mHeadItem, true);
    list->AddItem(0, 20);
    list->SetVScrollValue(-50);  // the head shows above row 0
    Tap(1, 150, 70);             // on the head
    EXPECT_TRUE(mWindow->mSelected.empty());
    // The list's top is at 50, the pull moves the content down by 50, and 150 pixels into the
    // content lies in row 1 (100 to 200).
    Tap(1, 150, 50 + 50 + 150);  // row 1
    Tap(1, 150, 50 + 50 + 150);  // again: kept, raised again
    EXPECT_EQ((std::vector<long>{1, 1}), mWindow->mSelected);
    EXPECT_TRUE(list->mItemInfos[1].mSelected);

    list->SetSelectedItem(4, false);  // unselected, not exclusive: nothing
    EXPECT_FALSE(list->mItemInfos[4].mSelected);
    // With true the selection is exclusive, so row 1 loses its mark when row 4 is chosen.
    list->SetSelectedItem(4, true);
    EXPECT_FALSE(list->mItemInfos[1].mSelected);
}

TEST_F(ZoGUIListBoxTest, AllocatingARowGivesAnIndexOneRowAndNoneToAnIndexNotListed) {
    // Rows filled as they are added (AddItem, then ItemAllocate and GetItem): the index in view has
    // its row already, and a second one would lie over it, blank.
    ZoGUIListBoxCol* list = Add<ZoGUIListBoxCol>(500, 100);
    for (unsigned long at = 0; at < 2; ++at) {
        list->AddItem(at);
        list->ItemAllocate(at);
    }
    EXPECT_EQ((std::vector<long>{0, 1}), mWindow->mShown);
    EXPECT_EQ(2u, list->mItemPool.size());
    EXPECT_EQ(2u, list->mChildren.size());

    // Out of view it takes a row, once; past the count none.
    list->AddItem(2, 10);
    // There are 12 items now and the view ends at index 5, so 9 is listed but has no row yet.
    ASSERT_EQ(nullptr, list->GetItem(9ul));
    const size_t pooled = list->mItemPool.size();
    list->ItemAllocate(9);
    list->ItemAllocate(9);
    // Index 12 is one past the last item, 11, and must not take a row from the pool.
    list->ItemAllocate(12);
    EXPECT_EQ(pooled + 1, list->mItemPool.size());
    EXPECT_NE(nullptr, list->GetItem(9ul));
    EXPECT_EQ(nullptr, list->GetItem(12ul));
}

TEST_F(ZoGUIListBoxTest, AnEmptyListHasNoIndexAndIgnoresSelections) {
    ZoGUIListBoxCol* list = Add<ZoGUIListBoxCol>(500, 100);
    EXPECT_EQ(-1, list->GetItemIndex(100));
    EXPECT_EQ(-1, list->GetViewStart());
    EXPECT_EQ(-1, list->GetViewFinal());
    // With no items there is no view range to fill, so the call leaves the pool empty.
    list->ItemAllocate();
    list->SetSelectedItem(0, true);
    list->SetSelectedItem(5, true);
    EXPECT_TRUE(list->mItemPool.empty());
    EXPECT_TRUE(mWindow->mSelected.empty());
    EXPECT_EQ(0, list->GetItemPixel());
}

// The same geometry suite for both lists: along = the scrolling axis.
template <class T>
class ZoGUIListGeometryTest : public ZoGUIListBoxTest {};
using ListTypes = ::testing::Types<ZoGUIListBoxCol, ZoGUIListBoxRow>;
TYPED_TEST_SUITE(ZoGUIListGeometryTest, ListTypes);

TYPED_TEST(ZoGUIListGeometryTest, ContentRangeAndViewFollowTheScrollValue) {
    constexpr bool vert = std::is_same<TypeParam, ZoGUIListBoxCol>::value;
    // The base class depends on the type parameter, so its members are reached through this->, and
    // Add needs the word template before its argument list.
    TypeParam* list = this->template Add<TypeParam>(480, 100, 10);
    list->AddItem(0, 20);
    // Each item takes 100 + 10 pixels, the gap after the last one included: 20 x 110 = 2200. The
    // scroll range is what the view of 480 leaves over, 1720, and the other axis has none.
    EXPECT_EQ(2200, list->GetItemPixel());
    EXPECT_EQ(1720, vert ? list->mVMaxScrollValue : list->mHMaxScrollValue);
    EXPECT_EQ(0, vert ? list->mHMaxScrollValue : list->mVMaxScrollValue);
    // Start is value / 110 and final is (value + 480) / 110, both rounded down and final held to
    // the last item. For 60, 540 / 110 gives 4; for 70, 550 / 110 reaches 5; for 1720, 2200 / 110
    // gives 20, held to 19.
    struct Row {
        long value;
        long start;
        long final;
    } rows[] = {{0, 0, 4}, {50, 0, 4}, {60, 0, 4}, {70, 0, 5}, {120, 1, 5}, {1720, 15, 19}};
    for (const Row& r : rows) {
        if (vert) {
            list->SetVScrollValue(r.value);
        } else {
            list->SetHScrollValue(r.value);
        }
        EXPECT_EQ(r.start, list->GetViewStart()) << r.value;
        EXPECT_EQ(r.final, list->GetViewFinal()) << r.value;
        // The live rows must match the view at both ends after each step. The values run on one
        // list, so rows left over from the value before would show up here.
        EXPECT_EQ(r.start, this->Live(list).front()) << r.value;
        EXPECT_EQ(r.final, this->Live(list).back()) << r.value;
    }
}

TYPED_TEST(ZoGUIListGeometryTest, GridFillsLinesAcrossAndFinalCoversTheLastLine) {
    constexpr bool vert = std::is_same<TypeParam, ZoGUIListBoxCol>::value;
    TypeParam* list = this->template Add<TypeParam>(480, 100, 10);
    // The branch not taken is dropped at compile time, so each list type needs only its own count
    // member. The conditional expressions elsewhere are compiled for both types.
    if constexpr (vert) {
        list->mColCount = 3;
    } else {
        list->mRowCount = 3;
    }
    list->AddItem(0, 7);
    // Seven items in lines of three need three lines, 3 x 110 = 330. That fits in 480, so the
    // scroll range is zero.
    EXPECT_EQ(330, list->GetItemPixel());
    // The last line has places for 6 to 8 but holds only item 6, and the final index stops there.
    EXPECT_EQ(6, list->GetViewFinal());
    EXPECT_EQ(0, vert ? list->mVMaxScrollValue : list->mHMaxScrollValue);
    // Index 4: second line, middle place across.
    const ZoVector2 p = this->Pos(list->GetItem(4ul));
    EXPECT_FLOAT_EQ(110.0f, vert ? p.y : p.x);  // along: (100 + 10) x 1
    EXPECT_FLOAT_EQ(100.0f, vert ? p.x : p.y);  // across: 100 x 1
}

TYPED_TEST(ZoGUIListGeometryTest, FreeSizesStackAlongTheList) {
    constexpr bool vert = std::is_same<TypeParam, ZoGUIListBoxCol>::value;
    TypeParam* list = this->template Add<TypeParam>(480, 100, 0);
    list->mItemFreeSize = true;
    list->AddItem(0, 3);
    list->mItemInfos[1].mSize = 50;
    // The size was written straight into the item's data, so the range and then the rows are
    // worked out again before the checks: 100 + 50 + 100 = 250.
    list->UpdateScrollRange();
    list->Refresh();
    EXPECT_EQ(250, list->GetItemPixel());
    const float expected[] = {0, 100, 150};
    for (unsigned long i = 0; i < 3; ++i) {
        const ZoVector2 p = this->Pos(list->GetItem(i));
        EXPECT_FLOAT_EQ(expected[i], vert ? p.y : p.x) << i;
    }
    const ZoVector2 size = list->GetItem(1ul)->mRenderSZ.ToReal(false);
    EXPECT_FLOAT_EQ(50.0f, vert ? size.y : size.x);
    // The pixel on an item's far edge still belongs to it.
    const struct {
        long pixel;
        long index;
    } hits[] = {{99, 0}, {100, 0}, {101, 1}, {120, 1}, {150, 1}, {151, 2}, {400, 2}};
    // Item 1 covers 101 to 150, so 100 is still item 0 and 151 is item 2. A pixel past the
    // content, such as 400, gives the last item.
    for (const auto& h : hits) {
        EXPECT_EQ(h.index, list->GetItemIndex(h.pixel)) << h.pixel;
    }
}

TYPED_TEST(ZoGUIListGeometryTest, PulledHeadRaisesOnceAndHoldsOpenUntilCleared) {
    constexpr bool vert = std::is_same<TypeParam, ZoGUIListBoxCol>::value;
    TypeParam* list = this->template Add<TypeParam>(480, 100, 0);
    list->mHeadItem = new ZoGUIListBoxAdvItem();
    Place(list->mHeadItem, 0, 0, 80, 80);
    list->AddChild(list->mHeadItem, true);
    list->AddItem(0, 20);
    const ZoVector2 head = this->Pos(list->mHeadItem);
    // The head lies just before row 0, at minus its own length, so it shows only when the scroll
    // value goes below zero.
    EXPECT_FLOAT_EQ(-80.0f, vert ? head.y : head.x);
    const auto value = [&] { return vert ? list->mVScrollValue : list->mHScrollValue; };

    // Halved beyond the start: 9 px then 160 px of finger travel pull about 84 px.
    const int x = 200;
    const int y = 100;
    this->Touch()->OnTouchDown(1, x, y, x, y);
    this->Touch()->OnTouchMove(1, vert ? x : x + 9, vert ? y + 9 : y, x, y);
    this->Touch()->OnTouchMove(1, vert ? x : x + 169, vert ? y + 169 : y, x, y);
    EXPECT_LT(value(), -80);
    // The pull is already longer than the head's 80 pixels; pulling further must not raise the
    // event a second time.
    this->Touch()->OnTouchMove(1, vert ? x : x + 175, vert ? y + 175 : y, x, y);
    EXPECT_EQ(1u, this->mWindow->Count(ZoGUIEvent_ListBoxHeadShow));
    EXPECT_TRUE(list->mHeadShown);
    this->Touch()->OnTouchRise(1, vert ? x : x + 175, vert ? y + 175 : y, x, y);
    this->Step(30);
    // After release the list springs back only as far as the head, and rests there while
    // mHeadShown stays set.
    EXPECT_EQ(-80, value());
    // Clearing the flag lets the list return to zero, and the way back raises no further event.
    list->mHeadShown = false;
    this->Step(30);
    EXPECT_EQ(0, value());
    EXPECT_EQ(1u, this->mWindow->Count(ZoGUIEvent_ListBoxHeadShow));
}

}  // namespace
