/*
 * Exercises the caret, the single-line and the multi-line edit box together with the input method
 * that feeds them. Touches go through the touch processor, typed text through the input
 * controller, and the results are read from box fields, from events bubbling to EditWindow, or
 * from pixels of a rendered frame. Expected positions are built from measured text widths, so they
 * follow the font instead of fixing its metrics. The input manager holds on to the attached box,
 * which is why boxes are detached before it shuts down and when they are deleted.
 */
#include <string>
#include <vector>

#include "ZoFontImpl.h"
#include "ZoGUICaptionScene.h"
#include "ZoGUICaret.h"
#include "ZoGUIEditBox.h"
#include "ZoGUIImeManager.h"
#include "ZoGUIImeManagerLinux.h"
#include "ZoGUIMultiEditBox.h"
#include "ubxImeController.h"

namespace {

// Records the edit-box events that bubble up to it.
class EditWindow : public ZoGUIPanel {
public:
    // The tests compare mSeen as a sequence, so the order in which these numbers arrive matters as
    // well as their count.
    void OnEventEditBoxTextChanged(ZoGUIEventArgs&) override { mSeen.push_back(5377); }
    void OnEventEditBoxEnter(ZoGUIEventArgs&) override { mSeen.push_back(5378); }
    std::vector<int> mSeen;
};

TEST(ZoGUICaretTest, BlinkFlipsOnlyAfterMoreThanHalfASecond) {
    ZoGUICaret caret;
    // Exactly half a second does not flip the caret yet; the next 0.01 does. The timer then
    // restarts at 0 instead of carrying the excess over.
    caret.Update(0.5f);
    EXPECT_TRUE(caret.mShow);
    caret.Update(0.01f);
    EXPECT_FALSE(caret.mShow);
    EXPECT_FLOAT_EQ(0.0f, caret.mBlinkTime);
    caret.Update(0.3f);
    // The caret is hidden at this point with 0.3 seconds on its timer, so Reset has both to show
    // it and to clear the time.
    caret.Reset();
    EXPECT_TRUE(caret.mShow);
    EXPECT_FLOAT_EQ(0.0f, caret.mBlinkTime);
}

class ZoGUIEditBoxTest : public ZoGUICaptionScene {
protected:
    void SetUp() override {
        ZoGUICaptionScene::SetUp();
        ZoGUIImeManager::Init();
        mIme = ubxImeController::sharedInstance();
        mWindow = new EditWindow();
        Place(mWindow, 0, 0, float(mViewWidth), float(mViewHeight));
        ZoGUIDesktop::sInstance->AddChild(mWindow, true);
    }
    void TearDown() override {
        // Detaches while the manager still exists, then shuts the manager down before the scene it
        // was started on.
        ZoGUIImeManager::sInstance->DetachWithIME(nullptr);
        ZoGUIImeManager::ShutDown();
        ZoGUICaptionScene::TearDown();
    }
    // A box at (20, 40) of w x 30 pixels, padding 4 left, font 16 pixels.
    ZoGUIEditBox* Add(const wchar_t* text, float w = 100) {
        ZoGUIEditBox* box = new ZoGUIEditBox();
        box->mText = text;
        box->mTextFontUnit = ZoGUIUnit(0.0f, 16.0f);
        // The left padding moves the text's start to x = 20 + 4 = 24, the base of the caret
        // positions expected below.
        box->mClientPD = ZoRect(4, 0, 0, 0);
        // Text is red and the hint green, so CountColours can tell which of the two a frame has
        // drawn.
        box->mTextBackDraw.mNormalColor = ZoColor::Red;
        box->mHintTextDraw.mNormalColor = ZoColor::Green;
        Place(box, 20, 40, w, 30);
        mWindow->AddChild(box, true);
        return box;
    }
    // Measures with the box's own resolved font, so the result matches what the box uses to place
    // its caret.
    int Width(ZoGUIEditBox* box, const std::wstring& text) const {
        return ZoFontImpl::sInstance->MearsureSizeW(text, box->GetRealFontInfo(), box->GetRealFontDraw());
    }
    void Touch(int x, int y) {
        ZoGUITouchProc::sInstance->OnTouchDown(1, x, y, x, y);
        ZoGUITouchProc::sInstance->OnTouchRise(1, x, y, x, y);
    }
    // Pixels that are mostly red, mostly green.
    void CountColours(int& red, int& green) const {
        red = 0;
        green = 0;
        for (int32_t y = 0; y < mViewHeight; ++y) {
            for (int32_t x = 0; x < mViewWidth; ++x) {
                const ZoTestPixel p = mGL.ReadPixel2D(x, y);
                // Each comparison adds 0 or 1. Dim edge pixels and white ones, strong in both
                // channels, count for neither colour.
                red += p.r > 100 && p.g < 60;
                green += p.g > 100 && p.r < 60;
            }
        }
    }

