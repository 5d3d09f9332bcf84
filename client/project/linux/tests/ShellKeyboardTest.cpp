#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ShellEvents.h"
#include "ShellTestSupport.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIEditBox.h"
#include "ZoGUIImeManager.h"
#include "ZoGUIImeManagerLinux.h"
#include "ZoGUIWindow.h"
#include "ubxImeController.h"

using shell_events::Key;
using shell_events::Mouse;
using shell_events::TextInput;

namespace {

// A launched shell with the GUI's text-input manager and one edit box that can be attached.
class ShellKeyboardTest : public LaunchedShell {
protected:
    void SetUp() override {
        LaunchedShell::SetUp();
        ZoGUIImeManager::Init();
        box.mText = L"ab";
        box.mMaxLength = 6;
        box.mCaretIndex = 2;
    }
    void TearDown() override {
        ZoGUIImeManager::ShutDown();
        LaunchedShell::TearDown();
    }
    void Configure(ShellSettings* settings) override {
        std::string error;
        // c is typed and taken back, d is kept; return ends input and e arrives after it.
        ASSERT_TRUE(settings->AddTyping("0:cd\\b\\bd\\ne", &error)) << error;
    }
    ZoGUIImeManagerLinux* Manager() const { return static_cast<ZoGUIImeManagerLinux*>(ZoGUIImeManager::sInstance); }

    ZoGUIEditBox box;
};

}  // namespace

TEST_F(ShellKeyboardTest, WindowTextAndKeysReachTheAttachedBoxAndReturnEndsInput) {
    ASSERT_NE(nullptr, mDelegate->keyboard());
    ubxImeController* bridge = ubxImeController::sharedInstance();
    // Closed, the bridge takes nothing: the events are still the keyboard's, not touches.
    EXPECT_TRUE(mDelegate->HandleEvent(TextInput("zz")));
    EXPECT_EQ(L"ab", box.mText);

    Manager()->AttachWithIME(&box);
    ASSERT_TRUE(bridge->IsOpen());
    EXPECT_TRUE(mDelegate->HandleEvent(TextInput("x")));
    EXPECT_TRUE(mDelegate->HandleEvent(TextInput("\xc3\xa9")));          // é, one unit
    EXPECT_TRUE(mDelegate->HandleEvent(TextInput("\xf0\x9f\x98\x80")));  // an astral face, two units: 6 in all
    EXPECT_TRUE(mDelegate->HandleEvent(TextInput("y")));                 // over the limit
    EXPECT_EQ(
        L"ab"
        L"x"
        L"\u00e9" +
            std::wstring(1, wchar_t(0x1F600)),
        box.mText);
    EXPECT_TRUE(mDelegate->HandleEvent(Key(SDLK_BACKSPACE)));
    EXPECT_EQ(L"abx\u00e9", box.mText);
    EXPECT_EQ(4u, box.mCaretIndex);
    EXPECT_EQ(static_cast<ZoGUIEditBox*>(&box), Manager()->mEditBox);

    EXPECT_TRUE(mDelegate->HandleEvent(Key(SDLK_RETURN)));
    EXPECT_FALSE(bridge->IsOpen());
    EXPECT_EQ(nullptr, Manager()->mEditBox);
    EXPECT_EQ(L"abx\u00e9", box.mText);
    mDelegate->HandleEvent(TextInput("q"));
    EXPECT_EQ(L"abx\u00e9", box.mText);
    // Neither text nor keys became touches.
    EXPECT_TRUE(Sample().mTouches.empty());
}

TEST_F(ShellKeyboardTest, ScriptedTypingOfAHeadlessRunIsTypedBeforeItsFrame) {
    Manager()->AttachWithIME(&box);
    mDelegate->InjectTyping(1);
    EXPECT_EQ(L"ab", box.mText);
    mDelegate->InjectTyping(0);
    EXPECT_EQ(L"abd", box.mText);
    EXPECT_FALSE(ubxImeController::sharedInstance()->IsOpen());
}

