#pragma once

#include <string>

// The one way a name from outside (a player key, an open id, a server key) becomes part of a file
// name: ASCII letters, digits, "-" and "_" are kept; every other byte becomes "%" and two
// upper-case hex digits. The result therefore never holds "/", "..", NUL or a control character,
// and different names give different results. An empty name gives an empty text, which callers
// refuse.
std::string SafeFileName(const std::string& name);
