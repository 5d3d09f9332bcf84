#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CIapControl.h"
#include "ConfigCenter.h"
#include "CvPayUtil.h"
#include "CvPlatformObserver.h"
#include "CvPlatformUtil.h"
#include "Entity/Component/Component.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameNetHandler.h"
#include "JqPlatform.h"
#include "MainQueue.h"
#include "MyStoreObserver.h"
#include "PopupGUI.h"
#include "StoreProducts.h"
#include "TempDataRoot.h"
#include "TranslationConfig.h"
#include "UserDefaults.h"
#include "VqTallyInterface.h"
#include "ubxFile.h"

// One game event the purchase path posted: its id and, for 374 and 375, the result code.
struct PayEventHeard {
    std::int32_t id = 0;
    std::int32_t code = -1;
    bool operator==(const PayEventHeard& o) const { return id == o.id && code == o.code; }
};

// An entity component that records the events it hears.
class PayEventEar : public Talum::Component {
public:
    explicit PayEventEar(std::vector<PayEventHeard>* heard) : mHeard(heard) {}
    Talum::Component* Clone() const override { return new PayEventEar(mHeard); }
    std::uint32_t GetFamily() const override { return 9; }
    void OnEvent(Talum::Event* event) override {
        if (event->mType != Talum::kEventTypeEntity) return;
        PayEventHeard heard{event->mID, -1};
        if ((event->mID == 374 || event->mID == 375) && event->mData)
            heard.code = static_cast<const VeyGame::CvPayResult*>(event->mData)->code;
        mHeard->push_back(heard);
    }
    std::vector<PayEventHeard>* mHeard;
};

// The purchase path without a screen: the sample translations and product table, the pop-up
// service's queue, an entity that hears the events, and the payment SDK's and the store's
// stand-ins in their first state. The main queue runs on a manual clock.
class PaymentScene : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mRoot.Made());
        char* here = getcwd(nullptr, 0);
        mFormer = here ? here : ".";
        std::free(here);
        ASSERT_EQ(0, chdir(VEYGAME_RESOURCES_DIR));
        ubxFileInit();
        UserDefaults::ResetStandardUserDefaults();
        MainQueue::Get()->reset();
        MainQueue::Get()->setManualClock(true);
        JqPlatform::GetInstance()->Reset();
        Corvane::Tally::IAP::VqTallyInterface::GetInstance()->Reset();
        StoreProducts::Get()->Reset();
        CIapControl::getInstance()->Reset();
        MyStoreObserver::sGetInstance()->Reset();
        VeyGame::ConfigCenter::Create();
        VeyGame::ConfigCenter::self->LoadConfig(0x1 | 0x8);
        VeyGame::PopupGUI::Create();
        Talum::EntityManager::Create();
        Talum::Entity* lobby = new Talum::Entity(1, "Lobby", nullptr);
        lobby->AddComponent(new PayEventEar(&mEvents));
        ASSERT_TRUE(Talum::EntityManager::self->AddEntity(lobby));
    }
    void TearDown() override {
        Corvane::Tally::IAP::VqTallyInterface::GetInstance()->Reset();
        VeyGame::CvPayUtil::Release();
        VeyGame::CvPlatformUtil::Release();
        VeyGame::GameNetHandler::Release();
        MyStoreObserver::sGetInstance()->Reset();
        CIapControl::getInstance()->Reset();
        StoreProducts::Get()->Reset();
        delete Talum::EntityManager::self;
        Talum::EntityManager::self = nullptr;
        delete VeyGame::PopupGUI::self;
        VeyGame::PopupGUI::self = nullptr;
        delete VeyGame::ConfigCenter::self;
        VeyGame::ConfigCenter::self = nullptr;
        JqPlatform::GetInstance()->Reset();
        MainQueue::Get()->reset();
        UserDefaults::ResetStandardUserDefaults();
        EXPECT_EQ(0, chdir(mFormer.c_str()));
    }

    // The texts of the queued message boxes, in order.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const VeyGame::MessageInfo& info : VeyGame::PopupGUI::self->GetQueue())
            texts.push_back(info.texts.empty() ? std::string() : info.texts[0]);
        return texts;
    }
    static std::string Text(std::int32_t id) {
        return VeyGame::ConfigCenter::self->GetTranslationConfig()->GetTranslation(id);
    }
    // Frames of the payment bridge's poll.
    static void Poll(int frames = 1) {
        for (int i = 0; i < frames; ++i) VeyGame::CvPayUtil::GetIns()->Update(1.0f / 30.0f);
    }

    TempDataRoot mRoot;
    std::string mFormer;
    std::vector<PayEventHeard> mEvents;
};
