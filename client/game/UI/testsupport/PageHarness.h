#pragma once

// The page harness: the whole game started headless against the fake game server's sample player,
// driven the way a player drives it (press by name, read the label) with every clock in the
// test's hand. Page tests derive their fixture from PageHarness.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <json/value.h>

#include "CSPKG.h"
#include "CommonEvent.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "FakeGameServer.h"
#include "GameEventRecorder.h"
#include "GameTestSupport.h"
#include "HttpTestServer.h"
#include "PanelType.h"
#include "SampleData.h"

class FakePlatformPeer;
class ZoGUIControl;
class ZoSFXManagerNew;

namespace PageTest {

class DeviceLocation;

// A message box as the queue holds it: its panel type, texts and button kinds.
struct Box {
    std::uint32_t type = 0;
    std::vector<std::string> texts;
    std::int32_t kind1 = -1;
    std::int32_t kind2 = -1;
};

// The game headless on the sample resources: the GUI toolkit on an EGL pbuffer of 640 x 960, the
// sound device OpenAL's null driver, a fresh data root holding the platform log-in record of the
// sample player, the URL and location stand-ins reset, the fake game server with the sample data
// on loopback (polled between frames, so answers arrive in the next frame) and an avatar peer
// whose paths are the sample players' head pictures. No frame has run when a test starts.
//
// Operations that can fail return an AssertionResult saying why: wrap them in ASSERT_TRUE or
// EXPECT_TRUE (or EXPECT_FALSE for a failure a test expects).
class PageHarness : public GameTest::GameRun {
protected:
    // A frame as the display link runs it: 33 ms.
    static constexpr std::int32_t kFrameMs = 33;

    PageHarness();
    ~PageHarness() override;

    void SetUp() override;
    void TearDown() override;

    // The sample player the fake server serves; changes count until SignIn.
    SampleData& Sample() { return mSample; }

    // Logs in as the log-in scene does after its start panel: from the stored platform record, the
    // account log-in and the session's first requests, frame by frame, until the five
    // base-information parts have arrived (at most a few thousand frames).
    ::testing::AssertionResult SignIn();
    // Leaves the command's reply unanswered from the next SignIn on (its sample reply is installed
    // at SignIn, so a test cannot clear it before).
    void HoldAtSignIn(std::uint32_t command) { mHeldAtSignIn.push_back(command); }
    // Enters a world by its load type (VeyGame::LoadType) and runs frames until its load is over
    // and its world entity is live, its components finalised. The lobby (6) is entered as the
    // log-in scene enters it: through the scene's end when the scene is there.
    ::testing::AssertionResult EnterWorld(std::int32_t type);
    // The registry's page of that type (created when missing), shown and brought to the front.
    ZoGUIControl* Open(VeyGame::PanelType type);

    // The front-most shown control of that name on the desktop (or on one page), else the first of
    // that name, null when none.
    ZoGUIControl* Find(const std::string& name) const;
    ZoGUIControl* Find(VeyGame::PanelType page, const std::string& name) const;
    // A finger down and up at the centre of the front-most shown control of that name; fails when
    // there is none, it is hidden or inactive, or another control takes the touch.
    ::testing::AssertionResult Press(const std::string& name);
    ::testing::AssertionResult Press(VeyGame::PanelType page, const std::string& name);
    // A finger down at the control's centre, moved by dx, dy (desktop pixels) over a few frames, up.
    ::testing::AssertionResult Swipe(const std::string& name, float dx, float dy);
    // The UTF-8 text of a label, button or rich text; empty (and a failure) when there is no such
    // control or it shows no text.
    std::string Label(const std::string& name) const;
    // Whether a control of that name is shown (it and every parent visible).
    bool Shown(const std::string& name) const;

    // n frames of 33 ms each.
    void Frames(int n);
    // Frames until no animation of a shown control plays (looping ones aside); fails after 300.
    ::testing::AssertionResult Settle();
    // One frame of ms milliseconds on the frame clock, the wall clock (and so the server clock)
    // and the main queue's timers.
    void Advance(std::int32_t ms);

    FakeGameServer& Server() { return *mServer; }
    // The session gives up the requests of a command that still wait for their answer, with no
    // callback (as a lost answer leaves them): a test that held a reply asks again without meeting
    // the hub's repeat guard.
    static void GiveUp(std::uint32_t command);
    // Whether the session holds a request of that command still waiting for its answer.
    static bool Outstanding(std::uint32_t command);
    // The requests of a command the server received so far, oldest first, unpacked.
    std::vector<std::unique_ptr<PkgCS::CSPKG>> Sent(std::uint32_t command) const {
        return mServer->ReceivedOf(command);
    }

