/*
 * Keeps two records of each picture in step: its row in the picture table and an in-memory map
 * from URL to cache name. addList writes the rows and hands them to downLoadPic, which registers
 * each name before the image loader runs, because the loader asks getPicName for it. A finished
 * download is marked "success" in its row and has its MD5 compared a second later. Rows without
 * that mark are collected by readInfoFromPicDB and loaded again by reLoadFailedPic. cleanPicInfo
 * goes the other way and drops rows, registrations and files. mLock guards the map and the failed
 * list, and is held just for short accesses.
 */
#include "NexoImgManger.h"

#include <cstdio>

#include <openssl/evp.h>

#include "AnalyticsInterface.h"
#include "ImageCache.h"
#include "ImageLoader.h"
#include "MainQueue.h"
#include "NexoDBHelper.h"
#include "NexoLogger.h"
#include "RbExtension.h"

namespace {

constexpr auto Log = &NexoLogger::LogLine;

std::string Text(const Json::Value& record, const char* key) {
    return RbExtension::stringValueForKey(record, key, std::string(), 2);
}

// The object test comes first because JsonCpp rejects isMember on texts, numbers and arrays. A
// JSON null counts as missing, but an empty text counts as present.
bool Has(const Json::Value& record, const char* key) {
    return record.isObject() && record.isMember(key) && !record[key].isNull();
}

constexpr auto Compact = &NexoLogger::CompactJson;

// The hash check waits a second after the download, as the file settles in the cache.
constexpr int64_t kHashCheckDelayMicros = 1000000;

}  // namespace

NexoImgManger* NexoImgManger::sharedImgManger() {
    static std::mutex lock;
    // The lock is still held while the constructor runs, so code reached from the constructor must
    // not call sharedImgManger again: a std::mutex cannot be locked twice by one thread.
    std::lock_guard<std::mutex> guard(lock);
    static NexoImgManger* instance = new NexoImgManger();  // lives for the whole run
    return instance;
}

NexoImgManger::NexoImgManger() {
    // The provider captures this without owning it, which holds because the manager is never
    // deleted.
    ImageLoader::sharedLoader()->setNameProvider([this](const std::string& url) { return getPicName(url); });
    readInfoFromPicDB();
}

void NexoImgManger::ResetForTests() {
    {
        // The lock is released before the table is read, as readInfoFromPicDB takes mLock itself
        // and would deadlock under it.
        std::lock_guard<std::mutex> guard(mLock);
        mRegisterDict.clear();
        mPicFailArray.clear();
    }
    ImageLoader::sharedLoader()->setNameProvider([this](const std::string& url) { return getPicName(url); });
    readInfoFromPicDB();
}

// Returns a copy, so a caller can walk the list without the lock while downLoadPic registers names
// under it.
std::vector<Json::Value> NexoImgManger::picFailArray() {
    std::lock_guard<std::mutex> guard(mLock);
    return mPicFailArray;
}

void NexoImgManger::addList(const Json::Value& picList, const std::string& msgId) {
    if (!picList.isArray() || picList.empty() || msgId.empty()) {
        Log("NexoImgManger::addList:msgId:", "picList or msgId is null");
        return;
    }
    std::vector<Json::Value> downloads;
    PicDBHelper* table = PicDBHelper::shareInstance();
    for (const Json::Value& element : picList) {
        if (!element.isObject()) continue;
        Json::Value record = element;
        if (Has(record, "picUrl")) {
            // The cache name comes from the content hash and not from the URL: hash "9f3c" with a
            // URL ending in "a.png" gives "9f3c.png". Two URLs with the same hash and suffix
            // therefore share one cache name.
            record["picName"] = Text(record, "hashValue") + getPicSuffixName(Text(record, "picUrl"));
        }
        record["messageId"] = msgId;
        // A picture is downloaded only once its row is stored, because retries and the later
        // clean-up both start from the table.
        if (table->insert(record)) downloads.push_back(record);
    }
    if (!downloads.empty()) downLoadPic(downloads);
}

