#pragma once

#include <map>
#include <string>

// One small key:value text file per name under "Documents/Config/", mirrored in memory. Keys and
// values holding ':', a line feed, a carriage return or '%' are stored escaped as '%' and two hex
// digits; other pairs are written byte for byte.
class PersistentConfig {
public:
    PersistentConfig() = default;
    // Writes unsaved pairs.
    ~PersistentConfig();
    PersistentConfig(const PersistentConfig&) = delete;
    PersistentConfig& operator=(const PersistentConfig&) = delete;

    // 1 when the object now stands for the file "<name>.cfg" (a missing file is a new, empty
    // config); 0 when a file is already open, the folder cannot be built, or the name is empty or
    // could leave the folder ('/', '\\', "..", a zero byte).
    int OpenConfig(const std::string& name);
    // Stores the pair; with flush the file is written at once (its result is returned). 0 when
    // no file is open.
    int SaveKeyValue(const std::string& key, const std::string& value, bool flush);
    // Writes every pair in key order; 0 when no file is open or the file cannot be written.
    int FlushConfig();
    // The value under key, or "" when absent or no file is open.
    std::string GetValueByKey(const std::string& key) const;
    // Writes unsaved pairs (once, even on failure), then forgets the file. 0 when none is open.
    int CloseConfig();

    const std::string& GetPath() const { return mPath; }

private:
    std::string mPath;
    std::map<std::string, std::string> mValues;
    bool mClean = true;
};
