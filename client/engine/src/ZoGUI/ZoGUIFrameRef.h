#pragma once

#include <cstdint>

#include "ZoBase.h"
#include "ZoColor.h"
#include "ZoRectangle.h"

class Zo2DSFrame;

// A reference to one sprite frame: the frame file's index in the frame file manager's table
// (0xFFFFFFFF for none) and the frame's id in that file.
class ZoGUIFrameRef : public ZoBase {
public:
    ZoGUIFrameRef() = default;
    ZoGUIFrameRef(uint32_t frameFile, uint32_t frameID) : mFrameFile(frameFile), mFrameID(frameID) {}

    bool operator==(const ZoGUIFrameRef& o) const { return mFrameFile == o.mFrameFile && mFrameID == o.mFrameID; }
    bool operator!=(const ZoGUIFrameRef& o) const { return !(*this == o); }

    // Both ids 0xFFFFFFFF.
    static const ZoGUIFrameRef Invalid;

    // The frame named, or null when an id is unset or the file is unknown (the file is loaded on
    // demand). Defined with the toolkit: it needs the sprite library.
    Zo2DSFrame* GetFrame() const;
    // The frame's bounding rectangle, or ZoRect::Empty without a frame.
    ZoRect GetFrameBounding() const;

    uint32_t mFrameFile = 0xFFFFFFFFu;
    uint32_t mFrameID = 0xFFFFFFFFu;
};

// A frame reference and the colour it is drawn in.
class ZoGUIFrameRefWrap : public ZoBase {
public:
    ZoGUIFrameRefWrap() = default;
    ZoGUIFrameRefWrap(const ZoGUIFrameRef& frame, const ZoColor& color) : mFrame(frame), mColor(color) {}

    bool operator==(const ZoGUIFrameRefWrap& o) const { return mFrame == o.mFrame && mColor == o.mColor; }
    bool operator!=(const ZoGUIFrameRefWrap& o) const { return !(*this == o); }

    ZoGUIFrameRef mFrame;
    ZoColor mColor;
};
