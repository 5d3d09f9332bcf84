#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <json/value.h>

// The notice and ad pictures: downloads them through the image loader into its cache, keeps their
// state in the picture table "PICINFO" so failed downloads are tried again, checks each file
// against the server's MD5 and removes a notice's pictures when the notice is withdrawn. Picture
// records are JSON objects ("picUrl", "hashValue", "picName", "messageId", "picStatus",
// "localHashValue", "screenDir"). Main thread.
class NexoImgManger {
public:
    // The single manager; made on first use, when it reads the picture table.
    static NexoImgManger* sharedImgManger();

    // Registers and downloads the pictures (list of {"picUrl", "hashValue"[, "screenDir"]}) of the
    // notice or ad msgId.
    void addList(const Json::Value& picList, const std::string& msgId);
    void downLoadPic(const std::vector<Json::Value>& records);
    // Reads the table again and downloads what has not succeeded.
    void reLoadFailedPic();
    void readInfoFromPicDB();
    void checkMd5Value(Json::Value record);
    bool cachePicInfo(const Json::Value& record);
    // dictionary: {"invalidMsgid": id} or {"messageId": id}.
    void cleanPicInfo(const Json::Value& dictionary);
    void cleanCacheAndRegisterInfo(const Json::Value& record, bool cache);
    void getValueFromDict(const Json::Value& record);
    // The registered cache name of url; empty for none.
    std::string getPicName(const std::string& url);
    // The cache file of the record's "picUrl"; empty when not registered.
    std::string getPathForKey(const Json::Value& record);
    std::string getPathForUrl(const std::string& url);
    // "." and what follows the URL's last "."; empty for an empty URL or a URL ending in ".".
    static std::string getPicSuffixName(const std::string& url);
    // 1 png, 2 jpg or jpeg, 3 gif (lower or upper case), 0 otherwise.
    static int32_t getPicType(const std::string& name);

    std::vector<Json::Value> picFailArray();
    // Tests: forgets the registrations and reads the table of the current data root again.
    void ResetForTests();

private:
    NexoImgManger();

    std::mutex mLock;
    std::map<std::string, std::string> mRegisterDict;  // picture URL -> cache name
    std::vector<Json::Value> mPicFailArray;
};

// MD5 of files, as 32 lower-case hexadecimal digits.
class MD5Check {
public:
    // The empty text (and a log line) for an empty path; otherwise FileMD5HashCreateWithPath in
    // 8192-byte chunks.
    static std::optional<std::string> getFileMD5WithPath(const std::string& path);
    // None when the file cannot be opened or read. chunkSize 0 reads 8192 bytes at a time.
    static std::optional<std::string> FileMD5HashCreateWithPath(const std::string& path, size_t chunkSize);
};
