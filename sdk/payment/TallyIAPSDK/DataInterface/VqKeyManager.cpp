/*
 * Keeps one player's session keys in memory, stores them enciphered in a plist file and renews
 * them through change-key requests. Loading a player clears the buffers, fills them from the file
 * and then tells the observer, even when nothing was found. The answer to a change request arrives
 * in onFinish or onError, which store new keys, retry once with a full change, or report the
 * failure. File writes run in the background, so reads look first in a locked table of the bytes
 * still being written.
 */
#include "VqKeyManager.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include <unistd.h>

#include "AtomicFile.h"
#include "BaseHttpResovle.h"
#include "CommonUtility.h"
#include "HttpClientHelper.h"
#include "PayChangeKey.h"
#include "PayEntities.h"
#include "PayTool.h"
#include "PlistJson.h"
#include "VqEncryptorAES.h"
#include "VqGlobalInfoManager.h"
#include "VqSingleton.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

VqKeyManager*& Instance() { return VqInstanceSlot<VqKeyManager>(); }

// Clearing the whole buffer first removes the tail of a longer earlier key. At most size - 1
// characters are copied, so the last byte stays zero: a 64-byte buffer holds 63 characters and
// cuts the rest.
void CopyInto(char* buffer, size_t size, const std::string& text) {
    std::memset(buffer, 0, size);
    std::strncpy(buffer, text.c_str(), size - 1);
}

// For example "3065066" has width 3 and groups 065 and 066, which gives "AB". Digits left over
// after the last full group are ignored, while a non-digit inside a group makes the whole result
// empty.
std::string Decode(const std::string& piece) {
    if (piece.empty() || piece[0] < '1' || piece[0] > '9') return std::string();
    const size_t width = size_t(piece[0] - '0');
    std::string text;
    for (size_t at = 1; at + width <= piece.size(); at += width) {
        int code = 0;
        for (size_t i = at; i < at + width; ++i) {
            if (piece[i] < '0' || piece[i] > '9') return std::string();
            code = code * 10 + (piece[i] - '0');
        }
        text.push_back(char(code));
    }
    return text;
}

// An entry of the key file: the text's length and its bytes filled with "a" and enciphered.
plist_t MakeEntry(const std::string& text, const std::string& key) {
    // A text of 20 characters gets 12 fill characters and is stored with length "20"; one of 16
    // gets none. The fill cannot be told from the text itself, so ReadEntry depends on the stored
    // length to cut it off.
    std::string filled = text;
    while (filled.size() % 16 != 0) filled.push_back('a');
    VqBytes cipher;
    if (!VqEncryptorAES::commonEncryptData(VqBytes(filled.begin(), filled.end()), key, nullptr, &cipher)) {
        return nullptr;
    }
    plist_t entry = plist_new_dict();
    plist_dict_set_item(entry, "l", plist_new_string(std::to_string(text.size()).c_str()));
    // The dict takes ownership of the nodes set into it, so the caller has only the entry to place
    // or free.
    plist_dict_set_item(entry, "d", plist_new_data(reinterpret_cast<const char*>(cipher.data()), cipher.size()));
    return entry;
}

// The text of an entry, or empty when it is missing or does not decipher.
std::string ReadEntry(plist_t user, const char* name, const std::string& key) {
    // The nodes fetched here still belong to the root and must not be freed; only the string and
    // data copies taken below are.
    plist_t entry = plist_dict_get_item(user, name);
    if (!entry || plist_get_node_type(entry) != PLIST_DICT || key.empty()) return std::string();
    plist_t length = plist_dict_get_item(entry, "l");
    plist_t data = plist_dict_get_item(entry, "d");
    if (!length || !data || plist_get_node_type(data) != PLIST_DATA) return std::string();
    long count = 0;
    // The length may be a string, as MakeEntry writes it, or an unsigned integer. Another node
    // type leaves count at 0, so the entry reads as missing.
    if (plist_get_node_type(length) == PLIST_STRING) {
        char* text = nullptr;
        plist_get_string_val(length, &text);
        count = text ? std::strtol(text, nullptr, 10) : 0;
        std::free(text);
    } else if (plist_get_node_type(length) == PLIST_UINT) {
        uint64_t value = 0;
        plist_get_uint_val(length, &value);
        count = long(value);
    }
    if (count < 1) return std::string();
    char* bytes = nullptr;
    uint64_t size = 0;
    plist_get_data_val(data, &bytes, &size);
    const VqBytes cipher(bytes, bytes + size);
    std::free(bytes);
    VqBytes plain;
    std::string text;
    // Bytes that are no text (a wrong key gives such) count as no value.
    if (!VqEncryptorAES::decryptData(cipher, key, nullptr, &plain) || !VqUtf8Text(plain, &text)) return std::string();
    // Drops the fill: a count of 20 on 32 deciphered characters returns the first 20. A count at
    // or beyond the size returns the whole text.
    return size_t(count) < text.size() ? text.substr(0, size_t(count)) : text;
}

