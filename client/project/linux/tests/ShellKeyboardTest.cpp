#include <cstring>
#include <string>

#include "ShellTestSupport.h"
#include "ZoGUIEditBox.h"
#include "ZoGUIImeManager.h"
#include "ZoGUIImeManagerLinux.h"
#include "ubxImeController.h"

namespace {

SDL_Event TextInput(const char* utf8) {
    SDL_Event event = {};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    return event;
}

SDL_Event Key(SDL_Keycode key) {
    SDL_Event event = {};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
}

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
    EXPECT_TRUE(mDelegate->HandleEvent(TextInput("y")));                  // over the limit
    EXPECT_EQ(L"ab" L"x" L"\u00e9" + std::wstring(1, wchar_t(0x1F600)), box.mText);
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

TEST(ShellSettingsTyping, FrameAndEscapesAreRead) {
    struct Case {
        const char* option;
        bool good;
        const char* typed;
    };
    const Case cases[] = {
        {"4:a\\nb", true, "a\nb"},   {"0:a\\\\b", true, "a\\b"}, {"2:\\b", true, "\b"}, {"7:", true, ""},
        {"x:abc", false, ""},        {"abc", false, ""},         {"1:a\\q", false, ""}, {"1:a\\", false, ""},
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
