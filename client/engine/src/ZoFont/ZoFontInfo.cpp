/*
 * Defines the shared default font choice, built by the constexpr default constructor.
 */
#include "ZoFontInfo.h"

const ZoFontInfo ZoFontInfo::Default;
