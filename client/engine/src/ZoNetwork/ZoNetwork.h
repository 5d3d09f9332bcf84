#pragma once

// The network module's start-up: the HTTP library's process-wide state.
class ZoNetwork {
public:
    // Kept for the callers' start-up order: the HTTP library is opened and set up for every protocol
    // by the first download, on its worker, and a library that cannot be had fails that download
    // with the reason logged. Returns 0.
    static int Init();
    // Nothing to release: the library's state lives as long as the process.
    static void ShutDown();
};