    ubxImeController* mIme = nullptr;
    EditWindow* mWindow = nullptr;
};

TEST_F(ZoGUIEditBoxTest, HintDrawsWhileEmptyAndTypedTextReplacesIt) {
    ZoGUIEditBox* box = Add(L"");
    box->mHintText = L"Name";
    Frame();
    int red = 0;
    int green = 0;
    CountColours(red, green);
    EXPECT_GT(green, 10);
    EXPECT_EQ(0, red);

    Touch(60, 55);
    ASSERT_TRUE(mIme->IsOpen());
    EXPECT_TRUE(mIme->TypeText(L"W"));
    EXPECT_EQ(L"W", box->mText);
    // One typed letter raises the text change first and the enter event second.
    EXPECT_EQ((std::vector<int>{5377, 5378}), mWindow->mSeen);
    Frame();
    CountColours(red, green);
    EXPECT_GT(red, 5);
    EXPECT_EQ(0, green);
}

TEST_F(ZoGUIEditBoxTest, PasswordDrawsMasksAndPlacesTheCaretByThem) {
    ZoGUIEditBox* box = Add(L"WWW");
    box->mPassword = true;
    Touch(110, 55);  // right of the text
    EXPECT_EQ(3u, box->mCaretIndex);
    const int stars = Width(box, L"***");
    // Guards the test itself: if masks and letters were equally wide, the caret position could not
    // show which of them was measured.
    EXPECT_NE(stars, Width(box, L"WWW"));
    EXPECT_EQ(20 + 4 + stars, box->mCaret->mCaretRT.left);
    EXPECT_EQ(3, box->mCaret->mCaretRT.Width());
    Frame();
    const ZoLitBox lit = LitBox();
    ASSERT_FALSE(lit.Empty());
    // The 4 pixels allow for the caret, which is 3 wide, and one more.
    EXPECT_LE(lit.right - lit.left, stars + 4);  // masks (and the caret), not the wide letters
}

TEST_F(ZoGUIEditBoxTest, TouchPlacesTheCaretByCharacter) {
    ZoGUIEditBox* box = Add(L"abcdef");
    const int ab = Width(box, L"ab");
    struct Row {
        // The box spans x 20 to 120. 110 lies past the last letter and gives 6, 21 lies in the
        // left padding and gives 0, and one pixel beyond "ab" falls on the c and gives 2.
        int x;
        uint32_t caret;
    } rows[] = {{110, 6}, {21, 0}, {20 + 4 + ab + 1, 2}};
    for (const Row& r : rows) {
        Touch(r.x, 55);
        EXPECT_EQ(r.caret, box->mCaretIndex) << r.x;
    }
}

TEST_F(ZoGUIEditBoxTest, ShownPartScrollsWithTheCaret) {
    ZoGUIEditBox* box = Add(L"abcdefghijklmnopqrstuvwxyz", 60);
    // Attached directly, without a touch, so that the caret moves only through SetCaretIndex.
    ZoGUIImeManager::sInstance->AttachWithIME(box);
    ZoGUIImeManager::sInstance->SetCaretIndex(26);
    EXPECT_GT(box->mShowStart, 0u);
    EXPECT_GE(box->mShowStart + box->GetShowCount(), 26u);
    // Together with the line above this pins start + count to exactly 26: the text is scrolled
    // just far enough to show its end.
    EXPECT_LT(box->mShowStart + box->GetShowCount() - 1, 26u);  // one step less would not reach
    EXPECT_LE(box->mCaret->mCaretRT.left, 20 + 60);
    ZoGUIImeManager::sInstance->SetCaretIndex(0);
    EXPECT_EQ(0u, box->mShowStart);
}

TEST_F(ZoGUIEditBoxTest, DragSelectsOnlyAfterEightPixels) {
    ZoGUIEditBox* box = Add(L"abcdefgh", 140);
    // One pixel into the b, so the touch puts the caret, and the anchor of the selection, at index
    // 1.
    const int x0 = 20 + 4 + Width(box, L"a") + 1;
    ZoGUITouchProc* touch = ZoGUITouchProc::sInstance;
    touch->OnTouchDown(1, x0, 55, x0, 55);
    // Six pixels from the touch point stay under the threshold, so the caret remains and nothing
    // is selected.
    touch->OnTouchMove(1, x0 + 6, 55, x0, 55);
    EXPECT_EQ(box->mSelStart, box->mSelEnd);
    EXPECT_EQ(1u, box->mCaretIndex);
    const int x1 = 20 + 4 + Width(box, L"abcd") + 1;
    touch->OnTouchMove(1, x1, 55, x0 + 6, 55);
    EXPECT_EQ(1u, box->mSelStart);
    // The finger is now one pixel into the e, so the selection covers b, c and d: start 1, end 4
    // exclusive.
    EXPECT_EQ(4u, box->mSelEnd);
    touch->OnTouchMove(1, x0, 55, x1, 55);  // back to the anchor: no selection
    EXPECT_EQ(box->mSelStart, box->mSelEnd);
    touch->OnTouchRise(1, x0, 55, x0, 55);
}

TEST_F(ZoGUIEditBoxTest, ShorterTextByCodePullsTheCaretAndClearsTheSelection) {
    ZoGUIEditBox* box = Add(L"abcdef");
    box->mCaretIndex = 6;
    box->mSelStart = 1;
    box->mSelEnd = 3;
    // The new text has two characters, so the caret at 6 is pulled back to 2, and the selection,
    // whose end at 3 would lie outside, is dropped. Text set by code raises the change event but
    // no enter event.
    box->SetTextA("ab");
    EXPECT_EQ(2u, box->mCaretIndex);
    EXPECT_EQ(0u, box->mSelEnd);
    EXPECT_EQ(std::vector<int>{5377}, mWindow->mSeen);
}

TEST_F(ZoGUIEditBoxTest, DestroyedBoxIsDetachedAndGetsNoMoreText) {
    ZoGUIEditBox* box = Add(L"abc");
    Touch(60, 55);
    ASSERT_TRUE(mIme->IsOpen());
    mWindow->DelChild(box, true);
    Frame();  // runs the deferred deletion when the box still held the catch
    EXPECT_EQ(nullptr, static_cast<ZoGUIImeManagerLinux*>(ZoGUIImeManager::sInstance)->mEditBox);
    EXPECT_FALSE(mIme->IsOpen());
    EXPECT_FALSE(mIme->TypeText(L"x"));
    // No expectation follows: with no box attached, the call just has to return without touching
    // the deleted one.
    ZoGUIImeManager::sInstance->SetText(L"late");
}

class ZoGUIMultiEditBoxTest : public ZoGUIEditBoxTest {
protected:
    // A multi-line box at (20, 20) of 120 x 80 pixels, lines 20 pixels high, font 16 pixels.
    ZoGUIMultiEditBox* AddMulti(const std::string& text) {
        ZoGUIMultiEditBox* box = new ZoGUIMultiEditBox();
        box->mTextFontUnit = ZoGUIUnit(0.0f, 16.0f);
        box->mUnitHeight = ZoGUIUnit(0.0f, 20.0f);
        Place(box, 20, 20, 120, 80);
        mWindow->AddChild(box, true);
        box->SetTextA(text);
        return box;
    }
    // Reduces the lines to pairs of start index and count. The count includes the line feed, so
    // "ab" with its line feed is (0, 3).
    static std::vector<std::pair<uint32_t, uint32_t>> Lines(const ZoGUIMultiEditBox* box) {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const auto& l : box->mLines) out.emplace_back(l.start, l.count);
        return out;
    }
};

