#pragma once

#include <mutex>
#include <string>
#include <vector>

// The ad query of the SDK. For now it keeps the open ids it was asked for, in order.
class AdvertisementHelper {
public:
    // Made on first use under a lock; lives for the run.
    static AdvertisementHelper* sharedInstance();

    // Asks for the ads of openId (empty when none).
    void getAdvertiseData(const std::string& openId);

    std::vector<std::string> queries();
    // Tests: forgets the queries.
    void clearQueries();

private:
    AdvertisementHelper() = default;
    std::mutex mLock;
    std::vector<std::string> mQueries;
};
