#include "KoPasteboard.h"

#include "KeyedArchiver.h"
#include "KoDataArray.h"
#include "Pasteboard.h"
#include "ubxDebug.h"

KoPasteboard::KoPasteboard(const std::string& name) : mName(name) {
    // The IM app reads the plug-in metadata under this class name.
    KeyedArchiver::setClassName("KoPluginMetadata", "KoPluginMetadata");
    KeyedUnarchiver::setClass("KoPluginMetadata", "KoPluginMetadata");
}

Pasteboard* KoPasteboard::Board() const {
    Pasteboard* board = Pasteboard::pasteboardWithName(mName, true);
    if (board && !board->isPersistent()) board->setPersistent(true);
    return board;
}

std::vector<uint8_t> KoPasteboard::Data(bool general) const {
    Pasteboard* board = general ? Pasteboard::generalPasteboard() : Board();
    return board ? board->dataForPasteboardType(mName) : std::vector<uint8_t>();
}

void KoPasteboard::SetData(const std::vector<uint8_t>& bytes, bool general) {
    Pasteboard* board = general ? Pasteboard::generalPasteboard() : Board();
    if (!board) return;
    if (bytes.empty()) {
        RemoveType(board, mName);
    } else {
        board->setData(bytes, mName);
    }
}

void KoPasteboard::RemoveType(Pasteboard* board, const std::string& type) {
    // Only this board's type goes: other items of the general pasteboard belong to other apps.
    std::vector<Pasteboard::Item> items = board->items();
    for (auto& item : items) item.erase(type);
    board->setItems(items);
}

void KoPasteboard::clear() {
    if (Pasteboard* board = Board()) RemoveType(board, mName);
    if (Pasteboard* general = Pasteboard::generalPasteboard()) RemoveType(general, mName);
}

void KoObjectPasteboard::setObject(const PlistValue& object) {
    SetData(KeyedArchiver::archivedDataWithRootObject(object), false);
}

void KoObjectPasteboard::setObjectByGeneralPastboard(const PlistValue& object) {
    SetData(KeyedArchiver::archivedDataWithRootObject(object), true);
}

PlistValue KoObjectPasteboard::object() const {
    PlistValue value;
    KeyedUnarchiver::unarchiveObjectWithData(Data(false), &value);
    return value;
}

PlistValue KoObjectPasteboard::objectFromGeneralPastboard() const {
    PlistValue value;
    KeyedUnarchiver::unarchiveObjectWithData(Data(true), &value);
    return value;
}

namespace {

std::shared_ptr<KoDataArray> StoredList(const std::vector<uint8_t>& bytes) {
    return std::dynamic_pointer_cast<KoDataArray>(KoArchivable::unarchive(bytes));
}

}  // namespace

void KoArrayPasteboard::addObject(const std::shared_ptr<KoArchivable>& object) {
    if (!object) return;
    const std::vector<uint8_t> bytes = Data(false);
    std::shared_ptr<KoDataArray> list = StoredList(bytes);
    if (!list) {
        if (!bytes.empty()) ubxLog("KoArrayPasteboard addobject exception %s", "unreadable list");
        list = std::make_shared<KoDataArray>();
    }
    list->addObject(object);
    SetData(list->archive(), false);
}

bool KoArrayPasteboard::removeObjectAtIndex(int32_t index) {
    std::shared_ptr<KoDataArray> list = StoredList(Data(false));
    if (!list || !list->removeObjectAtIndex(index)) return false;
    SetData(list->archive(), false);
    return true;
}

void KoArrayPasteboard::replaceObjectAtIndex(int32_t index, const std::shared_ptr<KoArchivable>& object) {
    if (!object) return;
    std::shared_ptr<KoDataArray> list = StoredList(Data(false));
    if (!list || !list->replaceObjectAtIndex(index, object)) return;
    SetData(list->archive(), false);
}

bool KoArrayPasteboard::objectArray(std::vector<std::shared_ptr<KoArchivable>>* objects) const {
    objects->clear();
    std::shared_ptr<KoDataArray> list = StoredList(Data(false));
    if (!list) return false;
    *objects = list->objectArray();
    return true;
}

KoPasteboardMgr* KoPasteboardMgr::instance() {
    static KoPasteboardMgr manager;
    return &manager;
}

KoObjectPasteboard* KoPasteboardMgr::getObjectPasteboardByName(const std::string& name) {
    if (name.empty()) return nullptr;
    for (const auto& board : mBoards) {
        if (board->name() == name) return dynamic_cast<KoObjectPasteboard*>(board.get());
    }
    mBoards.emplace_back(new KoObjectPasteboard(name));
    return static_cast<KoObjectPasteboard*>(mBoards.back().get());
}

KoArrayPasteboard* KoPasteboardMgr::getArrayPasteboardByName(const std::string& name) {
    if (name.empty()) return nullptr;
    for (const auto& board : mBoards) {
        if (board->name() == name) return dynamic_cast<KoArrayPasteboard*>(board.get());
    }
    mBoards.emplace_back(new KoArrayPasteboard(name));
    return static_cast<KoArrayPasteboard*>(mBoards.back().get());
}
