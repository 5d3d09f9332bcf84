/*
 * Drives an edit box through the keyboard manager, with ubxImeController's shared instance acting
 * as the keyboard. Attaching hands the box's text, caret and settings to the keyboard; typing
 * there comes back through the manager as changed text, events and a caret update on the box.
 * RecordingBox logs those calls in order, so a test can check what happened and in which sequence.
 * A box has to be attached before edits can reach it, and attaching while the keyboard is open
 * behaves differently from a fresh start.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZoGUIEditBox.h"
#include "ZoGUIImeManager.h"
#include "ZoGUIImeManagerLinux.h"
#include "ubxImeController.h"

namespace {

// An edit box that writes down what the manager does to it.
class RecordingBox : public ZoGUIEditBox {
public:
    // The id is logged before the base class runs, so it precedes anything logged from inside the
    // base handler.
    void HandleEvent(unsigned long id, ZoGUIEventArgs& args) override {
        log.push_back(std::to_string(id));
        ZoGUIEditBox::HandleEvent(id, args);
    }
    // The base version is not called; the entry keeps the caret index as it stood at the time of
    // the call.
    void SetCaretRT() override { log.push_back("caret " + std::to_string(mCaretIndex)); }
    std::vector<std::string> log;
};

class ZoGUIImeManagerTest : public ::testing::Test {
protected:
    // Eight characters with a limit of ten leave room for two more, which the length cases build
    // on.
    void SetUp() override {
        ZoGUIImeManager::Init();
        ime = ubxImeController::sharedInstance();
        box.mText = L"abcdefgh";
        box.mMaxLength = 10;
        box.mCaretIndex = 8;
    }
    void TearDown() override {
        // Detaching goes through sInstance and so comes before ShutDown. The box is a fixture
        // member and outlives both calls.
        ZoGUIImeManager::sInstance->DetachWithIME(nullptr);
        ZoGUIImeManager::ShutDown();
    }
    ZoGUIImeManagerLinux* Manager() { return static_cast<ZoGUIImeManagerLinux*>(ZoGUIImeManager::sInstance); }
    // A failed ASSERT_TRUE leaves this helper but not the calling test. The log is cleared last,
    // so tests see just what happens after attaching.
    void Attach() {
        ZoGUIImeManager::sInstance->AttachWithIME(&box);
        ASSERT_TRUE(ime->IsOpen());
        box.log.clear();
    }

    ubxImeController* ime = nullptr;
    RecordingBox box;
};

TEST_F(ZoGUIImeManagerTest, EditsAreLimitedByTheMaximumLengthInUtf16Units) {
    struct Case {
        const char* name;
        size_t start, length;  // range replaced in "abcdefgh"
        std::wstring text;
        bool accepted;
        std::wstring result;
    };
    const std::wstring face(1, static_cast<wchar_t>(0x1F600));  // two UTF-16 units
    // The length after the replacement decides: 8 - 2 + 4 = 10 is accepted, 8 + 3 = 11 is not. The
    // face alone gives 8 + 2 = 10, while with "a" before it the total is 8 + 1 + 2 = 11.
    const Case cases[] = {
        {"paste 3 at 8", 8, 0, L"xyz", false, L"abcdefgh"},
        {"paste 2 at 8", 8, 0, L"xy", true, L"abcdefghxy"},
        {"2 selected by 4", 2, 2, L"wxyz", true, L"abwxyzefgh"},
        {"one astral character fits", 8, 0, face, true, L"abcdefgh" + face},
        {"an astral character after one more", 0, 0, L"a" + face, false, L"abcdefgh"},
        {"deleting", 0, 3, L"", true, L"defgh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.mText = L"abcdefgh";
        Attach();
        EXPECT_EQ(c.accepted, ime->ReplaceText(c.start, c.length, c.text));
        EXPECT_EQ(c.result, ime->GetText());
        if (c.accepted) {
            EXPECT_EQ(c.result, box.mText);
            // The caret counts wchar_t elements, so the face moves it by one although it uses two
            // units of the limit.
            EXPECT_EQ(c.start + c.text.size(), box.mCaretIndex);
            // Changed text, then the hand-over event, then the caret.
            // (A shorter text first pulls the caret back into it.)
            std::vector<std::string> expected = {"5377", "5378", "caret " + std::to_string(box.mCaretIndex)};
            // This guards the end() - 3 below, which would be invalid on a shorter log.
            ASSERT_GE(box.log.size(), 3u);
            EXPECT_EQ(expected, std::vector<std::string>(box.log.end() - 3, box.log.end()));
        } else {
            // An edit that is too long is refused whole, not cut to fit, and the box hears nothing
            // of it.
            EXPECT_TRUE(box.log.empty());
        }
        // Without detaching, the next Attach would find the keyboard open and keep its old text
        // instead of loading the fresh one.
        ZoGUIImeManager::sInstance->DetachWithIME(&box);
    }
}

TEST_F(ZoGUIImeManagerTest, ReturnClosesTheKeyboardAndHandsOverTheFinalText) {
    box.mText = L"name\n";  // a start text ending in a line feed is shown without it
    box.mCaretIndex = 2;
    Attach();
    EXPECT_EQ(L"name", ime->GetText());
    EXPECT_EQ(2u, ime->GetSelectionStart());
    EXPECT_TRUE(ime->TypeText(L"X"));
    EXPECT_EQ(L"naXme", box.mText);
    box.log.clear();

    ime->Return();
    EXPECT_FALSE(ime->IsOpen());
    EXPECT_EQ(L"naXme", box.mText);
    // The text has not changed since the X was typed, so closing sends the hand-over event without
    // the text-changed event 5377.
    EXPECT_EQ(std::vector<std::string>{"5378"}, box.log);
    EXPECT_EQ(nullptr, Manager()->mEditBox);

    // Closed: typing reaches nothing.
    EXPECT_FALSE(ime->TypeText(L"Q"));
    EXPECT_EQ(L"naXme", box.mText);
}

TEST_F(ZoGUIImeManagerTest, SixPerEmSpacesNeverReachTheBox) {
    box.mText = L"ab";
    box.mCaretIndex = 2;
    Attach();
    std::wstring typed = L"c";
    // The character sits between two letters to show that it alone is dropped: "ab" becomes "abcd"
    // and the caret goes from 2 to 4.
    typed.push_back(static_cast<wchar_t>(0x2006));
    typed += L"d";
    EXPECT_TRUE(ime->TypeText(typed));
    EXPECT_EQ(L"abcd", box.mText);
    EXPECT_EQ(4u, box.mCaretIndex);
}

TEST_F(ZoGUIImeManagerTest, KeyboardSettingsFollowEachStart) {
    box.mNumberOnly = true;
    box.mPassword = true;
    Attach();
    EXPECT_EQ(ubxImeController::kKeyboardNumbers, ime->GetKeyboardType());
    EXPECT_TRUE(ime->IsSecure());
    EXPECT_EQ(10, ime->GetMaxLength());

    // Attaching again while open moves the caret and the keypad kind; the text stays.
    box.mNumberOnly = false;
    // The box's text is made to differ from the keyboard's, so the checks can tell which side won.
    box.mText = L"other";
    box.mCaretIndex = 1;
    Attach();
    EXPECT_EQ(ubxImeController::kKeyboardDefault, ime->GetKeyboardType());
    EXPECT_EQ(L"abcdefgh", ime->GetText());
    EXPECT_EQ(1u, ime->GetSelectionStart());

    // Closing hands the keyboard's text to the box.
    _ImeEndedInput();
    EXPECT_EQ(L"abcdefgh", box.mText);
    box.mText = L"other";
    box.mPassword = false;
    Attach();
    EXPECT_FALSE(ime->IsSecure());
    // The keyboard was closed in between, so this attach is a fresh start and does load the box's
    // text.
    EXPECT_EQ(L"other", ime->GetText());
}

TEST_F(ZoGUIImeManagerTest, ManagerWithoutABoxIgnoresTheBridgeAndClampsTheCaret) {
    ZoGUIImeManager* m = ZoGUIImeManager::sInstance;
    // Nothing is attached yet, so both calls have no box to act on.
    m->SetText(L"lost");
    m->SetCaretIndex(3);
    EXPECT_EQ(L"abcdefgh", box.mText);

    Attach();
    box.mTextKey = "key";
    m->SetText(L"abcdefgh");  // unchanged: only the hand-over event
    EXPECT_EQ(std::vector<std::string>{"5378"}, box.log);
    EXPECT_EQ("key", box.mTextKey);
    m->SetText(L"abc");
    // A real change of text drops the key, while setting the same text above kept it.
    EXPECT_TRUE(box.mTextKey.empty());
    m->SetCaretIndex(99);
    // Index 99 is pulled back to the length of "abc".
    EXPECT_EQ(3u, box.mCaretIndex);
}

}  // namespace
