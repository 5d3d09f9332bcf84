#include "YbsDispatcher.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "DeviceSettings.h"
#include "HttpConnection.h"
#include "SdkJson.h"
#include "YbsClock.h"
#include "YbsConfig.h"
#include "YbsDataConfigHolder.h"
#include "YbsHelper.h"
#include "ubxDebug.h"

namespace {

bool ParseJson(const std::vector<uint8_t>& bytes, Json::Value* value, std::string* errors) {
    const char* begin = reinterpret_cast<const char*>(bytes.data());
    return SdkJson::Parse(begin, begin + bytes.size(), value, errors);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The text form of "ret": a text as it is, an integer in decimal, anything else not "0".
std::string RetText(const Json::Value& ret) {
    if (ret.isString()) return ret.asString();
    if (ret.isInt64()) return std::to_string(ret.asInt64());
    if (ret.isUInt64()) return std::to_string(ret.asUInt64());
    return "(none)";
}

}  // namespace

YbsDispatcher* YbsDispatcher::getInstance() {
    static YbsDispatcher* instance = new YbsDispatcher();  // lives for the whole run
    return instance;
}

void YbsDispatcher::sendEvent(const YbsEventPtr& event, Callback callback) {
    if (!event) return;
    const std::string text = event->toJsonString();
    const size_t length = YbsHelper::TextLength(text);
    if (length > YbsConfig::getInstance()->maxReportEventLength() && event->getType() != 3) {
        ubxLog("[ERROR]Too large event content length to report:%u", unsigned(length));
        if (callback) callback(true);
        return;
    }
    if (!text.empty()) send({text}, std::move(callback));
}

void YbsDispatcher::send(const std::vector<std::string>& texts, Callback callback) {
    if (texts.empty()) return;
    mQueue.async([this, texts, callback]() {
        std::string joined = "[";
        for (size_t i = 0; i < texts.size(); ++i) {
            if (i > 0) joined += ",";
            joined += texts[i];
        }
        joined += "]";
        const std::vector<uint8_t> body(joined.begin(), joined.end());
        std::vector<uint8_t> reply;
        const bool ok = nsRequest(body, &reply);
        if (!ok) {
            if (callback) callback(false);
            return;
        }
        YbsDebugLog("Send stat request success");
        if (callback) callback(true);
        if (reply.empty()) return;
        Json::Value object;
        std::string errors;
        if (!ParseJson(reply, &object, &errors)) {
            ubxLog("Decode JSON error :%s", errors.c_str());
            return;
        }
        if (!object.isObject()) return;
        YbsDebugLog("online cfg is %s", YbsHelper::getJson(object).c_str());
        if (YbsDataConfigHolder* holder = YbsDataConfigHolder::getInstance()) holder->updateOnlineConfig(object);
    });
}

bool YbsDispatcher::BuildPlainBuffer(const std::vector<uint8_t>& body, std::vector<uint8_t>* buffer,
                                     std::string* contentEncoding) {
    if (body.size() < kGzipFrom) {
        *buffer = body;
        *contentEncoding = "rc4";
        return true;
    }
    std::vector<uint8_t> packed;
    if (YbsHelper::GZip(body, &packed) != 0) {
        ubxLog("Failed to gzip data.");
        return false;
    }
    const uint32_t length = static_cast<uint32_t>(body.size());
    buffer->clear();
    buffer->reserve(packed.size() + 4);
    for (int shift = 24; shift >= 0; shift -= 8) buffer->push_back(static_cast<uint8_t>(length >> shift));
    buffer->insert(buffer->end(), packed.begin(), packed.end());
    *contentEncoding = "rc4,gzip";
    return true;
}

bool YbsDispatcher::nsRequest(const std::vector<uint8_t>& body, std::vector<uint8_t>* reply) {
    YbsDebugLog("Send stat events to access server.");
    if (reply) reply->clear();
    const std::string url = YbsConfig::getInstance()->reportURL();
    if (url.empty()) {
        YbsDebugLog("No statistics server is set; nothing is sent.");
        return false;
    }
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.timeoutSeconds = kTimeoutSeconds;
    std::string encoding;
    if (!BuildPlainBuffer(body, &request.body, &encoding)) return false;
    if (!YbsHelper::ChiperRC4(request.body)) return false;
    request.headers = {{"Connection", "keep-alive"}, {"Content-Type", "json"}, {"Content-Encoding", encoding}};
    HttpResponse response = HttpConnection::Perform(request);
    if (response.error != 0) {
        ubxLog("Failed to send request for reason:%s", response.errorText.c_str());
        return false;
    }
    if (response.status != 200) {
        if (!response.body.empty())
            ubxLog("[ERROR]%s", std::string(response.body.begin(), response.body.end()).c_str());
        return false;
    }
    if (response.body.empty()) return false;
    if (Lower(response.header("Content-Encoding")).find("rc4") != std::string::npos &&
        !YbsHelper::ChiperRC4(response.body))
        return false;
    YbsDebugLog("Report response content is %s with length:%lu",
                std::string(response.body.begin(), response.body.end()).c_str(),
                static_cast<unsigned long>(response.body.size()));
    if (reply) *reply = response.body;
    Json::Value object;
    std::string errors;
    if (!ParseJson(response.body, &object, &errors)) {
        ubxLog("Decode JSON error :%s", errors.c_str());
        return false;
    }
    if (!object.isObject()) {
        ubxLog("Not NSDictionary for decoded object:%s", object.isArray() ? "array" : "value");
        return false;
    }
    YbsDebugLog("resultJSON %s", YbsHelper::getJson(object).c_str());
    return RetText(object["ret"]) == "0";
}

Json::Value YbsTestSpeed::toJson() const {
    Json::Value object(Json::objectValue);
    if (!dm.empty()) object["dm"] = dm;
    if (pt >= 0) object["pt"] = Json::Int64(pt);
    if (!rip.empty()) object["rip"] = rip;
    object["st"] = Json::Int64(st);
    if (ts >= 0) object["ts"] = Json::Int64(ts);
    if (tm >= 0) object["tm"] = Json::Int64(tm);
    return object;
}

std::string YbsTestSpeed::description() const {
    std::ostringstream text;
    text << "YbsTestSpeed info is dm:" << dm << " , pt:" << pt << " , rip:" << rip << " , st:" << st << " , ts:" << ts
         << " , tm:" << tm << " ";
    return text.str();
}

std::vector<std::string> YbsDispatcher::splitSpeedString(const std::string& targets) {
    std::vector<std::string> urls;
    std::stringstream in(targets);
    std::string part;
    while (std::getline(in, part, ';')) {
        if (part.empty()) continue;
        std::replace(part.begin(), part.end(), ',', ':');
        urls.push_back("http://" + part);
    }
    return urls;
}

std::string YbsDispatcher::GetCurTime() {
    const int64_t millis = YbsClock::NowMillis();
    const time_t seconds = static_cast<time_t>(millis / 1000);
    struct tm local;
    localtime_r(&seconds, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d:%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, int(millis % 1000));
    return text;
}

std::string YbsDispatcher::timeGethostbyname(const std::string& host, int timeoutMillis) {
    // The look-up runs on a thread of its own, so that a slow resolver costs at most the limit.
    struct Lookup {
        std::mutex lock;
        std::condition_variable done;
        bool finished = false;
        std::string address;
    };
    auto lookup = std::make_shared<Lookup>();
    std::thread([lookup, host]() {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        std::string address;
        if (getaddrinfo(host.c_str(), nullptr, &hints, &found) == 0 && found != nullptr) {
            char text[INET_ADDRSTRLEN] = {0};
            const sockaddr_in* in = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
            if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) != nullptr) address = text;
        }
        if (found) freeaddrinfo(found);
        std::lock_guard<std::mutex> guard(lookup->lock);
        lookup->address = address;
        lookup->finished = true;
        lookup->done.notify_all();
    }).detach();
    std::unique_lock<std::mutex> wait(lookup->lock);
    if (!lookup->done.wait_for(wait, std::chrono::milliseconds(timeoutMillis), [&]() { return lookup->finished; }))
        return std::string();
    return lookup->address;
}

