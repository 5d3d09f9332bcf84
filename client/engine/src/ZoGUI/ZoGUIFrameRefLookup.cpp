/*
 * Resolves a frame reference through the frame file manager; an unset id, a missing manager or an
 * unknown file gives null, and the bounding lookup turns null into an empty rectangle.
 */
#include "Zo2DSFrame.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "ZoGUIFrameRef.h"

Zo2DSFrame* ZoGUIFrameRef::GetFrame() const {
    if (mFrameFile == 0xFFFFFFFFu || mFrameID == 0xFFFFFFFFu || !Zo2DSFrameFileMgr::sInstance) {
        return nullptr;
    }
    Zo2DSFrameFile* file = Zo2DSFrameFileMgr::sInstance->GetFile(mFrameFile);
    return file ? file->GetFrame(mFrameID) : nullptr;
}

ZoRect ZoGUIFrameRef::GetFrameBounding() const {
    Zo2DSFrame* frame = GetFrame();
    return frame ? frame->GetBounding() : ZoRect::Empty;
}
