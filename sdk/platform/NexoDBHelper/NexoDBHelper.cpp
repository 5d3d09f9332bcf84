#include "NexoDBHelper.h"

#include <ctime>

#include "NexoLogger.h"
#include "UserDefaults.h"

namespace {

constexpr const char kPermissionInited[] = "NexoPermissionInited";

using Columns = std::vector<std::pair<std::string, std::string>>;

NexoSchema Schema(const std::string& table, Columns columns, std::vector<std::string> key) {
    NexoSchema schema;
    schema.tableName = table;
    schema.structure = std::move(columns);
    schema.primaryKey = std::move(key);
    return schema;
}

// The IM and guest log-in tables share their thirteen columns.
Columns KoLoginColumns() {
    return {{"openId", "text"},
            {"platform", "integer"},
            {"user_id", "text"},
            {"pf", "text"},
            {"pfKey", "text"},
            {"flag", "integer"},
            {"accessTokenType", "integer"},
            {"accessTokenValue", "text"},
            {"accessTokenExpiration", "integer"},
            {"payTokenType", "integer"},
            {"payTokenValue", "text"},
            {"payTokenExpiration", "integer"},
            {"updateTime", "integer"}};
}

Columns PicColumns() {
    return {{"picUrl", "text"},  {"screenDir", "integer"},   {"hashValue", "text"}, {"messageId", "text"},
            {"picName", "text"}, {"localHashValue", "text"}, {"picStatus", "text"}};
}

}  // namespace

std::vector<Json::Value> NexoDBHelper::query(const std::string& sql) { return dbHelper->query(sql); }

std::vector<Json::Value> NexoDBHelper::query(const Json::Value& condition, const Json::Value& order) {
    return dbHelper->query(schema, condition, order);
}

bool NexoDBHelper::insert(const Json::Value& row) { return dbHelper->insert(schema, row); }

bool NexoDBHelper::update(const Json::Value& newData, const Json::Value& condition) {
    return dbHelper->update(schema, newData, condition);
}

bool NexoDBHelper::deleteWith(const Json::Value& condition) { return dbHelper->deleteRows(schema, condition); }

bool NexoDBHelper::updateWith(const Json::Value& newData) {
    Json::Value order(Json::objectValue);
    order["by"] = "updateTime";
    order["type"] = "desc";
    const std::vector<Json::Value> rows = query(Json::Value(Json::objectValue), order);
    if (rows.empty()) return false;
    Json::Value condition(Json::objectValue);
    condition["updateTime"] =
        Json::Int64(int32_t(rows[0]["updateTime"].isNumeric() ? rows[0]["updateTime"].asInt64() : 0));
    return update(newData, condition);
}

bool NexoDBHelper::migrateTable() { return dbHelper->migrateTable(schema); }

void NexoDBHelper::setUp() { dbHelper->createTable(schema); }

KoDBHelper* KoDBHelper::shareInstance() { return Shared<KoDBHelper>(); }
KoDBHelper::KoDBHelper() { schema = Schema("KoLOGININFO", KoLoginColumns(), {"openId"}); }

CpDBHelper* CpDBHelper::shareInstance() { return Shared<CpDBHelper>(); }
CpDBHelper::CpDBHelper() {
    schema = Schema("CpLOGININFO",
                    {{"openId", "text"},
                     {"platform", "integer"},
                     {"pf", "text"},
                     {"pfKey", "text"},
                     {"flag", "integer"},
                     {"accessTokenType", "integer"},
                     {"accessTokenValue", "text"},
                     {"accessTokenExpiration", "integer"},
                     {"refreshTokenType", "integer"},
                     {"refreshTokenValue", "text"},
                     {"refreshTokenExpiration", "integer"},
                     {"updateTime", "integer"}},
                    {"openId"});
}

GuestDBHelper* GuestDBHelper::shareInstance() { return Shared<GuestDBHelper>(); }
GuestDBHelper::GuestDBHelper() { schema = Schema("GUESTLOGININFO", KoLoginColumns(), {"openId"}); }

PermissionDBHeper* PermissionDBHeper::shareInstance() { return Shared<PermissionDBHeper>(); }
PermissionDBHeper::PermissionDBHeper() {
    schema = Schema("NexoPERMISSIONINFO",
                    {{"JqLoginKo", "integer"},
                     {"JqLoginCp", "integer"},
                     {"JqSendToKo", "integer"},
                     {"JqSendToChirpix", "integer"},
                     {"JqSendToChirpixWithPhoto", "integer"},
                     {"JqRefreshCpToken", "integer"},
                     {"updateTime", "integer"}},
                    {});
}

void PermissionDBHeper::setUp() {
    dbHelper->createTable(schema);
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    if (defaults->boolForKey(kPermissionInited)) return;
    // Every API stays denied until the server sends its switches.
    Json::Value row(Json::objectValue);
    for (const auto& column : schema.structure) row[column.first] = 0;
    row["updateTime"] = Json::Int64(std::time(nullptr));
    if (insert(row)) {
        defaults->setBool(kPermissionInited, true);
        defaults->synchronize();
    }
}

MessageDBHelper* MessageDBHelper::shareInstance() { return Shared<MessageDBHelper>(); }
MessageDBHelper::MessageDBHelper() {
    schema = Schema("MESSAGEINFO",
                    {{"messageId", "text"},
                     {"appid", "text"},
                     {"messageContent", "text"},
                     {"messageUrl", "text"},
                     {"messageTitle", "text"},
                     {"messageType", "integer"},
                     {"showTime", "integer"},
                     {"noticeType", "integer"},
                     {"showStyle", "integer"},
                     {"beginTime", "integer"},
                     {"endTime", "integer"},
                     {"updateTime", "integer"},
                     {"openId", "text"},
                     {"scene", "text"},
                     {"contentType", "integer"},
                     {"contentUrl", "text"}},
                    {"messageId", "openId"});
}

