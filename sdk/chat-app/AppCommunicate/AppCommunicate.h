#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PlistValue.h"

class AppCommunicateData;
class Pasteboard;

// Reads and writes the exchange pasteboards of the chat-app exchange. Every item is a binary
// property list under the type "content" whose root dictionary is keyed by app id. On iOS 7 and
// later a message travels alone on the general pasteboard with its bytes inside; before, messages
// of all apps share "chirpy_data" and the bytes of the last one sit on "chirpy_file". Reading a
// message clears it. An empty app id or a missing message answers false or none. Main thread.
class AppCommunicate {
public:
    static constexpr const char* kContentType = "content";

    static std::string getDataPasteboardName() { return "chirpy_data"; }
    static std::string getFilePasteboardName() { return "chirpy_file"; }
    // The named pasteboards, created when missing and made persistent; owned by the table.
    static Pasteboard* getDataPasteboard();
    static Pasteboard* getFilePasteboard();
    static Pasteboard* getDataPasteboardForiOS7Plus();

    // The root dictionary, clearing the item; none (item left alone) when it does not decode.
    static PlistValue propertyListForAllApp();
    static PlistValue propertyListForAllAppForiOS7Plus();
    static PlistValue propertyListForAppID(const std::string& appId);
    static PlistValue propertyListForAppIDForiOS7Plus(const std::string& appId);
    static bool setPropertyList(const PlistValue& entry, const std::string& appId);
    static bool setPropertyListForiOS7Plus(const PlistValue& entry, const std::string& appId);
    static bool setFileData(const std::vector<uint8_t>& bytes, const std::string& appId);
    // The file pasteboard's bytes, clearing them.
    static std::vector<uint8_t> fileDataForAppID(const std::string& appId);

    // A whole message in the form of the system version.
    static bool setAppCommunicateData(const AppCommunicateData& data, const std::string& appId);
    static std::unique_ptr<AppCommunicateData> appCommunicateDataForAppID(const std::string& appId);
    static bool setAppCommunicateDataForiOS7Plus(const AppCommunicateData& data, const std::string& appId);
    static std::unique_ptr<AppCommunicateData> appCommunicateDataForAppIDForiOS7Plus(const std::string& appId);
};
