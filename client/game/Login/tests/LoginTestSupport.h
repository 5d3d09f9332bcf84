#pragma once

// The log-in scene's fixture: a headless phone screen with the GUI toolkit, the sample tables
// (translations, game base, game tables, servers, tips), the page registry and the message-box
// queue, a fresh data root for the platform SDK's stored records, the main queue's manual clock,
// and the scene's entity with its log-in component and a probe of the events it hears.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "CvPlatformUtil.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerSession.h"
#include "GameUITestSupport.h"
#include "JqAuthRecord.h"
#include "JqPlatform.h"
#include "LoginGUIImpl.h"
#include "LoginPages.h"
#include "LoginUIComp.h"
#include "MainQueue.h"
#include "TalumTestSupport.h"
#include "TempDataRoot.h"
#include "TranslationConfig.h"
#include "UserDefaults.h"
#include "VeyUI_LogInBinder.h"
#include "WorldData.h"
#include "ZoCSSocketService.h"

class LoginScene : public GameUIScene<640, 960> {
protected:
    void SetUp() override {
        GameUIScene<640, 960>::SetUp();
        ASSERT_TRUE(mRoot.Made());
        // The log-in page comes from the registry, as the app registers it.
        VeyGame::RegisterLoginPages();
        // Game base, game tables and servers beside the fixture's translations and tips.
        VeyGame::ConfigCenter::self->LoadConfig(0x2 | 0x8 | 0x40);
        UserDefaults::ResetStandardUserDefaults();
        MainQueue::Get()->reset();
        MainQueue::Get()->setManualClock(true);
        JqPlatform::GetInstance()->Reset();
        VeyGame::PopupGUI::self->CreateMessageBox();
        VeyGame::WorldData::Create();
        Talum::EntityManager::Create();
        VeyGame::LoginUIComp::ResetFirstEnter();
        // The scene's entity stays the test's: its component starts when the test says so.
        mEntity.reset(new Talum::Entity(7, "DFLogin", nullptr));
        mComp = new VeyGame::LoginUIComp();
        mEntity->AddComponent(mComp);
        mEntity->AddComponent(new TalumTest::EventProbe([this](Talum::Event* event) {
            if (event->mType == Talum::kEventTypeEntity) mHeard.push_back(event->mID);
        }));
        // What the platform bridge and the pages post to every entity.
        TalumTest::EventProbe::AddProbedEntity(8, [this](Talum::Event* event) {
            if (event->mType == Talum::kEventTypeEntity) mPosted.push_back(event->mID);
        });
        mPage = VeyGame::LoginUIComp::GetLoginPage(true);
        ASSERT_NE(nullptr, mPage);
        // What the page shows, read through its own binder: every control the description names.
        ASSERT_TRUE(mShown.Bind(mPage));
    }
    void TearDown() override {
        mEntity.reset();
        delete Talum::EntityManager::self;
        Talum::EntityManager::self = nullptr;
        VeyGame::GameNetHandler::Release();
        ZoCSSocketService::Release();
        VeyGame::CvPlatformUtil::Release();
        delete VeyGame::WorldData::self;
        VeyGame::WorldData::self = nullptr;
        JqPlatform::GetInstance()->Reset();
        MainQueue::Get()->reset();
        UserDefaults::ResetStandardUserDefaults();
        GameUIScene<640, 960>::TearDown();
    }
    // Scene start with the world's logo and update marks as given.
    void Start(bool logo = false, bool update = false) {
        VeyGame::WorldData::self->mLogoPending = logo;
        VeyGame::WorldData::self->mUpdateCheckPending = update;
        mComp->OnFinalize();
    }
    static std::string Text(int32_t id) {
        return VeyGame::ConfigCenter::self->GetTranslationConfig()->GetTranslation(id);
    }
    static VeyGame::PopupGUI* Popup() { return VeyGame::PopupGUI::self; }
    // The first text of every queued box, then the queue emptied.
    static std::vector<std::string> TakeBoxes() {
        std::vector<std::string> texts;
        for (const VeyGame::MessageInfo& info : Popup()->GetQueue())
            texts.push_back(info.texts.empty() ? "" : info.texts[0]);
        while (!Popup()->GetQueue().empty()) Popup()->Exit();
        return texts;
    }
    // Stores a platform record as the SDK would after a log-in.
    static void StoreRecord(int32_t platform, int32_t flag) {
        LoginRet record;
        record.flag = flag;
        record.platform = platform;
        record.open_id = "OPEN" + std::to_string(platform);
        TokenRet token;
        token.type = platform == 5 ? eToken_GuestAccess : eToken_CpAccess;
        token.value = "token";
        token.expiration = 4102444800;  // 2100
        record.token.push_back(token);
        JqPlatform::GetInstance()->SetCurrentPlatform(platform);
        ASSERT_TRUE(JqAuthRecord::SaveLoginRecord(record));
    }
    static void Advance(int64_t ms) { MainQueue::Get()->advance(ms * 1000); }

    TempDataRoot mRoot;
    std::unique_ptr<Talum::Entity> mEntity;
    VeyGame::LoginUIComp* mComp = nullptr;
    VeyGame::LoginGUIImpl* mPage = nullptr;
    VeyGame::VeyUI_LogInBinder mShown;
    // Events the scene's own entity heard, and those posted to the entity manager.
    std::vector<int32_t> mHeard;
    std::vector<int32_t> mPosted;
};
