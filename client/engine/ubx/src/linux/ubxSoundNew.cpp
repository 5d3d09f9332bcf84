#include "ubxSoundNew.h"

#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "ubxDebug.h"
#include "ubxFile.h"
#include "ubxThread.h"
#include "ubxVorbisFile.h"
#include "ubxZeroPages.h"

struct ubxSoundChannel {
    ALuint source = 0;
    // The stream has been read to its end.
    bool endOfData = false;
    // The value given to the last play.
    bool loop = false;
    // A looping stream whose rewind gave no bytes: it has nothing to play and is not refilled.
    bool dry = false;
    // The open WAV file while a WAV sound streams.
    ubxFile* file = nullptr;
    // Held on the heap so that a stream opened ahead elsewhere can be handed over.
    OggVorbis_File* vorbis = nullptr;
    bool vorbisOpen = false;
    uint32_t state = ubxSoundStateInitial;
    // Bytes per streaming buffer, or the data size of a whole sound.
    uint32_t chunkSize = 0;
    uint8_t* chunk = nullptr;
    // Bytes of the WAV data chunk read since the data offset: a stream ends with its chunk.
    uint32_t wavRead = 0;
    _ubxSoundInfo* current = nullptr;
    _ubxSoundInfo copy;
    ALuint buffers[3] = {0, 0, 0};
};

namespace {

constexpr int kStreamBuffers = 3;

ALCdevice* sDevice = nullptr;
ALCcontext* sContext = nullptr;
bool s_audio_resource_acquired = false;
bool sLoopback = false;
// What the last context's creation gave back of its pool of voices.
size_t sReleasedPoolBytes = 0;

// One lock for the program's life, so that a channel can be stopped safely whatever the device.
std::recursive_mutex& LayerMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

// A thread the layer starts for one piece of work and waits for where it needs that work done.
// Constant-initialised: usable whatever the order of the program's start and end.
struct LayerWorker {
    std::mutex lock;
    bool running = false;
    ubxthread_t thread{};

