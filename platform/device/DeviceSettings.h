#pragma once

#include <mutex>
#include <string>

// What the phone's system would tell about the device and its network, as settings shared by the
// game's device facts and the SDKs. Read from the environment on first use (VEYGAME_MACHINE,
// VEYGAME_DEVICE_NAME, VEYGAME_SYSTEM_VERSION, VEYGAME_REACHABILITY = wifi | wwan | none,
// VEYGAME_WWAN_2G = 1, VEYGAME_CARRIER, VEYGAME_CARRIER_CODE, VEYGAME_VENDOR_ID); the shell sets the screen at
// launch and tests set any of them. Thread-safe.
class DeviceSettings {
public:
    enum Reachability { kNotReachable = 0, kReachableViaWiFi = 1, kReachableViaWWAN = 2 };

    static DeviceSettings* Get();
    // Tests: back to the environment's values.
    void reset();

    std::string machine();  // the hardware machine name ("linux" by default)
    std::string deviceName();
    std::string deviceMaker();    // the maker reported with device facts (VEYGAME_DEVICE_MAKER)
    std::string systemVersion();  // "8.0" by default
    Reachability reachability();
    bool isTransientWWAN();     // a cellular link of the 2G kind
    std::string carrierName();  // empty when there is no carrier
    // The identifier the system gives this app's vendor on this device (VEYGAME_VENDOR_ID); empty
    // when the system gives none.
    std::string vendorIdentifier();
    // What the system answers in place of the device's link address, which it hides: the machine's
    // own address is never read.
    static constexpr const char* kHiddenMacAddress = "02:00:00:00:00:00";
    // Mobile country code followed by mobile network code of the carrier (VEYGAME_CARRIER_CODE);
    // empty when there is no carrier.
    std::string carrierCode();
    // A fixed placeholder in the form of a Wi-Fi hardware address: the machine's own addresses are
    // never read.
    static std::string wifiMacAddress() { return kHiddenMacAddress; }
    // The name of the current Wi-Fi network; a desktop never tells, so it is always empty.
    static std::string wifiNetworkName() { return std::string(); }
    int screenWidthPixels();
    int screenHeightPixels();
    float screenScale();
    float statusBarHeight();  // points

    void setMachine(const std::string& value);
    void setDeviceName(const std::string& value);
    void setSystemVersion(const std::string& value);
    void setReachability(Reachability value);
    void setTransientWWAN(bool value);
    void setCarrierName(const std::string& value);
    void setCarrierCode(const std::string& value);
    void setVendorIdentifier(const std::string& value);
    void setScreen(int widthPixels, int heightPixels, float scale);
    // Whether the device runs apps in the background (VEYGAME_MULTITASKING = 0 says no; yes by default).
    bool isMultitaskingSupported();
    void setMultitaskingSupported(bool value);

private:
    DeviceSettings() { reset(); }

    std::mutex mLock;
    std::string mMachine;
    std::string mDeviceName;
    std::string mDeviceMaker;
    std::string mSystemVersion;
    Reachability mReachability = kReachableViaWiFi;
    bool mTransient = false;
    std::string mCarrier;
    std::string mCarrierCode;
    std::string mVendorId;
    bool mMultitasking = true;
    int mWidth = 640;
    int mHeight = 960;
    float mScale = 2.0f;
};
