// Channel choice of the cache, over a loopback device: a channel plays until the test renders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "ZoAudioChannel.h"
#include "ZoAudioChannelCache.h"
#include "ZoSoundTestSupport.h"

using namespace zo_sound_test;

namespace {

// The sample buffer below holds this many samples, so a sound lasts exactly one second.
constexpr uint32_t kRate = 8000;

class ZoAudioChannelCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mAudio.IsOpen());
        // The twelve records share one buffer and differ only in id, which is how the tests tell
        // apart what a channel holds.
        for (uint32_t id = 1; id <= 12; ++id) {
            _ubxSoundInfo info;
            info.data = reinterpret_cast<uint8_t*>(mSamples.data());
            info.dataSize = uint32_t(mSamples.size() * 2);
            info.frequency = kRate;
            info.format = ubxSoundFormatMono16;
            info.byteRate = kRate * 2;
            info.id = id;
            mInfos.push_back(info);
        }
    }
    // Ids start at 1: id 1 is entry 0. The pointers stay good because mInfos no longer grows after
    // SetUp.
    _ubxSoundInfo* Info(uint32_t id) { return &mInfos[id - 1]; }

    // Declared first and so destroyed last, after the samples and records.
    LoopbackAudio mAudio{kRate};
    std::vector<int16_t> mSamples = Triangle(kRate);
    std::vector<_ubxSoundInfo> mInfos;
};

TEST_F(ZoAudioChannelCacheTest, SlotsFillOneByOneThenTheMostRecentlyStartedIsChosen) {
    ZoAudioChannelCache cache(10, 2);
    std::set<ZoAudioChannel*> made;
    for (int32_t i = 0; i < 10; ++i) {
        // A new channel each time, even though the earlier ones are idle.
        ZoAudioChannel* channel = cache.getLRUIdleChannel();
        ASSERT_NE(nullptr, channel);
        EXPECT_EQ(channel, cache.GetSlot(i));
        EXPECT_TRUE(made.insert(channel).second);
        channel->PrepareAudio(Info(uint32_t(i + 1)));
        channel->Play(false);
    }
    // Start times out of slot order; slots 6 and 8 started last at the same time.
    const int64_t times[10] = {50, 20, 90, 10, 30, 60, 95, 40, 95, 70};
    // Overwrites the real start times so that the choice does not depend on the clock.
    for (int32_t i = 0; i < 10; ++i) cache.GetSlot(i)->mLastPlayTime = times[i];
    EXPECT_EQ(nullptr, cache.getLRUIdleChannel());
    // Slots 6 and 8 tie at 95; the lower slot wins.
    EXPECT_EQ(cache.GetSlot(6), cache.getLRUChannel());
    // Among the channels not playing, again the one started last.
    cache.GetSlot(2)->Pause();
    cache.GetSlot(4)->Stop();
    // Paused counts as idle too: slot 2 at 90 beats the stopped slot 4 at 30.
    EXPECT_EQ(cache.GetSlot(2), cache.getLRUIdleChannel());
    EXPECT_EQ(cache.GetSlot(6), cache.getLRUChannel());

    ZoAudioChannelCache none(0, 0);
    EXPECT_EQ(nullptr, none.getLRUChannel());
    EXPECT_EQ(nullptr, none.getLRUIdleChannel());
}

TEST_F(ZoAudioChannelCacheTest, ReplayReadyMeansPreparedOrStopped) {
    ZoAudioChannelCache cache(3, 5);
    ZoAudioChannel* other = cache.getLRUIdleChannel();
    other->PrepareAudio(Info(2));
    ZoAudioChannel* channel = cache.getLRUIdleChannel();
    // The cache holds sound 2 and an unprepared channel, neither of which serves id 1.
    EXPECT_EQ(nullptr, cache.getReplayReadyChannel(1));
    channel->PrepareAudio(Info(1));
    EXPECT_EQ(channel, cache.getReplayReadyChannel(1));
    channel->Play(false);
    EXPECT_EQ(nullptr, cache.getReplayReadyChannel(1));
    channel->Pause();
    EXPECT_EQ(ubxSoundStatePaused, channel->GetState());
    EXPECT_EQ(nullptr, cache.getReplayReadyChannel(1));
    channel->Resume();
    // Runs past the sound's one second, so the channel ends by itself.
    mAudio.Advance(1.1);
    EXPECT_EQ(channel, cache.getReplayReadyChannel(1));
    EXPECT_EQ(other, cache.getReplayReadyChannel(2));
    // Nothing ever lands in a preserved slot.
    EXPECT_EQ(nullptr, cache.getPreservedChannel(1));
}

TEST_F(ZoAudioChannelCacheTest, DeletingThePlayingCacheSilencesItsChannels) {
    auto* cache = new ZoAudioChannelCache(2, 0);
    for (uint32_t id : {1u, 2u}) {
        ZoAudioChannel* channel = cache->getLRUIdleChannel();
        channel->PrepareAudio(Info(id));
        // Looped, so that the later silence comes from the deletion and not from a sound running
        // out.
        channel->Play(true);
    }
    std::vector<int16_t> mixed = mAudio.Render(400);
    EXPECT_GT(std::abs(mixed[2 * 300]), 1000);
    delete cache;
    // The mixer fades a stopped voice out over its first frames.
    mixed = mAudio.Render(400);
    // Starts at frame 100 to leave room for the fade-out; a residue of up to 2 still passes as
    // silence.
    for (size_t i = 2 * 100; i < mixed.size(); ++i) ASSERT_LE(std::abs(mixed[i]), 2);
}

TEST_F(ZoAudioChannelCacheTest, PreparingAgainReplacesWhatTheChannelHolds) {
    ZoAudioChannel channel;
    EXPECT_EQ(ubxSoundStateNone, channel.GetState());
    channel.PrepareAudio(Info(1));
    channel.Play(true);
    channel.SetVolumn(30);
    EXPECT_EQ(30u, channel.GetVolumn());
    EXPECT_NE(0, channel.mLastPlayTime);
    // The channel is still playing here: preparing needs no Stop first, and leaves the channel
    // prepared, not playing, with the new sound.
    channel.PrepareAudio(Info(2));
    EXPECT_EQ(Info(2), channel.GetCurrentSoundInfo());
    EXPECT_EQ(ubxSoundStatePrepared, channel.GetState());
}

}  // namespace
