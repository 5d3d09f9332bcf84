// The platform sound layer over a loopback device: audio time advances only as far as a test
// renders, and the mixed samples are compared with what was played.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include <dirent.h>
#include <gtest/gtest.h>

#include "SanitizerBuild.h"
#include "ZoAudioReaderOGG.h"
#include "ZoAudioReaderWAV.h"
#include "ZoSoundTestSupport.h"
#include "ubxSoundNew.h"

using namespace zo_sound_test;

namespace {

constexpr uint32_t kLayerRate = 8000;
// Largest difference between a mixed sample and the scaled input that still counts as the same
// sound; a gap or a skip of even one frame of the triangle is several times larger.
constexpr double kMixTolerance = 40.0;

// A description of a sound held whole in samples (not owned).
_ubxSoundInfo WholeInfo(std::vector<int16_t>& samples) {
    _ubxSoundInfo info;
    info.data = reinterpret_cast<uint8_t*>(samples.data());
    info.dataSize = uint32_t(samples.size() * 2);
    info.frequency = kLayerRate;
    info.format = ubxSoundFormatMono16;
    info.bits = 16;
    info.channels = 1;
    info.byteRate = kLayerRate * 2;
    info.id = 1;
    return info;
}

// The description of a file as a stream, as the audio loader fills it.
_ubxSoundInfo StreamInfo(const std::string& path) {
    _ubxSoundInfo info;
    ZoAudioReaderWAV wav;
    ZoAudioReaderOGG ogg;
    ZoAudioReader& reader = path.size() > 4 && path.compare(path.size() - 4, 4, ".ogg") == 0
                                ? static_cast<ZoAudioReader&>(ogg)
                                : static_cast<ZoAudioReader&>(wav);
    EXPECT_TRUE(reader.Read(ubxFileOpen(path.c_str(), "rb", nullptr), info.dataOffset, info.dataSize, info.frequency,
                            info.format, info.byteRate, info.channels, info.codec, info.bits, info.data, false));
    info.mode = ubxSoundModeStream;
    info.path = const_cast<char*>(path.c_str());
    info.id = 1;
    return info;
}

// The expected mono input repeated to frames.
std::vector<int16_t> Repeat(const std::vector<int16_t>& samples, size_t frames) {
    std::vector<int16_t> out(frames);
    for (size_t i = 0; i < frames; ++i) out[i] = samples[i % samples.size()];
    return out;
}

class ubxSoundLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mAudio.IsOpen());
        mChannel = ubxSoundCreateChannel();
    }
    void TearDown() override {
        ubxSoundChannelStop(mChannel);
        ubxSoundUnPrepareChannel(mChannel);
        ubxSoundReleaseChannel(mChannel);
    }
    // Renders seconds in steps of a quarter second, refilling after each step as the music
    // thread does; returns everything mixed.
    std::vector<int16_t> PlayFor(double seconds) {
        std::vector<int16_t> mixed;
        const size_t step = kLayerRate / 4;
        for (size_t done = 0; done < size_t(seconds * kLayerRate); done += step) {
            const std::vector<int16_t> part = mAudio.Render(step);
            mixed.insert(mixed.end(), part.begin(), part.end());
            ubxSoundUpdateBuffer(mChannel);
        }
        return mixed;
    }
    // True when every mixed frame from `from` on is silent.
    static bool SilentFrom(const std::vector<int16_t>& mixed, size_t from) {
        for (size_t i = from * 2; i < mixed.size(); ++i) {
            if (mixed[i] > 2 || mixed[i] < -2) return false;
        }
        return true;
    }

    LoopbackAudio mAudio{kLayerRate};
    TempFolder mFolder;
    ubxSoundChannel* mChannel = nullptr;
};