    // The caller holds lock. False when no thread could be started (work has not run).
    bool StartLocked(void* (*work)(void*)) {
        running = ubxthread_create(thread, nullptr, work, nullptr) == 0;
        return running;
    }
    // Waits for the work, when it runs; then, still under lock, done.
    template <typename Done>
    void Join(Done done) {
        std::lock_guard<std::mutex> guard(lock);
        if (!running) return;
        ubxthread_join(thread, nullptr);
        running = false;
        done();
    }
};

// The worker of ubxSoundOpenAhead until a call of the layer takes its result over.
LayerWorker& Ahead() {
    static LayerWorker worker;
    return worker;
}

void TakeOverAhead() {
    Ahead().Join([] {});
}

// The worker of ubxSoundStopMixingAhead. Calls on channels go on beside it (the library takes its
// own locks); only closing or opening a device waits for it.
LayerWorker gStopping;
ALCdevice* sStoppingDevice = nullptr;
LPALCDEVICEPAUSESOFT sPauseDevice = nullptr;

void* StopMixing(void*) {
    sPauseDevice(sStoppingDevice);
    return nullptr;
}

void TakeOverStopping() {
    gStopping.Join([] { sStoppingDevice = nullptr; });
}

// The device ubxSoundTerminate left to a worker to close: stopping a device waits for its mixing
// thread to finish the period it sleeps in (up to tens of milliseconds), which the caller need not
// wait for; so does a stopping ahead still under way, which the worker waits for before it closes.
// The next call of the layer, or the program's end, waits for the worker. The lock is
// constant-initialised and declared before the end's waiter, so it outlives it.
LayerWorker gBehind;
ALCcontext* sClosingContext = nullptr;
ALCdevice* sClosingDevice = nullptr;

void* CloseBehind(void*) {
    TakeOverStopping();
    alcDestroyContext(sClosingContext);
    alcCloseDevice(sClosingDevice);
    return nullptr;
}

void TakeOverBehind() {
    gBehind.Join([] {
        sClosingContext = nullptr;
        sClosingDevice = nullptr;
    });
}

// The caller holds the layer's lock, taken through SoundMutex(): no earlier closing is under way.
void CloseLater(ALCcontext* context, ALCdevice* device) {
    std::lock_guard<std::mutex> guard(gBehind.lock);
    sClosingContext = context;
    sClosingDevice = device;
    if (!gBehind.StartLocked(&CloseBehind)) CloseBehind(nullptr);
}

// A closing (or a stopping) still under way when the program ends is waited for before the audio
// library ends.
struct BehindWaiter {
    ~BehindWaiter() {
        TakeOverStopping();
        TakeOverBehind();
    }
} gBehindWaiter;

// The layer's lock, taken once an opening ahead and a closing behind are over: every call sees the
// device it made, and a new device never opens beside one still closing.
std::recursive_mutex& SoundMutex() {
    TakeOverAhead();
    TakeOverBehind();
    return LayerMutex();
}

char* CopyText(const char* text) {
    if (!text) return nullptr;
    const size_t length = std::strlen(text);
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    return copy;
}

bool IsStream(const ubxSoundChannel* ch) { return ch->copy.mode == ubxSoundModeStream; }

ALint SourceState(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// Closes the file too.
void CloseVorbis(OggVorbis_File*& vorbis, bool open) {
    if (vorbis && open) ov_clear(vorbis);
    delete vorbis;
    vorbis = nullptr;
}

void CloseStream(ubxSoundChannel* ch) {
    CloseVorbis(ch->vorbis, ch->vorbisOpen);
    ch->vorbisOpen = false;
    if (ch->file) {
        ubxFileClose(ch->file);
        ch->file = nullptr;
    }
}

void OpenStream(ubxSoundChannel* ch) {
    ch->wavRead = 0;
    if (ch->copy.codec == ubxSoundCodecWAV) {
        ch->file = ubxFileOpen(ch->copy.path, "rb", ubxUpgradePrefix);
        if (ch->file) ubxFileSeek(ch->file, long(ch->copy.dataOffset), ubxFileSeekSet);
    } else if (ch->copy.codec == ubxSoundCodecOGG) {
        CloseVorbis(ch->vorbis, ch->vorbisOpen);
        ch->vorbis = new OggVorbis_File();
        ch->vorbisOpen = ov_ubxFileOpen(ch->copy.path, ch->vorbis) == 0;
    }
}

void RewindStream(ubxSoundChannel* ch) {
    if (ch->vorbisOpen) {
        ov_pcm_seek(ch->vorbis, 0);
    } else if (ch->file) {
        ubxFileSeek(ch->file, long(ch->copy.dataOffset), ubxFileSeekSet);
        ch->wavRead = 0;
    }
}

// Reads up to size bytes of PCM from the open stream into out; the count read.
uint32_t ReadStream(ubxSoundChannel* ch, uint8_t* out, uint32_t size) {
    if (ch->file) {
        const uint32_t left = ch->copy.dataSize > ch->wavRead ? ch->copy.dataSize - ch->wavRead : 0;
        const size_t got = ubxFileRead(out, 1, size < left ? size : left, ch->file);
        ch->wavRead += uint32_t(got);
        return uint32_t(got);
    }
    return ch->vorbisOpen ? ubxVorbisRead(ch->vorbis, out, size) : 0;
}

// Fills the chunk buffer. For a looping stream the chunk that hits the end is completed from the
// start; a stream that gives nothing after a rewind is dry and ends.
uint32_t FillChunk(ubxSoundChannel* ch, bool loop) {
    uint32_t filled = ReadStream(ch, ch->chunk, ch->chunkSize);
    while (filled < ch->chunkSize) {
        ch->endOfData = true;
        if (!loop) break;
        ch->endOfData = false;
        RewindStream(ch);
        const uint32_t got = ReadStream(ch, ch->chunk + filled, ch->chunkSize - filled);
        if (got == 0) {
            ch->endOfData = true;
            ch->dry = true;
            break;
        }
        filled += got;
    }
    return filled;
}

void FreeStreamState(ubxSoundChannel* ch) {
    delete[] ch->chunk;
    ch->chunk = nullptr;
    CloseStream(ch);
}

void ClearCopy(ubxSoundChannel* ch) {
    delete[] ch->copy.path;
    ch->copy = _ubxSoundInfo();
}

int OpenContext(ALCdevice* device, const ALCint* attributes) {
    if (!device) {
        ubxDebug("ubxSound: the audio device does not open; sound stays off\n");
        return 1;
    }
    const std::vector<ubxMapping> before = ubxAnonymousMappings();
    ALCcontext* context = alcCreateContext(device, attributes);
    // The context zero-fills its pool of voices, hundreds of them, of which the game plays a few at
    // once: all of the pool would stay resident. Its pages that hold only zeros go back to the
    // system. Nothing writes to the pool meanwhile: the library's mixer touches only the voices of
    // playing sources, none exists yet, and every call into the library holds this layer's lock.
    sReleasedPoolBytes = context ? ubxReleaseNewRecordPools(before) : 0;
    if (!context) {
        alcCloseDevice(device);
        ubxDebug("ubxSound: no audio context; sound stays off\n");
        return 1;
    }
    alcMakeContextCurrent(context);
    sDevice = device;
    sContext = context;
    s_audio_resource_acquired = true;
    return 0;
}

// Opens the default device; the caller holds the layer's lock.
int OpenDefaultDevice() {
    if (s_audio_resource_acquired) return 0;
    const ALCchar* name = alcGetString(nullptr, ALC_DEFAULT_DEVICE_SPECIFIER);
    if (!name) {
        ubxDebug("ubxSound: no default audio device; sound stays off\n");
        return 1;
    }
    sLoopback = false;
    // Nothing here uses effect sends; without them each of the library's voices is smaller.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    return OpenContext(alcOpenDevice(name), attributes);
}

void* OpenAhead(void*) {
    std::lock_guard<std::recursive_mutex> lock(LayerMutex());
    OpenDefaultDevice();
    return nullptr;
}

}  // namespace

uint32_t ubxSoundFrameBytes(uint32_t format) {
    switch (format) {
        case ubxSoundFormatMono8:
            return 1;
        case ubxSoundFormatMono16:
        case ubxSoundFormatStereo8:
            return 2;
        case ubxSoundFormatStereo16:
            return 4;
        default:
            return 0;
    }
}

int ubxSoundInitialize() {
    std::lock_guard<std::recursive_mutex> lock(SoundMutex());
    TakeOverStopping();
    return OpenDefaultDevice();
}

void ubxSoundStopMixingAhead() {
    std::lock_guard<std::recursive_mutex> lock(SoundMutex());
    if (!s_audio_resource_acquired || sLoopback) return;
    std::lock_guard<std::mutex> guard(gStopping.lock);
    if (gStopping.running || !alcIsExtensionPresent(sDevice, "ALC_SOFT_pause_device")) return;
    sPauseDevice = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(sDevice, "alcDevicePauseSOFT"));
    if (!sPauseDevice) return;
    sStoppingDevice = sDevice;
    // Without a worker the device stops when it closes, as it would.
    gStopping.StartLocked(&StopMixing);
}

