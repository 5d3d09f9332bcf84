#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <json/value.h>

// Stands in for the phone's user defaults: typed values by key, kept in memory and written as a
// property-list file (atomically: a temporary file renamed over the old one) on synchronize.
// Thread-safe.
class UserDefaults {
public:
    // The standard defaults: "Library/Preferences/UserDefaults.plist" under the data root, loaded on
    // first use.
    static UserDefaults* standardUserDefaults();
    // Tests: the standard defaults forget what they hold and load again from the current data root.
    static void ResetStandardUserDefaults();
    // The file of the standard defaults under the current data root; empty when there is none.
    static std::string StandardPath();

    // Defaults kept in the file at path (read now when it exists).
    explicit UserDefaults(const std::string& path);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    void setString(const std::string& key, const std::string& value);
    void setInteger(const std::string& key, int64_t value);
    void setDouble(const std::string& key, double value);
    void setBool(const std::string& key, bool value);
    void setData(const std::string& key, const std::vector<uint8_t>& value);
    // Dictionaries, arrays and plain values; a JSON null removes the key.
    void setObject(const std::string& key, const Json::Value& value);
    void removeObjectForKey(const std::string& key);

    bool hasKey(const std::string& key);
    // A text, or a number's text form; empty when absent or of another type.
    std::string stringForKey(const std::string& key);
    // A number, a bool or a text's leading integer; 0 otherwise.
    int64_t integerForKey(const std::string& key);
    double doubleForKey(const std::string& key);
    // A true bool, a non-zero number, or a text starting with Y, y, T, t or a non-zero digit.
    bool boolForKey(const std::string& key);
    std::vector<uint8_t> dataForKey(const std::string& key);
    // Any value as JSON (data as a string of its bytes); null when absent.
    Json::Value objectForKey(const std::string& key);

    // The truth of a text: after white space, a sign and leading zeros, Y, y, T, t or a digit 1 to 9.
    static bool TextBoolValue(const std::string& text);

    // Writes the file; false (and a log line) when it cannot be written.
    bool synchronize();
    const std::string& path() const { return mPath; }

private:
    void Load();
    void Set(const std::string& key, void* node);
    void Clear();

    std::mutex mLock;
    std::string mPath;
    void* mRoot = nullptr;  // plist_t dictionary
};
