#pragma once

#include <cstdint>

#include "ZoBase.h"
#include "ZoColor.h"

// A reference to one sprite frame: the frame file's index in the frame file manager's table
// (0xFFFFFFFF for none) and the frame's id in that file.
class ZoGUIFrameRef : public ZoBase {
public:
    uint32_t mFrameFile = 0xFFFFFFFFu;
    uint32_t mFrameID = 0xFFFFFFFFu;
};

// A frame reference and the colour it is drawn in.
class ZoGUIFrameRefWrap : public ZoBase {
public:
    ZoGUIFrameRef mFrame;
    ZoColor mColor;
};
