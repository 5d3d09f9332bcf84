#include "PnOxnsExchange.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include <json/value.h>

#include "OxnsRecords.h"
#include "PnConfig.h"
#include "PnHelper.h"
#include "PnOqs.h"
#include "PnSetting.h"
#include "PnStore.h"
#include "YbsClock.h"
#include "ubxDebug.h"

namespace {

std::atomic<int> gLive{0};

constexpr uint8_t kRegisterCmd = 4;
constexpr uint8_t kUnregisterCmd = 5;
constexpr uint8_t kOpeningCmd = 6;
constexpr uint8_t kTagCmd = 15;
constexpr uint8_t kClickCmd = 16;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

template <class B>
std::optional<std::vector<uint8_t>> RegisterBody(OqsCopy copy, const std::string& token, uint32_t appId,
                                                 const std::optional<std::string>& appkey,
                                                 const std::optional<std::string>& account) {
    OxnsRegisterReqT<B> req;
    req.setOqs_accessId(appId);
    if (account) req.setOqs_account(*account);
    req.setOqs_token(token);
    req.setOqs_accessKey(PnHelper::md5(token + appkey.value_or(std::string())));
    req.setOqs_deviceType(1);
    req.setOqs_deviceId("");
    req.setOqs_appCert("");
    req.setOqs_keyEncrypted(1);
    req.setOqs_appVersion(PnHelper::getAppVersion());
    auto facts = std::make_shared<MutableInfoT<B>>();
    const std::map<std::string, std::string> wifi = PnHelper::fetchSSIDInfo();
    auto ssid = wifi.find("SSID");
    auto bssid = wifi.find("BSSID");
    if (ssid != wifi.end()) facts->setOqs_ssid(Lower(ssid->second));
    if (bssid != wifi.end()) facts->setOqs_bssid(Lower(bssid->second));
    facts->setOqs_mac(PnHelper::getMacAddress());
    req.setOqs_mutableInfo(facts);
    req.setOqs_updateAutoTag(2);
    if (copy == OqsCopy::kApp) {
        auto device = std::make_shared<DeviceInfoT<B>>();
        device->setOqs_language(PnHelper::getLanguage());
        req.setOqs_deviceInfo(device);
        Json::Value reserved(Json::objectValue);
        PnSetting* setting = PnSetting::getInstance();
        if (!setting->getChannel().empty()) reserved["ch"] = setting->getChannel();
        if (!setting->getGameServer().empty()) reserved["gs"] = setting->getGameServer();
        req.setOqs_reserved(PnHelper::For(copy)->getJson(reserved).value_or(std::string()));
    }
    return req.toData();
}

template <class B>
std::optional<std::vector<uint8_t>> OpeningBody(const std::optional<std::string>& token) {
    OxnsReconnectReqT<B> req;
    // A nil token leaves the required field unset: it is not written (and the codec says so).
    if (token)
        req.setOqs_token(*token);
    else
        req.setValueForKey("oqs_token", OqsValue());
    req.setOqs_mutableInfo(std::make_shared<MutableInfoT<B>>());
    req.setOqs_deviceType(1);
    return req.toData();
}

template <class B>
std::optional<std::vector<uint8_t>> UnregisterBody(const std::string& token, uint32_t appId,
                                                   const std::optional<std::string>& appkey) {
    auto app = std::make_shared<AppInfoT<B>>();
    app->setOqs_accessId(appId);
    app->setOqs_accessKey(PnHelper::md5(token + appkey.value_or(std::string())));
    app->setOqs_appCert("");
    app->setOqs_keyEncrypted(1);
    auto info = std::make_shared<UnregInfoT<B>>();
    info->setOqs_appInfo(app);
    info->setOqs_isUninstall(1);
    info->setOqs_timestamp(static_cast<uint32_t>(YbsClock::Now()));
    OxnsUnregisterReqT<B> req;
    req.setOqs_unregInfo(info);
    req.setOqs_deviceType(1);
    return req.toData();
}

template <class B>
std::optional<std::vector<uint8_t>> TagBody(uint32_t appId, const std::string& tag, uint8_t flag) {
    OxnsTokenTagReqT<B> req;
    req.setOqs_accessId(appId);
    req.setOqs_tag(tag);
    req.setOqs_flag(flag);
    return req.toData();
}

template <class B>
std::optional<std::vector<uint8_t>> ClickBody(uint32_t appId, uint32_t bid, uint32_t ts, uint32_t type) {
    auto report = std::make_shared<OxnsClickClientReportT<B>>();
    report->setOqs_msgId(0);
    report->setOqs_accessId(appId);
    report->setOqs_broadcastId(bid);
    report->setOqs_timestamp(ts);
    report->setOqs_type(type);
    OxnsPushClickReqT<B> req;
    req.setOqs_msgClickList({report});
    return req.toData();
}

}  // namespace

