#include "AppCommunicate.h"

#include "AppCommunicateData.h"
#include "ChirpyApiUtil.h"
#include "Pasteboard.h"

namespace {

Pasteboard* NamedPersistent(const std::string& name) {
    Pasteboard* board = Pasteboard::pasteboardWithName(name, true);
    if (board != nullptr && !board->isPersistent()) board->setPersistent(true);
    return board;
}

// Takes the root dictionary of a board's item and clears the item; an item that does not decode
// stays as it is.
PlistValue TakeRoot(Pasteboard* board) {
    if (board == nullptr) return PlistValue();
    const PlistValue root =
        ChirpyApiUtil::propertyListFromData(board->dataForPasteboardType(AppCommunicate::kContentType));
    if (!root.isDictionary()) return PlistValue();
    board->setData({}, AppCommunicate::kContentType);
    return root;
}

bool StoreRoot(Pasteboard* board, const PlistValue& root) {
    if (board == nullptr) return false;
    const std::vector<uint8_t> bytes = ChirpyApiUtil::dataFromPropertyList(root);
    if (bytes.empty()) return false;
    board->setData(bytes, AppCommunicate::kContentType);
    return true;
}

}  // namespace

Pasteboard* AppCommunicate::getDataPasteboard() { return NamedPersistent(getDataPasteboardName()); }

Pasteboard* AppCommunicate::getFilePasteboard() { return NamedPersistent(getFilePasteboardName()); }

Pasteboard* AppCommunicate::getDataPasteboardForiOS7Plus() { return Pasteboard::generalPasteboard(); }

PlistValue AppCommunicate::propertyListForAllApp() { return TakeRoot(getDataPasteboard()); }

PlistValue AppCommunicate::propertyListForAllAppForiOS7Plus() { return TakeRoot(getDataPasteboardForiOS7Plus()); }

PlistValue AppCommunicate::propertyListForAppID(const std::string& appId) {
    if (appId.empty()) return PlistValue();
    return propertyListForAllApp()[appId];
}

PlistValue AppCommunicate::propertyListForAppIDForiOS7Plus(const std::string& appId) {
    if (appId.empty()) return PlistValue();
    return propertyListForAllAppForiOS7Plus()[appId];
}

bool AppCommunicate::setPropertyList(const PlistValue& entry, const std::string& appId) {
    if (appId.empty() || entry.isNone()) return false;
    // The other apps' messages stay beside this one.
    PlistValue root = propertyListForAllApp();
    if (!root.isDictionary()) root = PlistValue::NewDictionary();
    root.set(appId, entry);
    return StoreRoot(getDataPasteboard(), root);
}

bool AppCommunicate::setPropertyListForiOS7Plus(const PlistValue& entry, const std::string& appId) {
    if (appId.empty() || entry.isNone()) return false;
    PlistValue root = PlistValue::NewDictionary();
    root.set(appId, entry);
    return StoreRoot(getDataPasteboardForiOS7Plus(), root);
}

bool AppCommunicate::setFileData(const std::vector<uint8_t>& bytes, const std::string& appId) {
    Pasteboard* board = getFilePasteboard();
    if (appId.empty() || board == nullptr) return false;
    board->setData(bytes, kContentType);
    return true;
}

std::vector<uint8_t> AppCommunicate::fileDataForAppID(const std::string& appId) {
    Pasteboard* board = getFilePasteboard();
    if (appId.empty() || board == nullptr) return {};
    std::vector<uint8_t> bytes = board->dataForPasteboardType(kContentType);
    board->setData({}, kContentType);
    return bytes;
}

bool AppCommunicate::setAppCommunicateData(const AppCommunicateData& data, const std::string& appId) {
    if (ChirpyApiUtil::isiOS7plus()) return setAppCommunicateDataForiOS7Plus(data, appId);
    if (appId.empty() || !data.propertList.isDictionary()) return false;
    return setPropertyList(data.propertList, appId) && setFileData(data.fileData, appId);
}

std::unique_ptr<AppCommunicateData> AppCommunicate::appCommunicateDataForAppID(const std::string& appId) {
    if (ChirpyApiUtil::isiOS7plus()) return appCommunicateDataForAppIDForiOS7Plus(appId);
    if (appId.empty()) return nullptr;
    const PlistValue entry = propertyListForAppID(appId);
    std::vector<uint8_t> bytes = fileDataForAppID(appId);
    if (!entry.isDictionary()) return nullptr;
    auto data = std::make_unique<AppCommunicateData>(entry);
    data->fileData = std::move(bytes);
    return data;
}

bool AppCommunicate::setAppCommunicateDataForiOS7Plus(const AppCommunicateData& data, const std::string& appId) {
    if (appId.empty() || !data.propertList.isDictionary()) return false;
    return setPropertyListForiOS7Plus(data.propertList, appId);
}

std::unique_ptr<AppCommunicateData> AppCommunicate::appCommunicateDataForAppIDForiOS7Plus(const std::string& appId) {
    if (appId.empty()) return nullptr;
    const PlistValue entry = propertyListForAppIDForiOS7Plus(appId);
    if (!entry.isDictionary()) return nullptr;
    auto data = std::make_unique<AppCommunicateData>(entry);
    data->fileData = entry["fileData"].data();
    return data;
}
