/*
 * Drives a launched headless shell through the delegate's life-cycle calls and window events, then
 * checks what follows in the engine, the display link, the page registry and the statistics store.
 * The fixture has already finished the launch when a test body starts, so link and frame counts
 * are compared with a value read first. Resign comes before entering the background and becoming
 * active after the foreground call, which is the order the pause and session checks rely on. Two
 * plain tests need no launch: they check the frame-time clamp and the display link's timing on
 * given numbers.
 */
#include <atomic>
#include <climits>

#include <sys/stat.h>

#include "PanelCenter.h"
#include "ShellTestSupport.h"
#include "ShellWindows.h"
#include "UIViewController.h"
#include "YbsClock.h"
#include "YbsConfig.h"
#include "YbsStore.h"

// The page registry keeps a views controller (the payment screens present over it), not the GL
// view's controller.
TEST_F(LaunchedShell, TheLaunchLeavesTheRootViewControllerWithThePageRegistry) {
    ASSERT_NE(nullptr, VeyGame::PanelCenter::self);
    ASSERT_NE(nullptr, ShellWindowsRootController());
    EXPECT_EQ(static_cast<void*>(ShellWindowsRootController()), VeyGame::PanelCenter::self->GetRootViewController());
    EXPECT_NE(static_cast<void*>(mDelegate->viewController()), VeyGame::PanelCenter::self->GetRootViewController());
    EXPECT_EQ(nullptr, ShellWindowsRootController()->view()->window());
}

TEST_F(LaunchedShell, ResignPausesBeforeStoppingAndBecomingActiveRestartsBeforeResuming) {
    ViewController* controller = mDelegate->viewController();
    VeyGame::Game* game = Game();
    ASSERT_TRUE(controller->isAnimating());
    const uint32_t links = controller->displayLinksMade();

    mDelegate->applicationWillResignActive();
    EXPECT_TRUE(game->mPaused);
    EXPECT_GT(game->GetPausedAt(), 0);
    EXPECT_FALSE(controller->isAnimating());
    EXPECT_EQ(nullptr, controller->displayLink());
    // The time asked for is a second ahead, well past a period, so the false answer means that no
    // link is left, not that the next frame is not due yet.
    EXPECT_FALSE(controller->displayLinkFires(ViewController::NowMicros() + 1000000));

    // A second resign changes nothing.
    mDelegate->applicationWillResignActive();
    EXPECT_EQ(links, controller->displayLinksMade());

    mDelegate->applicationDidBecomeActive();
    EXPECT_FALSE(game->mPaused);
    EXPECT_TRUE(controller->isAnimating());
    EXPECT_EQ(links + 1, controller->displayLinksMade());
    // The new link is due at once; it does not wait a period after the resume.
    EXPECT_TRUE(controller->displayLinkFires(ViewController::NowMicros()));

    // Frames run again after the resume.
    const uint32_t drawn = Sample().mFramesDrawn;
    // The loop is called directly, so exactly one more frame is drawn whatever the link's timing.
    controller->ImpLoop();
    EXPECT_EQ(drawn + 1, Sample().mFramesDrawn);
}

TEST_F(LaunchedShell, FrameClockAndIntervalRules) {
    ViewController* controller = mDelegate->viewController();
    const uint32_t links = controller->displayLinksMade();
    // A repeated start makes no second display link.
    controller->startAnimation();
    EXPECT_EQ(links, controller->displayLinksMade());
    EXPECT_EQ(2, controller->animationFrameInterval());
    EXPECT_EQ(2 * DisplayLink::kRefreshMicros, controller->displayLink()->GetPeriodMicros());

    // Zero and negative intervals are refused: the old interval stays and the running link is not
    // replaced.
    for (int bad : {0, -3}) {
        controller->setAnimationFrameInterval(bad);
        EXPECT_EQ(2, controller->animationFrameInterval());
        EXPECT_EQ(links, controller->displayLinksMade());
    }
    // A valid interval set while animating takes effect through a new link, hence one more made.
    controller->setAnimationFrameInterval(3);
    EXPECT_EQ(links + 1, controller->displayLinksMade());
    EXPECT_EQ(3 * DisplayLink::kRefreshMicros, controller->displayLink()->GetPeriodMicros());
}

TEST_F(LaunchedShell, TerminateEndsTheEngineOnceAndPauseAfterItDoesNothing) {
    mDelegate->applicationWillTerminate();
    EXPECT_FALSE(ubxFrameWorkIsStarted());
    // A second terminate and late engine calls must all return quietly, because the game they
    // would work on is gone.
    mDelegate->applicationWillTerminate();
    ubxFrameWorkPause();
    ubxFrameWorkResume();
    ubxFrameWorkUpdate();
    ubxFrameWorkRender();
    EXPECT_EQ(nullptr, VeyGame::Game::self);
}

TEST(FrameTime, ClampedToAQuarterSecond) {
    // The result stays within 0 and 250: a clock that steps back gives 0, not a negative time. In
    // the last row the clock takes 10 steps to INT32_MAX, 1 to wrap to INT32_MIN and 20 more, so
    // 31 must come out although the later reading is the smaller number.
    const struct {
        int32_t previous, now;
        int32_t milliseconds;
    } rows[] = {
        {1000, 1033, 33},
        {1000, 1250, 250},
        {1000, 1000 + 3600000, 250},  // an hour-long pause
        {1000, 900, 0},
        {INT32_MAX - 10, INT32_MIN + 20, 31},  // the 32-bit reading wraps
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ubxFrameWorkFrameMilliseconds(row.previous, row.now), row.milliseconds) << row.now;
    }
}