TEST_F(ubxSoundLayerTest, WholeSoundEndsAfterItsLengthAndLoopsWithTheSourcesOwnLooping) {
    // The pages of the library's pool of voices that held only zeros went back to the system; what
    // follows plays through a voice of that pool. (The address sanitizer's allocator gives the pool
    // a block of another kind, which is left as it is.)
    if (!SanitizerBuild::kAddressSanitizer) {
        EXPECT_GT(ubxSoundReleasedPoolBytes(), size_t(1) << 20);
    }
    std::vector<int16_t> samples = Triangle(kLayerRate / 2);
    _ubxSoundInfo info = WholeInfo(samples);
    EXPECT_EQ(ubxSoundStateNone, ubxSoundGetState(mChannel));
    EXPECT_EQ(nullptr, ubxSoundGetCurrentInfo(mChannel));
    ASSERT_EQ(0, ubxSoundPrepareChannel(mChannel, &info));
    EXPECT_EQ(ubxSoundStatePrepared, ubxSoundGetState(mChannel));
    EXPECT_EQ(&info, ubxSoundGetCurrentInfo(mChannel));

    ASSERT_EQ(0, ubxSoundChannelPlay(mChannel, false));
    std::vector<int16_t> mixed = mAudio.Render(samples.size() - 20);
    EXPECT_EQ(ubxSoundStatePlaying, ubxSoundGetState(mChannel));
    const std::vector<int16_t> tail = mAudio.Render(100);
    mixed.insert(mixed.end(), tail.begin(), tail.end());
    EXPECT_EQ(ubxSoundStateStopped, ubxSoundGetState(mChannel));
    EXPECT_LT(MixError(mixed, samples, 100), kMixTolerance);
    ubxSoundUpdateBuffer(mChannel);
    EXPECT_EQ(ubxSoundStateStopped, ubxSoundGetState(mChannel));
    // Stopped, it still holds the sound and plays it again from the start, now looping.
    EXPECT_EQ(&info, ubxSoundGetCurrentInfo(mChannel));
    ASSERT_EQ(0, ubxSoundChannelPlay(mChannel, true));
    EXPECT_TRUE(ubxSoundGetLoop(mChannel));
    mixed = PlayFor(2.5);
    EXPECT_EQ(ubxSoundStatePlaying, ubxSoundGetState(mChannel));
    EXPECT_LT(MixError(mixed, Repeat(samples, mixed.size() / 2), 100), kMixTolerance);
}

TEST_F(ubxSoundLayerTest, PauseHoldsThePlaceAndPlayResumes) {
    std::vector<int16_t> samples = Triangle(kLayerRate);
    _ubxSoundInfo info = WholeInfo(samples);
    ubxSoundPrepareChannel(mChannel, &info);
    ubxSoundChannelPlay(mChannel, false);
    mAudio.Render(kLayerRate / 2);
    ASSERT_EQ(0, ubxSoundChannelPause(mChannel));
    EXPECT_EQ(ubxSoundStatePaused, ubxSoundGetState(mChannel));
    mAudio.Render(kLayerRate * 2);
    EXPECT_EQ(ubxSoundStatePaused, ubxSoundGetState(mChannel));
    ubxSoundChannelPlay(mChannel, false);
    mAudio.Render(kLayerRate / 2 - 50);
    EXPECT_EQ(ubxSoundStatePlaying, ubxSoundGetState(mChannel));
    mAudio.Render(100);
    EXPECT_EQ(ubxSoundStateStopped, ubxSoundGetState(mChannel));
}

TEST_F(ubxSoundLayerTest, ChannelWithoutSourceRefusesAndReportsNothing) {
    EXPECT_EQ(1, ubxSoundChannelPlay(mChannel, true));
    EXPECT_EQ(1, ubxSoundChannelPause(mChannel));
    EXPECT_EQ(1, ubxSoundChannelStop(mChannel));
    EXPECT_FALSE(ubxSoundGetLoop(mChannel));
    ubxSetSoundChannelVolume(mChannel, 50);
    EXPECT_EQ(0u, ubxGetSoundChannelVolume(mChannel));
    ubxSoundUpdateBuffer(mChannel);
    EXPECT_EQ(ubxSoundStateNone, ubxSoundGetState(nullptr));
    EXPECT_EQ(nullptr, ubxSoundGetCurrentInfo(nullptr));

    std::vector<int16_t> samples = Triangle(kLayerRate);
    _ubxSoundInfo info = WholeInfo(samples);
    ubxSoundPrepareChannel(mChannel, &info);
    for (uint32_t volume : {0u, 29u, 50u, 57u, 100u}) {
        ubxSetSoundChannelVolume(mChannel, volume);
        EXPECT_EQ(volume, ubxGetSoundChannelVolume(mChannel));
    }
    ubxSoundUnPrepareChannel(mChannel);
    EXPECT_EQ(ubxSoundStateNone, ubxSoundGetState(mChannel));
    EXPECT_EQ(nullptr, ubxSoundGetCurrentInfo(mChannel));
}

