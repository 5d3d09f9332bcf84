#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KoApiAdItem.h"
#include "KoApiMessage.h"
#include "KoPluginMetadata.h"
#include "PlistValue.h"

// The app's registration with the IM app and the shared pasteboards, in one process-wide object.
// The integer results are 0 for done and -1 when no board could be had. Main thread.
class KoApiDatastore {
public:
    static constexpr const char* kRegisterBoard = "com.corvane.rvo.api.registerAppPlugin";
    static constexpr const char* kAdItemsBoard = "com.corvane.rvo.api.aditems";
    static constexpr const char* kMessageBoard = "com.corvane.rvo.api.apiMessage";
    static constexpr const char* kLargeDataBoard = "com.corvane.rvo.api.apiLargeData";

    static KoApiDatastore* instance();

    // Replaces the entry with the same bundle identifier, else appends; -1 for none.
    int32_t registerWithMetadata(const std::shared_ptr<KoPluginMetadata>& metadata);
    // The registrations on the board (entries that are not plug-in metadata left out).
    std::vector<std::shared_ptr<KoPluginMetadata>> getRegisteredPlugins();
    int32_t setAdItemArray(const std::vector<std::shared_ptr<KoApiAdItem>>& items);
    // False when nothing readable is stored.
    bool getAdItemArray(std::vector<std::shared_ptr<KoApiAdItem>>* items);
    // Null clears the board.
    int32_t setApiMessage(const std::shared_ptr<KoApiMessage>& message);
    std::shared_ptr<KoApiMessage> getApiMessage();
    void clearApiMessage();
    // A null value clears the board; otherwise the dictionary goes to the general pasteboard when the
    // IM app reads it there, else to the named board.
    int32_t setApiLargeData(const PlistValue& dictionary);
    PlistValue getApiLargeData();
    PlistValue getApiLargeDataByGeneralPastboard();
    // Clears the named board and the general pasteboard's item of that type.
    void clearApiLargeData();
    // Whether the system can open "rvoopensdkapiV2://".
    static bool isKoSupportApiGeneralPastboard();

    std::string scheme;  // the app's callback URL scheme
    std::string appId;   // decimal
    std::string openId;
    std::string appName;
    std::string uin;
};
