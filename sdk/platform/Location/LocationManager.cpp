#include "LocationManager.h"

#include <json/value.h>

#include "JqPlatform.h"
#include "MainQueue.h"
#include "NexoLogger.h"
#include "OpenApiHttp.h"

namespace {

constexpr auto Log = &NexoLogger::LogLine;

Json::Value Position(double latitude, double longitude) {
    Json::Value position(Json::objectValue);
    position["latitude"] = latitude;
    position["longitude"] = longitude;
    return position;
}

}  // namespace

void Locator::getLocation() {
    if (!mService) mService.reset(new DeviceLocationService());
    if (!mService->locationServicesEnabled()) {
        Log("-[Locator getLocation]", "location services are off");
        if (mDelegate != nullptr) mDelegate->locationFailed(kErrorServicesOff, kServicesOffText);
        return;
    }
    Log("-[Locator getLocation]", "starting the location service");
    mService->setDelegate(this);
    mService->setDistanceFilter(200.0);
    mService->setDesiredAccuracy(0.0);  // the best
    mService->requestWhenInUseAuthorization();
    mService->startUpdatingLocation();
    // The service answers on the run loop; the locator may be dropped before, so it is held only
    // while it is being answered.
    std::weak_ptr<Locator> weak = shared_from_this();
    DispatchMainAsync([weak]() {
        if (std::shared_ptr<Locator> self = weak.lock()) {
            if (self->mService) self->mService->Poll();
        }
    });
}

void Locator::didUpdateToLocation(double longitude, double latitude) {
    mFix.latitude = latitude;
    mFix.longitude = longitude;
    mHasFix = true;
    if (mDelegate != nullptr) mDelegate->didGetLocation(&mFix);
}

void Locator::didFailWithError(int32_t code) {
    if (mDelegate != nullptr) mDelegate->locationFailed(code, "the location service failed");
}

LocationManager* LocationManager::sharedInstance() {
    static LocationManager* instance = new LocationManager();  // lives for the whole run
    return instance;
}

void LocationManager::getNearbyPersons() {
    mIsNearBy = true;
    setLocation();
}

void LocationManager::setLocation() {
    if (!mLocator) mLocator = std::make_shared<Locator>();
    mLocator->setDelegate(this);
    // The answer may come at once and drop the locator.
    std::shared_ptr<Locator> keep = mLocator;
    keep->getLocation();
}

void LocationManager::didGetLocation(const LocatorFix* fix) {
    const double latitude = fix != nullptr ? fix->latitude : 0.0;
    const double longitude = fix != nullptr ? fix->longitude : 0.0;
    if (!mIsNearBy) {
        const std::string text = SetLocationText(latitude, longitude);
        if (JqPlatformObserver* observer = JqPlatform::GetInstance()->GetObserver()) {
            LocationRet ret;
            ret.flag = eFlag_Succ;
            ret.longitude = longitude;
            ret.latitude = latitude;
            observer->OnLocationGotNotify(ret);
        }
        OpenApiHttp::sharedInstance()->sendSetLocationQuery(text);
    } else {
        OpenApiHttp::sharedInstance()->sendNearbyFriendsQuery(getLocationStr(latitude, longitude));
    }
    Finish();
}

void LocationManager::locationFailed(int32_t code, const std::string& description) {
    Log("-[LocationManager locationFailed:]", description + " (" + std::to_string(code) + ")");
    if (mIsNearBy) {
        OpenApiHttp::sharedInstance()->locationFailedCallBack(eFlag_LocateFailed, "设备定位失败");
    } else if (JqPlatformObserver* observer = JqPlatform::GetInstance()->GetObserver()) {
        LocationRet ret;
        ret.flag = eFlag_LocationCallFailed;
        observer->OnLocationGotNotify(ret);
    }
    Finish();
}

void LocationManager::Finish() {
    mLocator.reset();
    mIsNearBy = false;
}

std::string LocationManager::getLocationStr(double latitude, double longitude) {
    Json::Value text(Json::objectValue);
    text["version"] = "0.1.0";
    text["address"] = 1;
    text["source"] = 12345;
    LoginRet record;
    JqPlatform::GetInstance()->JqGetLoginRecord(record);
    OpenApiHttp::AddToken(record, {eToken_KoAccess, eToken_CpAccess}, "access_token", &text);
    text["location"] = Position(latitude, longitude);
    return NexoLogger::CompactJson(text);
}

std::string LocationManager::SetLocationText(double latitude, double longitude) {
    Json::Value text(Json::objectValue);
    text["location"] = Position(latitude, longitude);
    return NexoLogger::CompactJson(text);
}
