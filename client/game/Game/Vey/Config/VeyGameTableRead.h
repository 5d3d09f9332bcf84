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
void VeyGameConfig::LoadRows(const char* key, std::vector<Record>& rows) const {
    rows.clear();
    ReadTable<Record>(key, [&rows](const Record& unit) { rows.push_back(unit); });
}

// The first row that matches, or null.
template <class Rows, class Match>
auto FindFirst(Rows& rows, Match match) -> decltype(&*rows.begin()) {
    for (auto& row : rows) {
        if (match(row)) {
            return &row;
        }
    }
    return nullptr;
}

template <class Record>
bool VeyGameConfig::ReadSingle(const char* key, Record& record) const {
    const std::string path = GetFilePath(key);
    XpkBinLoader& loader = XpkBinLoader::Instance();
    // The record count is not looked at: a file of this layout holding a record is read whatever
    // count its header states.
    loader.LoadTable(path.c_str(), sizeof(Record));
    Record read{};
    if (!loader.GetOneUnitData(&read, sizeof read)) {
        return false;
    }
    record = read;
    return true;
}

}  // namespace VeyGame
