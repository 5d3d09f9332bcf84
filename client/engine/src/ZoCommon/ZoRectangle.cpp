/*
 * Defines the shared rectangle whose four edges are all zero.
 */
#include "ZoRectangle.h"

const ZoRect ZoRect::Empty(0, 0, 0, 0);