YbsTestSpeed YbsDispatcher::taSocket(const std::string& url) {
    YbsTestSpeed result;
    std::string rest = url.compare(0, 7, "http://") == 0 ? url.substr(7) : url;
    rest = rest.substr(0, rest.find('/'));
    const size_t colon = rest.rfind(':');
    result.dm = rest.substr(0, colon);
    result.pt = 80;
    if (colon != std::string::npos) {
        char* end = nullptr;
        const long port = std::strtol(rest.c_str() + colon + 1, &end, 10);
        if (end != nullptr && *end == '\0' && port > 0 && port < 65536) result.pt = port;
    }
    result.ts = YbsClock::Now();
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        ubxLog("Failed to create socket.");
        result.st = -1;
        return result;
    }
    const auto start = std::chrono::steady_clock::now();
    result.rip = timeGethostbyname(result.dm);
    bool connected = false;
    if (!result.rip.empty()) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(result.pt));
        inet_pton(AF_INET, result.rip.c_str(), &address.sin_addr);
        // Connecting has the same limit as resolving: a silent host can't hold the queue longer.
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        int code = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        if (code != 0 && errno == EINPROGRESS) {
            pollfd waiting{fd, POLLOUT, 0};
            int error = 0;
            socklen_t length = sizeof error;
            code = (poll(&waiting, 1, 10000) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
                    error == 0)
                       ? 0
                       : -1;
        }
        connected = code == 0;
    }
    if (connected) {
        const auto end = std::chrono::steady_clock::now();
        result.st = 0;
        result.tm = std::chrono::duration_cast<std::chrono::milliseconds>(end - start).count() / 10;
    } else {
        ubxLog("errorInfo socket.  >> Failed to connect to %s:%lld", result.dm.c_str(),
               static_cast<long long>(result.pt));
        result.st = -1;
    }
    ::close(fd);
    return result;
}

void YbsDispatcher::speedTest(const std::string& targets) {
    std::string list = "[";
    bool first = true;
    for (const std::string& url : splitSpeedString(targets)) {
        const YbsTestSpeed result = taSocket(url);
        YbsDebugLog("%s", result.description().c_str());
        if (!first) list += ",";
        list += YbsHelper::getJson(result.toJson());
        first = false;
    }
    list += "]";
    YbsConfig* config = YbsConfig::getInstance();
    config->setSp(list);
    const DeviceSettings::Reachability reach = DeviceSettings::Get()->reachability();
    if (reach == DeviceSettings::kReachableViaWiFi)
        config->setCn("WIFI");
    else if (reach == DeviceSettings::kReachableViaWWAN)
        config->setCn("CellNetwork");
    const std::string mccmnc = YbsHelper::getInstance()->getEnv().mccmnc;
    if (!mccmnc.empty()) config->setOp(mccmnc);
}