// The key files whose writes are on their way, each with the bytes its last save gave it: whoever looks
// at such a file meanwhile (a save merging its keys into the others', a load) reads those bytes, which
// the file is about to hold, where waiting for the writes would hold the frame's thread on the disk. A
// file leaves once its last write is done (or failed and logged): the disk holds what it holds then.
// Shared with the writes' completions on the background writer, which may outlive the manager.
struct KeyFilesOnTheirWay {
    struct File {
        std::string bytes;
        // Two quick saves of one path make this 2. The first completion lowers it to 1 and the
        // entry stays, so readers keep seeing the second save's bytes until that write is done
        // too.
        int writes = 0;  // queued and not yet done
    };
    std::mutex lock;
    std::map<std::string, File> files;  // by path, under lock
};

// Each write's completion keeps its own shared_ptr to the table, so the table outlives this static
// if a write ends late.
const std::shared_ptr<KeyFilesOnTheirWay>& OnTheirWay() {
    static const std::shared_ptr<KeyFilesOnTheirWay> files = std::make_shared<KeyFilesOnTheirWay>();
    return files;
}

// The bytes a save is writing to path, when a write of it is on its way.
bool BytesOnTheirWay(const std::string& path, std::string* bytes) {
    KeyFilesOnTheirWay& way = *OnTheirWay();
    // The bytes are copied out under the lock, because a completion on the writer's thread may
    // erase the entry right afterwards.
    std::lock_guard<std::mutex> guard(way.lock);
    const auto found = way.files.find(path);
    if (found == way.files.end()) return false;
    *bytes = found->second.bytes;
    return true;
}

// The key file as the saves so far leave it: the bytes on their way, else the file's own.
plist_t ReadKeyFile(const std::string& path, bool* damaged) {
    std::string bytes;
    if (!BytesOnTheirWay(path, &bytes)) return ReadPlistFile(path, damaged);
    *damaged = false;
    return ParsePlistBytes(bytes, path);
}

void WriteKeyFile(const std::string& path, std::string bytes) {
    const std::shared_ptr<KeyFilesOnTheirWay> way = OnTheirWay();
    {
        // The entry is made before the write is queued. Otherwise a completion could run before
        // its write was counted, or a reader could miss the new bytes and take the older file. The
        // lock is released before queueing, since the completion takes it as well.
        std::lock_guard<std::mutex> guard(way->lock);
        KeyFilesOnTheirWay::File& file = way->files[path];
        file.bytes = bytes;
        ++file.writes;
    }
    // Each queued write is told once, a write replaced by a later one with the later one's result.
    WriteFileAtomicallyInBackground(path, std::move(bytes), 0600, 0700, "VqKeyManager", [way, path](bool) {
        std::lock_guard<std::mutex> guard(way->lock);
        const auto found = way->files.find(path);
        if (found != way->files.end() && --found->second.writes == 0) way->files.erase(found);
    });
}

}  // namespace

VqKeyManager* VqKeyManager::sharedInstance() {
    if (!Instance()) Instance() = new VqKeyManager();
    // The subject may have been made anew since.
    SingalHttpSubject::getIntanceHttpSubject()->registerObserver(Instance());
    return Instance();
}

void VqKeyManager::releaseInstance() { VqReleaseInstance<VqKeyManager>(); }

// The getters read the buffers at each call, so they follow later key changes. They capture this,
// so a copy of the processor must not be used after the manager is gone.
VqKeyManager::VqKeyManager() {
    mProcessor.getBaseKey = [](bool, bool, bool) { return PAY_IAP_BASEKEY(); };
    mProcessor.getPayKey = [this] { return std::string(mPayKey); };
    mProcessor.getSecretKey = [this] { return std::string(mSecretKey); };
    mProcessor.getKeyTime = [this] { return std::string(mKeyTime); };
    mProcessor.decode = Decode;
}

