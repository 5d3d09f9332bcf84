#pragma once

#include <string>

// The resource-update client. So far it keeps the application's version for the update check.
class ResourceUpdateService {
public:
    static ResourceUpdateService* GetInstance();
    void InitVersion(const std::string& version) { mVersion = version; }
    const std::string& GetVersion() const { return mVersion; }

private:
    std::string mVersion;
};
