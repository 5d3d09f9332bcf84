#pragma once

#include <cstddef>
#include <string>

#include <tinyxml.h>

// XML documents through the platform's file layer, so that the update overlay applies.

// The parser nests by recursion; deeper documents are refused before parsing.
constexpr int kZoXmlMaxDepth = 256;
// The largest document read; a handle without a plain file behind it (a folder) reports no usable
// size and is refused as well.
constexpr long kZoXmlMaxFileBytes = 32L * 1024 * 1024;

// Loads the document at path, opened for reading with the update prefix; false (and logged) when
// the file cannot be opened, is not a plain file of at most kZoXmlMaxFileBytes bytes, nests deeper
// than kZoXmlMaxDepth elements, ends inside a multi-byte character (ZoXmlEndsInsideCharacter), or
// does not parse.
bool ZoXmlLoadFile(TiXmlDocument& document, const std::string& path);

// Saves the document to path itself (mode "w", no prefix); false when the file cannot be opened
// or written.
bool ZoXmlSaveFile(const TiXmlDocument& document, const std::string& path);

// The deepest element nesting the parser reaches in text (size bytes), counting stops once limit
// is passed; -1 for markup the parser could read in more than one way (a ">" inside a quoted value
// of a processing instruction).
int ZoXmlNestingDepth(const char* text, size_t size, int limit);

// True when a multi-byte character of the parser's UTF-8 reading starts within the last bytes of
// the text before its first NUL and runs past that NUL: the parser steps by a character's announced
// length and would read past the end of the buffer.
bool ZoXmlEndsInsideCharacter(const char* text);
