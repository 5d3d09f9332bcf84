#include "FakeStatPeer.h"

#include <sstream>

#include <json/reader.h>
#include <json/writer.h>

#include "HttpConnection.h"

FakeStatPeer::FakeStatPeer(const std::string& key, bool keyIsHex)
    : mProcess({VEYGAME_FAKESTAT, keyIsHex ? "--key-hex" : "--key", key}) {}

bool FakeStatPeer::Script(const std::string& mode, long status, const Json::Value& reply, double delaySeconds) {
    Json::Value script(Json::objectValue);
    script["mode"] = mode;
    script["status"] = Json::Int64(status);
    script["reply"] = reply;
    script["delay"] = delaySeconds;
    HttpRequest request;
    request.method = "POST";
    request.url = Url() + "/_peer/script";
    const std::string body = Json::writeString(Json::StreamWriterBuilder(), script);
    request.body.assign(body.begin(), body.end());
    return HttpConnection::Perform(request).status == 200;
}

Json::Value FakeStatPeer::Requests() {
    HttpRequest request;
    request.url = Url() + "/_peer/requests";
    const HttpResponse response = HttpConnection::Perform(request);
    Json::Value list;
    std::string errors;
    std::istringstream in(std::string(response.body.begin(), response.body.end()));
    Json::parseFromStream(Json::CharReaderBuilder(), in, &list, &errors);
    return list;
}

Json::Value FakeStatPeer::Events() {
    Json::Value events(Json::arrayValue);
    for (const Json::Value& request : Requests()) {
        for (const Json::Value& event : request["events"]) events.append(event);
    }
    return events;
}
