// The music, effect and audio managers over a loopback device started before ZoAudio::Init.
#include <gtest/gtest.h>

#include "ZoAudio.h"
#include "ZoAudioChannel.h"
#include "ZoAudioChannelCache.h"
#include "ZoAudioLoader.h"
#include "ZoAudioManager.h"
#include "ZoBGMManagerNew.h"
#include "ZoSFXManagerNew.h"
#include "ZoSoundTestSupport.h"

using namespace zo_sound_test;

namespace {

constexpr uint32_t kManagerRate = 8000;

class ZoAudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mAudio.IsOpen());
        ZoAudio::Init();
        mSFX = ZoAudioManager::sInstance->mSFXManager;
        mBGM = ZoAudioManager::sInstance->mBGMManager;
    }
    void TearDown() override { ZoAudio::ShutDown(); }

    // A mono WAV of seconds of the triangle.
    std::string Wav(const std::string& name, double seconds) {
        return mFolder.Write(name, SoundWriter::Wav16(Triangle(uint32_t(seconds * kManagerRate)), 1, kManagerRate));
    }

    LoopbackAudio mAudio{kManagerRate};
    TempFolder mFolder;
    ZoSFXManagerNew* mSFX = nullptr;
    ZoBGMManagerNew* mBGM = nullptr;
};

TEST_F(ZoAudioManagerTest, RegistrationByPath) {
    const std::string a = Wav("a.wav", 0.5);
    const std::string b = Wav("b.wav", 0.5);
    const int16_t idA = mSFX->AddSFX(a, 0);
    EXPECT_EQ(1, idA);
    EXPECT_EQ(2, mSFX->AddSFX(b, 0));
    // The same path gives the same id whatever the mode; the record keeps its first mode.
    EXPECT_EQ(idA, mSFX->AddSFX(a, 1));
    EXPECT_EQ(ubxSoundModeWhole, mSFX->mSounds[idA]->mode);
    ASSERT_NE(nullptr, mSFX->mSounds[idA]->data);
    // Streamed music keeps no PCM; each manager counts its own ids.
    EXPECT_EQ(1, mBGM->AddBGM(b, 1));
    EXPECT_EQ(nullptr, mBGM->mSounds[1]->data);
    EXPECT_EQ(-1, mSFX->AddSFX(mFolder.Path() + "missing.wav", 0));
    EXPECT_EQ(-1, mSFX->AddSFX(mFolder.Write("a.mp3", {1, 2, 3}), 0));
    EXPECT_EQ(-1, mSFX->AddSFX(mFolder.Write("bad.wav", {1, 2, 3}), 0));
    EXPECT_EQ(3, mSFX->AddSFX(Wav("c.wav", 0.1), 0));
    // -1 and ids never registered play nothing.
    EXPECT_FALSE(mSFX->Play(-1, false));
    EXPECT_FALSE(mSFX->Play(200, false));
    EXPECT_FALSE(mSFX->Play(0, false));
    EXPECT_FALSE(mSFX->Play(70000, false));
}

TEST_F(ZoAudioManagerTest, TheTwoHundredFiftySixthRegistrationFails) {
    const std::vector<uint8_t> wav = SoundWriter::Wav16(Triangle(16), 1, kManagerRate);
    for (int i = 1; i <= 255; ++i) {
        ASSERT_EQ(i, mSFX->AddSFX(mFolder.Write("s" + std::to_string(i) + ".wav", wav), 0));
    }
    EXPECT_EQ(-1, mSFX->AddSFX(mFolder.Write("last.wav", wav), 0));
    EXPECT_EQ(255, mSFX->AddSFX(mFolder.Path() + "s255.wav", 0));
}

