#pragma once

// The lobby's controller on its "MainWindow" entity over the real pages (headless, the sample
// layouts), with a signed-in player whose requests the session keeps unsent, and a listener that
// hears the game events posted to the GUI manager and to the entities.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "App/App.h"
#include "CommonEvent.h"
#include "Entity/Component/GUI/GUIComponent.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "GameNetHandler.h"
#include "GameUITestSupport.h"
#include "HubTestSupport.h"
#include "MainWindow.h"
#include "MainWindowBG.h"
#include "MainWindowComp.h"
#include "PanelCenter.h"
#include "Player.h"
#include "VeyTutorial.h"
#include "WorldData.h"

namespace LobbyTest {

// Hears every game event the GUI manager or the entity manager hands to GUI components.
class EventEar : public Talum::GUIComponent {
public:
    inline static const Talum::RTTI sRTTI{"LobbyTestEventEar", &Talum::GUIComponent::sRTTI};
    explicit EventEar(std::vector<std::int32_t>* ids) : mIds(ids) {}
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new EventEar(mIds); }
    void OnEvent(Talum::Event* event) override {
        if (event != nullptr && event->mType == Talum::kEventTypeEntity) mIds->push_back(event->mID);
    }

private:
    std::vector<std::int32_t>* mIds;
};

class LobbyScene : public PhoneScene {
protected:
    static constexpr std::uint32_t kLobbyId = 60;
    static constexpr std::uint32_t kEarId = 901;

    void SetUp() override {
        PhoneScene::SetUp();
        mApp.CreateManagers();
        VeyGame::VeyTutorial::Create();
        VeyGame::WorldData::Create();
        HubTest::ReleaseHubAndSession();
        auto* ear = new Talum::Entity(kEarId, "Ear", nullptr);
        ear->AddComponent(new EventEar(&mHeard));
        ASSERT_TRUE(Talum::EntityManager::self->AddEntity(ear));
    }
    void TearDown() override {
        mApp.ReleaseManagers();
        delete VeyGame::WorldData::self;
        VeyGame::WorldData::self = nullptr;
        delete VeyGame::VeyTutorial::self;
        VeyGame::VeyTutorial::self = nullptr;
        HubTest::ReleaseHubAndSession();
        PhoneScene::TearDown();
    }

    static void SignIn(const std::string& openId = "lobby0001") {
        HubTest::LogIn(openId);
        ASSERT_NE(nullptr, Player());
    }
    static VeyGame::Player* Player() { return VeyGame::GameNetHandler::GetInstance()->GetPlayer(); }

    // Adds the lobby entity with its controller; adding it finalises it.
    void EnterLobby() {
        auto* entity = new Talum::Entity(kLobbyId, "MainWindow", nullptr);
        mLobby = new VeyGame::MainWindowComp();
        ASSERT_TRUE(entity->AddComponent(mLobby));
        ASSERT_TRUE(Talum::EntityManager::self->AddEntity(entity));
    }
    void LeaveLobby() {
        Talum::EntityManager::self->RemoveEntity(kLobbyId, true);
        Talum::EntityManager::self->Update(0.0f);
        mLobby = nullptr;
    }

    // A game event to every GUI component, as the hub posts it; data is not owned.
    static void Post(std::int32_t id, void* data = nullptr) {
        VeyGame::CommonEvent event(Talum::kEventTypeEntity, id, data, false);
        Talum::GUIManager::self->OnEvent(&event);
    }
    static void PostInt(std::int32_t id, std::int32_t value) { Post(id, &value); }

    template <class T>
    static T* Page(VeyGame::PanelType type) {
        return ZoDynamicCast<T>(VeyGame::PanelCenter::self->GetPanel(type, false));
    }
    static bool Shown(VeyGame::PanelType type) {
        ZoGUIControl* page = VeyGame::PanelCenter::self->GetPanel(type, false);
        return page != nullptr && page->mVisible;
    }
    VeyGame::MainWindow& Lobby() const { return *mLobby->mMainWindow; }
    // The ids heard, in order, from the given ones only.
    std::vector<std::int32_t> HeardOf(const std::vector<std::int32_t>& ids) const {
        std::vector<std::int32_t> out;
        for (std::int32_t id : mHeard) {
            if (std::find(ids.begin(), ids.end(), id) != ids.end()) out.push_back(id);
        }
        return out;
    }
    static std::vector<VeyGame::UIStatus> Stack(const VeyGame::MainWindowComp& lobby) {
        return {lobby.GetUIStatus().begin(), lobby.GetUIStatus().end()};
    }

    Talum::App mApp;
    VeyGame::MainWindowComp* mLobby = nullptr;
    std::vector<std::int32_t> mHeard;
};

}  // namespace LobbyTest
