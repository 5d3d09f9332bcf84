#pragma once

#include <string>

// The device facts the account log-in carries, and two values handed in from outside: the GL
// strings read at start-up and the push-service device token. The text getters copy at most
// len - 1 characters into buf and always terminate it (nothing for a null buffer or len below 1),
// except where a getter says it leaves the buffer alone.
class ZoSystemInfo {
public:
    // Keeps the GL renderer and version strings; the start-up entry point passes the driver's.
    static void GetSystemInfo(const std::string& render, const std::string& version);
    static void GetGLRender(char* buf, int len);
    static void GetGLVersion(char* buf, int len);

    // Keeps the push-service device token (the application delegate passes it on registration).
    static void SetDeviceTokenPn(const std::string& token);
    // The stored token, or an empty text; valid until the next SetDeviceTokenPn.
    static const char* GetDeviceTokenPn();

    // The system version; buf is left alone when the system gives none.
    static void GetTermSoftVer(char* buf, int len);
    // The hardware machine identifier.
    static void GetTermHardVer(char* buf, int len);
    // The bundle version (build) text.
    static void GetAppVersion(char* buf, int len);
    // The bundle version; the shell sets it at launch.
    static void SetAppVersion(const std::string& version);
    // The cellular carrier's name; buf is left alone without a carrier or name.
    static void GetTelecomOper(char* buf, int len);
    // "WIFI", "2G" or "3G" by reachability; all len bytes zero when not reachable.
    static void GetNetworkType(char* buf, int len);
    // "null,0,<number of processors>".
    static void GetCpuHardware(char* buf, int len);
    // Physical memory in MB.
    static unsigned GetMemory();
    static unsigned GetScreenWidth();
    static unsigned GetScreenHeight();
    static int GetDensity() { return 0; }
    // The device's persistent identifier, kept as a keychain item named by the bundle identifier so
    // that it survives a reinstall; made and stored on first use.
    static void GetUUID(char* buf, int len);
    // Always an empty text: the buffer is zeroed.
    static void GetMacAddress(char* buf, int len);

    // The stored GL strings.
    static const std::string& GetRenderer();
    static const std::string& GetGLVersion();
};
