#pragma once

// Starts and stops text drawing (the ZoFontImpl singleton); the engine starts it after the GUI
// toolkit.
class ZoFTDraw {
public:
    static void Init();
    static void ShutDown();
};
