// The music thread against the main thread, over a loopback device: audio time advances only as
// the test renders, and the test waits for the thread's passes rather than for the clock.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "ZoAudio.h"
#include "ZoAudioChannel.h"
#include "ZoAudioChannelCache.h"
#include "ZoAudioLoader.h"
#include "ZoAudioManager.h"
#include "ZoBGMManagerNew.h"
#include "ZoSoundTestSupport.h"

using namespace zo_sound_test;

namespace {

constexpr uint32_t kBgmRate = 8000;

class ZoBGMThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mAudio.IsOpen());
        ZoAudio::Init();
        mBGM = ZoAudioManager::sInstance->mBGMManager;
    }
    void TearDown() override { ZoAudio::ShutDown(); }

    // Waits until the thread has finished a pass that began after this call.
    bool WaitForFreshPass() {
        const uint32_t target = mBGM->GetUpdatePasses() + 2;
        for (int i = 0; i < 1000 && mBGM->GetUpdatePasses() < target; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return mBGM->GetUpdatePasses() >= target;
    }

    LoopbackAudio mAudio{kBgmRate};
    TempFolder mFolder;
    ZoBGMManagerNew* mBGM = nullptr;
};

TEST_F(ZoBGMThreadTest, ThreadRefillsAStreamPastItsFirstThreeSeconds) {
    const std::vector<int16_t> samples = Triangle(kBgmRate * 6);
    const int16_t id = mBGM->AddBGM(mFolder.Write("music.wav", SoundWriter::Wav16(samples, 1, kBgmRate)), 1);
    ASSERT_TRUE(mBGM->Play(id, false));
    std::vector<int16_t> mixed;
    // Two seconds at a time: the thread refills the two spent buffers while one is still queued;
    // the last step runs past the end.
    for (uint32_t frames : {kBgmRate * 2, kBgmRate * 2, kBgmRate * 9 / 4}) {
        const std::vector<int16_t> part = mAudio.Render(frames);
        mixed.insert(mixed.end(), part.begin(), part.end());
        ASSERT_TRUE(WaitForFreshPass());
    }
    std::vector<int16_t> expected = samples;
    expected.resize(mixed.size() / 2, 0);
    EXPECT_LT(MixError(mixed, expected, 100), 40.0);
    // The pass after the end found the source stopped and ended the channel.
    EXPECT_EQ(ubxSoundStateStopped, mBGM->mCache->GetSlot(0)->GetState());
}