// Streams of WAV data: played to the very end, shorter than the three buffers, or looping.
struct StreamCase {
    const char* name;
    uint32_t frames;
    bool loop;
    double seconds;
};
void PrintTo(const StreamCase& c, std::ostream* out) { *out << c.name; }

class ubxSoundStreamTest : public ubxSoundLayerTest, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(ubxSoundStreamTest, MixesExactlyTheStream) {
    const StreamCase& c = GetParam();
    const std::vector<int16_t> samples = Triangle(c.frames);
    const std::string path = mFolder.Write("stream.wav", SoundWriter::Wav16(samples, 1, kLayerRate));
    _ubxSoundInfo info = StreamInfo(path);
    ASSERT_EQ(uint32_t(c.frames * 2), info.dataSize);
    ubxSoundPrepareChannel(mChannel, &info);
    EXPECT_EQ(ubxSoundStatePrepared, ubxSoundGetState(mChannel));
    ubxSoundChannelPlay(mChannel, c.loop);
    const std::vector<int16_t> mixed = PlayFor(c.seconds);
    if (c.loop) {
        EXPECT_EQ(ubxSoundStatePlaying, ubxSoundGetState(mChannel));
        EXPECT_LT(MixError(mixed, Repeat(samples, mixed.size() / 2), 100), kMixTolerance);
    } else {
        // Every chunk was heard, the last short one included, and nothing after it.
        EXPECT_EQ(ubxSoundStateStopped, ubxSoundGetState(mChannel));
        std::vector<int16_t> expected = samples;
        expected.resize(mixed.size() / 2, 0);
        EXPECT_LT(MixError(mixed, expected, 100), kMixTolerance);
        EXPECT_TRUE(SilentFrom(mixed, c.frames + 20));
        // The update that found the source stopped ended the channel; it keeps its sound.
        EXPECT_NE(nullptr, ubxSoundGetCurrentInfo(mChannel));
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, ubxSoundStreamTest,
                         ::testing::Values(StreamCase{"ToTheEnd", kLayerRate * 9 / 2, false, 5.5},
                                           StreamCase{"ShorterThanThreeSeconds", kLayerRate * 3 / 2, false, 2.5},
                                           StreamCase{"LoopingLong", kLayerRate * 4, true, 10.0},
                                           StreamCase{"LoopingShort", kLayerRate * 5 / 4, true, 6.0}),
                         [](const ::testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.name); });

TEST_F(ubxSoundLayerTest, WavStreamEndsWithItsDataChunk) {
    const std::vector<int16_t> samples = Triangle(kLayerRate / 2);
    SoundWriter::Chunk trailer{"LIST", std::vector<uint8_t>(4000, 0x55), -1};
    const std::string path = mFolder.Write(
        "trailer.wav",
        SoundWriter::Wav({SoundWriter::FormatChunk(1, 1, kLayerRate, 16), SoundWriter::DataChunk(samples), trailer}));
    _ubxSoundInfo info = StreamInfo(path);
    ubxSoundPrepareChannel(mChannel, &info);
    ubxSoundChannelPlay(mChannel, false);
    const std::vector<int16_t> mixed = PlayFor(1.5);
    EXPECT_TRUE(SilentFrom(mixed, samples.size() + 20));
    EXPECT_EQ(ubxSoundStateStopped, ubxSoundGetState(mChannel));
}