    // The game events posted to the GUI and entity managers since the start (or ClearEvents).
    const std::vector<Seen>& Events() const { return mEvents->mSeen; }
    std::vector<std::int32_t> EventIds() const { return mEvents->Ids(); }
    void ClearEvents() { mEvents->mSeen.clear(); }
    // Posts a game event carrying values (a common event) to the GUI manager, as the request hub does.
    template <typename... Values>
    void Post(std::int32_t id, Values&&... values) {
        VeyGame::CommonEvent event(Talum::kEventTypeEntity, id, nullptr, false);
        (event.Add(std::forward<Values>(values)), ...);
        if (Talum::GUIManager::self != nullptr) Talum::GUIManager::self->OnEvent(&event);
    }

    // The message boxes queued, the shown one first.
    std::vector<Box> Boxes() const;
    // How many of them tell that a request timed out (the session's time-out message).
    int TimeOutBoxes() const;
    // Presses a button of the shown box (0 the confirming one, 1 the cancelling one) and lets the
    // box close; fails when no box is shown or it has no such button.
    ::testing::AssertionResult AnswerBox(int button);

    // The platform server peer (tools/fakeplatform) for what the platform SDK sends: it knows the
    // chat app below, and the SDK is pointed at it as the SDK's own tests point it (the server
    // address and the chat app's key in the configuration, the app's id on the chat back-end).
    // The signed-in platform account stays the stored chat record. The SDK's settings are put
    // back when the test ends.
    static constexpr const char* kPeerChatAppId = "cppages01";
    static constexpr const char* kPeerChatAppKey = "cppageskey-0123456";
    ::testing::AssertionResult UsePlatformPeer();
    // The file a test's payment peer appends its deliveries to (FakePaymentPeer(key, PaymentDeliveries())): the
    // fake game server credits them at the diamond balance check, as in a whole-game run.
    std::string PaymentDeliveries() const { return mDataRoot + "/payment-deliveries"; }
    // The requests the platform peer received on path as it recorded them ("query", "body",
    // "sigOk": whether the signature is the app key's), oldest first, once every
    // request the SDK started has been answered and its answer handled (frame by frame, a few
    // hundred at most).
    std::vector<Json::Value> PlatformRequests(const std::string& path);

    // The sound effects (their ids in the sound table) that started playing, in order.
    const std::vector<std::int32_t>& Sounds() const { return mSounds; }
    // The music (ids in the music table) that started playing, in order.
    const std::vector<std::int32_t>& Music() const { return mMusic; }
    // The translation of id; a failure when the table lacks it.
    static std::string Text(std::int32_t id);
    // Writes the last drawn frame to build/pages/<name>.png, and beside it <name>.pages (the pages
    // shown: type and window name, one a line) and <name>.texts (every shown control with a text,
    // back to front: name, rect in picture pixels, font size as described and as drawn, ink r,g,b,a,
    // the text (its tabs, line breaks and backslashes escaped) and the window it lies on, tab-separated).
    ::testing::AssertionResult Snapshot(const std::string& name);
    // Unless the fixture fills pixels (GameRun::FillsPixels), Snapshot draws its frame again,
    // into pixels.
    // What the device's location service (the platform stand-in the game's location hooks reach,
    // polled before each frame) answers: "LONGITUDE,LATITUDE", "off", "denied" or "error:N".
    void SetLocation(const std::string& setting);

    void PrepareDataRoot() override;

private:
    void StoreLoginRecord();
    void LeavePlatformPeer();
    void ServeSample();
    void ListenForEvents();
    void PollSounds();
    ::testing::AssertionResult FramesUntil(const std::function<bool()>& done, int most, const std::string& what);

    SampleData mSample;
    std::unique_ptr<DeviceLocation> mLocation;
    std::unique_ptr<FakeGameServer> mServer;
    std::unique_ptr<HttpTestServer> mAvatars;
    // The platform peer and the SDK settings it replaced, when a test uses it.
    std::unique_ptr<FakePlatformPeer> mPlatform;
    Json::Value mFormerNexoUrl;
    Json::Value mFormerChatKey;
    std::string mFormerChatAppId;
    std::string mFormerGuestAppId;
    std::vector<std::uint32_t> mHeldAtSignIn;
    std::string mStoredOpenId;
    std::int32_t mCoverStatus = 0;
    EventRecorder* mEvents = nullptr;
    std::vector<std::int32_t> mSounds;
    std::vector<std::int32_t> mMusic;
    std::vector<bool> mSfxPlaying;
    std::vector<std::uint32_t> mSfxStarts;
    const ZoSFXManagerNew* mSfxSeen = nullptr;
    std::vector<const void*> mMusicPlaying;  // the sound each music channel played at the last poll
};

}  // namespace PageTest