// While sounds are read in the background, an Ogg stream's start is decoded on the loader's worker
// and the music starts at the next update: the same sound as music started at once. A pause
// before it starts holds it back until the resume; a stop drops it.
TEST_F(ZoBGMThreadTest, MusicDecodedAheadStartsAtTheNextUpdateAndSoundsTheSame) {
    const int16_t id = mBGM->AddBGM(
        mFolder.Write("m.ogg",
                      SoundWriter::Ogg(SoundWriter::Sine(330, kBgmRate, kBgmRate * 5 / 2, 2, 0.4), 2, kBgmRate)),
        1);
    ASSERT_GT(id, 0);
    // A first play at once, so that both plays compared below find the device as it then is.
    ASSERT_TRUE(mBGM->Play(id, false));
    mAudio.Render(kBgmRate * 2);
    mBGM->StopAll();

    struct Restore {
        ~Restore() { ZoAudioLoader::sReadInBackground = false; }
    } restore;
    ZoAudioLoader::sReadInBackground = true;
    ZoAudioChannel* channel = mBGM->mCache->GetSlot(0);
    auto startWhenDecoded = [this]() {
        for (int i = 0; i < 5000 && mBGM->IsStartPending(); ++i) {
            mBGM->Update(0.0f);
            if (mBGM->IsStartPending()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    ASSERT_TRUE(mBGM->Play(id, false));
    EXPECT_TRUE(mBGM->IsStartPending());
    EXPECT_EQ(ubxSoundStateStopped, channel->GetState());
    startWhenDecoded();
    ASSERT_FALSE(mBGM->IsStartPending());
    EXPECT_EQ(ubxSoundStatePlaying, channel->GetState());
    const std::vector<int16_t> ahead = mAudio.Render(kBgmRate * 2);
    mBGM->StopAll();
    // Played again at once: a render of the same music matches sample for sample but for rounding.
    ZoAudioLoader::sReadInBackground = false;
    ASSERT_TRUE(mBGM->Play(id, false));
    const std::vector<int16_t> atOnceAgain = mAudio.Render(kBgmRate * 2);
    mBGM->StopAll();
    ZoAudioLoader::sReadInBackground = true;
    ASSERT_EQ(atOnceAgain.size(), ahead.size());
    int worst = 0;
    for (size_t i = 0; i < ahead.size(); ++i) worst = std::max(worst, std::abs(int(ahead[i]) - int(atOnceAgain[i])));
    EXPECT_LE(worst, 4) << "the same samples as music started at once";
    EXPECT_GT(*std::max_element(ahead.begin(), ahead.end()), 1000) << "music sounds";

    ASSERT_TRUE(mBGM->Play(id, true));
    mBGM->PauseAll();
    for (int i = 0; i < 20; ++i) {
        mBGM->Update(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(mBGM->IsStartPending()) << "held back by the pause";
    mBGM->ResumeAll();
    startWhenDecoded();
    EXPECT_EQ(ubxSoundStatePlaying, channel->GetState());
    ASSERT_TRUE(mBGM->Play(id, false));
    mBGM->StopAll();
    EXPECT_FALSE(mBGM->IsStartPending());
}

TEST_F(ZoBGMThreadTest, MainThreadPlaysPausesStopsAndVolumesAgainstTheRefills) {
    std::vector<int16_t> ids;
    ids.push_back(mBGM->AddBGM(mFolder.Write("a.wav", SoundWriter::Wav16(Triangle(kBgmRate * 4), 1, kBgmRate)), 1));
    ids.push_back(mBGM->AddBGM(mFolder.Write("b.wav", SoundWriter::Wav16(Triangle(kBgmRate * 3 / 2), 1, kBgmRate)), 1));
    ids.push_back(mBGM->AddBGM(
        mFolder.Write("c.ogg", SoundWriter::Ogg(SoundWriter::Sine(330, kBgmRate, kBgmRate * 2, 2, 0.4), 2, kBgmRate)),
        1));
    ids.push_back(mBGM->AddBGM(mFolder.Write("d.ogg", SoundWriter::Ogg({}, 1, kBgmRate)), 1));
    for (int16_t id : ids) ASSERT_GT(id, 0);

    unsigned seed = 19;
    const uint32_t until = mBGM->GetUpdatePasses() + 3;
    // Until the thread has made three passes among the calls: bounded by the wall clock, not by a
    // count of calls, which a loaded machine that leaves the thread waiting can run out of first.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int step = 0; mBGM->GetUpdatePasses() < until && std::chrono::steady_clock::now() < deadline; ++step) {
        const int16_t id = ids[rand_r(&seed) % ids.size()];
        switch (rand_r(&seed) % 8) {
            case 0:
                mBGM->Play(id, true);
                break;
            case 1:
                mBGM->Play(id, false);
                break;
            case 2:
                mBGM->PauseAll();
                break;
            case 3:
                mBGM->ResumeAll();
                break;
            case 4:
                mBGM->StopAll();
                break;
            case 5:
                mBGM->SetAllVolumn(rand_r(&seed) % 101);
                break;
            case 6:
                mBGM->Resume(id);
                break;
            default:
                mAudio.Render(kBgmRate / 2);
                break;
        }
        mBGM->GetVolumn(id);
    }
    EXPECT_GE(mBGM->GetUpdatePasses(), until);
    // Still in order afterwards: a stream plays from its start and runs on with the thread.
    ASSERT_TRUE(mBGM->Play(ids[0], true));
    mAudio.Render(kBgmRate * 2);
    ASSERT_TRUE(WaitForFreshPass());
    mAudio.Render(kBgmRate * 2);
    EXPECT_EQ(ubxSoundStatePlaying, mBGM->mCache->GetSlot(0)->GetState());
}

}  // namespace
