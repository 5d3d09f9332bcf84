#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "ConfigCenter.h"
#include "GameNetHandlerSession.h"
#include "PlayerData.h"
#include "VeyGameConfig.h"
#include "XpkBinLoader.h"

namespace VeyGame {

// Player data beside a configuration centre whose timed-mode tables the test fills by hand (they
// are loaded from an empty folder, so every table starts empty). Nobody is logged in until a test
// logs a player in.
class TimedTablesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char cwd[4096];
        ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
        mOldDir = cwd;
        char pattern[] = "/tmp/veygame-player-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        mDir = pattern;
        ASSERT_EQ(0, chdir(mDir.c_str()));
        PlayerData::Create();
    }

    void TearDown() override {
        GameNetHandler::GetInstance()->SetPlayer(nullptr);
        delete PlayerData::self;
        PlayerData::self = nullptr;
        delete ConfigCenter::self;
        ConfigCenter::self = nullptr;
        delete XpkBinLoader::self;
        XpkBinLoader::self = nullptr;
        EXPECT_EQ(0, chdir(mOldDir.c_str()));
        EXPECT_EQ(0, rmdir(mDir.c_str()));
    }

    VeyGameConfig& LoadTables() {
        ConfigCenter::Create();
        ConfigCenter::self->LoadConfig(0x8);
        return *ConfigCenter::self->GetVeyGameConfig();
    }

    Player& LogIn(bool pvp, std::uint32_t gold) {
        Player* player = new Player();
        player->SetPVP(pvp);
        player->SetGold(gold);
        GameNetHandler::GetInstance()->SetPlayer(player);
        return *player;
    }

    PlayerData& data() { return *PlayerData::self; }

private:
    std::string mOldDir;
    std::string mDir;
};

}  // namespace VeyGame