void ubxSoundOpenAhead() {
    std::lock_guard<std::mutex> guard(Ahead().lock);
    if (Ahead().running) return;
    // Without a worker the device opens at ubxSoundInitialize as before.
    Ahead().StartLocked(&OpenAhead);
}

int ubxSoundInitializeLoopback(uint32_t frequency) {
    std::lock_guard<std::recursive_mutex> lock(SoundMutex());
    TakeOverStopping();
    if (s_audio_resource_acquired) return 0;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!open) {
        ubxDebug("ubxSound: no loopback device; sound stays off\n");
        return 1;
    }
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 ALCint(frequency),
                                 0};
    sLoopback = true;
    return OpenContext(open(nullptr), attributes);
}

int ubxSoundRenderLoopback(int16_t* out, size_t frames) {
    if (!s_audio_resource_acquired || !sLoopback || !out) return 1;
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(sDevice, "alcRenderSamplesSOFT"));
    if (!render) return 1;
    render(sDevice, out, ALCsizei(frames));
    return 0;
}

void ubxSoundTerminate() {
    std::lock_guard<std::recursive_mutex> lock(SoundMutex());
    if (!s_audio_resource_acquired) return;
    // A stopping ahead still under way is waited for by the closing worker, not here.
    alcMakeContextCurrent(nullptr);
    CloseLater(sContext, sDevice);
    sContext = nullptr;
    sDevice = nullptr;
    sLoopback = false;
    s_audio_resource_acquired = false;
}

