#pragma once

// Starts and stops the engine's audio: the sound device, the audio manager and the audio loader.
class ZoAudio {
public:
    // Opens the sound device (a device that does not open leaves audio released: plays do
    // nothing), then creates the audio manager and the loader.
    static void Init();
    // Deletes the manager and the loader, then closes the device; Init works again afterwards.
    static int ShutDown();
};
