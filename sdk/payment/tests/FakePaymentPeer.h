#pragma once

#include <functional>
#include <string>
#include <vector>

#include <json/value.h>

#include "PeerProcess.h"

// Runs tools/fakepayment for one test and talks to its control paths. With a deliveries file the
// peer appends every purchase it delivered to it, for the fake game server to credit.
class FakePaymentPeer {
public:
    explicit FakePaymentPeer(const std::string& baseKey = "BASEKEY-16-CHARS", const std::string& deliveries = "");

    bool Started() const { return mProcess.Port() > 0; }
    // "127.0.0.1:<port>", the host the SDK's settings name.
    std::string Host() const { return "127.0.0.1:" + std::to_string(mProcess.Port()); }
    // Replies for a command key, used in order (the last one stays).
    bool Script(const std::string& key, const Json::Value& replies);
    bool SetKeys(const Json::Value& keys);
    Json::Value Requests();

private:
    bool Post(const std::string& path, const Json::Value& message);

    PeerProcess mProcess;
};

// Points the payment SDK's settings at the peer (plain HTTP, its base key) and makes every
// singleton of the SDK new, the pay flow and the facade's observers included.
void ResetPaymentSdk(const FakePaymentPeer& peer, const std::string& baseKey = "BASEKEY-16-CHARS");
// Tears the SDK's singletons down (the facade's observers are forgotten).
void ReleasePaymentSdk();

// Pumps the main queue until done() holds or five seconds of real time passed (the transfers run
// on real sockets); false on the latter.
bool PumpUntil(const std::function<bool()>& done);
// Pumps until no transfer is left running.
void PumpUntilIdle();
// The value of the first field of that name in a recorded field list ([[name, value], ...]).
std::string Field(const Json::Value& fields, const std::string& name);
// The names of a recorded field list, joined with ",".
std::string Names(const Json::Value& fields);
