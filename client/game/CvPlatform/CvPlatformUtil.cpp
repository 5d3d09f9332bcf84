#include "CvPlatformUtil.h"

#include <cstdlib>

#include "AppConfiguration.h"
#include "CvPlatformObserver.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "JqPlatform.h"
#include "VqTallyInterface.h"
#include "ZoCSSocketService.h"

namespace VeyGame {

namespace {

CvPlatformUtil* sInstance = nullptr;

// The bridge is the platform account the game server's log-in speaks for. It is registered with
// the session wherever the bridge is linked in, and reaches the bridge through GetIns as the
// session's calls come.
class BridgeLoginAccount : public ZoCSLoginAccount {
public:
    std::int32_t Platform() override { return CvPlatformUtil::GetIns()->mAuthData.platform; }
    std::uint32_t ChannelId() override { return static_cast<std::uint32_t>(CvPlatformUtil::GetIns()->GetChannelID()); }
    Token GetToken(Slot slot) override {
        const TAuthData::Token& token = CvPlatformUtil::GetIns()->mAuthData.tokens[SlotOf(slot)];
        return Token{token.text, token.time};
    }
    void AcceptLogin(const std::string& openId, const Token (&renewed)[kSlotCount], std::int32_t accountValue,
                     bool shareEnabled) override {
        CvPlatformUtil* bridge = CvPlatformUtil::GetIns();
        bridge->SetOpenId(openId);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            bridge->SetToken(SlotOf(static_cast<Slot>(slot)), renewed[slot].text, renewed[slot].time, false);
        }
        bridge->mAccountValue = accountValue;
        bridge->mShareEnabled = shareEnabled;
    }
    void Logout() override { CvPlatformUtil::GetIns()->LogoutPlatform(); }

private:
    static TTokenType SlotOf(Slot slot) {
        static constexpr TTokenType kSlots[kSlotCount] = {kTokenSlot1, kTokenSlot2, kTokenAccess, kTokenPay};
        return kSlots[slot];
    }
};

BridgeLoginAccount sLoginAccount;
[[maybe_unused]] const bool sLoginAccountRegistered = (ZoCSSocketService::sLoginAccount = &sLoginAccount, true);

// Permissions asked for at log-in: user information, sharing, friends.
constexpr std::int32_t kPermissions = 8388740;
// What an access token lives, by platform, to turn its expiry into its issue time.
constexpr std::int32_t kKoAccessLifetime = 7689600;
constexpr std::int32_t kChirpyAccessLifetime = 6600;
constexpr std::int32_t kSlot2Lifetime = 2505600;
// Share events reported to the game server.
constexpr int kShareEventWeb = 27;
constexpr int kShareEventWeeklyInvite = 28;

}  // namespace

void PostPlatformEvent(std::int32_t id, void* data, bool toGUI) {
    Talum::Event event(Talum::kEventTypeEntity, id, data);
    if (toGUI) {
        if (Talum::GUIManager* gui = Talum::Singleton<Talum::GUIManager>::self) gui->OnEvent(&event);
    } else if (Talum::EntityManager* entities = Talum::EntityManager::self) {
        entities->OnEvent(&event);
    }
}

TTokenType TokenSlotOf(std::int32_t sdkType, bool liveAnswer) {
    switch (sdkType) {
        case eToken_KoAccess:
        case eToken_CpAccess:
            return kTokenAccess;
        case eToken_KoPay:
            return kTokenPay;
        case eToken_CpCode:
            return kTokenSlot1;
        case eToken_CpRefresh:
            return kTokenSlot2;
        case eToken_GuestAccess:
            return liveAnswer ? kTokenAccess : kTokenOther;
        default:
            return kTokenOther;
    }
}

std::string (*CvPlatformUtil::sCustomPfSource)() = nullptr;
void (*CvPlatformUtil::sPayUnavailable)() = nullptr;
void (*CvPlatformUtil::sShareReport)(int, bool) = nullptr;
void* (*CvPlatformUtil::sRootViewSource)() = nullptr;

CvPlatformUtil* CvPlatformUtil::GetIns() {
    if (sInstance == nullptr) sInstance = new CvPlatformUtil();
    return sInstance;
}

void CvPlatformUtil::Release() {
    delete sInstance;
    sInstance = nullptr;
}

CvPlatformUtil::CvPlatformUtil() : mObserver(new CvPlatformObserver()) {}

CvPlatformUtil::~CvPlatformUtil() {
    // The SDK must not keep calling an observer that is gone.
    JqPlatform* sdk = JqPlatform::GetInstance();
    if (sdk->GetObserver() == mObserver) sdk->JqSetObserver(nullptr);
    // An observer is registered only through the payment SDK's facade: when none was made there is
    // nothing to take back, and making it now would start the payment SDK during the exit.
    if (Corvane::Tally::IAP::VqTallyInterface* tally = Corvane::Tally::IAP::VqTallyInterface::InstanceIfMade())
        tally->UnRegisterCallbackHandler(mObserver);
    delete mObserver;
}

