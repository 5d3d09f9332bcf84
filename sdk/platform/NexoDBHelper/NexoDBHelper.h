#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <json/value.h>

#include "AdvertisementInfo.h"
#include "AdvertisementPosInfo.h"
#include "DBHelper.h"

// Base of the table helpers: each one forwards to the shared DBHelper with its own schema. A
// helper's shareInstance sets its table up (creates or migrates it) at first use, and again when
// the shared DBHelper changes (a new data root).
class NexoDBHelper {
public:
    virtual ~NexoDBHelper() = default;

    DBHelper* dbHelper = nullptr;  // the shared helper, not owned
    NexoSchema schema;
    const std::string& tableName() const { return schema.tableName; }
    const std::vector<std::pair<std::string, std::string>>& structure() const { return schema.structure; }

    std::vector<Json::Value> query(const std::string& sql);
    // Rows of the table (see DBHelper::query for condition and order).
    std::vector<Json::Value> query(const Json::Value& condition, const Json::Value& order);
    bool insert(const Json::Value& row);
    bool update(const Json::Value& newData, const Json::Value& condition);
    // The rows matching condition, every row for a null or empty one.
    bool deleteWith(const Json::Value& condition);
    // Sets newData on the newest rows (the greatest "updateTime"); false on an empty table.
    bool updateWith(const Json::Value& newData);
    bool migrateTable();

protected:
    // The table's set-up at first use; the default creates the table.
    virtual void setUp();

    // The shared helper of T, set up for the current DBHelper.
    template <class T>
    static T* Shared() {
        static std::mutex lock;
        static T* instance = new T();  // lives for the whole run
        static uint64_t generation = 0;
        DBHelper* db = DBHelper::shareInstance();
        std::lock_guard<std::mutex> guard(lock);
        const uint64_t current = DBHelper::Generation();
        if (generation != current || instance->dbHelper != db) {
            instance->dbHelper = db;
            static_cast<NexoDBHelper*>(instance)->setUp();
            generation = current;
        }
        return instance;
    }
};

// The log-in table of the IM app, "KoLOGININFO".
class KoDBHelper : public NexoDBHelper {
public:
    static KoDBHelper* shareInstance();
    KoDBHelper();
};

// The log-in table of the chat app, "CpLOGININFO".
class CpDBHelper : public NexoDBHelper {
public:
    static CpDBHelper* shareInstance();
    CpDBHelper();
};

// The guest log-in table, "GUESTLOGININFO".
class GuestDBHelper : public NexoDBHelper {
public:
    static GuestDBHelper* shareInstance();
    GuestDBHelper();
};

// The per-API permission row, "NexoPERMISSIONINFO": all zero until the server sends its switches.
class PermissionDBHeper : public NexoDBHelper {
public:
    static PermissionDBHeper* shareInstance();
    PermissionDBHeper();

protected:
    void setUp() override;
};

// Notice messages, "MESSAGEINFO", keyed by (messageId, openId).
class MessageDBHelper : public NexoDBHelper {
public:
    static MessageDBHelper* shareInstance();
    MessageDBHelper();

protected:
    void setUp() override;
};

// Notice pictures, "PICINFO".
class PicDBHelper : public NexoDBHelper {
public:
    static PicDBHelper* shareInstance();
    PicDBHelper();

protected:
    void setUp() override;
};

// Ad pictures, "ADPICINFO", laid out as "PICINFO".
class AdvertisementPicDBHelper : public NexoDBHelper {
public:
    static AdvertisementPicDBHelper* shareInstance();
    AdvertisementPicDBHelper();
};

// The three ad tables: ads, ad positions and the relation between them.
class AdvertisementDBHelper : public NexoDBHelper {
public:
    static AdvertisementDBHelper* shareInstance();
    AdvertisementDBHelper();

    NexoSchema adInfoSchema;
    NexoSchema adPosSchema;
    NexoSchema adRelationSchema;

    // The ads of the pause position ("1") whose picture is already on the device.
    static std::vector<AdvertisementInfo> getPauseAdInfo();
    // The web-recommendation positions ("3") that have a page URL.
    static std::vector<AdvertisementPosInfo> getWebRecommAdInfo();
    static std::vector<AdvertisementInfo> getAllAdInfo();
    // Every row of the pause position.
    static std::vector<AdvertisementPosInfo> getPauseAdPosInfo();

    bool saveAdInfo(const Json::Value& row);
    bool saveAdPos(const Json::Value& row);
    bool saveAdRelation(const Json::Value& row);
    // Forgets the positions and relations, and the ads stamped after now; ads stamped up to now
    // stay, since the server may send only the ads that changed.
    void cleanAdData();

protected:
    void setUp() override;
};