void NexoImgManger::downLoadPic(const std::vector<Json::Value>& records) {
    for (const Json::Value& element : records) {
        // Registration has to come before the load: until then getPicName answers the loader with
        // an empty name.
        getValueFromDict(element);
        if (!Has(element, "picUrl")) continue;
        // The callback keeps its own copy, since it may run after records is gone, and it is
        // mutable so that it can add the status.
        Json::Value record = element;
        ImageLoader::sharedLoader()->load(
            Text(record, "picUrl"), [this, record](const std::vector<uint8_t>&, const std::string& error) mutable {
                if (!error.empty()) {
                    Log("NexoImgManger::downLoadPic:", "fail dict" + Compact(record));
                    Log("NexoImgManger::downLoadPic:", "error =" + error);
                    // Forgets the name but leaves the cache alone. The row gets no "success" here,
                    // so a later reLoadFailedPic finds it and registers it again.
                    cleanCacheAndRegisterInfo(record, false);
                    return;
                }
                record["picStatus"] = "success";
                if (!cachePicInfo(record)) {
                    Log("NexoImgManger::downLoadPic:", "insert picInfo failed dict" + Compact(record));
                    // The picture arrived but its state could not be stored, so the cached file
                    // goes too. The table then does not lag behind a file it knows nothing of.
                    cleanCacheAndRegisterInfo(record, true);
                    return;
                }
                // A record that already carries a local hash is not checked again. By the rule in
                // Has, an empty text is enough to skip the check.
                if (Has(record, "localHashValue")) return;
                Log("NexoImgManger::downLoadPic:", "succ download pic" + Compact(record));
                MainQueue::Get()->addTimer(kHashCheckDelayMicros, 0, [this, record] { checkMd5Value(record); });
            });
    }
}

// Looks up the path when the timer fires, not when the download ended. If the registration was
// dropped in between, the path and the hash are both empty. The record is taken by value so that
// the computed hash can be added before it is stored; an unreadable file is stored as an empty
// hash.
void NexoImgManger::checkMd5Value(Json::Value record) {
    const std::optional<std::string> md5 = MD5Check::getFileMD5WithPath(getPathForKey(record));
    const std::string expected = Text(record, "hashValue");
    record["localHashValue"] = md5 ? *md5 : std::string();
    if (!PicDBHelper::shareInstance()->insert(record)) {
        Log("NexoImgManger::checkMd5Value:", "md5value = " + (md5 ? *md5 : std::string()));
        Log("NexoImgManger::checkMd5Value:", "orighValue = " + expected);
    }
    // The comparison is exact, and the computed digest is in lower case, so a "hashValue" in upper
    // case counts as different. A difference is logged and reported as the event "Nexo_BASIC_10";
    // the file, its registration and its status stay as they are.
    if (!md5 || *md5 != expected) {
        Log("NexoImgManger::checkMd5Value:", "md5 value is different");
        char name[32];
        std::snprintf(name, sizeof name, "%s%d", "Nexo_BASIC_", 10);
        AnalyticsInterface::onDirectUserAction(name, true, 0, 0, AnalyticsInterface::Params());
    }
}

bool NexoImgManger::cachePicInfo(const Json::Value& record) { return PicDBHelper::shareInstance()->insert(record); }

// Splits the table by status: successful rows are registered again, so names survive a restart,
// and the others replace the failed list. Registrations are added or overwritten here, never
// removed. The lock is taken only at the end because getValueFromDict locks for each row.
void NexoImgManger::readInfoFromPicDB() {
    const std::vector<Json::Value> rows = PicDBHelper::shareInstance()->query(Json::Value(), Json::Value());
    std::vector<Json::Value> failed;
    for (const Json::Value& row : rows) {
        if (Text(row, "picStatus") == "success") {
            getValueFromDict(row);
        } else {
            failed.push_back(row);
        }
    }
    std::lock_guard<std::mutex> guard(mLock);
    mPicFailArray = failed;
}

// Reads the table first because the failed list is a snapshot: finished downloads update their
// row, not the list. A picture whose first download is still running has no "success" yet and is
// requested again as well.
void NexoImgManger::reLoadFailedPic() {
    readInfoFromPicDB();
    const std::vector<Json::Value> failed = picFailArray();
    if (!failed.empty()) downLoadPic(failed);
}

void NexoImgManger::getValueFromDict(const Json::Value& record) {
    if (!Has(record, "picUrl") || !Has(record, "picName")) return;
    std::lock_guard<std::mutex> guard(mLock);
    // A later record with the same URL overwrites the name.
    mRegisterDict[Text(record, "picUrl")] = Text(record, "picName");
}

void NexoImgManger::cleanPicInfo(const Json::Value& dictionary) {
    if (!dictionary.isObject() || dictionary.empty()) {
        Log("NexoImgManger::cleanPicInfo:", "cleanPicInfo dict is null");
        return;
    }
    std::string msgId;
    // "invalidMsgid" wins when both keys are present.
    if (Has(dictionary, "invalidMsgid")) {
        msgId = Text(dictionary, "invalidMsgid");
    } else if (Has(dictionary, "messageId")) {
        msgId = Text(dictionary, "messageId");
    } else {
        return;
    }
    PicDBHelper* table = PicDBHelper::shareInstance();
    Json::Value condition(Json::objectValue);
    condition["messageId"] = msgId;
    // The rows are fetched before the delete because they hold the URLs and hashes needed
    // afterwards. The delete must then precede the loop, or the notice's own rows would count as
    // other users of the picture. With notices A and B both listing hash "9f3c", cleaning A finds
    // B's row and keeps the file; cleaning B later finds none and removes it.
    const std::vector<Json::Value> rows = table->query(condition, Json::Value());
    if (rows.empty()) return;
    if (!table->deleteWith(condition)) Log("NexoImgManger::cleanPicInfo:", msgId + " picInfo delete error");
    for (const Json::Value& row : rows) {
        Json::Value same(Json::objectValue);
        same["hashValue"] = Text(row, "hashValue");
        // A picture that another notice still lists keeps its file and registration.
        if (table->query(same, Json::Value()).empty()) cleanCacheAndRegisterInfo(row, true);
    }
}

