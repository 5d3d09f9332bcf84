/*
 * Holds the device facts in one process-wide object whose accessors copy values in and out under a
 * single mutex. The constructor calls reset, which reads the environment, so later changes to the
 * variables are seen only after another reset. Setters change memory alone and last until the next
 * set or reset.
 */
#include "DeviceSettings.h"

#include <cstdlib>

namespace {

// A variable that is set but empty counts as unset and gives the fallback. The result is a copy,
// so it does not depend on the environment's own storage.
std::string Env(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

}  // namespace

DeviceSettings* DeviceSettings::Get() {
    // The language guarantees that this is constructed once even when several threads make the
    // first call.
    static DeviceSettings settings;
    return &settings;
}

void DeviceSettings::reset() {
    std::lock_guard<std::mutex> guard(mLock);
    mMachine = Env("VEYGAME_MACHINE", "linux");
    mDeviceName = Env("VEYGAME_DEVICE_NAME", "VeyGame Linux");
    mDeviceMaker = Env("VEYGAME_DEVICE_MAKER", "Linux");
    mSystemVersion = Env("VEYGAME_SYSTEM_VERSION", "8.0");
    const std::string reach = Env("VEYGAME_REACHABILITY", "wifi");
    // Only "wwan" and "none" are told apart; every other text, a misspelt one included, means
    // Wi-Fi.
    mReachability = reach == "wwan" ? kReachableViaWWAN : reach == "none" ? kNotReachable : kReachableViaWiFi;
    // Just the exact text "1" turns this on, while multitasking below is the reverse: just "0"
    // turns it off, so "no" leaves it on.
    mTransient = Env("VEYGAME_WWAN_2G", "0") == "1";
    mCarrier = Env("VEYGAME_CARRIER", "");
    mCarrierCode = Env("VEYGAME_CARRIER_CODE", "");
    mVendorId = Env("VEYGAME_VENDOR_ID", "");
    mMultitasking = Env("VEYGAME_MULTITASKING", "1") != "0";
    // The screen has no variables, so reset also discards a size given through setScreen.
    mWidth = 640;
    mHeight = 960;
    mScale = 2.0f;
}

std::string DeviceSettings::machine() {
    // Returned by value: the copy is made while the lock is held, so a setter on another thread
    // cannot change the string under the caller.
    std::lock_guard<std::mutex> guard(mLock);
    return mMachine;
}
std::string DeviceSettings::deviceName() {
    std::lock_guard<std::mutex> guard(mLock);
    return mDeviceName;
}
std::string DeviceSettings::deviceMaker() {
    std::lock_guard<std::mutex> guard(mLock);
    return mDeviceMaker;
}
std::string DeviceSettings::systemVersion() {
    std::lock_guard<std::mutex> guard(mLock);
    return mSystemVersion;
}
DeviceSettings::Reachability DeviceSettings::reachability() {
    std::lock_guard<std::mutex> guard(mLock);
    return mReachability;
}
bool DeviceSettings::isTransientWWAN() {
    std::lock_guard<std::mutex> guard(mLock);
    return mTransient;
}
std::string DeviceSettings::carrierName() {
    std::lock_guard<std::mutex> guard(mLock);
    return mCarrier;
}
std::string DeviceSettings::carrierCode() {
    std::lock_guard<std::mutex> guard(mLock);
    return mCarrierCode;
}
int DeviceSettings::screenWidthPixels() {
    std::lock_guard<std::mutex> guard(mLock);
    return mWidth;
}
int DeviceSettings::screenHeightPixels() {
    std::lock_guard<std::mutex> guard(mLock);
    return mHeight;
}
float DeviceSettings::screenScale() {
    std::lock_guard<std::mutex> guard(mLock);
    return mScale;
}
// A constant, so it needs no lock.
float DeviceSettings::statusBarHeight() { return 20.0f; }

void DeviceSettings::setMachine(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mMachine = value;
}
void DeviceSettings::setDeviceName(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mDeviceName = value;
}
void DeviceSettings::setSystemVersion(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mSystemVersion = value;
}
void DeviceSettings::setReachability(Reachability value) {
    std::lock_guard<std::mutex> guard(mLock);
    // Only stores the value. Started Reachability monitors are not told; their notices come from
    // Reachability::SetHostReachability.
    mReachability = value;
}
void DeviceSettings::setTransientWWAN(bool value) {
    std::lock_guard<std::mutex> guard(mLock);
    mTransient = value;
}
void DeviceSettings::setCarrierName(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mCarrier = value;
}
void DeviceSettings::setCarrierCode(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mCarrierCode = value;
}
void DeviceSettings::setScreen(int widthPixels, int heightPixels, float scale) {
    std::lock_guard<std::mutex> guard(mLock);
    // Each argument is judged alone, and one that is not above zero keeps the old value:
    // setScreen(0, 1136, 2.0f) after a reset gives 640 by 1136.
    if (widthPixels > 0) mWidth = widthPixels;
    if (heightPixels > 0) mHeight = heightPixels;
    if (scale > 0.0f) mScale = scale;
}

std::string DeviceSettings::vendorIdentifier() {
    std::lock_guard<std::mutex> guard(mLock);
    return mVendorId;
}

void DeviceSettings::setVendorIdentifier(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mVendorId = value;
}

bool DeviceSettings::isMultitaskingSupported() {
    std::lock_guard<std::mutex> guard(mLock);
    return mMultitasking;
}

void DeviceSettings::setMultitaskingSupported(bool value) {
    std::lock_guard<std::mutex> guard(mLock);
    mMultitasking = value;
}