TEST_F(ubxSoundLayerTest, LoopingStreamWithNothingToPlayEnds) {
    // An Ogg stream of no samples, and a WAV whose data chunk is cut at its start.
    const std::string ogg = mFolder.Write("empty.ogg", SoundWriter::Ogg({}, 1, kLayerRate));
    std::vector<uint8_t> cut = SoundWriter::Wav16(Triangle(kLayerRate), 1, kLayerRate);
    _ubxSoundInfo wavInfo = StreamInfo(mFolder.Write("full.wav", cut));
    cut.resize(wavInfo.dataOffset);
    const std::string wav = mFolder.Write("cut.wav", cut);
    wavInfo.path = const_cast<char*>(wav.c_str());
    _ubxSoundInfo oggInfo = StreamInfo(ogg);
    EXPECT_EQ(0u, oggInfo.dataSize);

    for (_ubxSoundInfo* info : {&oggInfo, &wavInfo}) {
        ubxSoundPrepareChannel(mChannel, info);
        ubxSoundChannelPlay(mChannel, true);
        PlayFor(1.0);
        EXPECT_EQ(ubxSoundStateStopped, ubxSoundGetState(mChannel));
        ubxSoundUnPrepareChannel(mChannel);
    }
}

TEST(ubxSoundDeviceTest, OpensClosesAndReopensTheDevice) {
    UseNullAudioDriver();
    EXPECT_FALSE(ubxSoundIsAcquired());
    int16_t frame[2] = {7, 7};
    EXPECT_EQ(1, ubxSoundRenderLoopback(frame, 1));
    ASSERT_EQ(0, ubxSoundInitialize());
    EXPECT_TRUE(ubxSoundIsAcquired());
    EXPECT_EQ(0, ubxSoundInitialize());
    // Not a loopback device: nothing to render.
    EXPECT_EQ(1, ubxSoundRenderLoopback(frame, 1));
    EXPECT_EQ(7, frame[0]);
    ubxSoundTerminate();
    EXPECT_FALSE(ubxSoundIsAcquired());
    EXPECT_EQ(nullptr, ubxSoundGetContext());
    ASSERT_EQ(0, ubxSoundInitialize());
    EXPECT_TRUE(ubxSoundIsAcquired());
    ubxSoundTerminate();
    ubxSoundTerminate();
    EXPECT_FALSE(ubxSoundIsAcquired());
}

TEST(ubxSoundDeviceTest, ADeviceOpenedAheadIsTheOneTheNextCallsFind) {
    UseNullAudioDriver();
    ASSERT_FALSE(ubxSoundIsAcquired());
    ubxSoundOpenAhead();
    ubxSoundOpenAhead();
    // The first call waits for the worker and sees its device; initialising again keeps it.
    EXPECT_TRUE(ubxSoundIsAcquired());
    void* context = ubxSoundGetContext();
    ASSERT_NE(nullptr, context);
    EXPECT_EQ(0, ubxSoundInitialize());
    EXPECT_EQ(context, ubxSoundGetContext());
    ubxSoundTerminate();
    EXPECT_FALSE(ubxSoundIsAcquired());
    // Taken over by the initialisation itself, which reports the device open.
    ubxSoundOpenAhead();
    EXPECT_EQ(0, ubxSoundInitialize());
    EXPECT_TRUE(ubxSoundIsAcquired());
    ubxSoundTerminate();
}

// A channel of the open device playing a second of the triangle; stopped and released at the latest
// when it goes.
class PlayingTriangle {
public:
    explicit PlayingTriangle(bool looping)
        : mSamples(Triangle(kLayerRate)), mInfo(WholeInfo(mSamples)), mChannel(ubxSoundCreateChannel()) {
        ubxSoundPrepareChannel(mChannel, &mInfo);
        ubxSoundChannelPlay(mChannel, looping);
    }
    ~PlayingTriangle() { Release(); }
    PlayingTriangle(const PlayingTriangle&) = delete;
    PlayingTriangle& operator=(const PlayingTriangle&) = delete;

    ubxSoundChannel* channel() const { return mChannel; }
    void Release() {
        if (!mChannel) return;
        ubxSoundChannelStop(mChannel);
        ubxSoundUnPrepareChannel(mChannel);
        ubxSoundReleaseChannel(mChannel);
        mChannel = nullptr;
    }

private:
    std::vector<int16_t> mSamples;
    _ubxSoundInfo mInfo;
    ubxSoundChannel* mChannel;
};