TEST_F(ZoAudioManagerTest, EffectsTakeAnotherChannelAndReuseTheOneStartedLast) {
    std::vector<int16_t> ids;
    for (int i = 0; i < 11; ++i) ids.push_back(mSFX->AddSFX(Wav("e" + std::to_string(i) + ".wav", 1.0), 0));
    ASSERT_NE(nullptr, mSFX->mCache);
    // Playing an effect that already plays takes a second channel.
    ASSERT_TRUE(mSFX->Play(ids[0], false));
    ASSERT_TRUE(mSFX->Play(ids[0], false));
    EXPECT_NE(nullptr, mSFX->mCache->GetSlot(1));
    EXPECT_EQ(mSFX->mCache->GetSlot(0)->GetCurrentSoundInfo(), mSFX->mCache->GetSlot(1)->GetCurrentSoundInfo());
    for (int i = 1; i < 9; ++i) ASSERT_TRUE(mSFX->Play(ids[i], false));
    for (int32_t slot = 0; slot < 10; ++slot) {
        ASSERT_EQ(ubxSoundStatePlaying, mSFX->mCache->GetSlot(slot)->GetState());
        mSFX->mCache->GetSlot(slot)->mLastPlayTime = 100 + slot;
    }
    mSFX->mCache->GetSlot(4)->mLastPlayTime = 500;
    ZoAudioChannel* latest = mSFX->mCache->GetSlot(4);
    const int16_t evicted = int16_t(latest->GetCurrentSoundInfo()->id);
    // All ten busy: the one started last is stopped and plays the new sound.
    ASSERT_TRUE(mSFX->Play(ids[10], false));
    EXPECT_EQ(ids[10], int16_t(latest->GetCurrentSoundInfo()->id));
    EXPECT_EQ(ubxSoundStatePlaying, mSFX->GetState(ids[10]));
    EXPECT_EQ(ubxSoundStateNone, mSFX->GetState(evicted));
    EXPECT_EQ(ubxSoundStateNone, mSFX->GetState(ids[0] + 100));
}

TEST_F(ZoAudioManagerTest, EffectEndsAfterItsLengthAndPlaysAgainOnItsChannel) {
    const int16_t id = mSFX->AddSFX(Wav("short.wav", 0.25), 0);
    ASSERT_TRUE(mSFX->Play(id, false));
    ZoAudioChannel* channel = mSFX->mCache->GetSlot(0);
    mAudio.Advance(0.3);
    mSFX->Update(0.3f);
    EXPECT_EQ(ubxSoundStateStopped, mSFX->GetState(id));
    // The stopped channel still holds the whole sound and is replayed without preparing again.
    ASSERT_TRUE(mSFX->Play(id, true));
    EXPECT_EQ(channel, mSFX->mCache->GetSlot(0));
    EXPECT_EQ(nullptr, mSFX->mCache->GetSlot(1));
    mAudio.Advance(1.0);
    mSFX->Update(1.0f);
    EXPECT_EQ(ubxSoundStatePlaying, mSFX->GetState(id));
    mSFX->Stop(id);
    EXPECT_EQ(ubxSoundStateStopped, mSFX->GetState(id));
}

TEST_F(ZoAudioManagerTest, PauseResumeAndTheEffectSwitch) {
    ZoAudioManager* audio = ZoAudioManager::sInstance;
    const int16_t id = mSFX->AddSFX(Wav("fx.wav", 1.0), 0);
    mSFX->Play(id, false);
    audio->mSFXEnable = false;
    audio->PauseAllSFX();
    EXPECT_EQ(ubxSoundStatePlaying, mSFX->GetState(id));
    audio->mSFXEnable = true;
    audio->PauseAllSFX();
    EXPECT_EQ(ubxSoundStatePaused, mSFX->GetState(id));
    // A paused effect is resumed, not started on another channel.
    EXPECT_TRUE(mSFX->Play(id, false));
    EXPECT_EQ(ubxSoundStatePlaying, mSFX->GetState(id));
    EXPECT_EQ(nullptr, mSFX->mCache->GetSlot(1));
    audio->PauseAllSFX();
    audio->ResumeAllSFX();
    EXPECT_EQ(ubxSoundStatePlaying, mSFX->GetState(id));
    audio->mSFXEnable = false;
    audio->StopAllSFX();
    EXPECT_EQ(ubxSoundStateStopped, mSFX->GetState(id));
}