TEST_F(ZoGUIMultiEditBoxTest, TextEndsWithALineFeedAndSplitsIntoLines) {
    ZoGUIMultiEditBox* box = AddMulti("ab");
    EXPECT_EQ(L"ab\n", box->mText);
    EXPECT_EQ((std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}}), Lines(box));
    // Text that already ends with a line feed does not get a second one.
    box->SetTextA("ab\n");
    EXPECT_EQ(L"ab\n", box->mText);
    box->SetTextA("ab\ncd\n");
    EXPECT_EQ((std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}, {3, 3}}), Lines(box));

    // Caret at the very end: on the last line after its letters, 5 wide and one line high.
    box->mCaretIndex = 6;
    // The index was written straight into the field, so the caret rectangle has to be recomputed
    // by hand.
    box->SetCaretRT();
    const int cd = ZoFontImpl::sInstance->MearsureSizeW(L"cd", box->GetRealFontInfo(), box->GetRealFontDraw());
    EXPECT_EQ(ZoRect(20 + cd, 20 + 20, 20 + cd + 5, 20 + 40), box->mCaret->mCaretRT);
    // Index 6 equals the text length, one past the last line feed, and still belongs to the last
    // line; index 2 is the line feed that closes the first.
    EXPECT_EQ(1u, box->GetLineIndexByIndex(6));
    EXPECT_EQ(0u, box->GetLineIndexByIndex(2));
}

