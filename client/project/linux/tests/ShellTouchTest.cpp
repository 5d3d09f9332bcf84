/*
 * Follows touch input from raw SDL events to the game's records. A translator turns mouse and
 * finger events into touches in view points, and since it remembers what is held down, each of its
 * tests feeds one instance an ordered series and then compares the list it filled. The
 * launched-shell test skips SDL and hands touches straight to the view controller. The settings
 * tests cover scripted touch text and the device choice that fixes the pixel size; that choice
 * outlasts the call, so the last test ends on the retina phone.
 */
#include <vector>

#include "ScreenGeometry.h"
#include "ShellEvents.h"
#include "ShellTestSupport.h"
#include "ShellTouch.h"

using shell_events::Finger;
using shell_events::Mouse;

TEST(ShellTouchTranslator, MouseIsOneFingerWhileTheButtonIsHeld) {
    ShellTouchTranslator translator;
    std::vector<ShellTouch> out;
    EXPECT_FALSE(translator.Translate(Mouse(SDL_MOUSEMOTION, 5, 5), &out));  // hovering
    EXPECT_FALSE(translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), &out));
    // SDL puts this id on a mouse event it makes up from a finger. Taking it would count the
    // finger twice, since the finger also sends events of its own.
    EXPECT_FALSE(translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), &out));
    EXPECT_TRUE(translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), &out));
    EXPECT_TRUE(translator.Translate(Mouse(SDL_MOUSEMOTION, 15, 22), &out));
    EXPECT_TRUE(translator.Translate(Mouse(SDL_MOUSEMOTION, 18, 30), &out));
    EXPECT_TRUE(translator.Translate(Mouse(SDL_MOUSEBUTTONUP, 19, 31), &out));
    EXPECT_FALSE(translator.Translate(Mouse(SDL_MOUSEMOTION, 40, 40), &out));
    struct Row {
        ShellTouchPhase phase;
        float x, y, prevX, prevY;
    };
    // Each previous position is the position of the touch before it: 18, 30 comes with 15, 22. A
    // press has nothing before it and repeats its own 10, 20.
    const Row expected[] = {{kTouchBegan, 10, 20, 10, 20},
                            {kTouchMoved, 15, 22, 10, 20},
                            {kTouchMoved, 18, 30, 15, 22},
                            {kTouchEnded, 19, 31, 18, 30}};
    ASSERT_EQ(std::size(expected), out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].phase, out[i].phase);
        EXPECT_EQ(ShellTouchTranslator::kMouseTouchId, out[i].id);
        EXPECT_EQ(expected[i].x, out[i].x);
        EXPECT_EQ(expected[i].y, out[i].y);
        EXPECT_EQ(expected[i].prevX, out[i].prevX);
        EXPECT_EQ(expected[i].prevY, out[i].prevY);
    }
}

TEST(ShellTouchTranslator, FingersKeepTheirIdUntilLiftedAndNeverShareOne) {
    ShellTouchTranslator translator;
    translator.SetViewSize(320, 480);
    std::vector<ShellTouch> out;
    translator.Translate(Finger(SDL_FINGERDOWN, 100, 0.5f, 0.5f), &out);
    translator.Translate(Finger(SDL_FINGERDOWN, 200, 0.25f, 0.25f), &out);
    // Finger positions and deltas are fractions of the view here: 0.75 of 480 is y 360, and the
    // delta of 0.25 is 120 points, so the previous y is 240.
    translator.Translate(Finger(SDL_FINGERMOTION, 100, 0.5f, 0.75f, 0.0f, 0.25f), &out);
    // Without a delta the event becomes a stationary touch, not a move, but it is still put out.
    translator.Translate(Finger(SDL_FINGERMOTION, 200, 0.25f, 0.25f), &out);
    translator.Translate(Finger(SDL_FINGERUP, 100, 0.5f, 0.75f), &out);
    translator.Translate(Finger(SDL_FINGERDOWN, 100, 0.1f, 0.1f), &out);
    ASSERT_EQ(6u, out.size());
    EXPECT_NE(out[0].id, out[1].id);
    EXPECT_NE(ShellTouchTranslator::kMouseTouchId, out[0].id);
    EXPECT_EQ(out[0].id, out[2].id);
    EXPECT_EQ(kTouchMoved, out[2].phase);
    EXPECT_EQ(160.0f, out[2].x);
    EXPECT_EQ(360.0f, out[2].y);
    EXPECT_EQ(240.0f, out[2].prevY);
    EXPECT_EQ(kTouchStationary, out[3].phase);
    EXPECT_EQ(kTouchEnded, out[4].phase);
    EXPECT_EQ(out[0].id, out[4].id);
    // The same SDL finger put down again is a new touch.
    EXPECT_EQ(kTouchBegan, out[5].phase);
    // Finger 200 is still down, so the new id must differ from that one as well as from the id
    // just ended.
    EXPECT_NE(out[0].id, out[5].id);
    EXPECT_NE(out[1].id, out[5].id);
}