PnOxnsExchange::PnOxnsExchange(OqsCopy copy, const char* kind) : mCopy(copy), mKind(kind) { ++gLive; }

PnOxnsExchange::~PnOxnsExchange() {
    CancelTimer();
    if (mSocket) mSocket->setDelegate(nullptr);
    --gLive;
}

int PnOxnsExchange::LiveCount() { return gLive.load(); }

const char* PnOxnsExchange::logTag() const { return PnNames(mCopy).log; }

bool PnOxnsExchange::connect() {
    if (mStarted) return !mClosed;
    mStarted = true;
    mSelf = shared_from_this();
    PnConfig* config = PnConfig::For(mCopy);
    const std::string host = config->serverHost();
    mSocket.reset(new AsyncSocket(this));
    if (host.empty() || !mSocket->connectToHost(host, config->serverPort(), config->exchangeTimeoutSeconds())) {
        ubxLog("socket get error: %s", host.empty() ? "no push server host is set" : "the connection cannot start");
        fail(nullptr);
        return false;
    }
    // A silent server: the reply timer starts with the connection.
    ArmTimer();
    DispatchMainAsync([self = mSelf]() { self->Poll(); });
    return true;
}

void PnOxnsExchange::Poll() {
    if (mClosed || !mSocket) return;
    mSocket->poll();
    if (mClosed) return;
    DispatchMainAsync([self = mSelf]() {
        if (self) self->Poll();
    });
}

void PnOxnsExchange::ArmTimer() {
    CancelTimer();
    const int64_t micros = static_cast<int64_t>(PnConfig::For(mCopy)->exchangeTimeoutSeconds() * 1e6);
    std::weak_ptr<PnOxnsExchange> weak = shared_from_this();
    mTimer = MainQueue::Get()->addTimer(micros, 0, [weak]() {
        if (auto self = weak.lock()) {
            self->mTimer = 0;
            self->fail("the push server did not answer in time");
        }
    });
}

void PnOxnsExchange::CancelTimer() {
    if (mTimer) MainQueue::Get()->cancelTimer(mTimer);
    mTimer = 0;
}

void PnOxnsExchange::closeSocket() {
    if (mClosed) return;
    mClosed = true;
    CancelTimer();
    if (mSocket) {
        mSocket->setDelegate(nullptr);
        mSocket->disconnect();
    }
    ubxLog("[%s]Finished.", logTag());
    // The last posted poll holds the exchange until it runs; release the self-reference after it.
    std::shared_ptr<PnOxnsExchange> self = std::move(mSelf);
    if (self) DispatchMainAsync([self]() mutable { self.reset(); });
}

void PnOxnsExchange::fail(const char* why) {
    if (mClosed) return;
    if (why) ubxLog("[%s error]%s exchange failed: %s", logTag(), mKind, why);
    if (!mAnswered) {
        mAnswered = true;
        if (mError) mError();
    }
    closeSocket();
}

void PnOxnsExchange::finish(bool accepted) {
    if (mClosed) return;
    mAnswered = true;
    if (accepted && mSuccess)
        mSuccess();
    else if (mError)
        mError();
    closeSocket();
}

void PnOxnsExchange::writeRequest(const std::optional<std::vector<uint8_t>>& body, uint8_t cmd, int tag) {
    if (mClosed || !mSocket) return;
    if (!body) {
        fail("the request could not be encoded");
        return;
    }
    const std::vector<uint8_t> frame = PnOqs::toFullOqsData(*body, cmd);
    if (frame.size() > PnOqs::kMaxFrameSize) {
        // The 16-bit length field could not announce it.
        fail("the request is too large for a frame");
        return;
    }
    mReadTag = tag;
    mReply.clear();
    mSocket->writeData(frame.data(), frame.size());
    ArmTimer();
}

std::optional<std::vector<uint8_t>> PnOxnsExchange::openReply(const std::vector<uint8_t>& frame) const {
    return mCopy == OqsCopy::kApp ? PnOqs::fromFullOqsData(frame) : PnqOqs::fromFullOqsData(frame);
}

void PnOxnsExchange::onSocketDidConnectToHost(AsyncSocket*, const std::string&, int) {}

