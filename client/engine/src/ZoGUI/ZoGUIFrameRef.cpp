/*
 * Defines the shared invalid frame reference, equal to a default-constructed one.
 */
#include "ZoGUIFrameRef.h"

const ZoGUIFrameRef ZoGUIFrameRef::Invalid(0xFFFFFFFFu, 0xFFFFFFFFu);
