#include "PageHarness.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <GLES2/gl2.h>
#include <json/json.h>
#include <unistd.h>

#include "AppConfiguration.h"
#include "ConfigCenter.h"
#include "CvPlatformUtil.h"
#include "DeviceLocationService.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Entity/EntityTemplate.h"
#include "FakePlatformPeer.h"
#include "GameEvent.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "HeadPictures.h"
#include "HttpConnection.h"
#include "JqAuthRecord.h"
#include "JqInterfaceImpl.h"
#include "JqPlatform.h"
#include "Ledger.h"
#include "LoadingScene.h"
#include "LoginUIComp.h"
#include "MainQueue.h"
#include "MessageBoxGUIImpl.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PopupGUI.h"
#include "ServerConfig.h"
#include "ShownPicture.h"
#include "SoundConfig.h"
#include "StoreProducts.h"
#include "SystemUtil.h"
#include "TranslationConfig.h"
#include "UrlOpener.h"
#include "UserDefaults.h"
#include "VeyTutorial.h"
#include "WorldData.h"
#include "WorldLoader.h"
#include "ZoAudioChannel.h"
#include "ZoAudioChannelCache.h"
#include "ZoAudioManager.h"
#include "ZoBGMManagerNew.h"
#include "ZoCSSocketService.h"
#include "ZoConfig.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUILabel.h"
#include "ZoGUIRichText.h"
#include "ZoSFXManagerNew.h"
#include "ZoStringUtil.h"
#include "ZoTestGLContext.h"

namespace PageTest {

namespace {

// The frames the log-in and a world switch may take at most (a screened switch fades its cover
// in and out over a few dozen frames).
constexpr int kMostSignInFrames = 3000;
// The five base-information parts the log-in waits for, by number.
constexpr const char* kBaseInfoPartNames[] = {"1 (base information)", "2 (heartbeat)", "3 (rank)", "4 (notice)",
                                              "5 (activity)"};
constexpr int kMostWorldFrames = 600;
constexpr int kMostSettleFrames = 300;
// The frames the platform SDK's requests may take to be answered on loopback.
constexpr int kMostPlatformFrames = 300;
// The channel state of a playing sound.
constexpr std::uint32_t kPlaying = 4;
// The loading cover's states: over the screen, and gone after its fade.
constexpr std::int32_t kCovered = 2;
constexpr std::int32_t kUncovered = 4;
// The update step's state once it is over.
constexpr std::int32_t kUpdateFinished = 3;
// The chat service's platform, whose stored record logs in by itself.
constexpr std::int32_t kPlatformChat = 1;
// The constant template of the events' listener: world switches keep its entity.
constexpr const char* kListenerTemplate = "PageHarnessEvents";
constexpr std::uint32_t kListenerId = 900000;

// The wall clock the player's server clock follows, in milliseconds; starts at the sample's
// server time.
std::int64_t sWallMs = 0;
std::int64_t WallSeconds() { return sWallMs / 1000; }

}  // namespace

// The device's location service as the shell hands it to the game: one request at a time,
// answered when the service is polled; failure code 0 when locating is off or refused, 1 for any
// other error.
class DeviceLocation : public DeviceLocationServiceDelegate {
public:
    DeviceLocation() { mService.setDelegate(this); }
    void Locate(std::function<void()> success, std::function<void(std::int32_t)> failure) {
        if (!mService.locationServicesEnabled()) {
            if (failure) failure(0);
            return;
        }
        mSuccess = std::move(success);
        mFailure = std::move(failure);
        mService.requestWhenInUseAuthorization();
        mService.startUpdatingLocation();
    }
    void didUpdateToLocation(double longitude, double latitude) override {
        mService.stopUpdatingLocation();
        mLongitude = longitude;
        mLatitude = latitude;
        std::function<void()> success;
        success.swap(mSuccess);
        mFailure = nullptr;
        if (success) success();
    }
    void didFailWithError(std::int32_t code) override {
        mService.stopUpdatingLocation();
        std::function<void(std::int32_t)> failure;
        failure.swap(mFailure);
        mSuccess = nullptr;
        if (failure) failure(code == DeviceLocationService::kErrorDenied ? 0 : 1);
    }

