/*
 * Feeds VeyGameAudio hand-made events and checks which sounds start, how long they are held back
 * and how the music fades. Set-up writes short tone files into a temporary folder and makes it the
 * working directory, so the relative names from SoundConfig resolve there. A test then sends an
 * event or advances time through OnUpdate, and probes the effects manager, the rendered mix or the
 * fade level.
 */
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ConfigCenter.h"
#include "Event/Event.h"
#include "PatchDetails.h"
#include "PlayerData.h"
#include "SoundConfig.h"
#include "VeyBoardFixture.h"
#include "VeyEvents.h"
#include "VeyGameAudio.h"
#include "VeyViewEvents.h"
#include "ZoAudio.h"
#include "ZoAudioManager.h"
#include "ZoBGMManagerNew.h"
#include "ZoSFXManagerNew.h"
#include "ZoSoundTestSupport.h"

namespace VeyGame {
namespace {

using zo_sound_test::LoopbackAudio;
using zo_sound_test::TempFolder;

// The round's sound on a loopback device, with the round's sound files written as tones into a
// folder of their own; "Sound/S_bomb.ogg" has a minimum interval of 500 ms.
class RoundAudioTest : public VeyBoardTest {
protected:
    void SetUp() override {
        zo_sound_test::UseNullAudioDriver();
        VeyBoardTest::SetUp();
        ConfigCenter::self->LoadConfig(0x10);
        SoundConfig::InitCfg();
        // With a null buffer, getcwd allocates the result itself, so it is freed here once copied;
        // on failure "." stands in.
        char* here = getcwd(nullptr, 0);
        former = here != nullptr ? here : ".";
        std::free(here);
        ASSERT_EQ(0, mkdir((folder.Path() + "Sound").c_str(), 0700));
        for (int id : {84, 88, 89, 90, 98, 99, 100, 104, 105, 106, 117, 121}) {
            // Each id gets a pitch of its own, for example 1140 Hz for 84 and 1510 Hz for 121.
            WriteTone(SoundConfig::GetSfxSound(id), 300.0 + 10.0 * id);
        }
        WriteTone(SoundConfig::GetBgmSound(VeyGameAudio::kRoundMusic), 220.0);
        ASSERT_EQ(0, chdir(folder.Path().c_str()));
        ASSERT_TRUE(loopback.IsOpen());
        ZoAudio::Init();
        audio = std::make_unique<VeyGameAudio>();
        audio->OnFinalize();
    }
    void TearDown() override {
        // The audio object lets go first, while the sound system it uses still exists; ShutDown
        // comes after it.
        audio->OnDestroy();
        audio.reset();
        ZoAudio::ShutDown();
        EXPECT_EQ(0, chdir(former.c_str()));
        VeyBoardTest::TearDown();
    }
    void WriteTone(const std::string& path, double pitch) {
        const std::vector<int16_t> samples = ::SoundWriter::Sine(pitch, 22050, 4410, 1, 0.5);
        ASSERT_FALSE(folder.Write(path, ::SoundWriter::Ogg(samples, 1, 22050)).empty()) << path;
    }
    void Send(std::int32_t id, void* data = nullptr) {
        Talum::Event event(10, id, data);
        audio->OnEvent(&event);
    }
    // True while sound effect id plays.
    static bool Playing(int id) {
        ZoSFXManagerNew* effects = ZoAudioManager::sInstance->mSFXManager;
        // AddSFX serves here to find the effect's channel. The tests also rely on this probe not
        // starting the sound, since they expect false for silent ids. A negative channel counts as
        // not playing.
        const std::int16_t channel = effects->AddSFX(SoundConfig::GetSfxSound(id), 0);
        return channel >= 0 && effects->GetState(channel) == ubxSoundStatePlaying;
    }
    static void StopAll() { ZoAudioManager::sInstance->StopAllSFX(); }

