#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// Stands in for the phone's keychain of generic-password items: each item is an identifier with
// text attributes and secret bytes. Items live in one file readable by the owner only,
// "Keychain/keychain.plist" under the data root, apart from Documents, so that deleting the app's
// documents keeps them, as on the phone. Every call reads or writes the file. Thread-safe.
class Keychain {
public:
    using Attributes = std::map<std::string, std::string>;

    static Keychain* Get();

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

private:
    std::mutex mLock;
};
