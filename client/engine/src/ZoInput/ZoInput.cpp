/*
 * Forwards start-up and shutdown of input to the touch manager singleton.
 */
#include "ZoInput.h"

#include "ZoTouchManager.h"

void ZoInput::Init() { ZoTouchManager::Init(); }

int ZoInput::ShutDown() {
    ZoTouchManager::ShutDown();
    return 0;
}