void NexoImgManger::cleanCacheAndRegisterInfo(const Json::Value& record, bool cache) {
    if (!Has(record, "picUrl")) return;
    const std::string url = Text(record, "picUrl");
    std::string name;
    {
        std::lock_guard<std::mutex> guard(mLock);
        auto found = mRegisterDict.find(url);
        // The registration is the only source of the file name, so it is read before it is erased;
        // for an unregistered URL no file is removed. The cache is called after the lock is
        // released.
        if (found != mRegisterDict.end()) name = found->second;
        mRegisterDict.erase(url);
    }
    if (!name.empty() && cache) ImageCache::sharedImageCache()->removeName(name);
}

std::string NexoImgManger::getPicName(const std::string& url) {
    std::lock_guard<std::mutex> guard(mLock);
    auto found = mRegisterDict.find(url);
    return found != mRegisterDict.end() ? found->second : std::string();
}

std::string NexoImgManger::getPathForKey(const Json::Value& record) { return getPathForUrl(Text(record, "picUrl")); }

std::string NexoImgManger::getPathForUrl(const std::string& url) {
    const std::string name = getPicName(url);
    return name.empty() ? std::string() : ImageCache::sharedImageCache()->defaultCachePathForKey(name);
}

std::string NexoImgManger::getPicSuffixName(const std::string& url) {
    if (url.empty()) {
        Log("NexoImgManger::getPicSuffixName:", "url is null");
        return std::string();
    }
    const size_t dot = url.rfind('.');
    // "a.tar.gz" gives ".gz". A query string stays part of the suffix, so "p.png?w=2" gives
    // ".png?w=2", and a URL without a dot is used whole.
    const std::string last = dot == std::string::npos ? url : url.substr(dot + 1);
    return last.empty() ? last : "." + last;
}

int32_t NexoImgManger::getPicType(const std::string& name) {
    auto endsWith = [&name](const char* suffix) {
        const std::string tail = suffix;
        // The size test must come first: for a name shorter than the suffix the subtraction would
        // wrap round and compare would throw.
        return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (endsWith(".png") || endsWith(".PNG")) return 1;
    if (endsWith(".jpg") || endsWith(".JPG") || endsWith(".jpeg") || endsWith(".JPEG")) return 2;
    if (endsWith(".gif") || endsWith(".GIF")) return 3;
    return 0;
}

std::optional<std::string> MD5Check::getFileMD5WithPath(const std::string& path) {
    if (path.empty()) {
        Log("MD5Check::getFileMD5WithPath:", "MD5Check path is nil");
        // This is a present but empty value, not nullopt, so a caller that tests only for a
        // missing value takes it as a result. checkMd5Value catches it by comparing the text.
        return std::string();
    }
    return FileMD5HashCreateWithPath(path, 8192);
}

// Feeds the file to the digest chunk by chunk, so memory use does not grow with file size.
// Failures after the open only clear ok, so that all paths reach the release of the context and
// the file.
std::optional<std::string> MD5Check::FileMD5HashCreateWithPath(const std::string& path, size_t chunkSize) {
    if (chunkSize == 0) chunkSize = 8192;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    bool ok = context != nullptr && EVP_DigestInit_ex(context, EVP_md5(), nullptr) == 1;
    std::vector<unsigned char> chunk(chunkSize);
    while (ok) {
        const size_t read = std::fread(chunk.data(), 1, chunk.size(), file);
        if (read > 0) ok = EVP_DigestUpdate(context, chunk.data(), read) == 1;
        // A short read means the end or an error, and only ferror tells them apart. With 8192-byte
        // chunks, 20000 bytes are read as 8192, 8192 and 3616; a file of exactly 16384 bytes needs
        // a third read, of 0 bytes.
        if (read < chunk.size()) {
            if (std::ferror(file)) ok = false;
            break;
        }
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (ok) ok = EVP_DigestFinal_ex(context, digest, &length) == 1 && length == 16;
    // OpenSSL accepts null here, so a failed allocation needs no branch of its own.
    EVP_MD_CTX_free(context);
    std::fclose(file);
    if (!ok) return std::nullopt;
    std::string hex;
    // Two digits and the closing zero: byte 10 becomes "0a", and 16 bytes make 32 digits.
    char two[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(two, sizeof two, "%02x", digest[i]);
        hex += two;
    }
    return hex;
}
