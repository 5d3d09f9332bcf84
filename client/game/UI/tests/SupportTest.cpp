/*
 * Defines the static RecordingSlot::sAlive in one source file, so including the header repeatedly
 * cannot duplicate it.
 */
#include "GameUITestSupport.h"

int RecordingSlot::sAlive = 0;
