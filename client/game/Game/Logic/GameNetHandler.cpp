#include "GameNetHandler.h"

#include "Entity/Component/AI/AIManager.h"
#include "Event/Event.h"

namespace VeyGame {

namespace {
GameNetHandler* sInstance = nullptr;
}  // namespace

GameNetHandler* GameNetHandler::GetInstance() {
    if (!sInstance) sInstance = new GameNetHandler();
    return sInstance;
}

void GameNetHandler::Release() {
    delete sInstance;
    sInstance = nullptr;
}

void GameNetHandler::OnLoginSuccess(const std::string& openId) {
    mActivityData.ClearData();
    SetPlayer(nullptr);
    SetPlayer(new Player());
    mPlayer->SetUin(openId);
    ReqHeartBeat();
    ReqLogin();
    ReqHeartShare();
    mPlayer->ClearRankInfo();
    ReqRank(7, -1);
}

void GameNetHandler::SetPlayer(Player* player) {
    mPlayer.reset(player);
    CopyPetCallBacks();
}

void GameNetHandler::BuyPuzzleStepSuccess() {
    if (mPlayer) ++mPlayer->GetPuzzleSystem().mBuyStepCount;
    Talum::Event bought(Talum::kEventTypeEntity, 646, nullptr);
    if (Talum::AIManager::self) Talum::AIManager::self->OnEvent(&bought);
}

}  // namespace VeyGame