    DeviceLocationService mService;
    std::function<void()> mSuccess;
    std::function<void(std::int32_t)> mFailure;
    double mLongitude = 0.0;
    double mLatitude = 0.0;
};

PageHarness::PageHarness() = default;
PageHarness::~PageHarness() = default;

void PageHarness::SetLocation(const std::string& setting) {
    if (mLocation != nullptr) mLocation->mService.SetSetting(setting);
}

void PageHarness::SetUp() {
    unsetenv("VEYGAME_LOCATION");
    // The game locates through the device's location service, as the shell wires it.
    mLocation = std::make_unique<DeviceLocation>();
    VeyGame::SystemUtil::PlatformHooks hooks;
    DeviceLocation* location = mLocation.get();
    hooks.getLocation = [location](std::function<void()> success, std::function<void(std::int32_t)> failure) {
        location->Locate(std::move(success), std::move(failure));
    };
    hooks.longitude = [location] { return location->mLongitude; };
    hooks.latitude = [location] { return location->mLatitude; };
    VeyGame::SystemUtil::SetPlatformHooks(hooks);
    UrlOpener::Get()->reset();
    UserDefaults::ResetStandardUserDefaults();
    JqPlatform::GetInstance()->Reset();
    MainQueue::Get()->reset();
    MainQueue::Get()->setManualClock(true);
    // The first log-in scene of a run logs in from the stored record.
    VeyGame::LoginUIComp::ResetFirstEnter();

    std::string error;
    ASSERT_TRUE(mSample.Load(SampleData::DefaultFolder(), &error)) << error;
    sWallMs = static_cast<std::int64_t>(mSample.serverTime) * 1000;
    VeyGame::Player::SetDeviceClock(&WallSeconds);

    mServer = std::make_unique<FakeGameServer>(false);
    ASSERT_TRUE(mServer->Started());
    mAvatars = std::make_unique<HttpTestServer>();
    ASSERT_TRUE(mAvatars->Started());
    mSample.headBase = "http://127.0.0.1:" + std::to_string(mAvatars->Port());
    ServeSample();
    ASSERT_TRUE(VeyGame::ServerConfig::SetGameServerSetting("127.0.0.1:" + std::to_string(mServer->Port())));

    // The layouts, templates, sprite files and language table are read from the binary twins the
    // build writes, as the program reads them, so that what a page test sees is what a player sees.
    ubxFrameWorkPreferBinaryResources(true);
    GameRun::SetUp();
    if (HasFatalFailure()) return;
    // The shell's loading cover: it covers and uncovers at once, so a screened world switch takes
    // a few frames.
    VeyGame::LoadingScene::Cover cover;
    cover.fadeIn = [this]() { mCoverStatus = kCovered; };
    cover.fadeOut = [this]() { mCoverStatus = kUncovered; };
    cover.hide = [this]() { mCoverStatus = 0; };
    cover.status = [this]() { return mCoverStatus; };
    VeyGame::LoadingScene::SetCover(cover);
    // The game's start registered the log-in scene; the game start's own listener took its name.
    Talum::EntityManager::self->AddComponentPrototype(new VeyGame::LoginUIComp());
    // The game starts with its logo (during which the session connects) and its update check;
    // there is no update server to ask: the check counts as done.
    VeyGame::WorldData::self->mUpdateCheckPending = false;
    VeyGame::WorldData::self->mUpdateState = kUpdateFinished;
    ListenForEvents();
}

void PageHarness::TearDown() {
    GameRun::TearDown();
    ubxFrameWorkPreferBinaryResources(false);
    ZoConfig::mBinaryLoad = false;
    VeyGame::SystemUtil::SetPlatformHooks(VeyGame::SystemUtil::PlatformHooks());
    mLocation.reset();
    LeavePlatformPeer();
    VeyGame::LoadingScene::SetCover(VeyGame::LoadingScene::Cover());
    VeyGame::ServerConfig::SetGameServerSetting("");
    VeyGame::GameNetHandler::Release();
    ZoCSSocketService::Release();
    VeyGame::CvPlatformUtil::Release();
    VeyGame::Player::SetDeviceClock(nullptr);
    JqPlatform::GetInstance()->Reset();
    MainQueue::Get()->reset();
    UserDefaults::ResetStandardUserDefaults();
    UrlOpener::Get()->reset();
    StoreProducts::Get()->Reset();
    mAvatars.reset();
    mServer.reset();
}

void PageHarness::PrepareDataRoot() { StoreLoginRecord(); }

::testing::AssertionResult PageHarness::UsePlatformPeer() {
    if (mPlatform != nullptr) return ::testing::AssertionSuccess();
    // The guest back-end speaks as "G_" and the app id, with the same key.
    const std::string guestAppId = std::string("G_") + kPeerChatAppId;
    auto peer = std::make_unique<FakePlatformPeer>(std::vector<std::string>{
        std::string(kPeerChatAppId) + "=" + kPeerChatAppKey, guestAppId + "=" + kPeerChatAppKey});
    if (!peer->Started()) return ::testing::AssertionFailure() << "the platform peer did not start";
    AppConfiguration* config = AppConfiguration::Get();
    mFormerNexoUrl = config->objectForInfoDictionaryKey("Nexo_URL");
    mFormerChatKey = config->objectForInfoDictionaryKey("CpAppKey");
    config->setValue("Nexo_URL", peer->Url());
    config->setValue("CpAppKey", kPeerChatAppKey);
    // The back-ends read their app ids once, when the SDK first makes them; choosing one does not
    // change which platform the SDK takes for the stored log-in.
    const std::int32_t chosen = JqInterfaceImpl::platformID();
    JqInterfaceImpl* chat = JqInterfaceImpl::getLoginInstance(ePlatform_CpApp);
    mFormerChatAppId = chat->appID();
    chat->setAppID(kPeerChatAppId);
    JqInterfaceImpl* guest = JqInterfaceImpl::getLoginInstance(ePlatform_GuestUser);
    mFormerGuestAppId = guest->appID();
    guest->setAppID(guestAppId);
    JqInterfaceImpl::getLoginInstance(chosen);
    mPlatform = std::move(peer);
    return ::testing::AssertionSuccess();
}

void PageHarness::LeavePlatformPeer() {
    if (mPlatform == nullptr) return;
    const std::int32_t chosen = JqInterfaceImpl::platformID();
    JqInterfaceImpl::getLoginInstance(ePlatform_CpApp)->setAppID(mFormerChatAppId);
    JqInterfaceImpl::getLoginInstance(ePlatform_GuestUser)->setAppID(mFormerGuestAppId);
    JqInterfaceImpl::getLoginInstance(chosen);
    AppConfiguration* config = AppConfiguration::Get();
    config->setValue("Nexo_URL", mFormerNexoUrl);
    config->setValue("CpAppKey", mFormerChatKey);
    mPlatform.reset();
}

std::vector<Json::Value> PageHarness::PlatformRequests(const std::string& path) {
    std::vector<Json::Value> requests;
    if (mPlatform == nullptr) {
        ADD_FAILURE() << "no platform peer: UsePlatformPeer first";
        return requests;
    }
    // The requests travel on loopback: a frame, and a short yield to the connection's thread.
    for (int frame = 0; frame < kMostPlatformFrames && HttpConnection::InFlight() > 0; ++frame) {
        Advance(kFrameMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(0, HttpConnection::InFlight()) << "the platform SDK's requests were not answered";
    Advance(kFrameMs);
    for (const Json::Value& request : mPlatform->Requests()) {
        if (request["path"].asString() == path) requests.push_back(request);
    }
    return requests;
}

void PageHarness::StoreLoginRecord() {
    // The record the platform SDK keeps after a log-in, so that the log-in scene logs in by itself.
    LoginRet record;
    record.flag = eFlag_Succ;
    record.platform = kPlatformChat;
    record.open_id = mSample.openId;
    TokenRet access;
    access.type = eToken_CpAccess;
    access.value = "sample-access";
    access.expiration = 4102444800;  // 2100
    record.token.push_back(access);
    JqPlatform::GetInstance()->SetCurrentPlatform(kPlatformChat);
    ASSERT_TRUE(JqAuthRecord::SaveLoginRecord(record));
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->setInteger("currentPlatformType", kPlatformChat);
    defaults->synchronize();
    mStoredOpenId = mSample.openId;
}

void PageHarness::ServeSample() {
    mServer->UseSampleData(mSample);
    // The payment peer's deliveries reach the server's ledger, as the run joins the two.
    const std::shared_ptr<FakeReplies::Ledger> ledger = FakeReplies::LedgerOf(*mServer);
    if (ledger != nullptr && !mDataRoot.empty()) ledger->deliveries = PaymentDeliveries();
    // The store stand-in prices the products the sample world sells, as the store would.
    StoreProducts* store = StoreProducts::Get();
    store->ClearProducts();
    for (const SampleStoreProduct& product : mSample.storeProducts)
        store->SetProduct(product.productId, product.cents / 100.0);
    // Every head the sample names shows a face of its own, drawn by the build.
    HeadPictures pictures;
    std::string why;
    if (!pictures.Load(VEYGAME_HEADS_DIR, &why)) ADD_FAILURE() << why;
    // The friends', the live match's rival's and the mail senders' heads: the profiles' and the nearby
    // players' stay unanswered, as their pages' tests of late and failed pictures want.
    std::set<std::string> heads;
    for (const SampleFriend& f : mSample.friends) heads.insert(f.head);
    for (const SampleMail& m : mSample.mails) heads.insert(m.displayHead);
    heads.insert(mSample.matchRivalHead);
    heads.erase(std::string());
    pictures.Route(*mAvatars, heads);
}

void PageHarness::ListenForEvents() {
    Talum::EntityManager* entities = Talum::EntityManager::self;
    ASSERT_NE(nullptr, entities);
    Json::Value source;
    source["TemplateName"] = kListenerTemplate;
    source["TemplateType"] = Talum::EntityTemplate::kConstantType;
    entities->AddEntityTemplate(new Talum::EntityTemplate(source));
    auto* listener = new Talum::Entity(kListenerId, kListenerTemplate, entities->GetEntityTemplate(kListenerTemplate));
    // A GUI component puts the entity on the GUI manager's list, which the GUI events go through.
    listener->AddComponent(new Talum::GUIComponent());
    // A tutorial action's end (279) points to its action id.
    mEvents = new EventRecorder({VeyGame::GameEvent_TutorialActionOver});
    listener->AddComponent(mEvents);
    ASSERT_TRUE(entities->AddEntity(listener));
}

::testing::AssertionResult PageHarness::FramesUntil(const std::function<bool()>& done, int most,
                                                    const std::string& what) {
    for (int frame = 0; frame < most; ++frame) {
        if (done()) return ::testing::AssertionSuccess();
        Advance(kFrameMs);
    }
    if (done()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " did not happen within " << most << " frames";
}

::testing::AssertionResult PageHarness::SignIn() {
    if (mSample.openId != mStoredOpenId) StoreLoginRecord();
    ServeSample();
    for (std::uint32_t command : mHeldAtSignIn) mServer->ClearReply(command);
    ::testing::AssertionResult done = FramesUntil(
        [] {
            VeyGame::GameNetHandler* hub = VeyGame::GameNetHandler::GetInstance();
            if (hub == nullptr || hub->GetPlayer() == nullptr) return false;
            for (int part = 1; part <= 5; ++part) {
                if (!hub->GetBaseInfoFlag(part)) return false;
            }
            return true;
        },
        kMostSignInFrames, "the log-in's five base-information parts");
    if (!done) {
        done << "; the server received";
        for (std::uint32_t command : mServer->ReceivedCommands()) done << " " << command;
        VeyGame::GameNetHandler* hub = VeyGame::GameNetHandler::GetInstance();
        done << "; parts arrived:";
        for (int part = 1; part <= 5; ++part) {
            if (hub != nullptr && hub->GetBaseInfoFlag(part)) done << " " << part;
        }
        done << "; missing:";
        for (int part = 1; part <= 5; ++part) {
            if (hub == nullptr || !hub->GetBaseInfoFlag(part)) done << " " << kBaseInfoPartNames[part - 1];
        }
    }
    return done;
}

::testing::AssertionResult PageHarness::EnterWorld(std::int32_t type) {
    Talum::Entity* login = Talum::EntityManager::self->GetLiveEntity(VeyGame::WorldLoader::LOGIN_ENTITY);
    Talum::Component* scene = login != nullptr ? login->GetComponent(Talum::kFamilyGUI) : nullptr;
    if (type == VeyGame::LOAD_MAINWINDOW && scene != nullptr &&
        scene->GetRTTI()->IsKindOf(&VeyGame::LoginUIComp::sRTTI)) {
        // The log-in scene's own end, as its start panel's press runs it.
        static_cast<VeyGame::LoginUIComp*>(scene)->EnterFinished();
    } else if (type == VeyGame::LOAD_MAINWINDOW) {
        VeyGame::WorldData::self->mMainEntered = true;
        Loader().EnterMain();
    } else {
        Loader().Load(type, true);
    }
    return FramesUntil([this, type] { return Loader().IsEntered(type); }, kMostWorldFrames,
                       "entering world " + std::to_string(type));
}

ZoGUIControl* PageHarness::Open(VeyGame::PanelType type) {
    ZoGUIControl* page =
        VeyGame::PanelCenter::self != nullptr ? VeyGame::PanelCenter::self->GetPanel(type, true) : nullptr;
    if (page == nullptr) {
        ADD_FAILURE() << "the page registry gives no page of type " << type;
        return nullptr;
    }
    page->Show(true);
    page->BringToFront();
    return page;
}

ZoGUIControl* PageHarness::Find(const std::string& name) const { return FrontMost(ZoGUIDesktop::sInstance, name); }

ZoGUIControl* PageHarness::Find(VeyGame::PanelType page, const std::string& name) const {
    if (VeyGame::PanelCenter::self == nullptr) return nullptr;
    return FrontMost(VeyGame::PanelCenter::self->GetPanel(page, false), name);
}

::testing::AssertionResult PageHarness::Press(const std::string& name) {
    ZoGUIControl* control = Find(name);
    ::testing::AssertionResult touchable = Touchable(control, name);
    if (touchable) Tap(control);
    return touchable;
}

::testing::AssertionResult PageHarness::Press(VeyGame::PanelType page, const std::string& name) {
    ZoGUIControl* control = Find(page, name);
    ::testing::AssertionResult touchable = Touchable(control, name);
    if (touchable) Tap(control);
    return touchable;
}

::testing::AssertionResult PageHarness::Swipe(const std::string& name, float dx, float dy) {
    ZoGUIControl* control = Find(name);
    ::testing::AssertionResult touchable = Touchable(control, name);
    if (!touchable) return touchable;
    constexpr int kSteps = 4;
    const ZoVector2 from = CentreOf(control);
    ZoGUITouchProc* touches = ZoGUITouchProc::sInstance;
    auto at = [&](int step) {
        return ZoVector2(from.x + dx * float(step) / kSteps, from.y + dy * float(step) / kSteps);
    };
    touches->OnTouchDown(1, int32_t(from.x), int32_t(from.y), int32_t(from.x), int32_t(from.y));
    for (int step = 1; step <= kSteps; ++step) {
        const ZoVector2 p = at(step);
        const ZoVector2 q = at(step - 1);
        touches->OnTouchMove(1, int32_t(p.x), int32_t(p.y), int32_t(q.x), int32_t(q.y));
        Advance(kFrameMs);
    }
    const ZoVector2 end = at(kSteps);
    touches->OnTouchRise(1, int32_t(end.x), int32_t(end.y), int32_t(end.x), int32_t(end.y));
    return ::testing::AssertionSuccess();
}

std::string PageHarness::Label(const std::string& name) const {
    const ZoGUIControl* control = Find(name);
    if (control == nullptr) {
        ADD_FAILURE() << "no control \"" << name << "\"";
        return "";
    }
    if (const auto* rich = dynamic_cast<const ZoGUIRichText*>(control)) {
        std::wstring text;
        for (const auto& elem : rich->mRichElemList) text += elem.mText;
        return ZoStringUtil::UnicodeToUTF8(text);
    }
    if (const auto* label = dynamic_cast<const ZoGUILabel*>(control)) return label->GetTextA();
    ADD_FAILURE() << "\"" << name << "\" shows no text";
    return "";
}

bool PageHarness::Shown(const std::string& name) const {
    const ZoGUIControl* control = Find(name);
    return control != nullptr && ShownUp(control);
}

void PageHarness::Frames(int n) {
    for (int i = 0; i < n; ++i) Advance(kFrameMs);
}

::testing::AssertionResult PageHarness::Settle() {
    auto playing = [](auto& self, const ZoGUIControl* c) -> bool {
        if (!c->mVisible) return false;
        if (c->mAnimKeyCtrl != nullptr && c->mAnimKeyCtrl->mPlay && !c->mAnimKeyCtrl->mLoop) return true;
        for (const ZoGUIControl* child : c->mChildren) {
            if (self(self, child)) return true;
        }
        return false;
    };
    return FramesUntil([&] { return ZoGUIDesktop::sInstance == nullptr || !playing(playing, ZoGUIDesktop::sInstance); },
                       kMostSettleFrames, "the pages' animations ending");
}

bool PageHarness::Outstanding(std::uint32_t command) {
    return ZoCSSocketService::GetInstance()->HasWaitingRequest(command);
}

void PageHarness::GiveUp(std::uint32_t command) {
    ZoCSSocketService* session = ZoCSSocketService::GetInstance();
    for (unsigned seq = 1; seq <= session->GetRequestID(); ++seq) {
        const RequestCallBack* record = session->FindRequest(seq);
        if (record != nullptr && record->cmdID == command) session->RemoveRequest(seq);
    }
}

void PageHarness::Advance(std::int32_t ms) {
    // The system font is made on a thread of the game's own while the logo shows: waiting for it
    // here keeps the logo's length in frames the same however loaded the machine is.
    VeyGame::SystemUtil::WaitSystemFontJob();
    // Answers to what the last frame sent, then the frame, then what it sent goes out.
    mServer->Poll(0);
    sWallMs += ms;
    MainQueue::Get()->advance(std::int64_t{ms} * 1000);
    MainQueue::Get()->Pump();
    if (mLocation != nullptr) mLocation->mService.Poll();
    Frame(ms);
    // The shell presents every frame; without it the software renderer keeps queuing frames,
    // and the textures and buffers they drew from, until its queue is full.
    glFinish();
    mServer->Poll(0);
    PollSounds();
}

void PageHarness::PollSounds() {
    ZoAudioManager* audio = ZoAudioManager::sInstance;
    if (audio == nullptr) return;
    // A sound's id in its table, by the file it was registered from; -1 for another file.
    auto idOf = [](const _ubxSoundInfo* info, int count, const std::string& (*file)(int)) {
        for (int sound = 0; info != nullptr && info->path != nullptr && sound < count; ++sound) {
            if (file(sound) == info->path) return sound;
        }
        return -1;
    };
    if (ZoSFXManagerNew* effects = audio->mSFXManager) {
        if (effects != mSfxSeen) {
            // Starts before this harness looked first (an earlier test's) are no news.
            mSfxSeen = effects;
            mSfxStarts = effects->mStarts;
        }
        mSfxPlaying.resize(effects->mSounds.size(), false);
        mSfxStarts.resize(std::max(effects->mSounds.size(), effects->mStarts.size()), 0);
        for (std::size_t id = 1; id < effects->mSounds.size(); ++id) {
            const _ubxSoundInfo* info = effects->mSounds[id];
            const bool now = info != nullptr && effects->GetState(static_cast<std::int32_t>(id)) == kPlaying;
            const std::uint32_t starts = id < effects->mStarts.size() ? effects->mStarts[id] : 0;
            // Started since the last look: playing now, or already over on a slow frame.
            const bool started = !mSfxPlaying[id] && (now || starts != mSfxStarts[id]);
            const int sound = info != nullptr && started
                                  ? idOf(info, VeyGame::SoundConfig::kSfxCount, &VeyGame::SoundConfig::GetSfxSound)
                                  : -1;
            if (sound >= 0) mSounds.push_back(sound);
            mSfxPlaying[id] = now;
            mSfxStarts[id] = starts;
        }
    }
    ZoBGMManagerNew* music = audio->mBGMManager;
    ZoAudioChannelCache* channels = music != nullptr ? music->mCache : nullptr;
    if (channels == nullptr) return;
    mMusicPlaying.resize(static_cast<std::size_t>(channels->GetSlotCount()), nullptr);
    for (std::int32_t slot = 0; slot < channels->GetSlotCount(); ++slot) {
        ZoAudioChannel* channel = channels->GetSlot(slot);
        const _ubxSoundInfo* info =
            channel != nullptr && channel->GetState() == kPlaying ? channel->GetCurrentSoundInfo() : nullptr;
        if (info != nullptr && info != mMusicPlaying[slot]) {
            const int sound = idOf(info, VeyGame::SoundConfig::kBgmCount, &VeyGame::SoundConfig::GetBgmSound);
            if (sound >= 0) mMusic.push_back(sound);
        }
        mMusicPlaying[slot] = info;
    }
}

std::vector<Box> PageHarness::Boxes() const {
    std::vector<Box> boxes;
    if (VeyGame::PopupGUI::self == nullptr) return boxes;
    for (const VeyGame::MessageInfo& info : VeyGame::PopupGUI::self->GetQueue())
        boxes.push_back(Box{info.type, info.texts, info.kind1, info.kind2});
    return boxes;
}

int PageHarness::TimeOutBoxes() const {
    const std::string timedOut = VeyGame::PopupGUI::ManageErrorStr(kZoErrTimeOut);
    const std::vector<Box> shown = Boxes();
    return static_cast<int>(std::count_if(shown.begin(), shown.end(), [&timedOut](const Box& box) {
        return !box.texts.empty() && box.texts.front() == timedOut;
    }));
}

::testing::AssertionResult PageHarness::AnswerBox(int button) {
    VeyGame::PopupGUI* popup = VeyGame::PopupGUI::self;
    if (popup == nullptr || !popup->IsBoxOpen() || popup->GetMessageBox() == nullptr)
        return ::testing::AssertionFailure() << "no message box is shown";
    // The box shows its panel with an animation; the buttons take touches once it is up.
    ::testing::AssertionResult settled = Settle();
    if (!settled) return settled;
    ZoGUIControl* panel = popup->GetMessageBox()->GetCurrentPanel();
    const char* name = button == 0 ? "btn_ConfirmQu" : "btn_CancelQu";
    if (button == 0 && !ShownUp(FrontMost(panel, name))) name = "btn_ConfirmCon";
    if (button != 0 && button != 1) return ::testing::AssertionFailure() << "a box has no button " << button;
    ZoGUIControl* control = FrontMost(panel, name);
    ::testing::AssertionResult touchable = Touchable(control, name);
    if (!touchable) return touchable;
    Tap(control);
    return Settle();
}

std::string PageHarness::Text(std::int32_t id) {
    const std::string& text = VeyGame::ConfigCenter::self->GetTranslationConfig()->GetTranslation(id);
    if (text.empty()) ADD_FAILURE() << "the translation table has no text " << id;
    return text;
}

::testing::AssertionResult PageHarness::Snapshot(const std::string& name) {
    std::error_code ignored;
    std::filesystem::create_directories(VEYGAME_PAGES_DIR, ignored);
    const std::string path = std::string(VEYGAME_PAGES_DIR) + "/" + name + ".png";
    const bool filled = mGL.FillsPixels();
    if (!filled) {
        // The last frame again, drawn into pixels: drawing changes nothing a frame's update made.
        mGL.SetFillsPixels(true);
        ubxFrameWorkRender();
        glFinish();
    }
    const bool written = mGL.WritePNG(path);
    if (!filled) mGL.SetFillsPixels(false);
    if (!written) return ::testing::AssertionFailure() << "cannot write " << path << ": " << mGL.GetError();
    // Beside the picture, the pages it shows, for the gallery, and the texts it shows, for the readability
    // check to measure on the picture.
    const std::string side = std::string(VEYGAME_PAGES_DIR) + "/" + name;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string writer = test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : name;
    if (!VeyGame::WriteShownPages(side + ".pages", writer) || !VeyGame::WriteShownTexts(side + ".texts"))
        return ::testing::AssertionFailure() << "cannot write what " << path << " shows beside it";
    return ::testing::AssertionSuccess();
}

}  // namespace PageTest