TEST_F(ZoAudioManagerTest, PausedMusicIsResumedNotRestarted) {
    const int16_t id = mBGM->AddBGM(Wav("music.wav", 2.0), 1);
    ASSERT_TRUE(mBGM->Play(id, false));
    mAudio.Advance(1.0);
    mBGM->PauseAll();
    mAudio.Advance(5.0);
    ASSERT_TRUE(mBGM->Play(id, false));
    // One second was left: a restart would still be playing.
    mAudio.Advance(1.1);
    EXPECT_EQ(ubxSoundStateStopped, mBGM->mCache->GetSlot(0)->GetState());
    // Played again when stopped, a stream starts over from its beginning.
    ASSERT_TRUE(mBGM->Play(id, false));
    EXPECT_EQ(ubxSoundStatePlaying, mBGM->mCache->GetSlot(0)->GetState());
    mBGM->StopAll();
    EXPECT_EQ(ubxSoundStateStopped, mBGM->mCache->GetSlot(0)->GetState());
    EXPECT_FALSE(mBGM->Resume(id));
}

// Read in the background, registration only checks that the file opens; the read is taken over
// at the first use and plays as a read at once would, and a file that turns out unreadable plays
// nothing. Sounds still queued when audio shuts down are dropped with it.
TEST_F(ZoAudioManagerTest, SoundsReadInTheBackgroundPlayAsSoundsReadAtOnce) {
    struct Restore {
        ~Restore() { ZoAudioLoader::sReadInBackground = false; }
    } restore;
    ZoAudioLoader::sReadInBackground = true;
    const int16_t fx = mSFX->AddSFX(Wav("fx.wav", 0.25), 0);
    const int16_t bad = mSFX->AddSFX(mFolder.Write("bad.wav", {1, 2, 3}), 0);
    const int16_t music = mBGM->AddBGM(Wav("music.wav", 2.0), 1);
    EXPECT_EQ(1, fx);
    EXPECT_EQ(2, bad);
    EXPECT_EQ(1, music);
    EXPECT_EQ(fx, mSFX->AddSFX(mFolder.Path() + "fx.wav", 0));
    EXPECT_EQ(-1, mSFX->AddSFX(mFolder.Path() + "missing.wav", 0));
    EXPECT_EQ(-1, mSFX->AddSFX(mFolder.Write("a.mp3", {1, 2, 3}), 0));

    ASSERT_TRUE(mSFX->Play(fx, false));
    ASSERT_NE(nullptr, mSFX->mSounds[fx]->data);
    EXPECT_EQ(uint32_t(kManagerRate / 4 * 2), mSFX->mSounds[fx]->dataSize);
    EXPECT_EQ(ubxSoundStatePlaying, mSFX->GetState(fx));
    ASSERT_TRUE(mBGM->Play(music, false));
    EXPECT_EQ(nullptr, mBGM->mSounds[music]->data);
    EXPECT_EQ(ubxSoundStatePlaying, mBGM->mCache->GetSlot(0)->GetState());
    mAudio.Advance(2.1);
    EXPECT_EQ(ubxSoundStateStopped, mBGM->mCache->GetSlot(0)->GetState());
    EXPECT_FALSE(mSFX->Play(bad, false));
    EXPECT_FALSE(mSFX->Play(bad, false));

    for (int i = 0; i < 20; ++i) mSFX->AddSFX(Wav("q" + std::to_string(i) + ".wav", 1.0), 0);
}

TEST_F(ZoAudioManagerTest, MusicVolumeOfAnIdNoChannelHolds) {
    const int16_t a = mBGM->AddBGM(Wav("a.wav", 2.0), 1);
    const int16_t b = mBGM->AddBGM(Wav("b.wav", 2.0), 1);
    // No channel yet: the manager's volume.
    EXPECT_EQ(100u, mBGM->GetVolumn(b));
    mBGM->SetAllVolumn(40);
    mBGM->Play(a, true);
    mBGM->mCache->GetSlot(0)->SetVolumn(55);
    EXPECT_EQ(55u, mBGM->GetVolumn(a));
    // b is registered but not held: the volume of the one channel.
    EXPECT_EQ(55u, mBGM->GetVolumn(b));
    EXPECT_EQ(40u, mBGM->GetVolumn(99));
    EXPECT_EQ(40u, mBGM->mVolume);
}