TEST_F(LaunchedShell, TouchesReachTheGameAsRecordsInGamePoints) {
    // A retina phone with a 3.5-inch screen: points times 2, truncated.
    ASSERT_EQ(2, GetDeviceType());
    const ShellTouch touches[] = {
        {kTouchBegan, 9, 10.5f, 20.9f, 10.5f, 20.9f}, {kTouchStationary, 9, 10.5f, 20.9f, 10.5f, 20.9f},
        {kTouchMoved, 9, 12.0f, 25.0f, 10.5f, 20.9f}, {kTouchCancelled, 9, 12.0f, 25.0f, 12.0f, 25.0f},
        {kTouchEnded, 4, 1.2f, 1.7f, 1.0f, 1.0f},
    };
    Sample().mTouches.clear();
    mDelegate->viewController()->touchedProcess(touches, std::size(touches));
    struct Row {
        uint16_t type;
        uint32_t id;
        int16_t x, y, prevX, prevY;
    };
    // Five touches give four records, as the stationary one is dropped. Began is type 0, moved 1,
    // and cancelled and ended are both 2. Truncation shows in 20.9, which doubles to 41.8 and
    // arrives as 41.
    const Row expected[] = {{0, 9, 21, 41, 21, 41}, {1, 9, 24, 50, 21, 41}, {2, 9, 24, 50, 24, 50}, {2, 4, 2, 3, 2, 2}};
    ASSERT_EQ(std::size(expected), Sample().mTouches.size());
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const VeyGame::SampleScene::TouchCall& call = Sample().mTouches[i];
        EXPECT_EQ(expected[i].type, call.type);
        EXPECT_EQ(expected[i].id, call.id);
        EXPECT_EQ(expected[i].x, call.x);
        EXPECT_EQ(expected[i].y, call.y);
        EXPECT_EQ(expected[i].prevX, call.prevX);
        EXPECT_EQ(expected[i].prevY, call.prevY);
    }
}

TEST(ShellSettings, ScriptedTouchesCarryThePreviousPositionOfTheirFinger) {
    ShellSettings settings;
    std::string error;
    ASSERT_TRUE(settings.AddTouch("3:began:5:10:20", &error));
    ASSERT_TRUE(settings.AddTouch("4:moved:5:12.5:22", &error));
    ASSERT_TRUE(settings.AddTouch("5:ended:5:13:23", &error));
    ASSERT_TRUE(settings.AddTouch("6:began:5:50:60", &error));
    ASSERT_EQ(4u, settings.touches.size());
    EXPECT_EQ(3u, settings.touches[0].frame);
    // The text holds no previous position, so it is taken from the finger's last entry: 10, then
    // 12.5. Once the finger has ended it starts afresh, and the fourth entry repeats its own 50
    // instead of 13.
    EXPECT_EQ(10.0f, settings.touches[1].touch.prevX);
    EXPECT_EQ(12.5f, settings.touches[2].touch.prevX);
    EXPECT_EQ(kTouchEnded, settings.touches[2].touch.phase);
    EXPECT_EQ(50.0f, settings.touches[3].touch.prevX);
    // One fault each: empty text, no y, a frame that is no number, an unknown phase, a letter
    // after the last digit, a negative id and an empty x.
    for (const char* bad : {"", "1:began:5:10", "x:began:5:10:20", "1:tapped:5:10:20", "1:began:5:10:2y",
                            "1:began:-5:10:20", "1:began:5::20"}) {
        EXPECT_FALSE(settings.AddTouch(bad, &error)) << bad;
    }
    EXPECT_EQ(4u, settings.touches.size());
}

TEST(ShellSettings, BuildNumberAndDeviceTypes) {
    // The result is the number after the word Build, not the leading 2 of the version.
    EXPECT_EQ(1234, BuildNumberOf("2.3.0 Build1234"));
    EXPECT_EQ(7, BuildNumberOf("7"));
    struct Row {
        const char* device;
        int32_t type;
        float width, height;
    };
    const Row rows[] = {{"phone", 1, 320, 480},
                        {"phone-retina", 2, 640, 960},
                        {"tablet", 3, 768, 1024},
                        {"tablet-retina", 4, 1536, 2048},
                        {"phone-tall", 5, 640, 1136}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.device);
        ASSERT_TRUE(SetScreenFromSetting(row.device));
        EXPECT_EQ(row.type, GetDeviceType());
        float size[2] = {0, 0};
        GetScreenSizeInPixels(size);
        EXPECT_EQ(row.width, size[0]);
        EXPECT_EQ(row.height, size[1]);
    }
    EXPECT_FALSE(SetScreenFromSetting("watch"));
    // Any other kind of device gets no type and no size.
    SetScreen({2, 2.0f, 480.0f});
    EXPECT_EQ(0, GetDeviceType());
    // Starts at -1 so that an array left alone can be told from one set to zero.
    float size[2] = {-1, -1};
    GetScreenSizeInPixels(size);
    EXPECT_EQ(-1.0f, size[0]);
    ASSERT_TRUE(SetScreenFromSetting("phone-retina"));
}