void PnOxnsExchange::onSocketDidReadData(AsyncSocket*, const unsigned char* data, std::size_t len) {
    if (mClosed) return;
    if (mReadTag < 0) {
        fail("the push server spoke before a request");
        return;
    }
    mReply.insert(mReply.end(), data, data + len);
    if (mReply.size() < 10) return;
    const uint32_t announced = PnOqs::announcedLength(mReply) & 0xFFFFu;
    if (announced < PnOqs::kPrefixSize) {
        fail("the reply's length field is below 17");
        return;
    }
    if (mReply.size() > announced) {
        fail("the reply is longer than its length field");
        return;
    }
    if (mReply.size() < announced) return;
    CancelTimer();
    const int tag = mReadTag;
    std::vector<uint8_t> frame;
    frame.swap(mReply);
    mReadTag = -1;
    handleReply(tag, frame);
}

void PnOxnsExchange::onSocketWillDisconnectWithError(AsyncSocket*, int code) {
    if (code == AsyncSocket::kConnectTimeoutError)
        fail("no connection in time");
    else if (code == AsyncSocket::kConnectFailedError)
        fail("no connection");
    else
        fail("the connection ended before the reply");
}

// ---- Register ----

void PnOxnsRegister::send(const std::string& token, uint32_t appID, const std::optional<std::string>& appkey,
                          const std::optional<std::string>& account) {
    if (!appkey && copy() == OqsCopy::kApp) ubxLog("[pnpuh error]appkey is nil");
    writeRequest(copy() == OqsCopy::kApp ? RegisterBody<PnOqsObjectV2>(copy(), token, appID, appkey, account)
                                         : RegisterBody<PnqOqsObjectV2>(copy(), token, appID, appkey, account),
                 kRegisterCmd, 0);
}

void PnOxnsRegister::handleReply(int, const std::vector<uint8_t>& frame) {
    const bool accepted = openReply(frame).has_value();
    if (accepted && mSuccess) PnSqlite::For(copy())->storeRegisterModel(Account, 1);
    finish(accepted);
}

// ---- Two-step exchanges ----

void PnOxnsTwoStep::sendOpening(const std::optional<std::string>& token) {
    writeRequest(copy() == OqsCopy::kApp ? OpeningBody<PnOqsObjectV2>(token) : OpeningBody<PnqOqsObjectV2>(token),
                 kOpeningCmd, 0);
}

void PnOxnsTwoStep::handleReply(int tag, const std::vector<uint8_t>& frame) {
    if (tag == 0) {
        // The opening reply is read and let go: the second request follows whatever it says.
        if (std::optional<std::vector<uint8_t>> body = openReply(frame)) {
            if (copy() == OqsCopy::kApp)
                OqsFromData<PnOxnsReconnectRsp>(*body);
            else
                OqsFromData<PnqOxnsReconnectRsp>(*body);
        }
        sendSecond();
        return;
    }
    finish(openReply(frame).has_value());
}

void PnOxnsUnregister::send(const std::optional<std::string>& token) {
    mToken = token;
    sendOpening(token);
}

void PnOxnsUnregister::sendSecond() {
    PnConfig* config = PnConfig::For(copy());
    const std::optional<std::string> appkey = config->appkey();
    if (!appkey && copy() == OqsCopy::kApp) ubxLog("[pnpuh error]appkey is nil");
    const std::string token = mToken.value_or(std::string());
    writeRequest(copy() == OqsCopy::kApp ? UnregisterBody<PnOqsObjectV2>(token, config->appId(), appkey)
                                         : UnregisterBody<PnqOqsObjectV2>(token, config->appId(), appkey),
                 kUnregisterCmd, 1);
}

void PnOxnsTokenTag::send(const std::string& tagText, uint8_t flagValue) {
    tag = tagText;
    flag = flagValue;
    sendOpening(PnStore::For(copy())->getLocalToken());
}

void PnOxnsTokenTag::sendSecond() {
    const uint32_t appId = PnConfig::For(copy())->appId();
    writeRequest(
        copy() == OqsCopy::kApp ? TagBody<PnOqsObjectV2>(appId, tag, flag) : TagBody<PnqOqsObjectV2>(appId, tag, flag),
        kTagCmd, 1);
}

void PnOxnsPushClick::send(uint32_t typeValue) {
    type = typeValue;
    sendOpening(PnStore::For(copy())->getLocalToken());
}

void PnOxnsPushClick::sendSecond() {
    const uint32_t appId = PnConfig::For(copy())->appId();
    writeRequest(copy() == OqsCopy::kApp ? ClickBody<PnOqsObjectV2>(appId, bid, ts, type)
                                         : ClickBody<PnqOqsObjectV2>(appId, bid, ts, type),
                 kClickCmd, 1);
}
