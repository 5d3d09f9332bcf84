#include "ChirpyStandIn.h"

#include "AppCommunicate.h"
#include "AppCommunicateData.h"
#include "ChirpyApiUtil.h"
#include "CpApi.h"
#include "UrlOpener.h"

namespace {

std::string Unescape(const std::string& text) {
    // Only percent escapes: the SDK never writes "+".
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

ChirpyStandIn::ChirpyStandIn(bool supportsApi) {
    std::vector<std::string> schemes{"chirpix"};
    if (supportsApi) schemes.push_back("chirpy");
    UrlOpener::Get()->registerApp(kBundleId, schemes,
                                  [this](const std::string& url, const std::string&) { return Handle(url); });
}

ChirpyStandIn::~ChirpyStandIn() { UrlOpener::Get()->unregisterApp(kBundleId); }

void ChirpyStandIn::answerAuth(AuthAnswer answer, const std::string& code, const std::string& extraQuery) {
    mAuth = answer;
    mCode = code;
    mExtra = extraQuery;
}

bool ChirpyStandIn::Open(const std::string& url) { return UrlOpener::Get()->openURL(url, kBundleId); }

bool ChirpyStandIn::sendToGame(const std::string& appId, const PlistValue& message, const std::string& urlTail) {
    AppCommunicateData data(message);
    if (message.has("fileData")) data.fileData = message["fileData"].data();
    if (!AppCommunicate::setAppCommunicateData(data, appId)) return false;
    return Open(ChirpyApiUtil::getAppUrlWithPlatformId(appId) + urlTail);
}

void ChirpyStandIn::Answer(const std::string& appId, int command, int result) {
    AppCommunicateData data;
    data.returnFromApp = true;
    data.result = result;
    data.initCommonField(uint32_t(command));
    AppCommunicate::setAppCommunicateData(data, appId);
    Open(ChirpyApiUtil::getAppUrlWithPlatformId(appId));
}

void ChirpyStandIn::AnswerAuth(const std::string& appId) {
    const std::string state = "&state=" + ChirpyApiUtil::escapeQueryArgument(this->state);
    switch (mAuth) {
        case kGrant:
            Open(appId + "://oauth?code=" + mCode + state + mExtra);
            break;
        case kDeny:
            Open(appId + "://oauth?code=authdeny" + state + mExtra);
            break;
        case kNoCode:
            Open(appId + "://oauth?reason=none" + state + mExtra);
            break;
        case kCancel:
            Answer(appId, AppCommunicateData::kAuthResponse, -2);
            break;
        case kSilent:
            break;
    }
}

bool ChirpyStandIn::Handle(const std::string& url) {
    urls.push_back(url);
    const std::string prefix = "chirpix://app/";
    if (url.compare(0, prefix.size(), prefix) != 0) return true;  // a plain opening
    const std::string::size_type slash = url.find('/', prefix.size());
    if (slash == std::string::npos) return true;
    const std::string appId = url.substr(prefix.size(), slash - prefix.size());
    const std::string command = url.substr(slash + 1);
    if (command.compare(0, 6, "auth/?") == 0) {
        const std::map<std::string, std::string> params = CpApi::parseURLParams(command.substr(6));
        scope = params.count("scope") ? Unescape(params.at("scope")) : std::string();
        state = params.count("state") ? Unescape(params.at("state")) : std::string();
        AnswerAuth(appId);
        return true;
    }
    if (command.compare(0, 8, "sendreq/") != 0 && command.compare(0, 9, "sendresp/") != 0) return true;
    std::unique_ptr<AppCommunicateData> message = AppCommunicate::appCommunicateDataForAppID(appId);
    if (!message) return false;
    lastMessage = message->propertList;
    lastFileData = message->fileData;
    if (command.compare(0, 9, "sendresp/") == 0) return true;
    if (message->command == AppCommunicateData::kAuthRequest) {
        scope = lastMessage["scope"].string();
        state = lastMessage["state"].string();
        AnswerAuth(appId);
    } else if (message->command == AppCommunicateData::kMediaMessage ||
               message->command == AppCommunicateData::kTextMessage) {
        Answer(appId, AppCommunicateData::kShareResponse, mShareResult);
    }
    return true;
}
