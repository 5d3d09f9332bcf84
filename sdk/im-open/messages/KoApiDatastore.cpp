#include "KoApiDatastore.h"

#include "KoPasteboard.h"
#include "UrlOpener.h"

KoApiDatastore* KoApiDatastore::instance() {
    static KoApiDatastore* store = new KoApiDatastore();
    return store;
}

int32_t KoApiDatastore::registerWithMetadata(const std::shared_ptr<KoPluginMetadata>& metadata) {
    if (!metadata) return -1;
    KoArrayPasteboard* board = KoPasteboardMgr::instance()->getArrayPasteboardByName(kRegisterBoard);
    if (!board) return -1;
    std::vector<std::shared_ptr<KoArchivable>> entries;
    board->objectArray(&entries);
    for (size_t i = 0; i < entries.size(); ++i) {
        auto entry = std::dynamic_pointer_cast<KoPluginMetadata>(entries[i]);
        if (entry && entry->bundleIdentifier == metadata->bundleIdentifier) {
            board->replaceObjectAtIndex(static_cast<int32_t>(i), metadata);
            return 0;
        }
    }
    board->addObject(metadata);
    return 0;
}

std::vector<std::shared_ptr<KoPluginMetadata>> KoApiDatastore::getRegisteredPlugins() {
    std::vector<std::shared_ptr<KoPluginMetadata>> plugins;
    KoArrayPasteboard* board = KoPasteboardMgr::instance()->getArrayPasteboardByName(kRegisterBoard);
    std::vector<std::shared_ptr<KoArchivable>> entries;
    if (!board || !board->objectArray(&entries)) return plugins;
    for (const auto& entry : entries) {
        if (auto metadata = std::dynamic_pointer_cast<KoPluginMetadata>(entry)) plugins.push_back(metadata);
    }
    return plugins;
}

int32_t KoApiDatastore::setAdItemArray(const std::vector<std::shared_ptr<KoApiAdItem>>& items) {
    KoArrayPasteboard* board = KoPasteboardMgr::instance()->getArrayPasteboardByName(kAdItemsBoard);
    if (!board) return -1;
    board->clear();
    for (const auto& item : items) board->addObject(item);
    return 0;
}

bool KoApiDatastore::getAdItemArray(std::vector<std::shared_ptr<KoApiAdItem>>* items) {
    items->clear();
    KoArrayPasteboard* board = KoPasteboardMgr::instance()->getArrayPasteboardByName(kAdItemsBoard);
    std::vector<std::shared_ptr<KoArchivable>> entries;
    if (!board || !board->objectArray(&entries)) return false;
    for (const auto& entry : entries) items->push_back(std::dynamic_pointer_cast<KoApiAdItem>(entry));
    return true;
}

int32_t KoApiDatastore::setApiMessage(const std::shared_ptr<KoApiMessage>& message) {
    KoObjectPasteboard* board = KoPasteboardMgr::instance()->getObjectPasteboardByName(kMessageBoard);
    if (!board) return -1;
    if (message) {
        board->setObject(message->encodeWithCoder());
    } else {
        board->clear();
    }
    return 0;
}

std::shared_ptr<KoApiMessage> KoApiDatastore::getApiMessage() {
    KoObjectPasteboard* board = KoPasteboardMgr::instance()->getObjectPasteboardByName(kMessageBoard);
    if (!board) return nullptr;
    const PlistValue stored = board->object();
    if (stored.type() != PlistValue::kObject || stored.className() != "KoApiMessage") return nullptr;
    return KoApiMessage::initWithCoder(stored);
}

void KoApiDatastore::clearApiMessage() {
    if (KoObjectPasteboard* board = KoPasteboardMgr::instance()->getObjectPasteboardByName(kMessageBoard)) {
        board->clear();
    }
}

int32_t KoApiDatastore::setApiLargeData(const PlistValue& dictionary) {
    KoObjectPasteboard* board = KoPasteboardMgr::instance()->getObjectPasteboardByName(kLargeDataBoard);
    if (!board) return -1;
    if (dictionary.isNone()) {
        board->clear();
    } else if (isKoSupportApiGeneralPastboard()) {
        board->setObjectByGeneralPastboard(dictionary);
    } else {
        board->setObject(dictionary);
    }
    return 0;
}

PlistValue KoApiDatastore::getApiLargeData() {
    KoObjectPasteboard* board = KoPasteboardMgr::instance()->getObjectPasteboardByName(kLargeDataBoard);
    return board ? board->object() : PlistValue();
}

PlistValue KoApiDatastore::getApiLargeDataByGeneralPastboard() {
    KoObjectPasteboard* board = KoPasteboardMgr::instance()->getObjectPasteboardByName(kLargeDataBoard);
    return board ? board->objectFromGeneralPastboard() : PlistValue();
}

void KoApiDatastore::clearApiLargeData() {
    if (KoObjectPasteboard* board = KoPasteboardMgr::instance()->getObjectPasteboardByName(kLargeDataBoard)) {
        board->clear();
    }
}

bool KoApiDatastore::isKoSupportApiGeneralPastboard() { return UrlOpener::Get()->canOpenURL("rvoopensdkapiV2://"); }
