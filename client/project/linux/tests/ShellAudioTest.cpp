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