TEST(DisplayLink, FiresEveryPeriodAndDropsMissedFrames) {
    // The first frame is due at the start time itself. An interval of 2 gives a period of 33334,
    // so 1000 + 33333 is one microsecond early.
    DisplayLink link(2, 1000);
    EXPECT_TRUE(link.Fire(1000));
    EXPECT_FALSE(link.Fire(1000 + 33333));
    EXPECT_TRUE(link.Fire(1000 + 33334));
    // Three periods late: one frame, and the next one a whole period from now.
    const int64_t late = 1000 + 5 * 33334;
    // The last frame ran at 34334, which made the next one due at 67668; 167670 is three periods
    // after that. The link starts again from the late time, so the next is due at 201004 and the
    // missed frames are not caught up.
    EXPECT_TRUE(link.Fire(late));
    EXPECT_FALSE(link.Fire(late + 1));
    EXPECT_EQ(late + 33334, link.GetNextMicros());
}

TEST_F(LaunchedShell, AWindowWithoutFocusKeepsDrawingAndOnlyMinimisingPauses) {
    ViewController* controller = mDelegate->viewController();
    SDL_Event event = {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(mDelegate->HandleEvent(event));
    EXPECT_TRUE(controller->isAnimating());
    EXPECT_FALSE(Game()->mPaused);

    // Minimising alone, with no direct resign call, must stop the link and pause the game;
    // restoring undoes both.
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    EXPECT_TRUE(mDelegate->HandleEvent(event));
    EXPECT_FALSE(controller->isAnimating());
    EXPECT_TRUE(Game()->mPaused);
    event.window.event = SDL_WINDOWEVENT_RESTORED;
    EXPECT_TRUE(mDelegate->HandleEvent(event));
    EXPECT_TRUE(controller->isAnimating());
    EXPECT_FALSE(Game()->mPaused);
}

TEST_F(LaunchedShell, TheLaunchStartsStatisticsAndTheLifeCycleNoticesReachThem) {
    // The clock function captures nothing, so the time it reads needs static storage. The launch
    // has already opened its session before this clock is set.
    static std::atomic<int64_t> now{1773136800};
    YbsClock::SetForTests([]() { return now.load(); });
    ASSERT_TRUE(Ybs::started());
    // The shell's key first; the platform SDK's facade adds its own IM-app key when it starts.
    const std::string keys = YbsConfig::getInstance()->appkey();
    // Without a separator find gives npos, and substr then takes the whole key.
    EXPECT_EQ(keys.substr(0, keys.find('|')), "VGSTAT000001");
    struct stat info;
    ASSERT_EQ(0, stat((mDataRoot + "/Documents/.corvane_analysis.db").c_str(), &info)) << "in the chosen data root";
    EXPECT_EQ(0600u, info.st_mode & 0777);

    const uint32_t session = Ybs::currentSessionId();
    mDelegate->applicationWillResignActive();
    mDelegate->applicationDidEnterBackground();
    // The time passes by hand between background and foreground, so the test does not really wait
    // for the idle time.
    now += 31;
    mDelegate->applicationWillEnterForeground();
    mDelegate->applicationDidBecomeActive();
    EXPECT_NE(session, Ybs::currentSessionId()) << "back after the idle time: a new session";
    // Events may still be on their way to the store, so the count is read only once the client is
    // idle.
    Ybs::WaitUntilIdleForTests();
    YbsStore::Rows rows;
    // The comma after the 2 keeps longer numbers that begin with 2 from matching.
    YbsStore::getInstance()->execute("select count(*) from events where content like '%\"et\":2,%'", {}, &rows);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ("2", rows[0][0]) << "two session events wait in the store (no server is set)";
    // The real clock is put back, since the setting would outlive this test.
    YbsClock::SetForTests(nullptr);
}

// The launch opens both clients' stores on a worker while the GL context is made; what the clients
// then store at launch is in the data root's database once the program is gone.
TEST_F(LaunchedShell, WhatTheLaunchStoresIsInTheDataRootsDatabaseAfterTheEnd) {
    // Destroying the delegate here ends the program early; the fixture's own reset then finds an
    // empty pointer. Waiting for the client lets its pending writes finish before the file is
    // read.
    mDelegate.reset();
    Ybs::WaitUntilIdleForTests();
    sqlite3* db = nullptr;
    const std::string path = mDataRoot + "/Documents/.corvane_analysis.db";
    // A connection of the test's own reads what really reached the file. Read-only opening creates
    // nothing, so a missing database fails here instead of looking empty.
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr));
    struct Row {
        const char* sql;
        const char* expected;
    };
    const Row rows[] = {
        // The push client's "not unregistered".
        {"select is_registered from register_tag_model where type = 3", "0"},
        // The statistics user made at the first start, and the session the start opened.
        {"select count(*) from user", "1"},
        {"select count(*) from events where content like '%\"et\":2,%'", "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sql);
        YbsStore::Rows found;
        ASSERT_EQ(SQLITE_OK, YbsStore::ExecuteOn(db, row.sql, {}, &found));
        ASSERT_EQ(1u, found.size());
        EXPECT_EQ(row.expected, found[0][0]);
    }
    sqlite3_close(db);
}
