#include "JqPlatform.h"

#include <cstdlib>
#include <ctime>
#include <sstream>

#include <openssl/rand.h>

#include "AnaDevicesUtil.h"
#include "JqAuthRecord.h"
#include "MainQueue.h"
#include "UserDefaults.h"
#include "ubxDebug.h"

namespace {

constexpr const char kPlatformKey[] = "currentPlatformType";
constexpr const char kPayTokenKey[] = "paytokenExpiredTime";
constexpr const char kReportOpenIdKey[] = "currentReportOpenId";
constexpr int32_t kDefaultPayTokenSeconds = 172800;
// Token lifetimes the stand-in gives, in seconds.
constexpr int64_t kChirpyAccessSeconds = 7200;
constexpr int64_t kChirpyRefreshSeconds = 30 * 86400;
constexpr int64_t kKoAccessSeconds = 90 * 86400;
constexpr int64_t kKoPaySeconds = 6 * 86400;
constexpr int64_t kGuestSeconds = 30 * 86400;

std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    if (RAND_bytes(raw.data(), int(raw.size())) != 1) return std::string();
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : raw) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

int64_t Now() { return int64_t(std::time(nullptr)); }

TokenRet Token(int32_t type, int64_t seconds) {
    TokenRet token;
    token.type = type;
    token.value = RandomHex(16);
    token.expiration = Now() + seconds;
    return token;
}

}  // namespace

JqPlatform* JqPlatform::GetInstance() {
    static JqPlatform* instance = new JqPlatform();  // lives for the whole run
    return instance;
}

JqPlatform::JqPlatform() {
    m_platform = int32_t(UserDefaults::standardUserDefaults()->integerForKey(kPlatformKey));
    JqAuthRecord::migrateGuestData();
}

int32_t JqPlatform::GetCurrentPlatform() {
    std::lock_guard<std::mutex> guard(mLock);
    return m_platform;
}

void JqPlatform::SetCurrentPlatform(int32_t platform) {
    std::lock_guard<std::mutex> guard(mLock);
    m_platform = platform;
}

std::string JqPlatform::GetRegisterChannelId() {
    std::lock_guard<std::mutex> guard(mLock);
    return m_registerChannelId;
}

void JqPlatform::SetRegisterChannelId(const std::string& channel) {
    std::lock_guard<std::mutex> guard(mLock);
    m_registerChannelId = channel;
}

JqPlatformObserver* JqPlatform::GetObserver() {
    std::lock_guard<std::mutex> guard(mLock);
    return mObserver;
}

void JqPlatform::JqOpenNexoLog(bool on) { mLogOn = on; }

void JqPlatform::JqSetObserver(JqPlatformObserver* observer) {
    std::vector<std::function<void(JqPlatformObserver*)>> waiting;
    {
        std::lock_guard<std::mutex> guard(mLock);
        mObserver = observer;
        if (observer != nullptr) waiting.swap(mWaiting);
    }
    for (auto& answer : waiting) answer(observer);
}

void JqPlatform::JqSetPermission(int32_t mask) { mPermission = mask; }

void JqPlatform::JqEnableCrashReport(bool reporter, bool statistics) {
    (void)statistics;
    mCrashReport = reporter;
}

void JqPlatform::Deliver(std::function<void(JqPlatformObserver*)> answer) {
    DispatchMainAsync([this, answer]() {
        JqPlatformObserver* observer = nullptr;
        {
            std::lock_guard<std::mutex> guard(mLock);
            observer = mObserver;
            if (observer == nullptr) {
                mWaiting.push_back(answer);
                return;
            }
        }
        answer(observer);
    });
}

int32_t JqPlatform::JqGetLoginRecord(LoginRet& record) {
    record = LoginRet();
    const int32_t platform = JqAuthRecord::LoadLoginRecord(record);
    JqAuthRecord::CheckExperied(record);
    return platform;
}

void JqPlatform::SaveLogin(const LoginRet& answer) {
    if (answer.platform == ePlatform_GuestUser) {
        JqAuthRecord::saveGuestID(answer.open_id);
        for (const TokenRet& token : answer.token) {
            if (token.type == eToken_GuestAccess) JqAuthRecord::saveGuestToken(token.value);
        }
    }
    if (!JqAuthRecord::SaveLoginRecord(answer)) return;
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->setInteger(kPlatformKey, answer.platform);
    defaults->synchronize();
}

