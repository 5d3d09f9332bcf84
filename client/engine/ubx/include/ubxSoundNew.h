#pragma once

#include <cstddef>
#include <cstdint>

// The platform layer's sound device: one device and one context for the whole program, and sound
// channels that each play one sound description, either from one buffer holding the whole decoded
// sound or streamed through three one-second buffers refilled from a WAV file or an Ogg Vorbis
// decoder. Only the sound target (ubxsound) links the audio library.

// Description of one registered sound. Made zeroed and owned by the audio managers, filled by the
// audio loader. A channel keeps its own copy of the path.
struct _ubxSoundInfo {
    uint8_t* data = nullptr;  // whole decoded PCM (array new) for a whole sound; null when streamed
    uint32_t dataSize = 0;    // bytes of PCM
    uint32_t frequency = 0;   // samples per second
    uint32_t format = 0;      // 0x1100 mono 8-bit, 0x1101 mono 16-bit, 0x1102 stereo 8, 0x1103 stereo 16
    uint32_t bits = 0;        // bits per sample
    uint32_t dataOffset = 0;  // file offset of the first PCM byte (WAV); 0 for Ogg
    uint32_t channels = 0;    // channel count
    uint32_t byteRate = 0;    // bytes per second of audio; one streaming buffer holds this much
    uint32_t codec = 0;       // ubxSoundCodecWAV or ubxSoundCodecOGG
    uint32_t mode = 0;        // ubxSoundModeStream or ubxSoundModeWhole
    char* path = nullptr;     // owned copy of the file path (array new)
    uint32_t id = 0;          // the owning manager's sound id, 1-255; 0 none
};

constexpr uint32_t ubxSoundCodecWAV = 0;
constexpr uint32_t ubxSoundCodecOGG = 1;
constexpr uint32_t ubxSoundModeWhole = 0;
constexpr uint32_t ubxSoundModeStream = 1;

constexpr uint32_t ubxSoundFormatMono8 = 0x1100;
constexpr uint32_t ubxSoundFormatMono16 = 0x1101;
constexpr uint32_t ubxSoundFormatStereo8 = 0x1102;
constexpr uint32_t ubxSoundFormatStereo16 = 0x1103;

// Channel states.
constexpr uint32_t ubxSoundStateNone = 0;
constexpr uint32_t ubxSoundStateInitial = 1;
constexpr uint32_t ubxSoundStatePrepared = 2;
constexpr uint32_t ubxSoundStatePlaying = 4;
constexpr uint32_t ubxSoundStatePaused = 8;
constexpr uint32_t ubxSoundStateStopped = 16;

// Bytes of one sample frame of a format (1, 2, 2 or 4); 0 for an unknown format.
uint32_t ubxSoundFrameBytes(uint32_t format);

// One sound channel; opaque.
struct ubxSoundChannel;

// Opens the default device with one current context. 0 on success or when already open; 1 (with
// one log line) when there is no device or context: audio then stays released.
int ubxSoundInitialize();
// Starts opening the default device on a worker thread, so that it overlaps the program's other
// start-up work; the first call of this layer that follows (ubxSoundInitialize at the latest) waits
// for it and finds the device open. Not to be called while holding ubxSoundLock. Nothing happens
// when an opening is already under way.
void ubxSoundOpenAhead();
// Opens a loopback device in place of the default one: nothing sounds, and audio time advances
// only as far as ubxSoundRenderLoopback renders. frequency in samples per second. Same results.
int ubxSoundInitializeLoopback(uint32_t frequency);
// Mixes the next frames of the loopback device into out as interleaved 16-bit stereo
// (2 * frames values). Returns 1 and leaves out untouched without a loopback device.
int ubxSoundRenderLoopback(int16_t* out, size_t frames);
// Closes the device when it is open; channels must have been released before. The device is
// released at once (nothing plays, ubxSoundIsAcquired is false) and closes on a worker thread: the
// layer's next call waits for that, and so does the program's end.
void ubxSoundTerminate();
// For a program about to end: starts stopping the open device's mixing on a worker thread, so that
// the wait for its mixing thread overlaps the release of the program's objects. Nothing sounds any
// more; channels stay usable until they are released, and ubxSoundTerminate (or a new
// initialisation) waits for the worker. Nothing happens without an open playback device.
void ubxSoundStopMixingAhead();
// True while the device is open.
bool ubxSoundIsAcquired();
// The bytes of the audio library's pool of voices that the last device's opening handed back to
// the system because they held only zeros.
size_t ubxSoundReleasedPoolBytes();
// Audio interruption: state 1 detaches the current context, 0 makes userData (the context the
// device was opened with) current again. Channels are not touched.
void openALInterruptionListener(void* userData, uint32_t state);
// The context to hand to openALInterruptionListener; null while released.
void* ubxSoundGetContext();

// The layer's recursive mutex: it serialises preparing, stopping, unpreparing and refilling
// against the music thread. Callers that share channel slots with that thread take it as well.
void ubxSoundLock();
void ubxSoundUnlock();

// A zeroed channel in state 1; released with ubxSoundReleaseChannel after unpreparing.
ubxSoundChannel* ubxSoundCreateChannel();
void ubxSoundReleaseChannel(ubxSoundChannel* ch);

// Gain of the channel as 0-100 (100 = 1.0); 0 without a source.
void ubxSetSoundChannelVolume(ubxSoundChannel* ch, uint32_t volume);
uint32_t ubxGetSoundChannelVolume(ubxSoundChannel* ch);

// Starts (or resumes) the channel. A whole sound with loop uses the source's own looping; a
// stream loops by rewinding while it refills. 1 without a source, else 0.
int ubxSoundChannelPlay(ubxSoundChannel* ch, bool loop);
int ubxSoundChannelPause(ubxSoundChannel* ch);
// Stops the source and closes an open Ogg decoder. 1 without a source, else 0.
int ubxSoundChannelStop(ubxSoundChannel* ch);

// Makes a source and buffers for info (not owned; it must outlive the channel's use of it) and
// fills them: the whole data, or the first three seconds of the stream. The channel must be
// unprepared. Returns 0.
int ubxSoundPrepareChannel(ubxSoundChannel* ch, _ubxSoundInfo* info);
// The start of an Ogg stream opened and decoded ahead, on any thread: the open decoder and the PCM
// of the first three streaming buffers. Null for a sound that is no Ogg stream or does not open.
struct ubxSoundPrimed;
ubxSoundPrimed* ubxSoundPrimeStream(const _ubxSoundInfo* info);
// ubxSoundPrepareChannel for a stream whose start was decoded ahead: the buffers are queued and
// the stream goes on from the handed-over decoder. Takes primed (which may be null: the stream is
// then opened here). Returns 0.
int ubxSoundPrepareChannelPrimed(ubxSoundChannel* ch, _ubxSoundInfo* info, ubxSoundPrimed* primed);
void ubxSoundFreePrimed(ubxSoundPrimed* primed);
// Releases the source, the buffers and an open stream; the channel returns to state 1. Returns 0.
int ubxSoundUnPrepareChannel(ubxSoundChannel* ch);
// Refills the processed buffers of a playing stream, and stops a channel whose source ran out.
void ubxSoundUpdateBuffer(ubxSoundChannel* ch);

// The channel's state from its source: 0 without one.
uint32_t ubxSoundGetState(ubxSoundChannel* ch);
bool ubxSoundGetLoop(ubxSoundChannel* ch);
// The description last prepared, or null when the channel holds none.
_ubxSoundInfo* ubxSoundGetCurrentInfo(ubxSoundChannel* ch);
