#pragma once

// The input system's entry point; it owns the touch manager singleton.
class ZoInput {
public:
    // Creates the touch manager unless it exists.
    static void Init();
    // Deletes the touch manager; returns 0.
    static int ShutDown();
};
