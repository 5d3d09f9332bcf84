#pragma once

// The network module's start-up: the HTTP library's process-wide state.
class ZoNetwork {
public:
    // Initialises the HTTP library for every protocol; returns the library's result code (0 on
    // success). Call it on the main thread before the first request starts.
    static int Init();
    // Nothing to release: the library's state lives as long as the process.
    static void ShutDown();
};
