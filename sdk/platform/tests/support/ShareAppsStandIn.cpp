#include "ShareAppsStandIn.h"

#include <json/value.h>

#include "AppConfiguration.h"
#include "CpInterface.h"
#include "DBHelper.h"
#include "KoApiDatastore.h"
#include "KoInterface.h"
#include "MainQueue.h"
#include "NexoDBHelper.h"
#include "OpenApiHttp.h"

ShareAppsStandIn::ShareAppsStandIn() {
    // The SDK database (and its permission table) of this test's data root.
    DBHelper::ResetShared();
    AppConfiguration::Get()->setValue("CpAppID", kCpAppId);
    AppConfiguration::Get()->setValue("KoAppID", kKoAppId);
    // The back-ends are made once per run: they take the app ids now.
    auto* cp = static_cast<CpInterface*>(JqInterfaceImpl::getLoginInstance(ePlatform_CpApp));
    cp->setAppID(kCpAppId);
    cp->doInit();
    auto* ko = static_cast<KoInterface*>(JqInterfaceImpl::getLoginInstance(ePlatform_KoApp));
    ko->setAppID(kKoAppId);
    ko->doInit();
    JqInterfaceImpl::ResetForTests();
    mChat = std::make_unique<ChirpyStandIn>();
    mIm = std::make_unique<KoStandIn>();
    allow({"JqSendToChirpix", "JqSendToChirpixWithPhoto", "JqSendToKo"});
}

ShareAppsStandIn::~ShareAppsStandIn() {
    mChat.reset();
    mIm.reset();
    KoApiDatastore::instance()->scheme.clear();
    KoApiDatastore::instance()->appId.clear();
    DBHelper::ResetShared();
}

void ShareAppsStandIn::allow(const std::vector<const char*>& names) {
    // A database made after the user defaults marked the row as made has none yet.
    PermissionDBHeper* table = PermissionDBHeper::shareInstance();
    if (table->query(Json::Value(Json::objectValue), Json::Value()).empty()) {
        Json::Value row(Json::objectValue);
        for (const auto& column : table->schema.structure) row[column.first] = 0;
        table->insert(row);
    }
    Json::Value permissions(Json::objectValue);
    for (const char* name : names) permissions[name] = 1;
    OpenApiHttp::sharedInstance()->setPermissionWithDict(permissions);
}

void ShareAppsStandIn::settle() {
    while (MainQueue::Get()->Pump() > 0) {
    }
}