bool ubxSoundIsAcquired() {
    std::lock_guard<std::recursive_mutex> lock(SoundMutex());
    return s_audio_resource_acquired;
}

size_t ubxSoundReleasedPoolBytes() {
    std::lock_guard<std::recursive_mutex> lock(SoundMutex());
    return sReleasedPoolBytes;
}

void* ubxSoundGetContext() {
    std::lock_guard<std::recursive_mutex> lock(SoundMutex());
    return sContext;
}

void openALInterruptionListener(void* userData, uint32_t state) {
    if (state == 1) {
        alcMakeContextCurrent(nullptr);
    } else if (state == 0) {
        alcMakeContextCurrent(static_cast<ALCcontext*>(userData));
    }
}

void ubxSoundLock() { SoundMutex().lock(); }
void ubxSoundUnlock() { SoundMutex().unlock(); }

ubxSoundChannel* ubxSoundCreateChannel() { return new ubxSoundChannel(); }

void ubxSoundReleaseChannel(ubxSoundChannel* ch) {
    if (!ch) return;
    ch->state = ubxSoundStateNone;
    delete ch;
}

void ubxSetSoundChannelVolume(ubxSoundChannel* ch, uint32_t volume) {
    if (!ch || !ch->source) return;
    alSourcef(ch->source, AL_GAIN, float(volume) / 100.0f);
}

uint32_t ubxGetSoundChannelVolume(ubxSoundChannel* ch) {
    if (!ch || !ch->source) return 0;
    ALfloat gain = 0;
    alGetSourcef(ch->source, AL_GAIN, &gain);
    // Rounded, so that a volume set is the volume read back.
    return gain > 0 ? uint32_t(gain * 100.0f + 0.5f) : 0;
}

int ubxSoundChannelPlay(ubxSoundChannel* ch, bool loop) {
    std::lock_guard<std::recursive_mutex> lock(SoundMutex());
    if (!ch || !ch->source) return 1;
    ch->loop = loop;
    alSourcei(ch->source, AL_LOOPING, (!IsStream(ch) && loop) ? AL_TRUE : AL_FALSE);
    alSourcePlay(ch->source);
    ch->state = ubxSoundStatePlaying;
    return 0;
}

int ubxSoundChannelPause(ubxSoundChannel* ch) {
    std::lock_guard<std::recursive_mutex> lock(SoundMutex());
    if (!ch || !ch->source) return 1;
    alSourcePause(ch->source);
    ch->state = ubxSoundStatePaused;
    return 0;
}

int ubxSoundChannelStop(ubxSoundChannel* ch) {
    std::lock_guard<std::recursive_mutex> lock(SoundMutex());
    if (!ch || !ch->source) return 1;
    CloseVorbis(ch->vorbis, ch->vorbisOpen);
    ch->vorbisOpen = false;
    delete[] ch->copy.path;
    ch->copy.path = nullptr;
    alSourceStop(ch->source);
    ch->state = ubxSoundStateStopped;
    return 0;
}

struct ubxSoundPrimed {
    OggVorbis_File* vorbis = nullptr;
    std::vector<uint8_t> buffers[kStreamBuffers];
};

