#pragma once

// The friends' ranking strip of the level-start card (its layout and row template, written from
// its description, loaded as a plain window) over a signed-in player whose server clock stands still, with the
// avatar manager and the tutorial runner.

#include <cstring>
#include <string>

#include "CvPlatformUtil.h"
#include "GameNetHandlerSession.h"
#include "GameUITestSupport.h"
#include "LevelbeginBinder.h"
#include "LocalPlayerInfo.h"
#include "Player.h"
#include "UserImageMgr.h"
#include "VeyTutorial.h"
#include "ZoCSSocketService.h"
#include "ZoGUILib.h"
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
        // The rows' template is loaded, from its list, as the game loads it.
        ZoConfig::mGUITemplatePath = "./";
        ZoGUILib::AllTempLoad();
        mPage = ZoGUIDesktop::sInstance->AddWindowFromFile(VeyGame::LevelbeginBinder::kLayout);
        ASSERT_NE(nullptr, mPage);
        ASSERT_TRUE(mCard.Bind(mPage));
        mList = mCard.listB_levelfriend;
        ASSERT_NE(nullptr, mList->mItemTemplateCtrl);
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
    // The controls of a row of the list (all null when there is no row); a row without one of them
    // fails the test naming it.
    static VeyGame::tpl_LevelFriendBinder RowControls(ZoGUIListBoxAdvItem* item) {
        VeyGame::tpl_LevelFriendBinder row;
        if (std::string problem; item != nullptr && !row.Bind(item, &problem)) {
            ADD_FAILURE() << problem;
            row = {};
        }
        return row;
    }

    VeyGame::Player* mPlayer = nullptr;
    ZoGUIWindow* mPage = nullptr;
    VeyGame::LevelbeginBinder mCard;
    ZoGUIListBoxRow* mList = nullptr;
};