namespace {

// The launched shell with SDL's video running on its offscreen driver, so that events pushed into
// SDL's queue take the shell's own way: the run loop's pump, the keyboard and the touch translator.
class ShellWindowTypingTest : public LaunchedShell {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        mHadDriver = driver != nullptr;
        if (driver) mDriver = driver;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
        LaunchedShell::SetUp();
    }
    void TearDown() override {
        LaunchedShell::TearDown();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The programs later tests start must not inherit the driver.
        if (mHadDriver) {
            setenv("SDL_VIDEODRIVER", mDriver.c_str(), 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
    }

    // Pushes the events into SDL's queue, lets the run loop take them, then runs one frame.
    void Deliver(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) ASSERT_EQ(1, SDL_PushEvent(&event)) << SDL_GetError();
        ASSERT_TRUE(mDelegate->PumpEvents());
        mDelegate->viewController()->ImpLoop();
    }

    // Pixels of the box drawn in a dark ink on its light fill: the typed text as a person sees it
    // (colours only, as a window shows them; the blue caret is not ink).
    int InkIn(const ZoGUIControl& box) {
        EAGLView& view = mDelegate->viewController()->view();
        const std::vector<uint8_t> rows = view.readPixels();
        const ZoRect& area = box.GetClipedRealRTAbs();
        int ink = 0;
        for (int32_t y = std::max(area.top, 0); y < std::min(area.bottom, view.getFramebufferHeight()); ++y) {
            for (int32_t x = std::max(area.left, 0); x < std::min(area.right, view.getFramebufferWidth()); ++x) {
                const uint8_t* p = rows.data() + (size_t(y) * size_t(view.getFramebufferWidth()) + size_t(x)) * 4;
                if (p[0] < 110 && p[1] < 110 && p[2] < 110) ++ink;
            }
        }
        return ink;
    }

    bool mHadDriver = false;
    std::string mDriver;
};

}  // namespace

TEST_F(ShellWindowTypingTest, TypedTextReachesTheTappedEditBoxAndIsDrawn) {
    mDelegate->viewController()->ImpLoop();
    ZoGUIWindow* page = Sample().mSamplePage;
    ASSERT_NE(nullptr, page);
    // The page's show keys are played to their end at once.
    ZoGUIControl* body = page->RecChildByName("Page");
    ASSERT_NE(nullptr, body);
    body->mAnimKeyCtrl->Update(1.0f);
    ZoGUIEditBox* edit = ZoDynamicCast<ZoGUIEditBox>(page->RecChildByName("Edit"));
    ASSERT_NE(nullptr, edit);
    Deliver({Mouse(SDL_MOUSEBUTTONDOWN, 60, 170), Mouse(SDL_MOUSEBUTTONUP, 60, 170)});
    ASSERT_TRUE(ubxImeController::sharedInstance()->IsOpen()) << "the tap gives the box the keyboard";
    ASSERT_TRUE(mDelegate->PumpEvents());
    EXPECT_EQ(SDL_TRUE, SDL_IsTextInputActive()) << "the next pump starts SDL's text input";
    const int empty = InkIn(*edit);

    struct Step {
        const char* what;
        std::vector<SDL_Event> events;
        const wchar_t* text;
        bool open;
    };
    const Step steps[] = {
        {"plain text, one key at a time", {TextInput("A"), TextInput("d"), TextInput("a")}, L"Ada", true},
        {"a character of two bytes", {TextInput("\xc3\xa9")}, L"Ada\u00e9", true},
        {"a character of three bytes", {TextInput("\xe2\x82\xac")}, L"Ada\u00e9\u20ac", true},
        {"backspace takes one character", {Key(SDLK_BACKSPACE)}, L"Ada\u00e9", true},
        {"return ends the input and keeps the text", {Key(SDLK_RETURN)}, L"Ada\u00e9", false},
        {"text after return goes nowhere", {TextInput("z")}, L"Ada\u00e9", false},
    };
    int before = empty;
    std::wstring shown;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Deliver(step.events);
        EXPECT_EQ(step.text, edit->mText);
        EXPECT_EQ(step.open, ubxImeController::sharedInstance()->IsOpen());
        const int ink = InkIn(*edit);
        // More characters draw more ink; fewer draw less; the same text the same.
        if (edit->mText.size() > shown.size()) {
            EXPECT_GT(ink, before);
        } else if (edit->mText.size() < shown.size()) {
            EXPECT_LT(ink, before);
        } else if (edit->mText == shown) {
            EXPECT_EQ(ink, before);
        }
        before = ink;
        shown = edit->mText;
    }
    EXPECT_GT(before, empty + 40) << "the text stands out from the box";
    EXPECT_EQ(SDL_FALSE, SDL_IsTextInputActive()) << "stopped with the keyboard closed";
    EXPECT_EQ(2u, Sample().mTouches.size()) << "only the tap became touches";
}

TEST(ShellSettingsTyping, FrameAndEscapesAreRead) {
    struct Case {
        const char* option;
        bool good;
        const char* typed;
    };
    const Case cases[] = {
        {"4:a\\nb", true, "a\nb"}, {"0:a\\\\b", true, "a\\b"}, {"2:\\b", true, "\b"}, {"7:", true, ""},
        {"x:abc", false, ""},      {"abc", false, ""},         {"1:a\\q", false, ""}, {"1:a\\", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        ShellSettings settings;
        std::string error;
        EXPECT_EQ(c.good, settings.AddTyping(c.option, &error));
        if (!c.good) {
            EXPECT_FALSE(error.empty());
            EXPECT_TRUE(settings.typing.empty());
        } else {
            ASSERT_EQ(1u, settings.typing.size());
            EXPECT_EQ(c.typed, settings.typing[0].text);
        }
    }
}