namespace {

// Bytes per streaming buffer: a second of sound in whole sample frames, so that no buffer splits one.
uint32_t StreamChunkBytes(const _ubxSoundInfo& info) {
    const uint32_t frame = ubxSoundFrameBytes(info.format);
    return frame ? info.byteRate / frame * frame : info.byteRate;
}

int PrepareChannel(ubxSoundChannel* ch, _ubxSoundInfo* info, ubxSoundPrimed* primed) {
    if (!ch || !info) return 0;
    // A channel prepared twice would leak its source and buffers.
    if (ch->source) ubxSoundUnPrepareChannel(ch);
    ch->current = info;
    ClearCopy(ch);
    ch->copy = *info;
    ch->copy.path = CopyText(info->path);

    alGenSources(1, &ch->source);
    const bool stream = IsStream(ch);
    const int bufferCount = stream ? kStreamBuffers : 1;
    ch->chunkSize = stream ? StreamChunkBytes(*info) : info->dataSize;
    alGenBuffers(bufferCount, ch->buffers);
    delete[] ch->chunk;
    ch->chunk = nullptr;

    if (stream) {
        ch->chunk = new (std::nothrow) uint8_t[ch->chunkSize ? ch->chunkSize : 1];
        if (!ch->chunk) ch->chunkSize = 0;
        ch->endOfData = false;
        ch->dry = false;
        if (primed && primed->vorbis) {
            // Opened and decoded ahead: the stream goes on where the decoded buffers end.
            ch->wavRead = 0;
            ch->vorbis = primed->vorbis;
            ch->vorbisOpen = true;
            primed->vorbis = nullptr;
            for (int i = 0; i < kStreamBuffers; ++i) {
                const std::vector<uint8_t>& pcm = primed->buffers[i];
                alBufferData(ch->buffers[i], ALenum(info->format), pcm.data(), ALsizei(pcm.size()),
                             ALsizei(info->frequency));
                alSourceQueueBuffers(ch->source, 1, &ch->buffers[i]);
            }
        } else {
            OpenStream(ch);
            for (int i = 0; i < kStreamBuffers; ++i) {
                const uint32_t got = ch->chunk ? ReadStream(ch, ch->chunk, ch->chunkSize) : 0;
                alBufferData(ch->buffers[i], ALenum(info->format), ch->chunk, ALsizei(got), ALsizei(info->frequency));
                alSourceQueueBuffers(ch->source, 1, &ch->buffers[i]);
            }
        }
    } else {
        alBufferData(ch->buffers[0], ALenum(info->format), info->data, ALsizei(info->dataSize),
                     ALsizei(info->frequency));
        alSourcei(ch->source, AL_BUFFER, ALint(ch->buffers[0]));
    }
    alSourceRewind(ch->source);
    ch->state = ubxSoundStatePrepared;
    return 0;
}

}  // namespace

int ubxSoundPrepareChannel(ubxSoundChannel* ch, _ubxSoundInfo* info) {
    std::lock_guard<std::recursive_mutex> lock(SoundMutex());
    return PrepareChannel(ch, info, nullptr);
}

ubxSoundPrimed* ubxSoundPrimeStream(const _ubxSoundInfo* info) {
    if (!info || !info->path || info->mode != ubxSoundModeStream || info->codec != ubxSoundCodecOGG) return nullptr;
    ubxSoundPrimed* primed = new ubxSoundPrimed();
    primed->vorbis = new OggVorbis_File();
    if (ov_ubxFileOpen(info->path, primed->vorbis) != 0) {
        CloseVorbis(primed->vorbis, false);
        delete primed;
        return nullptr;
    }
    const uint32_t chunk = StreamChunkBytes(*info);
    for (std::vector<uint8_t>& pcm : primed->buffers) {
        pcm.resize(chunk);
        pcm.resize(ubxVorbisRead(primed->vorbis, pcm.data(), chunk));
    }
    return primed;
}

int ubxSoundPrepareChannelPrimed(ubxSoundChannel* ch, _ubxSoundInfo* info, ubxSoundPrimed* primed) {
    std::lock_guard<std::recursive_mutex> lock(SoundMutex());
    const int result = PrepareChannel(ch, info, primed);
    ubxSoundFreePrimed(primed);
    return result;
}

void ubxSoundFreePrimed(ubxSoundPrimed* primed) {
    if (!primed) return;
    CloseVorbis(primed->vorbis, true);
    delete primed;
}