    LoopbackAudio loopback{22050};
    TempFolder folder;
    std::string former;
    std::unique_ptr<VeyGameAudio> audio;
};

TEST_F(RoundAudioTest, EventsStartTheirSoundsAndTheMixHearsThem) {
    // Ready-go speaks only with a signed-in player; the voice depends on the round.
    Send(kEvtTimedRoundReadyGo);
    EXPECT_FALSE(Playing(104));
    LogInPlayer();
    Send(kEvtTimedRoundReadyGo);
    EXPECT_TRUE(Playing(104));
    StopAll();

    PatchDetails patch;
    patch.kind = 5;
    Send(kEvtPatchErased, &patch);
    EXPECT_TRUE(Playing(121));
    patch.kind = 0;
    Values().currSuperCombo = 1;
    Send(kEvtPatchErased, &patch);
    EXPECT_TRUE(Playing(84));
    // currSuperCombo is still 1, yet with superMode on the same patch must start 88.
    Values().superMode = true;
    Send(kEvtPatchErased, &patch);
    EXPECT_TRUE(Playing(88));
    StopAll();

    // The mix carries the effect.
    loopback.Render(2048);
    std::int32_t combo = 10;
    Send(kEvtComboTenReached, &combo);
    const std::vector<int16_t> mixed = loopback.Render(2048);
    int loud = 0;
    // A sample counts as loud beyond 2000 of the 16-bit range's 32767, about 6 percent of full
    // scale.
    for (int16_t s : mixed) loud += (s > 2000 || s < -2000) ? 1 : 0;
    EXPECT_GT(loud, 200);
}

TEST_F(RoundAudioTest, ComboVoicesAndABrokenComboSaysNothing) {
    struct Case {
        std::int32_t combo;
        // Whole tens follow 88 + combo / 10: 10 gives 89, 100 gives 98 and 110 gives 99. 15 is
        // expected to give 99 too. The 0 in the last case matches no id from 89 to 99, so all of
        // them must be silent.
        int voice;
    } cases[] = {{10, 89}, {20, 90}, {100, 98}, {110, 99}, {15, 99}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        StopAll();
        std::int32_t combo = c.combo;
        Send(kEvtComboTenReached, &combo);
        for (int voice = 89; voice <= 99; ++voice) {
            EXPECT_EQ(voice == c.voice, Playing(voice)) << voice;
        }
    }
}

TEST_F(RoundAudioTest, AnEffectWithAnIntervalPlaysOnceWithinIt) {
    std::int32_t bomb = 117;
    Send(kEvtPlaySoundEffect, &bomb);
    EXPECT_TRUE(Playing(117));
    StopAll();
    // 300 ms after the first play is still inside the 500 ms, and stopping the sound did not lift
    // the interval.
    audio->OnUpdate(0.3f);
    Send(kEvtPlaySoundEffect, &bomb);
    EXPECT_FALSE(Playing(117));
    // 300 + 250 = 550 ms since the first play. The refused request must not have restarted the
    // interval, or only 250 ms would count.
    audio->OnUpdate(0.25f);
    Send(kEvtPlaySoundEffect, &bomb);
    EXPECT_TRUE(Playing(117));
    // Effects without an interval play every time.
    StopAll();
    std::int32_t other = 121;
    Send(kEvtPlaySoundEffect, &other);
    StopAll();
    Send(kEvtPlaySoundEffect, &other);
    EXPECT_TRUE(Playing(121));
}

TEST_F(RoundAudioTest, TheMusicFadesOutInEightTenthsAfterTheLastBonusPhaseStarts) {
    audio->SetBGMVolumn(80);
    audio->mSavedBgmVolume = 80;
    Send(kEvtTimedRoundLastBlik);
    EXPECT_EQ(80, audio->mFadeLevel);
    // Half of the 0.8 s fade has passed, so the level is 80 * 0.5 = 40.
    audio->OnUpdate(0.4f);
    EXPECT_EQ(40, audio->mFadeLevel);
    EXPECT_EQ(40u, audio->GetBGMVolumn());
    // 0.9 s in total overshoots the fade, and the level must stop at 0.
    audio->OnUpdate(0.5f);
    EXPECT_EQ(0, audio->mFadeLevel);
    EXPECT_EQ(0u, audio->GetBGMVolumn());
    // Leaving the round gives the music its volume back.
    audio->OnDestroy();
    // TearDown calls OnDestroy again after this, so it has to bear a second call.
    EXPECT_EQ(80u, audio->GetBGMVolumn());
}

}  // namespace
}  // namespace VeyGame
