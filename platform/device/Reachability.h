#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DeviceSettings.h"

// Stands in for the phone's reachability monitor of one host name. A host's status is the
// device's reachability (DeviceSettings) unless a test set one for that host; setting one tells
// the started monitors of the host at once. Main thread.
class Reachability {
public:
    using Changed = std::function<void(Reachability* monitor)>;

    explicit Reachability(const std::string& host);
    ~Reachability();
    Reachability(const Reachability&) = delete;
    Reachability& operator=(const Reachability&) = delete;

    const std::string& host() const { return mHost; }
    DeviceSettings::Reachability currentReachabilityStatus() const;
    // Starts the change notices to changed; false when notices cannot start (a test refused them)
    // or they already run.
    bool startNotifier(Changed changed);
    void stopNotifier();
    bool isNotifying() const { return mNotifying; }

    // Tests: the host's own status, told to its started monitors; a host of empty name applies to
    // every host without its own.
    static void SetHostReachability(const std::string& host, DeviceSettings::Reachability status);
    // Tests: whether new notices may start (true by default).
    static void SetNotifierStarts(bool starts);
    // Tests: forgets the hosts' statuses and lets notices start again.
    static void ResetHosts();

private:
    std::string mHost;
    Changed mChanged;
    bool mNotifying = false;
};