// Without this the subject would keep a pointer to a destroyed observer.
VqKeyManager::~VqKeyManager() { SingalHttpSubject::getIntanceHttpSubject()->unregisterObserver(this); }

// AES takes 16 or 32 bytes for 128-bit or 256-bit keys. With another length the result is empty,
// and ReadEntry then gives no secret key.
std::string VqKeyManager::PAY_IAP_BASEKEY() {
    const std::string key = VqGlobalInfoManager::Setting("VqTallyBaseKey");
    return key.size() == 16 || key.size() == 32 ? key : std::string();
}

void VqKeyManager::setSecretKey(const std::string& key) { CopyInto(mSecretKey, sizeof mSecretKey, key); }

void VqKeyManager::setPayKey(const std::string& key) { CopyInto(mPayKey, sizeof mPayKey, key); }

void VqKeyManager::setKeyTime(const std::string& time) { CopyInto(mKeyTime, sizeof mKeyTime, time); }

void VqKeyManager::clearKeys() {
    setSecretKey(std::string());
    setPayKey(std::string());
    setKeyTime(std::string());
}

// The ids are set before the load because the file is searched by them. Clearing the update flag
// lets the new player start a change at once, and clearing the keys keeps the previous player's
// from showing when the file has none for this one.
void VqKeyManager::loadKeyByOfferid(const std::string& offerId, const std::string& openId) {
    if (offerId.empty() || openId.empty()) return;
    mUpdating = false;
    mState = kStateLoaded;
    mOfferId = offerId;
    mOpenId = openId;
    clearKeys();
    initAllKeys();
}

// The old file is removed without being read, so its keys are not carried over. The notice goes
// out last and in each case; empty keys tell the observer that none are stored.
void VqKeyManager::initAllKeys() {
    if (checkOldKeyPersistenceFileExist()) deleteOldPersistenceFile();
    if (checkNewKeyPersistenceFileExist()) readKeysFromLocalPersistence();
    notifyKeyUpdate();
}

// While a change with state 1 runs, a new call is dropped together with its requestInfo. While one
// with state 4 runs, the new call replaces state and request and sends its own change.
void VqKeyManager::updateKeyWithRequestInfo(const std::shared_ptr<RequestInfo>& requestInfo, int state) {
    if (mUpdating && mState != kStateLoaded) return;
    mState = state;
    mOriginalRequestInfo = requestInfo;
    updateKeyByKeyType(mSecretKey[0] != '\0' ? 1 : 0);
}

// The flag is raised before sending, so updateKeyWithRequestInfo already sees the change as
// running. Calling updatePayKey or updateSecretKeyAndPayKey directly does not raise it.
void VqKeyManager::updateKeyByKeyType(int keyType) {
    if (keyType == 1) {
        mUpdating = true;
        updatePayKey();
    } else if (keyType == 0) {
        mUpdating = true;
        updateSecretKeyAndPayKey();
    }
}

void VqKeyManager::updatePayKey() { sendChange(1, false); }

void VqKeyManager::updateSecretKeyAndPayKey() { sendChange(0, false); }

// IsChangeKey marks the retry, and onFinish reads it to avoid a second one. A first attempt
// carries mState as its reason; a retry keeps the kStateLoaded that constructRequestInfo set.
void VqKeyManager::sendChange(int keyType, bool isRetry) {
    std::shared_ptr<RequestInfo> info = constructRequestInfo();
    info->KeyType = keyType;
    info->IsChangeKey = isRetry;
    if (!isRetry) info->ChangeKeyType = mState;
    SingalHttpSubject::getIntanceHttpSubject()->registerObserver(this);
    HttpClientHelper::startRequest(info);
    HttpClientHelper::reportOneRequest("sdk.iap.changekey", std::to_string(info->ChangeKeyType),
                                       std::to_string(info->KeyType));
}

// Session values are taken from the globals at each call, so a retry uses what they hold at that
// moment.
std::shared_ptr<RequestInfo> VqKeyManager::constructRequestInfo() const {
    VqGlobalInfoManager* global = VqGlobalInfoManager::singleton();
    auto info = std::make_shared<RequestInfo>();
    info->Openid = global->OpenId;
    info->OpenKey = global->OpenKey;
    info->Session_id = global->SessionID.value_or(std::string());
    info->Session_type = global->SessionType;
    info->Pf = global->PfStr;
    info->Pfkey = global->PfKeyStr;
    info->RequestKey = "changekey";
    info->Url = global->ChangeKeyUrl();
    info->ChangeKeyType = kStateLoaded;
    return info;
}

