#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "CIapControl.h"
#include "ConfigCenter.h"
#include "CvPayUtil.h"
#include "CvPlatformObserver.h"
#include "CvPlatformUtil.h"
#include "Entity/Component/Component.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "FakePaymentPeer.h"
#include "GameNetHandlerSession.h"
#include "JqAuthRecord.h"
#include "JqPlatform.h"
#include "MainQueue.h"
#include "MyStoreObserver.h"
#include "PanelCenter.h"
#include "PaymentSession.h"
#include "PopupGUI.h"
#include "StorePaymentQueue.h"
#include "StoreProducts.h"
#include "TempDataRoot.h"
#include "TranslationConfig.h"
#include "UIViewController.h"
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
// service's queue, an entity that hears the events, a root view controller, the payment SDK
// new and pointed at the payment-server peer, and the store's stand-ins in their first state.
// The main queue runs on a manual clock.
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
        mPeer.reset(new FakePaymentPeer());
        ASSERT_TRUE(mPeer->Started());
        ResetPaymentSdk(*mPeer);
        StorePaymentQueue::defaultQueue()->reset();
        StoreProducts::Get()->Reset();
        VeyGame::PanelCenter::Create();
        VeyGame::PanelCenter::self->SetRootViewController(mRootController.get());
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
        mPeer.reset();
        PumpUntilIdle();
        ReleasePaymentSdk();
        StorePaymentQueue::defaultQueue()->reset();
        delete VeyGame::PanelCenter::self;
        VeyGame::PanelCenter::self = nullptr;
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

    // The payment SDK's purchases the peer saw, as "product/pay item" (from its get-config commands).
    std::vector<std::string> PaidItems() {
        PumpUntilIdle();
        std::vector<std::string> items;
        for (const Json::Value& request : mPeer->Requests()) {
            if (request["key"].asString() == "pay_get_config")
                items.push_back(Field(request["enc"], "productid") + "/" + Field(request["enc"], "payitem"));
        }
        return items;
    }
    // Registers the payment session of a player of the platform: the peer hands out the pay key.
    bool RegisterPayment(std::int32_t platform) { return RegisterPaymentSession(*mPeer, platform); }

    TempDataRoot mRoot;
    std::string mFormer;
    std::unique_ptr<FakePaymentPeer> mPeer;
    std::shared_ptr<ui::ViewController> mRootController = std::make_shared<ui::ViewController>();
    std::vector<PayEventHeard> mEvents;
};
