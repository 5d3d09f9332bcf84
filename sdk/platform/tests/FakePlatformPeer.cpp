#include "FakePlatformPeer.h"

#include <sstream>

#include <json/reader.h>
#include <json/writer.h>

#include "HttpConnection.h"

FakePlatformPeer::FakePlatformPeer(const std::vector<std::string>& apps)
    : mProcess(VEYGAME_FAKEPLATFORM, Arguments(apps)) {}

std::vector<std::string> FakePlatformPeer::Arguments(const std::vector<std::string>& apps) {
    std::vector<std::string> args;
    for (const std::string& app : apps) {
        args.push_back("--app");
        args.push_back(app);
    }
    return args;
}

bool FakePlatformPeer::Script(const std::string& path, const std::string& mode, long status, const Json::Value& reply) {
    Json::Value script(Json::objectValue);
    script["path"] = path;
    script["mode"] = mode;
    script["status"] = Json::Int64(status);
    script["reply"] = reply;
    script["hang"] = 5;
    HttpRequest request;
    request.method = "POST";
    request.url = Url() + "/_peer/script";
    const std::string body = Json::writeString(Json::StreamWriterBuilder(), script);
    request.body.assign(body.begin(), body.end());
    return HttpConnection::Perform(request).status == 200;
}

Json::Value FakePlatformPeer::Requests() {
    HttpRequest request;
    request.url = Url() + "/_peer/requests";
    const HttpResponse response = HttpConnection::Perform(request);
    Json::Value list;
    std::string errors;
    std::istringstream in(std::string(response.body.begin(), response.body.end()));
    Json::parseFromStream(Json::CharReaderBuilder(), in, &list, &errors);
    return list;
}