void VqKeyManager::notifyKeyUpdate() {
    // The pending request is moved out before the observer is called. It is thus handed over once,
    // and a change started from inside the callback can store its own request without losing it
    // afterwards.
    std::shared_ptr<RequestInfo> original = std::move(mOriginalRequestInfo);
    mOriginalRequestInfo.reset();
    if (observer) {
        observer->onUpdateSecKey(mSecretKey, mPayKey, mKeyTime, original, mOfferId, mOpenId);
    }
}

// Requests with another RequestKey are ignored here.
void VqKeyManager::onFinish(BaseHttpResovle* resolver) {
    if (!resolver || !resolver->Info || resolver->Info->RequestKey != "changekey") return;
    const std::shared_ptr<RequestInfo> info = resolver->Info;
    const std::string reason = std::to_string(info->ChangeKeyType);
    if (!resolver->IsEorror) {
        PayTool::singleton()->AppleLog("changekey sucess!");
        // Cleared before the reply's type is checked, so a reply that is no PayChangeKeyResovle
        // does not block later changes.
        mUpdating = false;
        HttpClientHelper::reportOneRequest("sdk.iapchangekey.success", reason, std::to_string(info->KeyType));
        const auto* reply = dynamic_cast<PayChangeKeyResovle*>(resolver);
        if (!reply) return;
        // A pay-key change delivers the new pay key in the reply's secKey, whereas a full change
        // uses payKey and secKey for their own buffers. An empty field keeps the value already
        // held.
        if (info->KeyType == 1) {
            if (!reply->secKey.empty()) setPayKey(reply->secKey);
            if (!reply->payKeyTime.empty()) setKeyTime(reply->payKeyTime);
        } else if (info->KeyType == 0) {
            if (!reply->payKey.empty()) setPayKey(reply->payKey);
            if (!reply->payKeyTime.empty()) setKeyTime(reply->payKeyTime);
            if (!reply->secKey.empty()) setSecretKey(reply->secKey);
        } else {
            return;
        }
        // The observer gets the keys before they are saved, so a save that returns false does not
        // keep them from it; they then last only in memory.
        notifyKeyUpdate();
        saveKeysToLocalPersistence();
        return;
    }
    const int code = resolver->EorrorCode;
    char text[64];
    std::snprintf(text, sizeof text, "%d_%d_", info->KeyType, code);
    HttpClientHelper::reportOneRequest("sdk.iap.changekey", reason, text + resolver->EorrorMessage);
    // A pay-key change that fails with any code is retried as a full change. A full change is
    // retried only on 1094 or 1099. Once IsChangeKey is set, neither case applies and the error is
    // reported.
    const bool keysRefused = code == 1094 || code == 1099;
    const bool retry = keysRefused ? !info->IsChangeKey : (info->KeyType == 1 && !info->IsChangeKey);
    if (retry) {
        // The update flag and the pending request stay as they are, so a successful retry still
        // hands the original request to the observer.
        sendChange(0, true);
        return;
    }
    // State is reset before the callback, so the observer can start a new change from inside it.
    mUpdating = false;
    mOriginalRequestInfo.reset();
    if (observer) observer->onKeyUpdateError(code, resolver->EorrorMessage, info, mOfferId, mOpenId);
}

// A network failure is not retried: the pending request is dropped and the observer gets code 1
// with the resolver.
void VqKeyManager::onError(BaseHttpResovle* resolver) {
    if (!resolver || !resolver->Info || resolver->Info->RequestKey != "changekey") return;
    mUpdating = false;
    HttpClientHelper::reportOneRequest("sdk.iapchangekey.failure", std::to_string(resolver->Info->ChangeKeyType),
                                       std::to_string(resolver->Info->KeyType));
    mOriginalRequestInfo.reset();
    if (observer) observer->onUpdateKeyNetworkError(1, resolver, mOfferId, mOpenId);
}

bool VqKeyManager::checkOldKeyPersistenceFileExist() {
    const std::string path = CommonUtility::filePath("key");
    return !path.empty() && access(path.c_str(), F_OK) == 0;
}

