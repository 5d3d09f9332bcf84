#pragma once

// The friends' ranking strip fixture (testdata/gameui/RankStrip.zoLayout) over a signed-in player
// whose server clock stands still, with the avatar manager and the tutorial runner.

#include <cstring>
#include <string>

#include "CvPlatformUtil.h"
#include "GameNetHandlerSession.h"
#include "GameUITestSupport.h"
#include "LocalPlayerInfo.h"
#include "Player.h"
#include "UserImageMgr.h"
#include "VeyTutorial.h"
#include "ZoCSSocketService.h"
#include "ZoGUIListBox.h"

class RankStripScene : public PhoneScene {
protected:
    static constexpr std::int64_t kNow = 1700000000;
    static std::int64_t Clock() { return kNow; }

    void SetUp() override {
        PhoneScene::SetUp();
        VeyGame::Player::SetDeviceClock(&Clock);
        VeyGame::UserImageMgr::Create();
        VeyGame::VeyTutorial::Create();
        mPlayer = new VeyGame::Player();
        mPlayer->SetOpenId("me000001");
        VeyGame::GameNetHandler::GetInstance()->SetPlayer(mPlayer);
        mPage = ZoGUIDesktop::sInstance->AddWindowFromFile(VEYGAME_TESTDATA_DIR "/gameui/RankStrip.zoLayout");
        ASSERT_NE(nullptr, mPage);
        mList = ZoDynamicCast<ZoGUIListBoxRow>(mPage->RecChildByName("listB_levelfriend"));
        mTemplate = ZoDynamicCast<ZoGUIListBoxAdvItem>(mPage->RecChildByName("row_FriendRank"));
        ASSERT_NE(nullptr, mList);
        ASSERT_NE(nullptr, mTemplate);
        mList->mItemTemplateCtrl = mTemplate;
    }
    void TearDown() override {
        VeyGame::GameNetHandler::Release();
        ZoCSSocketService::Release();
        VeyGame::CvPlatformUtil::Release();
        delete VeyGame::VeyTutorial::self;
        VeyGame::VeyTutorial::self = nullptr;
        delete VeyGame::UserImageMgr::self;
        VeyGame::UserImageMgr::self = nullptr;
        VeyGame::Player::SetDeviceClock(nullptr);
        PhoneScene::TearDown();
    }
    static VeyGame::GameNetHandler* Hub() { return VeyGame::GameNetHandler::GetInstance(); }
    // A real player's entry.
    static VeyGame::LocalPlayerInfo Friend(const std::string& openId, const std::string& name = "Friend") {
        VeyGame::LocalPlayerInfo info;
        info.openId = openId;
        info.name = name;
        // A closed loopback port: picture downloads fail at once instead of waiting on a name lookup.
        info.headUrl = "http://127.0.0.1:1/" + openId;
        info.platformFlag = 2;
        return info;
    }
    // Marks the entry as a landlord until one hour from now.
    static void MakeLandlord(VeyGame::LocalPlayerInfo& info) {
        info.hasPvp = true;
        info.pvp.landlordMark = 1;
        info.pvp.landlordEndTime = std::uint64_t(kNow + 3600);
    }
    static PkgCS::StageRank Rank(const std::string& openId, std::uint32_t score, std::uint32_t rank) {
        PkgCS::StageRank entry{};
        std::strncpy(entry.openId, openId.c_str(), sizeof entry.openId - 1);
        entry.score = score;
        entry.rank = rank;
        return entry;
    }
    template <class T = ZoGUIControl>
    static T* In(ZoGUIControl* root, const char* name) {
        return root ? ZoDynamicCast<T>(root->RecChildByName(name)) : nullptr;
    }

    VeyGame::Player* mPlayer = nullptr;
    ZoGUIWindow* mPage = nullptr;
    ZoGUIListBoxRow* mList = nullptr;
    ZoGUIListBoxAdvItem* mTemplate = nullptr;
};
