#pragma once

// The table reading shared by the family loaders of VeyGameConfig (internal to its sources).

#include <string>

#include "ConfigText.h"
#include "VeyGameConfig.h"
#include "XpkBinLoader.h"

namespace VeyGame {

template <class Record, class Take>
int VeyGameConfig::ReadTable(const char* key, Take take) const {
    const std::string path = GetFilePath(key);
    return ReadTableRecords<Record>(path.c_str(), take);
}

template <class Record>
bool VeyGameConfig::ReadSingle(const char* key, Record& record) const {
    const std::string path = GetFilePath(key);
    XpkBinLoader& loader = XpkBinLoader::Instance();
    // The record count is not looked at: a file holding a record is read whatever its header says.
    loader.LoadBinFile(path.c_str());
    Record read{};
    if (!loader.GetOneUnitData(&read, sizeof read)) {
        return false;
    }
    record = read;
    return true;
}

}  // namespace VeyGame
