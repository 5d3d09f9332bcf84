#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/value.h>

#include "../../tests/ImOpenTestKit.h"
#include "AlertView.h"
#include "AppConfiguration.h"
#include "ConfigManager.h"
#include "CorvaneOAuth.h"
#include "DeviceSettings.h"
#include "HttpTestServer.h"
#include "MainQueue.h"
#include "OpenApi.h"
#include "Pasteboard.h"
#include "Reachability.h"
#include "TempDataRoot.h"
#include "UrlOpener.h"

// Writes down what the session delegate hears.
class SessionRecorder : public CorvaneSessionDelegate {
public:
    void corvaneDidLogin() override { events.push_back("login"); }
    void corvaneDidNotLogin(bool cancelled) override { events.push_back(cancelled ? "cancelled" : "failed"); }
    void corvaneDidNotNetWork() override { events.push_back("no network"); }
    void corvaneDidLogout() override { events.push_back("logout"); }
    void corvaneDidUpdate(CorvaneOAuth*) override { events.push_back("updated"); }
    void corvaneFailedUpdate(int32_t reason) override { events.push_back("update failed " + std::to_string(reason)); }
    void getUserInfoResponse(const APIResponse& r) override { Keep("user info", r); }
    void getVipInfoResponse(const APIResponse& r) override { Keep("vip", r); }
    void setUserHeadpicResponse(const APIResponse& r) override { Keep("head picture", r); }
    void sendStoryResponse(const APIResponse& r) override { Keep("story", r); }
    void Keep(const std::string& name, const APIResponse& response) {
        events.push_back(name);
        responses.push_back(response);
    }
    std::vector<std::string> events;
    std::vector<APIResponse> responses;
};

// The app "222" with its scheme registered and a display name, the IM service's hosts on a
// loopback peer, a fresh data root, a clock at 1,000,000 s, and the game's scheme handing URLs
// to the SDK as the platform core does.
class OAuthTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainQueue::Get()->reset();
        ASSERT_TRUE(server.Started());
        const std::string host = "http://127.0.0.1:" + std::to_string(server.Port());
        setenv("VEYGAME_KO_OAUTH_BASE", (host + "/oauth2.0/").c_str(), 1);
        setenv("VEYGAME_KO_OPENAPI_HOST", host.c_str(), 1);
        setenv("VEYGAME_KO_WEB_HOST", "web.test", 1);
        setenv("VEYGAME_KO_OAUTH_CALLBACK_HOST", "cb.test", 1);
        Pasteboard::ResetForTests();
        UrlOpener::Get()->reset();
        Reachability::ResetHosts();
        ConfigManager::ResetForTests();
        DeviceSettings::Get()->setScreen(640, 960, 2.0f);
        AppConfiguration* bundle = AppConfiguration::Get();
        bundle->setValue("CFBundleDisplayName", "VeyGame");
        Json::Value types(Json::arrayValue);
        types[0]["CFBundleURLSchemes"][0] = "corvane222";
        bundle->setValue("CFBundleURLTypes", types);
        CorvaneOAuth::SetClockForTests([this]() { return now; });
        UrlOpener::Get()->registerApp("game", {"corvane222"}, [](const std::string& url, const std::string&) {
            return CorvaneOAuth::HandleOpenURL(url);
        });
    }
    void TearDown() override {
        oauth.reset();
        for (AlertView* alert : std::vector<AlertView*>(AlertView::visibleAlerts())) alert->dismiss();
        CorvaneOAuth::SetClockForTests(nullptr);
        OpenApi::clearParam();
        OpenApi::setCorvaneAuthorizeState(0);
        ImOpenTestKit::Settle();
        UrlOpener::Get()->reset();
        Reachability::ResetHosts();
        AppConfiguration::Get()->setValue("CFBundleDisplayName", Json::Value());
        AppConfiguration::Get()->setValue("CFBundleURLTypes", Json::Value());
        DeviceSettings::Get()->reset();
        ConfigManager::ResetForTests();
        for (const char* name : {"VEYGAME_KO_OAUTH_BASE", "VEYGAME_KO_OPENAPI_HOST", "VEYGAME_KO_WEB_HOST",
                                 "VEYGAME_KO_OAUTH_CALLBACK_HOST"}) {
            unsetenv(name);
        }
        MainQueue::Get()->reset();
    }
    void MakeClient(const std::string& appId = "222") { oauth.reset(new CorvaneOAuth(appId, &session)); }
    // The request lines the peer received for path (its query included).
    std::vector<std::string> RequestsTo(const std::string& path) {
        std::vector<std::string> found;
        for (const std::string& raw : server.Requests()) {
            const size_t space = raw.find(' ');
            if (raw.compare(space + 1, path.size(), path) == 0) found.push_back(raw);
        }
        return found;
    }

    TempDataRoot root;
    HttpTestServer server;
    double now = 1000000.0;
    SessionRecorder session;
    std::unique_ptr<CorvaneOAuth> oauth;
};
