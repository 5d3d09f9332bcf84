/*
 * Checks how a window passes GUI events to handlers registered for one event id and one sender,
 * and how long those handlers live. The fixture puts a window with two buttons on the desktop,
 * Raise feeds an event into a control, and each Recorder that runs appends its tag and the sender
 * to a list the test compares. Ownership is read from a static count of living Recorders. The last
 * two tests cover what the window does itself on show, hide and a click on its hide control.
 */
#include <vector>

#include <gtest/gtest.h>

#include "GameUITestSupport.h"
#include "KestrelWindow.h"
#include "TextureManager.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"

namespace {

using VeyGame::KestrelWindow;

// A handler that records the senders it saw and counts the handlers alive.
struct Recorder : public ZoGUIEventHandler {
    Recorder(std::vector<std::pair<int, ZoGUIControl*>>* seen, int tag) : mSeen(seen), mTag(tag) { ++sAlive; }
    ~Recorder() override { --sAlive; }
    void operator()(ZoGUIEventArgs& args) override { mSeen->push_back({mTag, args.mSender}); }
    std::vector<std::pair<int, ZoGUIControl*>>* mSeen;
    int mTag;
    // Shared by all tests in the process, so a test reads it first and compares against that
    // value, not against zero.
    static int sAlive;
};
int Recorder::sAlive = 0;

class KestrelWindowTest : public PhoneScene {
protected:
    void SetUp() override {
        PhoneScene::SetUp();
        mWindow = new KestrelWindow();
        mWindow->mName = "Page";
        mA = new ZoGUIButton();
        mA->mName = "a";
        mB = new ZoGUIButton();
        mB->mName = "b";
        mWindow->AddChild(mA, true);
        mWindow->AddChild(mB, true);
        ZoGUIDesktop::sInstance->AddChild(mWindow, true);
    }
    // Calls the control's own HandleEvent, with no touch position or frame involved. The handlers
    // sit in the window, so an event raised on a button has to travel up to it.
    void Raise(uint32_t id, ZoGUIControl* sender) {
        ZoGUIEventArgs args(sender, 0, 0);
        sender->HandleEvent(id, args);
    }
    KestrelWindow* mWindow = nullptr;
    ZoGUIButton* mA = nullptr;
    ZoGUIButton* mB = nullptr;
    std::vector<std::pair<int, ZoGUIControl*>> mSeen;
};

TEST_F(KestrelWindowTest, DispatchesOnlyToTheHandlerOfTheSenderAndEvent) {
    mWindow->RegisterCtrlHandler(ZoGUIEvent_ButtonClick, mA, new Recorder(&mSeen, 1));
    mWindow->RegisterCtrlHandler(ZoGUIEvent_ButtonClick, mB, new Recorder(&mSeen, 2));
    mWindow->RegisterCtrlHandler(ZoGUIEvent_MouseDown, mA, new Recorder(&mSeen, 3));
    // Bound to the window as sender. A click raised by the first button passes through the window
    // too, but must not run this handler.
    mWindow->RegisterCtrlHandler(ZoGUIEvent_MouseClick, mWindow, new Recorder(&mSeen, 4));
    EXPECT_EQ(2u, mWindow->HandlerCount(ZoGUIEvent_ButtonClick));

    Raise(ZoGUIEvent_ButtonClick, mA);
    Raise(ZoGUIEvent_MouseDown, mB);  // nothing bound for b; no fall-back to the window's handler
    Raise(ZoGUIEvent_MouseClick, mA);
    Raise(ZoGUIEvent_ButtonClick, mB);
    const std::vector<std::pair<int, ZoGUIControl*>> expected = {{1, mA}, {2, mB}};
    EXPECT_EQ(expected, mSeen);
}

TEST_F(KestrelWindowTest, RegisteringAgainReplacesAndDeletesTheFirstHandler) {
    const int before = Recorder::sAlive;
    mWindow->RegisterCtrlHandler(ZoGUIEvent_ButtonClick, mA, new Recorder(&mSeen, 1));
    mWindow->RegisterCtrlHandler(ZoGUIEvent_ButtonClick, mA, new Recorder(&mSeen, 2));
    // Two were created and the second registration deleted the first, which leaves one more than
    // at the start.
    EXPECT_EQ(before + 1, Recorder::sAlive);
    EXPECT_EQ(1u, mWindow->HandlerCount(ZoGUIEvent_ButtonClick));
    Raise(ZoGUIEvent_ButtonClick, mA);
    ASSERT_EQ(1u, mSeen.size());
    EXPECT_EQ(2, mSeen[0].first);

    // A null handler is kept and skipped.
    mWindow->RegisterCtrlHandler(ZoGUIEvent_ButtonClick, mA, nullptr);
    // Putting null in the slot deletes Recorder 2, so the count is back at its start and the next
    // click adds no entry.
    EXPECT_EQ(before, Recorder::sAlive);
    Raise(ZoGUIEvent_ButtonClick, mA);
    EXPECT_EQ(1u, mSeen.size());

    mWindow->RegisterCtrlHandler(ZoGUIEvent_Show, mB, new Recorder(&mSeen, 3));
    mWindow->ReleaseAllCallbacks();
    EXPECT_EQ(before, Recorder::sAlive);
    EXPECT_EQ(0u, mWindow->HandlerCount(ZoGUIEvent_Show));
}

TEST_F(KestrelWindowTest, TheWindowDeletesItsHandlersWithItself) {
    const int before = Recorder::sAlive;
    mWindow->RegisterCtrlHandler(ZoGUIEvent_ButtonClick, mA, new Recorder(&mSeen, 1));
    mWindow->RegisterCtrlHandler(ZoGUIEvent_Hide, mWindow, new Recorder(&mSeen, 2));
    // The window and both buttons are gone after this call, so only the static count may be read.
    ZoGUIDesktop::sInstance->DelChild(mWindow, true);
    EXPECT_EQ(before, Recorder::sAlive);
}

TEST_F(KestrelWindowTest, OnlyTheWindowsOwnShowAndHideReachTheTextureManager) {
    mWindow->RegisterCtrlHandler(ZoGUIEvent_Show, mA, new Recorder(&mSeen, 1));
    // Only Show has a handler, so the hide and show together give one entry.
    mA->Hide(false);
    mA->Show(false);  // a child: its handler runs, the texture manager hears nothing
    ASSERT_EQ(1u, mSeen.size());
    // Here -1 is the answer for a window name the texture manager has not been told of; after the
    // window's own Show it answers 1.
    EXPECT_EQ(-1, TextureManager::sInstance->OnHideWindow("Page", true));

    mWindow->Hide(false);
    mWindow->Show(false);  // the window itself: its texture group becomes known
    EXPECT_EQ(1, TextureManager::sInstance->OnHideWindow("Page", true));
}

TEST_F(KestrelWindowTest, AClickOnTheHideControlHidesTheWindowAndStillCallsItsHandler) {
    mWindow->SetHideCtrl(mA);
    mWindow->RegisterCtrlHandler(ZoGUIEvent_ButtonClick, mA, new Recorder(&mSeen, 1));
    Raise(ZoGUIEvent_ButtonClick, mA);
    // Hiding does not use up the click: the handler bound to the same button still runs.
    EXPECT_FALSE(mWindow->mVisible);
    ASSERT_EQ(1u, mSeen.size());
    EXPECT_EQ(mA, mSeen[0].second);
    // The base page ignores registry notices.
    mWindow->Notify(VeyGame::KestrelCtrlMsg_ShareSucceeded, nullptr);
}

}  // namespace
