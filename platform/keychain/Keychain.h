#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// Stands in for the phone's keychain of generic-password items: each item is an identifier with
// text attributes and secret bytes. Items live in one file readable by the owner only,
// "Keychain/keychain.plist" under the data root, apart from Documents, so that deleting the app's
// documents keeps them, as on the phone. The items are kept in memory, read from the file when the
// data root is first used or the file changed under them; a change is seen by the next call at once
// and goes to the file on the background writer (WriteFileAtomicallyInBackground), so that the
// caller, the frame's thread at log-in, never waits for the disk: the changes made while a write
// waits are written with it, in one write of the file. A write is refused (false, nothing changed)
// when looking at the file's folder shows it cannot be made, and, once the writer could not write
// the file, until the file takes a write again: then the call writes it itself and reports the
// result. A crash loses the changes not yet written, never the items written before. Thread-safe.
class Keychain {
public:
    using Attributes = std::map<std::string, std::string>;

    static Keychain* Get();
    ~Keychain();

    // Adds the item or replaces the one with that identifier; false (and nothing changed) for an
    // empty identifier or an unwritable file.
    bool setItem(const std::string& identifier, const Attributes& attributes, const std::vector<uint8_t>& data);
    // The item's attributes and data; false when there is none.
    bool item(const std::string& identifier, Attributes* attributes, std::vector<uint8_t>* data);
    // False when there was no such item or the file cannot be written.
    bool deleteItem(const std::string& identifier);
    std::vector<std::string> identifiers();

    // A generic-password item addressed as the phone addresses it: service, account and access
    // group. An empty group is the application's own, DefaultAccessGroup().
    struct GenericPassword {
        std::string service;
        std::string account;
        std::string accessGroup;
        bool synchronizable = false;
        std::string accessible;  // the accessibility class, kept as given
    };
    // Adds the item or replaces the one with the same service, account and group; false for an
    // empty account or an unwritable file.
    bool setGenericPassword(const GenericPassword& item, const std::vector<uint8_t>& data);
    // Adds or replaces each of the items as setGenericPassword does, in one write of the file; false
    // (and nothing changed) when one has an empty account or the file cannot be written.
    bool setGenericPasswords(const std::vector<std::pair<GenericPassword, std::vector<uint8_t>>>& items);
    // The item of that service, account and group (its group filled in) and its data; false when
    // there is none.
    bool genericPassword(GenericPassword* item, std::vector<uint8_t>* data);
    bool deleteGenericPassword(const GenericPassword& item);
    // "<seed id>.<bundle id>": the bundle's "KeychainSeedID" and "CFBundleIdentifier" keys.
    static std::string DefaultAccessGroup();

    // The file of the items under the current data root; empty without one.
    static std::string Path();

    // Returns once every change made so far is in the file, writing it here when the background
    // writer could not; false (and a log line) when the file cannot be written. The shell calls it
    // when the program goes to the background and at its end; a normal exit of the process writes
    // what was handed to the writer in any case.
    bool flush();

private:
    struct FileState;

    // Under mLock: the items of the file at path in memory (read again when the data root moved, the
    // file was damaged, or it changed under them while nothing of ours was on its way to it).
    void Prepare(const std::string& path);
    // Applies change (which returns false to leave the items as they are) to a copy of the items and
    // hands the copy to the writer; false, nothing changed, when the file cannot be written.
    bool Change(const std::function<bool(void* items)>& change);
    // Under mLock: makes changed (a plist_t dictionary, taken over) the items once it is handed to the
    // writer, or written here while the writer fails; false, changed freed, when it cannot be.
    bool Commit(const std::string& path, void* changed);
    // Under mLock, the writer's queue for path empty: writes bytes to path on this thread; on success
    // the file is no longer behind the items and is known as written.
    bool WriteHere(const std::string& path, const std::string& bytes);

    std::mutex mLock;
    std::string mPath;                 // the file the items in memory belong to; empty before the first call
    void* mItems = nullptr;            // plist_t dictionary, owned
    bool mDamaged = false;             // the file exists and cannot be read: writers refuse, not to overwrite it
    std::shared_ptr<FileState> mFile;  // shared with the writes on their way
};
