/*
 * Forwards starting and stopping to the static functions of ZoFontImpl.
 */
#include "ZoFTDraw.h"

#include "ZoFontImpl.h"

void ZoFTDraw::Init() { ZoFontImpl::Init(); }

void ZoFTDraw::ShutDown() { ZoFontImpl::ShutDown(); }
