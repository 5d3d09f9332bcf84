#include <cstdlib>
#include <string>

#include "ShellSoundOutput.h"
#include "ShellTestSupport.h"
#include "ZoAudioManager.h"
#include "ZoBGMManagerNew.h"
#include "ZoSFXManagerNew.h"
#include "ubxSoundNew.h"

TEST_F(LaunchedShell, AudioStartsWithTheEngineFollowsThePausesAndEndsWithIt) {
    ZoAudioManager* audio = ZoAudioManager::sInstance;
    ASSERT_NE(nullptr, audio);
    EXPECT_TRUE(ubxSoundIsAcquired());
    ZoSFXManagerNew* sfx = audio->mSFXManager;
    ASSERT_NE(nullptr, sfx->mCache);

    // The sample actor's first key plays its sound on an effect channel.
    ViewController* controller = mDelegate->viewController();
    for (int i = 0; i < 3; ++i) controller->ImpLoop();
    // Already registered by the actor (the game's own effects and the page's click came first).
    const int16_t appear = sfx->AddSFX("Sound/GemAppear.ogg", 0);
    ASSERT_GT(appear, 0);
    EXPECT_NE(ubxSoundStateNone, sfx->GetState(appear));

    // In the background every channel and the device are let go; back, new channels can play.
    mDelegate->applicationWillResignActive();
    EXPECT_FALSE(ubxSoundIsAcquired());
    EXPECT_EQ(nullptr, sfx->mCache);
    EXPECT_EQ(nullptr, audio->mBGMManager->mCache);
    mDelegate->applicationDidBecomeActive();
    EXPECT_TRUE(ubxSoundIsAcquired());
    ASSERT_NE(nullptr, sfx->mCache);
    EXPECT_EQ(ubxSoundStateNone, sfx->GetState(appear));
    EXPECT_TRUE(sfx->Play(appear, true));
    Game()->Pause();
    EXPECT_EQ(ubxSoundStateStopped, sfx->GetState(appear));
    Game()->Resume();

    mDelegate->applicationWillTerminate();
    EXPECT_EQ(nullptr, ZoAudioManager::sInstance);
    EXPECT_FALSE(ubxSoundIsAcquired());
}

// What counts as a sound output, on a made-up machine in a temporary folder.
TEST(ShellSoundOutput, APlaybackDeviceOrASoundServerCountsAndNothingElse) {
    char folder[] = "/tmp/veygame-sound-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string root = folder;
    const auto make = [&root](const std::string& path) {
        ASSERT_EQ(
            0, std::system(("mkdir -p \"$(dirname '" + root + path + "')\" && touch '" + root + path + "'").c_str()));
    };
    make("/snd-capture/pcmC0D0c");
    make("/snd-capture/controlC0");
    make("/snd-playback/pcmC1D3p");
    make("/dsp");
    make("/run-pulse/pulse/native");
    make("/run-empty/keep");
    struct Row {
        const char* deviceFolder;
        const char* olderDevice;
        const char* soundServer;
        const char* runtimeFolder;
        bool present;
    };
    const Row rows[] = {
        {"/none", "/none", "", "", false},
        {"/snd-capture", "/none", "", "/run-empty", false},
        {"/snd-playback", "/none", "", "", true},
        {"/none", "/dsp", "", "", true},
        {"/none", "/none", "unix:/somewhere", "", true},
        {"/none", "/none", "", "/run-pulse", true},
    };
    for (const Row& row : rows) {
        ShellSoundPlaces places;
        places.deviceFolder = root + row.deviceFolder;
        places.olderDevice = root + row.olderDevice;
        places.soundServer = row.soundServer;
        places.runtimeFolder = *row.runtimeFolder ? root + row.runtimeFolder : "";
        EXPECT_EQ(row.present, ShellSoundOutputPresent(places)) << row.deviceFolder << " " << row.runtimeFolder;
    }

    // Without any output the null output is chosen, once; a choice of the user's stands.
    const char* former = std::getenv("ALSOFT_DRIVERS");
    const std::string kept = former ? former : "";
    ShellSoundPlaces none;
    none.deviceFolder = root + "/none";
    none.olderDevice = root + "/none";
    unsetenv("ALSOFT_DRIVERS");
    EXPECT_TRUE(ShellChooseSoundOutput(none));
    ASSERT_NE(nullptr, std::getenv("ALSOFT_DRIVERS"));
    EXPECT_STREQ("null", std::getenv("ALSOFT_DRIVERS"));
    setenv("ALSOFT_DRIVERS", "wave", 1);
    EXPECT_FALSE(ShellChooseSoundOutput(none));
    EXPECT_STREQ("wave", std::getenv("ALSOFT_DRIVERS"));
    if (former) {
        setenv("ALSOFT_DRIVERS", kept.c_str(), 1);
    } else {
        unsetenv("ALSOFT_DRIVERS");
    }
    std::system(("rm -rf '" + root + "'").c_str());
}
