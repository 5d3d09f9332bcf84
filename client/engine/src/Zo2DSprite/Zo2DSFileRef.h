#pragma once

#include <cstdint>
#include <string>

class TiXmlElement;
class ZoStream;
class Zo2DSAssetFileMgr;

// A sprite file reference in files: the Guid of a manager's table entry, an index in memory. The
// value helpers' ImportImage, ImportFrame, ImportActor and their Export twins go through here.
class Zo2DSFileRef {
public:
    // Reads the attribute key as a Guid: the index of the first entry that has it, 0xFFFFFFFF when
    // none does or the text is not a number; index is unchanged when the attribute is absent. A null
    // manager finds nothing. Loads no file.
    static void Import(const Zo2DSAssetFileMgr* mgr, TiXmlElement* element, const std::string& key, uint32_t& index);
    // Writes the Guid of the entry at index, 4294967295 for index 0xFFFFFFFF.
    static void Export(const Zo2DSAssetFileMgr* mgr, TiXmlElement* element, const std::string& key, uint32_t index);
    // The same as a tagged 32-bit number; false when it did not arrive (index unchanged).
    static bool Import(const Zo2DSAssetFileMgr* mgr, ZoStream* stream, uint32_t& index);
    static void Export(const Zo2DSAssetFileMgr* mgr, ZoStream* stream, uint32_t index);
};
