#include "OpenApi.h"

#include <cstdio>
#include <cstdlib>

#include <openssl/rand.h>

#include "APIResponse.h"
#include "AppConfiguration.h"
#include "CorvaneDelegates.h"
#include "CorvaneOAuth.h"
#include "CwApiTool.h"
#include "DeviceSettings.h"
#include "KeyedArchive.h"
#include "Pasteboard.h"
#include "UrlOpener.h"
#include "ubxDebug.h"

namespace {

struct Layer {
    std::string appScheme;
    CorvaneOAuth* client = nullptr;
    CorvaneLoginDelegate* loginDelegate = nullptr;
    CorvaneSessionDelegate* shareDelegate = nullptr;
    std::string pasteboardName;
    int32_t state = OpenApi::kStateIdle;
    // Our sign-in request went to the IM app and its answer has not come.
    bool awaitingLogin = false;
};

Layer& TheLayer() {
    static Layer layer;
    return layer;
}

const char* const kGeneralFlag[2] = {"0", "1"};

std::string PercentEscapeURL(const std::string& url) {
    // The URL's own structure stays; everything else outside the unreserved set is escaped.
    return URLTools::Escape(url, ":/?&=#%");
}

// A new pasteboard of a name no other has.
Pasteboard* NewUniquePasteboard() {
    unsigned char bytes[8];
    if (RAND_bytes(bytes, sizeof(bytes)) != 1) return nullptr;
    char name[48];
    std::snprintf(name, sizeof(name), "com.corvane.pb.%02x%02x%02x%02x%02x%02x%02x%02x", bytes[0], bytes[1], bytes[2],
                  bytes[3], bytes[4], bytes[5], bytes[6], bytes[7]);
    return Pasteboard::pasteboardWithName(name, true);
}

// The path components of url after "scheme://host": the root "/" first, as the phone's URL
// object gives them; the query and fragment are not part of the path.
std::vector<std::string> PathComponents(const std::string& url) {
    std::vector<std::string> parts;
    const std::string::size_type scheme = url.find("://");
    if (scheme == std::string::npos) return parts;
    std::string rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("?#"));
    const std::string::size_type slash = rest.find('/');
    if (slash == std::string::npos) return parts;
    parts.push_back("/");
    std::string::size_type at = slash + 1;
    while (at <= rest.size()) {
        const std::string::size_type next = rest.find('/', at);
        const std::string piece = rest.substr(at, next == std::string::npos ? std::string::npos : next - at);
        if (!piece.empty()) parts.push_back(piece);
        if (next == std::string::npos) break;
        at = next + 1;
    }
    return parts;
}

std::string HostOf(const std::string& url) {
    const std::string::size_type scheme = url.find("://");
    if (scheme == std::string::npos) return std::string();
    const std::string rest = url.substr(scheme + 3);
    return rest.substr(0, rest.find_first_of("/?#"));
}

bool SameScheme(const std::string& url, const std::string& scheme) {
    return !scheme.empty() && UrlOpener::SchemeOf(url) == UrlOpener::SchemeOf(scheme + ":");
}

}  // namespace

bool OpenApi::registerApp(const std::string& appId) {
    TheLayer().appScheme = "corvane" + appId;
    return true;
}

bool OpenApi::registerApp(const std::string& appId, CorvaneSessionDelegate* delegate, CorvaneOAuth* client) {
    Layer& layer = TheLayer();
    layer.client = client;
    layer.loginDelegate = delegate;
    layer.shareDelegate = delegate;
    return registerApp(appId);
}

void OpenApi::clearParam() {
    Layer& layer = TheLayer();
    layer.client = nullptr;
    layer.loginDelegate = nullptr;
    layer.shareDelegate = nullptr;
    layer.awaitingLogin = false;
}

void OpenApi::setCorvaneAuthorizeState(int32_t state) {
    TheLayer().state = state;
    if (state != kStateWaitingForKo) TheLayer().awaitingLogin = false;
}

int32_t OpenApi::corvaneAuhorizeState() { return TheLayer().state; }

const std::string& OpenApi::appScheme() { return TheLayer().appScheme; }

CorvaneOAuth* OpenApi::registeredClient() { return TheLayer().client; }

std::string OpenApi::GeneralPasteboardType() { return "com.corvane." + TheLayer().appScheme; }

bool OpenApi::canParseURL(const std::string& url) { return UrlOpener::Get()->canOpenURL(url); }