void CvPlatformUtil::InitPlatform() {
    mShareEnabled = true;
    JqPlatform* sdk = JqPlatform::GetInstance();
    sdk->JqOpenNexoLog(false);
    sdk->JqSetObserver(mObserver);
    sdk->JqSetPermission(kPermissions);
    sdk->JqEnableCrashReport(true, true);
}

void CvPlatformUtil::Update(float dt) {
    mObserver->OnDataPolling();
    if (mWatchdog > 0.0f) {
        mWatchdog -= dt;
        if (mWatchdog <= 0.0f) {
            mWatchdog = 0.0f;
            mObserver->KillWait();
        }
    }
}

void CvPlatformUtil::GameResume() { mWatchdog = kWatchdogSeconds; }

std::int32_t CvPlatformUtil::GetPlatformRecord(LoginRet& record) {
    return JqPlatform::GetInstance()->JqGetLoginRecord(record);
}

void CvPlatformUtil::LoginPlatform(std::int32_t kind) {
    mWokenPlatform = 0;
    mWatchdog = 0.0f;
    mObserver->WaitLoginBack(kind);
    JqPlatform::GetInstance()->JqLogin(kind);
}

bool CvPlatformUtil::LoginFromRecord(LoginRet& record) {
    if (record.flag != eFlag_Succ && record.flag != eFlag_Cp_Refreshed) {
        PostPlatformEvent(GameEvent_PlatformLoginFailed, &record);
        return false;
    }
    DelTokens();
    mAuthData.platform = record.platform;
    mAuthData.openId = record.open_id;
    for (const TokenRet& token : record.token) {
        SetToken(TokenSlotOf(token.type, false), token.value, std::int32_t(std::uint32_t(token.expiration)), true);
    }
    PostPlatformEvent(GameEvent_PlatformLoginSucceeded, &record);
    return true;
}

void CvPlatformUtil::JqRefreshCpToken() {
    mWatchdog = 0.0f;
    mObserver->WaitLoginBack(ePlatform_CpApp);
    JqPlatform::GetInstance()->JqRefreshCpToken();
}

void CvPlatformUtil::LogoutPlatform() {
    mAuthData.platform = 0;
    mAuthData.openId.clear();
    DelTokens();
    JqPlatform::GetInstance()->JqLogout();
}

void CvPlatformUtil::DelTokens() {
    for (TAuthData::Token& token : mAuthData.tokens) token = TAuthData::Token();
}

void CvPlatformUtil::ResetGuestID() { JqPlatform::GetInstance()->JqResetGuestID(); }

bool CvPlatformUtil::HasInstalled(std::int32_t kind) { return JqPlatform::GetInstance()->JqIsPlatformInstalled(kind); }

void CvPlatformUtil::SetToken(TTokenType slot, const std::string& text, std::int32_t time, bool adjust) {
    if (slot < kTokenOther || slot >= kTokenSlotCount) return;
    std::int32_t issued = time;
    if (adjust && time != 0) {
        if (slot == kTokenPay) {
            issued = time - JqPlatform::GetInstance()->JqGetPaytokenValidTime();
        } else if (slot == kTokenAccess && mAuthData.platform != ePlatform_GuestUser) {
            issued = time - (mAuthData.platform == ePlatform_KoApp ? kKoAccessLifetime : kChirpyAccessLifetime);
        } else if (slot == kTokenSlot2) {
            issued = time - kSlot2Lifetime;
        }
    }
    mAuthData.tokens[slot].text = text;
    mAuthData.tokens[slot].time = issued;
}

std::string CvPlatformUtil::GetAppID() {
    return AppConfiguration::Get()->stringForKey(mAuthData.platform == ePlatform_CpApp ? "CpAppID" : "KoAppID");
}

std::int32_t CvPlatformUtil::GetChannelID() {
    return std::int32_t(std::strtol(JqPlatform::GetInstance()->JqGetChannelId().c_str(), nullptr, 10));
}

bool CvPlatformUtil::InviteFriendWith(const std::string& title, const std::string& desc, const std::string& url,
                                      const std::string& mediaTag, const std::uint8_t* thumb, std::int32_t thumbLen) {
    if (!mShareEnabled) return false;
    if (mAuthData.platform == ePlatform_CpApp) {
        return SendMsg2Chirpy(title, desc, mediaTag, thumb, thumbLen, "") != 0;
    }
    return SendMsg2Ko(KoScene_Chat, title, desc, url, mediaTag, thumb, thumbLen) != 0;
}

int CvPlatformUtil::SendMsg2Chirpy(const std::string& title, const std::string& desc, const std::string& mediaTag,
                                   const std::uint8_t* thumb, std::int32_t thumbLen, const std::string& messageExt) {
    if (!mShareEnabled) return 0;
    return JqPlatform::GetInstance()->JqSendToChirpix(title, desc, mediaTag, thumb, thumbLen, messageExt) ? 1 : 0;
}