// Bytes on their way count as an existing file, because the first save may not have reached the
// disk yet.
bool VqKeyManager::checkNewKeyPersistenceFileExist() {
    const std::string path = CommonUtility::filePath("NewKey");
    if (path.empty()) return false;
    std::string bytes;
    return BytesOnTheirWay(path, &bytes) || access(path.c_str(), F_OK) == 0;
}

void VqKeyManager::deleteOldPersistenceFile() { std::remove(CommonUtility::filePath("key").c_str()); }

void VqKeyManager::deleteNewPersistenceFile() {
    const std::string path = CommonUtility::filePath("NewKey");
    // A write still on its way would bring the file back.
    FinishBackgroundWritesTo(path);
    std::remove(path.c_str());
}

// The file holds the keys of other offers and players too, so deleting it makes them fetch new
// keys as well.
void VqKeyManager::destroyKeys() {
    PayTool::singleton()->AppleLog("the key file is unusable: it is deleted");
    clearKeys();
    deleteNewPersistenceFile();
}

// A missing file or a player without an entry only clears the keys. A damaged file, a root that is
// no dict, or an incomplete set of three keys also deletes the file.
void VqKeyManager::readKeysFromLocalPersistence() {
    if (mOfferId.empty() || mOpenId.empty()) {
        clearKeys();
        return;
    }
    bool damaged = false;
    plist_t root = ReadKeyFile(CommonUtility::filePath("NewKey"), &damaged);
    if (!root || plist_get_node_type(root) != PLIST_DICT) {
        if (root) plist_free(root);
        if (damaged || root)
            destroyKeys();
        else
            clearKeys();
        return;
    }
    plist_t offer = plist_dict_get_item(root, mOfferId.c_str());
    plist_t user =
        offer && plist_get_node_type(offer) == PLIST_DICT ? plist_dict_get_item(offer, mOpenId.c_str()) : nullptr;
    if (!user || plist_get_node_type(user) != PLIST_DICT || plist_dict_get_size(user) == 0) {
        plist_free(root);
        clearKeys();
        return;
    }
    // The secret key comes first because it deciphers the other two; without it they are not
    // tried.
    setSecretKey(ReadEntry(user, "s", PAY_IAP_BASEKEY()));
    if (mSecretKey[0] != '\0') {
        setPayKey(ReadEntry(user, "p", mSecretKey));
        setKeyTime(ReadEntry(user, "t", mSecretKey));
    }
    plist_free(root);
    if (mSecretKey[0] == '\0' || mPayKey[0] == '\0' || mKeyTime[0] == '\0') destroyKeys();
}

bool VqKeyManager::saveKeysToLocalPersistence() {
    if (mOfferId.empty() || mOpenId.empty()) return false;
    const std::string path = CommonUtility::filePath("NewKey");
    if (path.empty() || !CanWriteFileAt(path)) return false;
    // The others' keys as the last save left them, its write on its way or done.
    bool damaged = false;
    plist_t root = ReadKeyFile(path, &damaged);
    // A missing or unreadable file is replaced by an empty dict, so the save still goes ahead with
    // this player's keys alone.
    if (!root || plist_get_node_type(root) != PLIST_DICT) {
        if (root) plist_free(root);
        root = plist_new_dict();
    }
    plist_t user = PlistChildDict(PlistChildDict(root, mOfferId), mOpenId);
    // Each row is an entry name, its text and the key it is enciphered under. The pairs must match
    // those in readKeysFromLocalPersistence, or the stored entries will not decipher.
    const std::pair<const char*, std::pair<const char*, std::string>> entries[] = {
        {"s", {mSecretKey, PAY_IAP_BASEKEY()}},
        {"p", {mPayKey, mSecretKey}},
        {"t", {mKeyTime, mSecretKey}},
    };
    for (const auto& entry : entries) {
        // An empty value is not written, and neither is one that fails to encipher.
        if (entry.second.first[0] == '\0') continue;
        plist_t node = MakeEntry(entry.second.first, entry.second.second);
        if (node) plist_dict_set_item(user, entry.first, node);
    }
    std::string bytes;
    const bool written = PlistXmlBytes(root, &bytes);
    plist_free(root);
    if (!written) return false;
    // From here true means only that the write was queued; its result is not known to the caller.
    WriteKeyFile(path, std::move(bytes));
    return true;
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