int32_t OpenApi::koVersion() {
    static const struct {
        const char* url;
        int32_t level;
    } probes[] = {{"pxloginrvo2://lmapp", 5},
                  {"rvoopensdkapiV3://lmapp", 4},
                  {"rvorpa://lmapp", 3},
                  {"rvoopensdkapiV2://lmapp", 2},
                  {"rvoOpensdkSSoLogin://SSoLogin", 1}};
    for (const auto& probe : probes) {
        if (canParseURL(probe.url)) return probe.level;
    }
    return 0;
}

int32_t OpenApi::lumeoVersion() {
    if (canParseURL("mlumeoopensdkapi://lmapp")) return 2;
    if (canParseURL("mlumeoopensdk://lmapp")) return 1;
    return 0;
}

bool OpenApi::isLumeoInstalled() { return lumeoVersion() > 0; }

bool OpenApi::isSupportGeneralPastboard() { return canParseURL("rvoopensdkapiV2://"); }

bool OpenApi::authorizeWithPermission(const std::vector<std::string>& permissions, CorvaneLoginDelegate* delegate,
                                      bool firstCall) {
    (void)firstCall;
    if (koVersion() == 0) return false;
    if (std::atof(DeviceSettings::Get()->systemVersion().c_str()) >= 7.0 && !isSupportGeneralPastboard()) return false;
    Layer& layer = TheLayer();
    if (!layer.client || layer.client->appId().empty()) return false;
    const std::string displayName = AppConfiguration::Get()->stringForKey("CFBundleDisplayName");
    if (displayName.empty()) {
        ubxLog("SDK错误 拉起Ko登录错误,请重新尝试登录");
        return false;
    }
    std::string scope;
    for (size_t i = 0; i < permissions.size(); ++i) scope += (i ? "," : "") + permissions[i];
    Json::Value request(Json::objectValue);
    request["scope"] = scope;
    request["app_id"] = layer.client->appId();
    request["client_id"] = layer.client->appId();
    request["app_name"] = displayName;
    request["response_type"] = "token";
    if (!openKoWithCommand(0, std::string(), request)) return false;
    layer.loginDelegate = delegate;
    layer.awaitingLogin = true;
    return true;
}

bool OpenApi::openKoWithCommand(uint32_t command, const std::string& pasteboardName, const Json::Value& data) {
    (void)pasteboardName;
    Layer& layer = TheLayer();
    if (koVersion() == 0 || command != 0 || !CwApiTool::isRegistSchemeInfoPlistFile(layer.appScheme)) return false;
    const std::vector<uint8_t> archive = KeyedArchive::archivedDataWithRootObject(data);
    const bool general = isSupportGeneralPastboard();
    if (general) {
        layer.pasteboardName = GeneralPasteboardType();
        Pasteboard::generalPasteboard()->setData(archive, layer.pasteboardName);
    } else {
        Pasteboard* board = NewUniquePasteboard();
        if (!board) return false;
        board->setData(archive, kDataType);
        layer.pasteboardName = board->name();
    }
    const std::string url = "rvoOpensdkSSoLogin://SSoLogin/" + layer.appScheme + "/" + layer.pasteboardName +
                            "?generalpastboard=" + kGeneralFlag[general ? 1 : 0];
    return UrlOpener::Get()->openURL(PercentEscapeURL(url), std::string());
}

bool OpenApi::openLumeoWithCommand(uint32_t command, const std::string& pasteboardName) {
    Layer& layer = TheLayer();
    if (lumeoVersion() <= 1 || !CwApiTool::isRegistSchemeInfoPlistFile(layer.appScheme)) return false;
    const std::string url = "mlumeoopensdkapi://lmapp/" + layer.appScheme + "/" + pasteboardName + "/" +
                            std::to_string(command) + "?a=b&c=d";
    return UrlOpener::Get()->openURL(PercentEscapeURL(url), std::string());
}

bool OpenApi::shareWithLumeoWithData(const Json::Value& data) {
    Pasteboard* board = NewUniquePasteboard();
    if (!board) return false;
    board->setData(KeyedArchive::archivedDataWithRootObject(data), kDataType);
    TheLayer().pasteboardName = board->name();
    return openLumeoWithCommand(1, board->name());
}