int CvPlatformUtil::SendMsg2Ko(std::int32_t scene, const std::string& title, const std::string& desc,
                               const std::string& url, const std::string& imageUrl, const std::uint8_t* thumb,
                               std::int32_t thumbLen) {
    (void)imageUrl;
    if (!mShareEnabled) return 0;
    return JqPlatform::GetInstance()->JqSendToKo(scene, title, desc, url, thumb, thumbLen) ? 1 : 0;
}

int CvPlatformUtil::SendPhoto2Chirpy(std::int32_t scene, const std::string& mediaTag, const std::uint8_t* image,
                                     std::int32_t imageLen) {
    if (!mShareEnabled) return 0;
    return JqPlatform::GetInstance()->JqSendToChirpixWithPhoto(scene, mediaTag, image, imageLen, "",
                                                               "CHIRPY_SNS_JUMP_APP")
               ? 1
               : 0;
}

int CvPlatformUtil::SendPhoto2Ko(std::int32_t scene, const std::string& text, const std::uint8_t* image,
                                 std::int32_t imageLen) {
    (void)text;
    return JqPlatform::GetInstance()->JqSendToKoWithPhoto(scene, image, imageLen) ? 1 : 0;
}

void CvPlatformUtil::SendFeedback(const std::string& first, const std::string& second) {
    JqPlatform::GetInstance()->JqFeedback(first, second);
}

void CvPlatformUtil::ReportEvent(const std::string& name, const std::string& body, bool realTime) {
    JqPlatform::GetInstance()->JqReportEvent(name.c_str(), body.c_str(), realTime);
}

void CvPlatformUtil::ProcessShareNotify(const ShareRet& ret) {
    if (ret.flag != eFlag_Succ) return;
    if (mSharePurpose == 2) {
        if (sShareReport) sShareReport(kShareEventWeeklyInvite, false);
        PostPlatformEvent(GameEvent_WeeklyInviteShared, nullptr, true);
    } else if (mSharePurpose == 1) {
        if (sShareReport) sShareReport(kShareEventWeb, false);
    }
    mSharePurpose = 0;
}

void CvPlatformUtil::RegisterPay() {
    switch (mAuthData.platform) {
        case ePlatform_CpApp:
            mOpenKey = mAuthData.tokens[kTokenAccess].text;
            mSessionId = "chirpyid";
            mSessionType = "vt_actoken";
            break;
        case ePlatform_KoApp:
            mOpenKey = mAuthData.tokens[kTokenPay].text;
            mSessionId = "openid";
            mSessionType = "kp_actoken";
            break;
        case ePlatform_GuestUser:
            mOpenKey = mAuthData.tokens[kTokenAccess].text;
            mSessionId = "hy_gameid";
            mSessionType = "st_dummy";
            break;
        case 0:
            return;
        default:
            break;
    }
    Corvane::Tally::IAP::VqTallyInterface* pay = Corvane::Tally::IAP::VqTallyInterface::GetInstance();
    JqPlatform* sdk = JqPlatform::GetInstance();
    const std::string offerId = AppConfiguration::Get()->stringForKey("Nexo_OfferId");
    const std::string pf = sdk->JqGetPf();
    const std::string pfKey = sdk->JqGetPfKey();
    pay->RegisterPay(offerId.c_str(), mAuthData.openId.c_str(), mOpenKey.c_str(), mSessionId.c_str(),
                     mSessionType.c_str(), pf.c_str(), pfKey.c_str(), "release", nullptr);
    pay->RegisterCallbackHandler(mObserver);
    pay->SetIapEnalbeLog(false);
}

bool CvPlatformUtil::TakesAPayNow() { return Corvane::Tally::IAP::VqTallyInterface::GetInstance()->TakesAPayNow(); }

void CvPlatformUtil::Pay(const std::string& productId, const std::string& payItem) {
    Corvane::Tally::IAP::VqTallyInterface* pay = Corvane::Tally::IAP::VqTallyInterface::GetInstance();
    if (!pay->IsSupprotIapPay()) {
        if (sPayUnavailable) sPayUnavailable();
        return;
    }
    pay->SetParentViewController(sRootViewSource ? sRootViewSource() : nullptr);
    JqPlatform* sdk = JqPlatform::GetInstance();
    const std::string offerId = AppConfiguration::Get()->stringForKey("Nexo_OfferId");
    const std::string pf = sdk->JqGetPf();
    const std::string pfKey = sdk->JqGetPfKey();
    const std::string customPf = sCustomPfSource ? sCustomPfSource() : std::string();
    pay->Pay(offerId.c_str(), mAuthData.openId.c_str(), mOpenKey.c_str(), mSessionId.c_str(), mSessionType.c_str(),
             payItem.c_str(), productId.c_str(), pf.c_str(), pfKey.c_str(), true, 0, "1", productId.c_str(),
             customPf.c_str());
}

}  // namespace VeyGame