// The threads of this process (the device's mixing threads among them).
size_t ThreadCount() {
    size_t count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks)) count += entry->d_name[0] != '.';
        closedir(tasks);
    }
    return count;
}

// The count once it has come down to expected, or the last count read after a few seconds: a
// joined thread is still listed for a moment after the join returns, longer on a loaded machine
// (a count taken as the one before may so still list a thread of an earlier test).
size_t ThreadCountOnceDownTo(size_t expected) {
    size_t count = ThreadCount();
    for (int i = 0; i < 2000 && count > expected; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        count = ThreadCount();
    }
    return count;
}

TEST(ubxSoundDeviceTest, ADeviceClosedBehindIsClosedOnceTheNextCallReturns) {
    UseNullAudioDriver();
    ASSERT_FALSE(ubxSoundIsAcquired());
    const size_t before = ThreadCount();
    ASSERT_EQ(0, ubxSoundInitialize());
    ASSERT_GT(ThreadCount(), before) << "the device mixes on a thread of its own";
    ubxSoundTerminate();
    EXPECT_EQ(nullptr, ubxSoundGetContext());
    EXPECT_LE(ThreadCountOnceDownTo(before), before) << "the device's threads and the closing worker are gone";
    // Reopened while the last device may still be closing, again and again.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(0, ubxSoundInitialize());
        EXPECT_NE(nullptr, ubxSoundGetContext());
        ubxSoundTerminate();
    }
    EXPECT_FALSE(ubxSoundIsAcquired());
    EXPECT_LE(ThreadCountOnceDownTo(before), before);
}

TEST(ubxSoundDeviceTest, ChannelsStayUsableWhileTheMixingStopsAheadOfTheClose) {
    UseNullAudioDriver();
    const size_t before = ThreadCount();
    ASSERT_EQ(0, ubxSoundInitialize());
    PlayingTriangle playing(true);
    ubxSoundStopMixingAhead();
    ubxSoundStopMixingAhead();
    // Released as at the program's end, while (or after) the mixing stops.
    EXPECT_TRUE(ubxSoundIsAcquired());
    ubxSoundChannelStop(playing.channel());
    EXPECT_EQ(ubxSoundStateStopped, ubxSoundGetState(playing.channel()));
    playing.Release();
    ubxSoundTerminate();
    EXPECT_FALSE(ubxSoundIsAcquired());
    EXPECT_LE(ThreadCountOnceDownTo(before), before);
    // A device opened afterwards mixes again.
    ASSERT_EQ(0, ubxSoundInitialize());
    ASSERT_GT(ThreadCount(), before);
    ubxSoundTerminate();
    EXPECT_FALSE(ubxSoundIsAcquired());
    EXPECT_LE(ThreadCountOnceDownTo(before), before);
}

TEST(ubxSoundDeviceTest, ALoopbackDeviceGoesOnMixingWhenAskedToStopAhead) {
    LoopbackAudio audio(kLayerRate);
    ASSERT_TRUE(audio.IsOpen());
    PlayingTriangle playing(false);
    ubxSoundStopMixingAhead();
    const std::vector<int16_t> mixed = audio.Render(kLayerRate / 4);
    EXPECT_TRUE(std::any_of(mixed.begin(), mixed.end(), [](int16_t sample) { return sample != 0; }));
}

TEST(ubxSoundDeviceTest, InterruptionDetachesAndRestoresTheContext) {
    LoopbackAudio audio(kLayerRate);
    ASSERT_TRUE(audio.IsOpen());
    void* context = ubxSoundGetContext();
    ASSERT_NE(nullptr, context);
    PlayingTriangle playing(true);

    openALInterruptionListener(context, 1);
    // Without a current context the source cannot be reached.
    EXPECT_EQ(ubxSoundStateNone, ubxSoundGetState(playing.channel()));
    openALInterruptionListener(context, 0);
    EXPECT_EQ(ubxSoundStatePlaying, ubxSoundGetState(playing.channel()));
}

}  // namespace