TEST_F(ZoGUIMultiEditBoxTest, TapsResolveRowsToTheLines) {
    ZoGUIMultiEditBox* box = AddMulti("ab\ncd\n");
    struct Row {
        float y;
        uint32_t first;
    } rows[] = {{5, 0}, {25, 3}, {75, 3}};  // the last row lies below the last line
    for (const Row& r : rows) {
        EXPECT_EQ(r.first, box->GetTextIndexByPosition(ZoVector2(0, r.y))) << r.y;
    }
    box->mClientPD = ZoRect(0, 30, 0, 0);  // a top padding taller than a line
    // Less the padding, y is 10 - 30 = -20, above the first line; it has to resolve to the first
    // line rather than to a negative row.
    EXPECT_EQ(0u, box->GetTextIndexByPosition(ZoVector2(0, 10)));

    // An old line height in pixels becomes the unit height when the box is converted.
    box->mLineHeight = 32;
    box->Convert();
    EXPECT_EQ(ZoGUILabel::FontUnit(32.0f), box->mUnitHeight);
}

TEST_F(ZoGUIMultiEditBoxTest, OnlyTheClosingLineFeedDrawsNothingAndPasswordsShow) {
    ZoGUIMultiEditBox* box = AddMulti("");
    box->mHintText = L"hint";
    box->mTextBackDraw.mNormalColor = ZoColor::White;
    Frame();
    // The text is not empty here but a lone line feed, and neither it nor the hint lights a pixel.
    EXPECT_TRUE(LitBox().Empty());
    box->mPassword = true;
    box->SetTextA("WW");
    Frame();
    const ZoLitBox lit = LitBox();
    ASSERT_FALSE(lit.Empty());
    const int ww = ZoFontImpl::sInstance->MearsureSizeW(L"WW", box->GetRealFontInfo(), box->GetRealFontDraw());
    // The lit width may fall 2 pixels short of the measured one, as glyphs need not fill their
    // full advance.
    EXPECT_GE(lit.right - lit.left, ww - 2);  // the letters, not two narrow masks
}

}  // namespace
