/*
 * Answers for a host's reachability from a process-wide table, falling back to DeviceSettings, and
 * calls started monitors when a status is set. The table has no lock, so all calls belong on one
 * thread.
 */
#include "Reachability.h"

#include <algorithm>

namespace {

struct HostTable {
    std::map<std::string, DeviceSettings::Reachability> status;
    // Plain pointers, not owned: a monitor is listed only between startNotifier and stopNotifier,
    // and the destructor calls the latter so that no dead one stays.
    std::vector<Reachability*> started;
    bool notifierStarts = true;
};

HostTable& Hosts() {
    static HostTable table;
    return table;
}

}  // namespace

Reachability::Reachability(const std::string& host) : mHost(host) {}

Reachability::~Reachability() { stopNotifier(); }

DeviceSettings::Reachability Reachability::currentReachabilityStatus() const {
    const HostTable& table = Hosts();
    auto it = table.status.find(mHost);
    // The host's own entry wins, then the one under the empty name, then the device's setting.
    if (it == table.status.end()) it = table.status.find(std::string());
    return it != table.status.end() ? it->second : DeviceSettings::Get()->reachability();
}

bool Reachability::startNotifier(Changed changed) {
    HostTable& table = Hosts();
    if (mNotifying || !table.notifierStarts) return false;
    mChanged = std::move(changed);
    mNotifying = true;
    table.started.push_back(this);
    return true;
}

void Reachability::stopNotifier() {
    if (!mNotifying) return;
    mNotifying = false;
    mChanged = nullptr;
    std::vector<Reachability*>& started = Hosts().started;
    started.erase(std::remove(started.begin(), started.end(), this), started.end());
}

void Reachability::SetHostReachability(const std::string& host, DeviceSettings::Reachability status) {
    HostTable& table = Hosts();
    table.status[host] = status;
    // A notice may stop or start monitors: walk a copy and skip the ones stopped meanwhile.
    const std::vector<Reachability*> started = table.started;
    for (Reachability* monitor : started) {
        const auto& now = Hosts().started;
        if (std::find(now.begin(), now.end(), monitor) == now.end()) continue;
        if ((host.empty() || monitor->mHost == host) && monitor->mChanged) {
            // The callback may stop its own monitor, which clears mChanged, so a copy is run.
            Changed changed = monitor->mChanged;
            changed(monitor);
        }
    }
}

void Reachability::SetNotifierStarts(bool starts) { Hosts().notifierStarts = starts; }

void Reachability::ResetHosts() {
    // Started monitors stay listed and are not told of the change.
    HostTable& table = Hosts();
    table.status.clear();
    table.notifierStarts = true;
}