LoginRet JqPlatform::BuiltInAnswer(int32_t platform) {
    LoginRet answer;
    answer.platform = platform;
    if (!JqIsPlatformInstalled(platform)) {
        answer.flag = platform == ePlatform_CpApp ? eFlag_Cp_NotInstalled : eFlag_Ko_NotInstalled;
        answer.desc = "not installed";
        return answer;
    }
    answer.flag = eFlag_Succ;
    answer.pf_key = RandomHex(16);
    switch (platform) {
        case ePlatform_CpApp:
            answer.open_id = RandomHex(14);
            answer.pf = "chirpy_m_" + JqGetChannelId();
            answer.token = {Token(eToken_CpAccess, kChirpyAccessSeconds),
                            Token(eToken_CpRefresh, kChirpyRefreshSeconds)};
            break;
        case ePlatform_KoApp:
            answer.open_id = RandomHex(16);
            answer.pf = "ko_m_" + JqGetChannelId();
            answer.token = {Token(eToken_KoAccess, kKoAccessSeconds), Token(eToken_KoPay, kKoPaySeconds)};
            break;
        default:
            answer.open_id = JqGetGuestID();
            if (answer.open_id.empty()) answer.open_id = "G_" + RandomHex(12);
            answer.pf = "desktop_m_guest-" + JqGetChannelId();
            answer.token = {Token(eToken_GuestAccess, kGuestSeconds)};
            break;
    }
    return answer;
}

void JqPlatform::JqLogin(int32_t platform) {
    SetCurrentPlatform(platform);
    if (platform != ePlatform_CpApp && platform != ePlatform_KoApp && platform != ePlatform_GuestUser) return;
    LoginRet answer;
    bool scripted = false;
    {
        std::lock_guard<std::mutex> guard(mLock);
        auto found = mScripted.find(platform);
        if (found != mScripted.end()) {
            answer = found->second;
            mScripted.erase(found);
            scripted = true;
        }
    }
    if (!scripted) answer = BuiltInAnswer(platform);
    if (answer.flag == eFlag_Succ) SaveLogin(answer);
    Deliver([answer](JqPlatformObserver* observer) {
        LoginRet copy = answer;
        observer->OnLoginNotify(copy);
    });
}

bool JqPlatform::JqLogout() {
    if (GetCurrentPlatform() == ePlatform_None) return true;
    SetCurrentPlatform(ePlatform_None);
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->setInteger(kPlatformKey, 0);
    defaults->removeObjectForKey(kReportOpenIdKey);
    defaults->synchronize();
    return true;
}

void JqPlatform::JqRefreshCpToken() {
    LoginRet record;
    if (JqGetLoginRecord(record) != ePlatform_CpApp) {
        ubxLog("JqPlatform: the token refresh serves chat-app log-ins only");
        return;
    }
    const bool refreshable = record.flag != eFlag_Cp_RefreshExpired;
    if (refreshable) {
        for (TokenRet& token : record.token) {
            if (token.type == eToken_CpAccess) token = Token(eToken_CpAccess, kChirpyAccessSeconds);
        }
        record.flag = eFlag_Succ;
        JqAuthRecord::SaveLoginRecord(record);
    }
    record.flag = refreshable ? eFlag_Cp_Refreshed : eFlag_Cp_RefreshFailed;
    Deliver([record](JqPlatformObserver* observer) {
        LoginRet copy = record;
        observer->OnLoginNotify(copy);
    });
}

std::string JqPlatform::JqGetGuestID() { return JqAuthRecord::getGuestID(); }

void JqPlatform::JqResetGuestID() { JqAuthRecord::resetGuestID(); }

bool JqPlatform::JqIsPlatformInstalled(int32_t platform) {
    if (platform == ePlatform_GuestUser) return true;
    if (platform != ePlatform_CpApp && platform != ePlatform_KoApp) return false;
    const char* installed = std::getenv("VEYGAME_JQ_INSTALLED");
    if (installed == nullptr) return false;
    std::istringstream list(installed);
    std::string item;
    while (std::getline(list, item, ',')) {
        if (std::atoi(item.c_str()) == platform) return true;
    }
    return false;
}

void JqPlatform::Share(SentMessage message, int32_t platform) {
    {
        std::lock_guard<std::mutex> guard(mLock);
        mSent.push_back(message);
    }
    ShareRet result;
    result.platform = platform;
    result.flag = JqIsPlatformInstalled(platform) ? eFlag_Succ : eFlag_Error;
    Deliver([result](JqPlatformObserver* observer) {
        ShareRet copy = result;
        observer->OnShareNotify(copy);
    });
}

namespace {
std::vector<uint8_t> Bytes(const uint8_t* data, int32_t length) {
    if (data == nullptr || length <= 0) return {};
    return std::vector<uint8_t>(data, data + length);
}
}  // namespace

