#pragma once

#include <memory>
#include <string>

#include "DeviceLocationService.h"

// A position the device's location service reported, in degrees.
struct LocatorFix {
    double latitude = 0.0;
    double longitude = 0.0;
};

class LocatorDelegate {
public:
    virtual ~LocatorDelegate() {}
    // fix is null when the service gave none.
    virtual void didGetLocation(const LocatorFix* fix) = 0;
    virtual void locationFailed(int32_t code, const std::string& description) = 0;
};

// One position fix from the device's location service. Its answer comes on the main queue (the
// run loop of the thread that asked), or at once when location services are off.
class Locator : public DeviceLocationServiceDelegate, public std::enable_shared_from_this<Locator> {
public:
    // Error code and text when location services are off.
    static constexpr int32_t kErrorServicesOff = 1;
    static constexpr const char* kServicesOffText =
        "Cannot Starting CLLocationManager,Device turn off Location Service";

    void setDelegate(LocatorDelegate* delegate) { mDelegate = delegate; }
    // Starts a fix; the service is made on first use.
    void getLocation();
    const LocatorFix* checkinLocation() const { return mHasFix ? &mFix : nullptr; }
    DeviceLocationService* locationManager() const { return mService.get(); }

    void didUpdateToLocation(double longitude, double latitude) override;
    void didFailWithError(int32_t code) override;

private:
    LocatorDelegate* mDelegate = nullptr;  // not owned
    std::unique_ptr<DeviceLocationService> mService;
    LocatorFix mFix;
    bool mHasFix = false;
};

// Finds the players near the device or reports the device's position to the platform server,
// through one fix at a time: the mode decides what the fix is used for. A second request while one
// is in flight shares its fix. Lives for the run. Main thread.
class LocationManager : public LocatorDelegate {
public:
    static LocationManager* sharedInstance();

    // The nearby players around the next fix (OnLocationNotify).
    void getNearbyPersons();
    // The next fix is reported (OnLocationGotNotify) and sent to the server.
    void setLocation();
    bool isNearBy() const { return mIsNearBy; }
    Locator* locator() const { return mLocator.get(); }

    void didGetLocation(const LocatorFix* fix) override;
    void locationFailed(int32_t code, const std::string& description) override;

    // The nearby query's location text, with the stored log-in's IM or chat access token.
    static std::string getLocationStr(double latitude, double longitude);
    // The position report's text: {"location": {"latitude", "longitude"}}.
    static std::string SetLocationText(double latitude, double longitude);

private:
    LocationManager() = default;
    void Finish();

    bool mIsNearBy = false;
    std::shared_ptr<Locator> mLocator;
};
