/*
 * Defines the shared default text settings, filled by the constexpr constructor.
 */
#include "ZoFontDraw.h"

const ZoFontDraw ZoFontDraw::Default;