bool JqPlatform::JqSendToChirpix(const std::string& title, const std::string& desc,
                                 const std::string& mediaTag, const uint8_t* thumb, int32_t thumbLength,
                                 const std::string& messageExt) {
    SentMessage message;
    message.kind = SentMessage::kToChirpix;
    message.title = title;
    message.desc = desc;
    message.mediaTag = mediaTag;
    message.messageExt = messageExt;
    message.bytes = Bytes(thumb, thumbLength);
    Share(message, ePlatform_CpApp);
    return true;
}

bool JqPlatform::JqSendToChirpixWithUrl(int32_t scene, const std::string& title, const std::string& desc,
                                        const std::string& url, const std::string& mediaTag, const uint8_t* image,
                                        int32_t imageLength, const std::string& messageAction) {
    SentMessage message;
    message.kind = SentMessage::kToChirpixWithUrl;
    message.scene = scene;
    message.title = title;
    message.desc = desc;
    message.url = url;
    message.mediaTag = mediaTag;
    message.messageAction = messageAction;
    message.bytes = Bytes(image, imageLength);
    Share(message, ePlatform_CpApp);
    return true;
}

bool JqPlatform::JqSendToKo(int32_t scene, const std::string& title, const std::string& desc,
                            const std::string& url, const uint8_t* preview, int32_t previewLength) {
    SentMessage message;
    message.kind = SentMessage::kToKo;
    message.scene = scene;
    message.title = title;
    message.desc = desc;
    message.url = url;
    message.bytes = Bytes(preview, previewLength);
    Share(message, ePlatform_KoApp);
    return true;
}

bool JqPlatform::JqSendToChirpixWithPhoto(int32_t scene, const std::string& mediaTag, const uint8_t* image,
                                          int32_t imageLength, const std::string& messageExt,
                                          const std::string& messageAction) {
    SentMessage message;
    message.kind = SentMessage::kToChirpixWithPhoto;
    message.scene = scene;
    message.mediaTag = mediaTag;
    message.messageExt = messageExt;
    message.messageAction = messageAction;
    message.bytes = Bytes(image, imageLength);
    Share(message, ePlatform_CpApp);
    return true;
}

bool JqPlatform::JqSendToKoWithPhoto(int32_t scene, const uint8_t* image, int32_t imageLength) {
    SentMessage message;
    message.kind = SentMessage::kToKoWithPhoto;
    message.scene = scene;
    message.bytes = Bytes(image, imageLength);
    Share(message, ePlatform_KoApp);
    return true;
}

void JqPlatform::JqFeedback(const std::string& game, const std::string& text) {
    (void)game;
    (void)text;
    Deliver([](JqPlatformObserver* observer) { observer->OnFeedbackNotify(eFlag_Succ, std::string()); });
}

void JqPlatform::JqReportEvent(const std::string& name, const std::string& body, bool realTime) {
    (void)body;
    if (mLogOn) ubxLog("JqPlatform: event %s%s", name.c_str(), realTime ? " (real time)" : "");
}

std::string JqPlatform::JqGetChannelId() {
    const std::string channel = AnaDevicesUtil::getChannelId();
    if (!channel.empty()) return channel;
    if (mLogOn) ubxLog("JqPlatform: no channel configured");
    return "9528";
}

int32_t JqPlatform::JqGetPaytokenValidTime() {
    const int64_t seconds = UserDefaults::standardUserDefaults()->integerForKey(kPayTokenKey);
    return seconds == 0 ? kDefaultPayTokenSeconds : int32_t(seconds);
}

std::string JqPlatform::JqGetPf() {
    LoginRet record;
    JqGetLoginRecord(record);
    return record.pf;
}

std::string JqPlatform::JqGetPfKey() {
    LoginRet record;
    JqGetLoginRecord(record);
    return record.pf_key;
}

std::vector<JqPlatform::SentMessage> JqPlatform::SentMessages() {
    std::lock_guard<std::mutex> guard(mLock);
    return mSent;
}

void JqPlatform::ClearSentMessages() {
    std::lock_guard<std::mutex> guard(mLock);
    mSent.clear();
}

void JqPlatform::SetLoginAnswer(int32_t platform, const LoginRet& answer) {
    std::lock_guard<std::mutex> guard(mLock);
    mScripted[platform] = answer;
}

void JqPlatform::Reset() {
    std::lock_guard<std::mutex> guard(mLock);
    mObserver = nullptr;
    mWaiting.clear();
    mScripted.clear();
    mSent.clear();
    m_registerChannelId.clear();
    m_platform = int32_t(UserDefaults::standardUserDefaults()->integerForKey(kPlatformKey));
}