bool OpenApi::openLumeo() {
    if (!isLumeoInstalled()) return false;
    return UrlOpener::Get()->openURL("mlumeoopensdk://lmapp/" + TheLayer().appScheme + "/", std::string());
}

bool OpenApi::handleOpenURL(const std::string& url) {
    Layer& layer = TheLayer();
    if (SameScheme(url, layer.appScheme) && HostOf(url) == "lmapp") return processMessage(url);
    return layer.client ? layer.client->handleOpenURL(url) : false;
}

bool OpenApi::processMessage(const std::string& url) {
    Layer& layer = TheLayer();
    if (!SameScheme(url, layer.appScheme)) return false;
    const std::vector<std::string> path = PathComponents(url);
    if (path.size() != 3) return layer.client ? layer.client->handleOpenURL(url) : false;
    const int32_t command = std::atoi(path[2].c_str());
    if (command != 0 && command != 1) return true;
    if (command == 0 && !(layer.state == kStateWaitingForKo && layer.awaitingLogin)) {
        // Only the answer to our own request may set a session.
        ubxLog("KoApi: a log-in answer that was not asked for is ignored");
        return false;
    }

    const URLTools::Params query = dictionaryByParseUrlFromSeparator(url, "?");
    Json::Value dict;
    bool hasDict = false;
    const auto flag = query.find("generalpastboard");
    if (flag != query.end() && flag->second == "1") {
        Pasteboard* general = Pasteboard::generalPasteboard();
        const std::string type = GeneralPasteboardType();
        hasDict = KeyedArchive::unarchiveObjectWithData(general->dataForPasteboardType(type), &dict) && dict.isObject();
        // The answer is read once: its item leaves the general pasteboard.
        std::vector<Pasteboard::Item> items;
        for (Pasteboard::Item item : general->items()) {
            item.erase(type);
            if (!item.empty()) items.push_back(item);
        }
        if (general->containsPasteboardTypes(type)) general->setItems(items);
    } else {
        Pasteboard* board = Pasteboard::pasteboardWithName(layer.pasteboardName, false);
        hasDict = board && KeyedArchive::unarchiveObjectWithData(board->dataForPasteboardType(kDataType), &dict) &&
                  dict.isObject();
        if (!hasDict) {
            // Our pasteboard is gone: the user gave up in the IM app.
            dict = Json::Value(Json::objectValue);
            dict["user_cancelled"] = "YES";
            hasDict = true;
        }
    }

    if (command == 1) {
        const Json::Value& data = dict["response_data"];
        if (hasDict && data.isString()) {
            const std::string bytes = data.asString();
            std::shared_ptr<APIResponse> response =
                APIResponse::unarchive(std::vector<uint8_t>(bytes.begin(), bytes.end()));
            if (response && layer.shareDelegate) layer.shareDelegate->sendStoryResponse(*response);
        }
        return true;
    }

    setCorvaneAuthorizeState(kStateIdle);
    CorvaneOAuth* client = layer.client;
    CorvaneLoginDelegate* delegate = layer.loginDelegate;
    if (!hasDict || !client) return true;
    if (dict["user_cancelled"].isString() && dict["user_cancelled"].asString() == "YES") {
        if (delegate) delegate->corvaneDidNotLogin(true);
        return true;
    }
    const auto take = [&dict](const char* key, std::string* out) {
        if (!dict.isMember(key)) return false;
        const Json::Value value = dict[key];
        dict.removeMember(key);
        *out = value.isString() ? value.asString() : value.isNumeric() ? value.asString() : std::string();
        return true;
    };
    std::string value;
    if (take("openid", &value)) client->setOpenId(value);
    if (take("access_token", &value)) client->setAccessToken(value);
    // Absent: 30 days; "0": never expires.
    double expiry = client->Now() + 2592000.0;
    if (take("expires_in", &value)) {
        const long long seconds = std::atoll(value.c_str());
        expiry = seconds == 0 ? kDistantFuture : client->Now() + double(seconds);
    }
    client->setExpirationDate(expiry);
    if (take("encrytoken", &value)) client->setEncryToken(value);
    if (take("pay_token", &value)) client->setPayToken(value);
    client->setPassData(dict);
    if (delegate) {
        if (!client->openId().empty() && !client->accessToken().empty() && client->expirationDate() > 0.0) {
            delegate->corvaneDidLogin();
        } else {
            delegate->corvaneDidNotLogin(false);
        }
    }
    return true;
}
