#pragma once

#include <string>

// What the log-in message tells about the device: the GL strings and the bundle version.
class ZoSystemInfo {
public:
    // Keeps the GL renderer and version strings.
    static void GetSystemInfo(const std::string& renderer, const std::string& version);
    // Copies the bundle version (cut to fit, always terminated) into buffer; nothing for a null
    // buffer or a size below 1.
    static void GetAppVersion(char* buffer, int size);
    // The bundle version; the shell sets it at launch.
    static void SetAppVersion(const std::string& version);
    static const std::string& GetRenderer();
    static const std::string& GetGLVersion();
};