int ubxSoundUnPrepareChannel(ubxSoundChannel* ch) {
    std::lock_guard<std::recursive_mutex> lock(SoundMutex());
    if (!ch) return 0;
    if (ch->source) {
        // A playing source keeps its queue; stop it so every buffer can be detached.
        alSourceStop(ch->source);
        alSourcei(ch->source, AL_BUFFER, 0);
    }
    for (ALuint& buffer : ch->buffers) {
        if (buffer) alDeleteBuffers(1, &buffer);
        buffer = 0;
    }
    FreeStreamState(ch);
    ClearCopy(ch);
    if (ch->source) {
        alSourceRewind(ch->source);
        alDeleteSources(1, &ch->source);
        ch->source = 0;
    }
    ch->endOfData = false;
    ch->dry = false;
    ch->state = ubxSoundStateInitial;
    return 0;
}

void ubxSoundUpdateBuffer(ubxSoundChannel* ch) {
    std::lock_guard<std::recursive_mutex> lock(SoundMutex());
    if (!ch || !ch->source) return;
    if (SourceState(ch->source) == AL_STOPPED) {
        // A sound that ran to its end, or a stream that ran dry, ends here.
        if (ch->state != ubxSoundStateStopped) ubxSoundChannelStop(ch);
        return;
    }
    if (!IsStream(ch) || SourceState(ch->source) != AL_PLAYING || (!ch->file && !ch->vorbisOpen) || !ch->chunk) {
        return;
    }
    ALint processed = 0;
    alGetSourcei(ch->source, AL_BUFFERS_PROCESSED, &processed);
    if (processed < 0) processed = 0;
    if (processed > kStreamBuffers) processed = kStreamBuffers;
    ALuint scratch[kStreamBuffers] = {0, 0, 0};
    if (processed > 0) alSourceUnqueueBuffers(ch->source, processed, scratch);
    ALint queued = 0;
    alGetSourcei(ch->source, AL_BUFFERS_QUEUED, &queued);
    if (processed != kStreamBuffers - queued) ubxDebug("***!!! OpenAL Queue Buffers Out of Sync\n");
    if (ch->endOfData && (!ch->loop || ch->dry)) return;

    ALuint refilled[kStreamBuffers];
    int refilledCount = 0;
    for (int i = 0; i < processed; ++i) {
        const uint32_t got = FillChunk(ch, ch->loop);
        if (got > 0) {
            if (scratch[i] == 0) {
                ubxDebug("***!!! OpenAL queue off abnormal, buffer not reacquired, may cause AL buffer leak\n");
                alGenBuffers(1, &scratch[i]);
            }
            alBufferData(scratch[i], ALenum(ch->copy.format), ch->chunk, ALsizei(got), ALsizei(ch->copy.frequency));
            refilled[refilledCount++] = scratch[i];
        }
        if (ch->endOfData) break;
    }
    if (refilledCount > 0) alSourceQueueBuffers(ch->source, refilledCount, refilled);
    // An underrun between the state test and the refill stopped the source.
    if (SourceState(ch->source) == AL_STOPPED && ch->state == ubxSoundStatePlaying) alSourcePlay(ch->source);
}

uint32_t ubxSoundGetState(ubxSoundChannel* ch) {
    if (!ch || !ch->source) return ubxSoundStateNone;
    switch (SourceState(ch->source)) {
        case AL_INITIAL: {
            ALint queued = 0;
            alGetSourcei(ch->source, AL_BUFFERS_QUEUED, &queued);
            return queued > 0 ? ubxSoundStatePrepared : ubxSoundStateInitial;
        }
        case AL_PLAYING:
            return ubxSoundStatePlaying;
        case AL_PAUSED:
            return ubxSoundStatePaused;
        case AL_STOPPED:
            return ubxSoundStateStopped;
        default:
            return ubxSoundStateNone;
    }
}

bool ubxSoundGetLoop(ubxSoundChannel* ch) {
    std::lock_guard<std::recursive_mutex> lock(SoundMutex());
    return ch && ch->source ? ch->loop : false;
}

_ubxSoundInfo* ubxSoundGetCurrentInfo(ubxSoundChannel* ch) {
    std::lock_guard<std::recursive_mutex> lock(SoundMutex());
    return ch && ch->copy.id >= 1 ? ch->current : nullptr;
}
