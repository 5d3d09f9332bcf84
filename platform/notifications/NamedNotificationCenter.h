#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A named notification with its text user info.
struct NamedNotification {
    std::string name;
    std::map<std::string, std::string> userInfo;
};

// Stands in for the phone's default notification centre: observers of a name hear every
// notification posted under it, synchronously and in the order they were added. Main thread.
class NamedNotificationCenter {
public:
    static constexpr const char* kDidEnterBackground = "ApplicationDidEnterBackgroundNotification";
    static constexpr const char* kWillEnterForeground = "ApplicationWillEnterForegroundNotification";
    static constexpr const char* kWillResignActive = "ApplicationWillResignActiveNotification";
    static constexpr const char* kDidBecomeActive = "ApplicationDidBecomeActiveNotification";
    static constexpr const char* kWillTerminate = "ApplicationWillTerminateNotification";

    using Observer = std::function<void(const NamedNotification&)>;
    using ObserverId = uint64_t;

    static NamedNotificationCenter* defaultCenter();

    // Never 0.
    ObserverId addObserver(const std::string& name, Observer observer);
    // Safe during a post: a removed observer hears nothing more.
    void removeObserver(ObserverId id);
    void postNotification(const std::string& name, const std::map<std::string, std::string>& userInfo = {});
    size_t observerCount(const std::string& name) const;

private:
    struct Entry {
        std::string name;
        Observer observer;
    };
    std::map<ObserverId, Entry> mObservers;
    ObserverId mNextId = 1;
};
