/*
 * Starts a fake statistics server, sets how it answers and reads back what it received, all
 * through the child process held in mProcess.
 */
#include "FakeStatPeer.h"

FakeStatPeer::FakeStatPeer(const std::string& key, bool keyIsHex)
    : mProcess({VEYGAME_FAKESTAT, keyIsHex ? "--key-hex" : "--key", key}) {}

bool FakeStatPeer::Script(const std::string& mode, long status, const Json::Value& reply, double delaySeconds) {
    Json::Value script(Json::objectValue);
    script["mode"] = mode;
    script["status"] = Json::Int64(status);
    script["reply"] = reply;
    script["delay"] = delaySeconds;
    return mProcess.PostJson("/_peer/script", script);
}

Json::Value FakeStatPeer::Requests() { return mProcess.GetJson("/_peer/requests"); }

Json::Value FakeStatPeer::Events() {
    Json::Value events(Json::arrayValue);
    for (const Json::Value& request : Requests()) {
        // A request without "events" yields a null value here, which loops zero times.
        for (const Json::Value& event : request["events"]) events.append(event);
    }
    return events;
}
