#pragma once

#include <string>

#include <tinyxml.h>

// XML documents through the platform's file layer, so that the update overlay applies.

// Loads the document at path, opened for reading with the update prefix; false when the file
// cannot be opened or does not parse.
bool ZoXmlLoadFile(TiXmlDocument& document, const std::string& path);

// Saves the document to path itself (mode "w", no prefix); false when the file cannot be opened
// or written.
bool ZoXmlSaveFile(const TiXmlDocument& document, const std::string& path);