TEST_F(ZoAudioManagerTest, ReleasedAudioDropsPlaysAndReacquiringMakesNewChannels) {
    ZoAudioManager* audio = ZoAudioManager::sInstance;
    const int16_t fx = mSFX->AddSFX(Wav("fx.wav", 1.0), 0);
    const int16_t music = mBGM->AddBGM(Wav("music.wav", 4.0), 1);
    ASSERT_TRUE(mSFX->Play(fx, false));
    ASSERT_TRUE(mBGM->Play(music, true));

    audio->ReleaseAudioResource();
    EXPECT_FALSE(ubxSoundIsAcquired());
    EXPECT_EQ(nullptr, mSFX->mCache);
    EXPECT_EQ(nullptr, mBGM->mCache);
    EXPECT_FALSE(mSFX->Play(fx, false));
    EXPECT_FALSE(mBGM->Play(music, true));
    mSFX->SetAllVolumn(30);
    mBGM->SetAllVolumn(30);
    EXPECT_EQ(100u, mSFX->mVolume);
    EXPECT_EQ(100u, mBGM->mVolume);
    EXPECT_EQ(ubxSoundStateNone, mSFX->GetState(fx));
    EXPECT_EQ(100u, mBGM->GetVolumn(music));
    mSFX->Update(0.03f);
    mSFX->StopAll();
    mBGM->PauseAll();

    // Registrations survive; nothing plays again by itself; the next play takes a new channel.
    audio->AcquireAudioResource();
    EXPECT_TRUE(ubxSoundIsAcquired());
    ASSERT_NE(nullptr, mSFX->mCache);
    ASSERT_NE(nullptr, mBGM->mCache);
    EXPECT_EQ(nullptr, mSFX->mCache->GetSlot(0));
    EXPECT_EQ(fx, mSFX->AddSFX(mFolder.Path() + "fx.wav", 0));
    EXPECT_TRUE(mSFX->Play(fx, false));
    EXPECT_TRUE(mBGM->Play(music, true));
    EXPECT_NE(nullptr, mSFX->mCache->GetSlot(0));
}

TEST(ZoAudioStartTest, WithoutADeviceAudioStaysReleasedAndShutDownLetsInitWorkAgain) {
    // No device is open: the managers make no channels and plays do nothing.
    ZoAudioManager::Init();
    ZoAudioLoader::Init();
    TempFolder folder;
    const std::string path = folder.Write("fx.wav", SoundWriter::Wav16(Triangle(800), 1, kManagerRate));
    ZoSFXManagerNew* sfx = ZoAudioManager::sInstance->mSFXManager;
    const int16_t id = sfx->AddSFX(path, 0);
    EXPECT_EQ(1, id);
    EXPECT_EQ(nullptr, sfx->mCache);
    EXPECT_FALSE(sfx->Play(id, false));
    EXPECT_EQ(0, ZoAudio::ShutDown());
    EXPECT_EQ(nullptr, ZoAudioManager::sInstance);
    EXPECT_EQ(nullptr, ZoAudioLoader::sInstance);

    for (int round = 0; round < 2; ++round) {
        LoopbackAudio audio(kManagerRate);
        ZoAudio::Init();
        sfx = ZoAudioManager::sInstance->mSFXManager;
        EXPECT_TRUE(sfx->Play(sfx->AddSFX(path, 0), false));
        ZoAudio::ShutDown();
        // The device is closed with the managers.
        EXPECT_FALSE(ubxSoundIsAcquired());
    }
}

// Reading in the background, the loader's worker starts with audio rather than at the first read;
// audio that shuts down before any read stops it, and audio started again reads as before.
TEST(ZoAudioStartTest, AWorkerThatNeverReadStopsWithAudioAndTheNextStartReads) {
    struct Restore {
        ~Restore() { ZoAudioLoader::sReadInBackground = false; }
    } restore;
    ZoAudioLoader::sReadInBackground = true;
    TempFolder folder;
    const std::string path = folder.Write("fx.wav", SoundWriter::Wav16(Triangle(800), 1, kManagerRate));
    LoopbackAudio audio(kManagerRate);
    ZoAudio::Init();
    EXPECT_EQ(0, ZoAudio::ShutDown());
    ZoAudio::Init();
    ZoSFXManagerNew* sfx = ZoAudioManager::sInstance->mSFXManager;
    const int16_t id = sfx->AddSFX(path, 0);
    ASSERT_TRUE(sfx->Play(id, false));
    ASSERT_NE(nullptr, sfx->mSounds[id]->data);
    EXPECT_EQ(800u * 2, sfx->mSounds[id]->dataSize);
    ZoAudio::ShutDown();
}

}  // namespace
