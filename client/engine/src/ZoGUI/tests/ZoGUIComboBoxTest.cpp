/*
 * Drives a drop-down combo box on a 1024 x 768 desktop through its push button, its list and a tap
 * elsewhere, then reads back the list's place, visibility and chosen text. The fixture hangs one
 * recording window on the desktop; Add puts a combo box and a panel named "outside" into it, and
 * Step runs update frames so that focus changes can take effect. The row template belongs to the
 * fixture and must stay alive while a list makes items from it.
 */
#include <memory>

#include "ZoGUIComboBox.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUITestSupport.h"
#include "ZoGUIToggle.h"

namespace {

class ComboWindow : public ZoGUIRecWindow {
public:
    void OnEventToggleClick(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_ToggleClick, a); }
};

class ZoGUIComboBoxTest : public ZoGUITest {
protected:
    void SetUp() override {
        ZoGUITest::SetUp();
        ZoGUIControl::AddControlFactory("ZoGUILabel", &ZoGUILabel::NewControl);
        ZoGUIControl::AddControlFactory("ZoGUILabelCondition", &ZoGUILabelCondition::NewControl);
        ZoGUIControl::AddControlFactory("ZoGUIListBoxAdvItem", &ZoGUIListBoxAdvItem::NewControl);
        Desktop()->mRenderSZ = ZoGUIUnitVec2(0, 1024, 0, 768);
        mWindow = new ComboWindow();
        Place(mWindow, 0, 0, 1024, 768);
        Desktop()->AddChild(mWindow, true);
    }
    // A combo box 200 x 40 at (100, y) with a 120-pixel drop list of rows 200 x 30.
    ZoGUIComboBox* Add(float y) {
        ZoGUIComboBox* combo = new ZoGUIComboBox();
        Place(combo, 100, y, 200, 40);
        Place(combo->mDropPushBtn, 0, 0, 30, 30);
        Place(combo->mDropList, 0, 0, 200, 120);
        combo->mDropList->Hide(false);
        mRow.reset(new ZoGUIListBoxAdvItem());
        Place(mRow.get(), 0, 0, 200, 30);
        combo->mDropList->mItemTemplateCtrl = mRow.get();
        mWindow->AddChild(combo, true);
        mWindow->AddChild(MakePanel("outside", 600, 100, 100, 100), true);
        return combo;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) Desktop()->Update(0.033f);
    }

    ComboWindow* mWindow = nullptr;
    std::unique_ptr<ZoGUIListBoxAdvItem> mRow;
};

TEST_F(ZoGUIComboBoxTest, OpensBelowWhenThereIsRoomElseAbove) {
    struct Row {
        float y;
        // Top of the list relative to the combo box: 40 is the box's own height, so the list hangs
        // directly below; -120 is the list's height, so its bottom edge meets the box's top.
        float listY;
    } rows[] = {{700, -120}, {600, 40}};  // 700 + 40 + 120 > 768; 760 <= 768
    for (const Row& r : rows) {
        ZoGUIComboBox* combo = Add(r.y);
        combo->mDropPushBtn->SetPushed(true, true);
        EXPECT_FLOAT_EQ(r.listY, combo->mDropList->mRenderPT.ToReal(combo->mDropList->mAcceptPTLS).y) << r.y;
        EXPECT_TRUE(combo->mDropList->mVisible);
        mWindow->DelChild(combo, true);
    }
}

TEST_F(ZoGUIComboBoxTest, FocusLeavingClosesWithoutToggleClick) {
    ZoGUIComboBox* combo = Add(100);
    combo->mDropPushBtn->SetPushed(true, true);
    Step(3);
    // Precondition of the tap below: unless the list holds the focus by now, the tap cannot take
    // it away.
    ASSERT_EQ(combo->mDropList, Desktop()->GetFocusCtrl());
    Tap(1, 650, 150);  // outside
    Step(20);
    EXPECT_FALSE(combo->mDropList->mVisible);
    EXPECT_FALSE(combo->mDropPushBtn->mPushed);
    // The one toggle click comes from the opening push; closing releases the button without
    // raising a second.
    EXPECT_EQ(1u, mWindow->Count(ZoGUIEvent_ToggleClick));
}

TEST_F(ZoGUIComboBoxTest, ChoosingCopiesOnlyAPlainLabelsText) {
    ZoGUIComboBox* combo = Add(100);
    // Both labels are added at the back, so in each row the derived label is the front child and
    // the plain one the back child. A search that accepted derived labels would copy "derived"
    // first.
    mRow->AddChild(new ZoGUILabelCondition(), true);
    mRow->AddChild(new ZoGUILabel(), true);
    combo->mDropList->Show(false);
    combo->mDropList->AddItem(0, 3);
    const wchar_t* texts[] = {L"zero", L"one", L"two"};
    for (unsigned long i = 0; i < 3; ++i) {
        ZoGUIListBoxAdvItem* item = combo->mDropList->GetItem(i);
        ASSERT_NE(nullptr, item);
        static_cast<ZoGUILabel*>(item->mChildren.front())->mText = L"derived";
        static_cast<ZoGUILabel*>(item->mChildren.back())->mText = texts[i];
    }
    // Set beforehand so that the choice can be seen to clear it along with replacing the text.
    combo->mTextKey = "key";
    combo->mDropList->SetSelectedItem(1, true);
    EXPECT_EQ(L"one", combo->mText);
    EXPECT_TRUE(combo->mTextKey.empty());

    // An item whose only text is in a derived label leaves the text.
    ZoGUIListBoxAdvItem* two = combo->mDropList->GetItem(2ul);
    two->DelChild(two->mChildren.back(), true);
    combo->mDropList->SetSelectedItem(2, true);
    EXPECT_EQ(L"one", combo->mText);
}

}  // namespace
