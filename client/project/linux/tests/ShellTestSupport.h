#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "AppDelegate.h"
#include "FrameWork.h"
#include "Game.h"
#include "PnStore.h"
#include "Ybs.h"

// A headless shell launched on the sample resources with a fresh data root; the working folder is
// given back afterwards.
class LaunchedShell : public ::testing::Test {
protected:
    void SetUp() override {
        // No sound device in tests: the audio library mixes into nothing.
        setenv("ALSOFT_DRIVERS", "null", 0);
        char* here = getcwd(nullptr, 0);
        mFormer = here ? here : ".";
        std::free(here);
        char folder[] = "/tmp/veygame-shell-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        mDataRoot = folder;
        ShellSettings settings;
        settings.headless = true;
        settings.unpaced = true;
        settings.resources = VEYGAME_RESOURCES_DIR;
        settings.dataRoot = mDataRoot;
        std::string error;
        char program[] = "veygame";
        char* argv[] = {program};
        ASSERT_TRUE(settings.Parse(1, argv, &error)) << error;
        // Pictures are drawn when they are read; the frames between fill no pixels.
        settings.fillsPixels = false;
        // Injected only when a test asks for frame 0's touches.
        ASSERT_TRUE(settings.AddTouch("0:began:3:5:5", &error)) << error;
        Configure(&settings);
        mDelegate.reset(new AppDelegate(settings));
        ASSERT_TRUE(mDelegate->didFinishLaunching());
        ASSERT_NE(nullptr, mDelegate->viewController()->context());
    }
    void TearDown() override {
        mDelegate.reset();
        // The statistics client and the push client's store live for the process: each test starts
        // them anew on its own data root.
        Ybs::ResetForTests();
        PnSqlite::For(OqsCopy::kApp)->resetForTests();
        EXPECT_EQ(0, chdir(mFormer.c_str()));
        std::system(("rm -rf '" + mDataRoot + "'").c_str());
    }

    // Lets a test add to the settings before the launch.
    virtual void Configure(ShellSettings*) {}

    VeyGame::Game* Game() const { return VeyGame::Game::self; }
    // What the log-in world shows for now; it also keeps every touch the game was offered.
    VeyGame::SampleScene& Sample() const { return VeyGame::Game::self->GetSampleScene(); }

    std::unique_ptr<AppDelegate> mDelegate;
    std::string mFormer;
    std::string mDataRoot;
};
