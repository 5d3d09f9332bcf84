#pragma once

#include <cstdint>
#include <string>

// Receives the location service's answers, on the main thread during DeviceLocationService::Poll.
class DeviceLocationServiceDelegate {
public:
    virtual ~DeviceLocationServiceDelegate() {}
    virtual void didUpdateToLocation(double longitude, double latitude) = 0;
    // code 1: access denied; any other code: the position could not be had.
    virtual void didFailWithError(int32_t code) = 0;
};

// Stands in for the device's location service. What it answers comes from a setting (the
// environment variable VEYGAME_LOCATION unless SetSetting was called):
//   "LONGITUDE,LATITUDE"  a fix at that place;
//   "off"                 location services disabled;
//   "denied"              the user refused access (error code 1);
//   "error:N"             the service fails with code N;
//   absent or anything else: a fix at 0,0.
class DeviceLocationService {
public:
    static constexpr int32_t kErrorDenied = 1;

    // delegate is not owned and must outlive the manager's use.
    void setDelegate(DeviceLocationServiceDelegate* delegate) { mDelegate = delegate; }
    void setDesiredAccuracy(double metres) { mAccuracy = metres; }
    void setDistanceFilter(double metres) { mDistanceFilter = metres; }
    double distanceFilter() const { return mDistanceFilter; }
    bool locationServicesEnabled() const;
    void requestWhenInUseAuthorization() {}
    void startUpdatingLocation() { mUpdating = true; }
    void stopUpdatingLocation() { mUpdating = false; }
    bool isUpdating() const { return mUpdating; }
    // Delivers one answer while updating. Call from the run loop.
    void Poll();

    void SetSetting(const std::string& setting) {
        mSetting = setting;
        mHasSetting = true;
    }

private:
    std::string Setting() const;

    DeviceLocationServiceDelegate* mDelegate = nullptr;
    double mAccuracy = 0.0;
    double mDistanceFilter = 0.0;
    bool mUpdating = false;
    bool mHasSetting = false;
    std::string mSetting;
};