void MessageDBHelper::setUp() {
    // Tables of the layout keyed by messageId alone are rebuilt with the two-column key.
    if (dbHelper->tableSql(tableName()).find("PRIMARY KEY(messageId)") != std::string::npos) {
        migrateTable();
    } else {
        dbHelper->createTable(schema);
    }
}

PicDBHelper* PicDBHelper::shareInstance() { return Shared<PicDBHelper>(); }
PicDBHelper::PicDBHelper() { schema = Schema("PICINFO", PicColumns(), {"hashValue", "messageId"}); }

void PicDBHelper::setUp() {
    if (dbHelper->tableSql(tableName()).find("test") != std::string::npos) {
        migrateTable();
    } else {
        dbHelper->createTable(schema);
    }
}

AdvertisementPicDBHelper* AdvertisementPicDBHelper::shareInstance() { return Shared<AdvertisementPicDBHelper>(); }
AdvertisementPicDBHelper::AdvertisementPicDBHelper() {
    schema = Schema("ADPICINFO", PicColumns(), {"hashValue", "messageId"});
}

AdvertisementDBHelper* AdvertisementDBHelper::shareInstance() { return Shared<AdvertisementDBHelper>(); }
AdvertisementDBHelper::AdvertisementDBHelper() {
    adInfoSchema = Schema("ADVERTISMENTINFO",
                          {{"adid", "text"},
                           {"timestamp", "integer"},
                           {"jumpUrl", "text"},
                           {"picUrl", "text"},
                           {"hashValue", "text"},
                           {"beginTime", "text"},
                           {"endTime", "text"}},
                          {"adid"});
    adPosSchema =
        Schema("ADVERTISEMENTPOSINFO", {{"posid", "text"}, {"pLooptime", "integer"}, {"adUrl", "text"}}, {"posid"});
    adRelationSchema = Schema("ADVERTISEMENTPOSRELAINFO", {{"posid", "text"}, {"adid", "text"}}, {"posid", "adid"});
    adRelationSchema.addtion = {"CONSTRAINT adid FOREIGN KEY (adid) REFERENCES ADVERTISMENTINFO (adid)",
                                "CONSTRAINT posid FOREIGN KEY (posid) REFERENCES ADVERTISEMENTPOSINFO (posid)"};
}

void AdvertisementDBHelper::setUp() {
    dbHelper->createTable(adInfoSchema);
    dbHelper->createTable(adPosSchema);
    dbHelper->createTable(adRelationSchema);
}

std::vector<AdvertisementInfo> AdvertisementDBHelper::getPauseAdInfo() {
    std::vector<AdvertisementInfo> ads;
    for (const Json::Value& row : shareInstance()->query("select * from ADVERTISMENTINFO where adid in (select adid "
                                                         "from ADVERTISEMENTPOSRELAINFO where posid='1')")) {
        AdvertisementInfo ad = AdvertisementInfo::getInfoByDict(row);
        // An ad shows only with its picture.
        if (!ad.getPicLocalPath().empty()) ads.push_back(ad);
    }
    return ads;
}

std::vector<AdvertisementPosInfo> AdvertisementDBHelper::getWebRecommAdInfo() {
    std::vector<AdvertisementPosInfo> positions;
    for (const Json::Value& row : shareInstance()->query("select * from ADVERTISEMENTPOSINFO where posid='3'")) {
        AdvertisementPosInfo position = AdvertisementPosInfo::getInfoByDict(row);
        if (!position.adPosUrl.empty()) positions.push_back(position);
    }
    return positions;
}

std::vector<AdvertisementInfo> AdvertisementDBHelper::getAllAdInfo() {
    std::vector<AdvertisementInfo> ads;
    for (const Json::Value& row : shareInstance()->query("select * from ADVERTISMENTINFO")) {
        ads.push_back(AdvertisementInfo::getInfoByDict(row));
    }
    return ads;
}

std::vector<AdvertisementPosInfo> AdvertisementDBHelper::getPauseAdPosInfo() {
    std::vector<AdvertisementPosInfo> positions;
    for (const Json::Value& row : shareInstance()->query("select * from ADVERTISEMENTPOSINFO where posid='1'")) {
        positions.push_back(AdvertisementPosInfo::getInfoByDict(row));
    }
    return positions;
}

bool AdvertisementDBHelper::saveAdInfo(const Json::Value& row) { return dbHelper->insert(adInfoSchema, row); }
bool AdvertisementDBHelper::saveAdPos(const Json::Value& row) { return dbHelper->insert(adPosSchema, row); }
bool AdvertisementDBHelper::saveAdRelation(const Json::Value& row) { return dbHelper->insert(adRelationSchema, row); }

void AdvertisementDBHelper::cleanAdData() {
    dbHelper->sqlUpdateOperation("delete from ADVERTISEMENTPOSRELAINFO", {});
    dbHelper->sqlUpdateOperation("delete from ADVERTISMENTINFO where timestamp > ?",
                                 {Json::Value(double(std::time(nullptr)))});
    dbHelper->sqlUpdateOperation("delete from ADVERTISEMENTPOSINFO", {});
}
