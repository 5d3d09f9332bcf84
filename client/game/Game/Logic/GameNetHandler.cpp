#include "GameNetHandler.h"

#include "ConfigCenter.h"
#include "Entity/Component/AI/AIManager.h"
#include "Event/Event.h"
#include "NetDataLog.h"

namespace VeyGame {

namespace {
GameNetHandler* sInstance = nullptr;

Player* SignedInPlayer() { return sInstance != nullptr ? sInstance->GetPlayer() : nullptr; }

// The tables reach the signed-in player only through these.
void InstallTableHooks() {
    ConfigCenter::sPlayerServerTime = [](std::uint64_t& now) {
        const Player* player = SignedInPlayer();
        if (player == nullptr) return false;
        now = player->GetServerMoniTime();
        return true;
    };
    ConfigCenter::sPlayerPvp = []() {
        const Player* player = SignedInPlayer();
        return player == nullptr ? -1 : (player->IsPVP() ? 1 : 0);
    };
    ConfigCenter::sPlayerWeekGameWindow = [](std::uint64_t start, std::uint64_t end, std::uint32_t id,
                                             std::uint32_t maxStage) {
        Player* player = SignedInPlayer();
        if (player == nullptr) return false;
        WeekGameSystem& week = player->GetWeekGameSystem();
        week.SetOpenDuration(start, end);
        week.SetWeekGameId(id);
        week.SetMaxStageId(maxStage);
        return true;
    };
}
}  // namespace

GameNetHandler* GameNetHandler::GetInstance() {
    if (!sInstance) {
        sInstance = new GameNetHandler();
        InstallTableHooks();
    }
    return sInstance;
}

void GameNetHandler::Release() {
    delete sInstance;
    sInstance = nullptr;
    NetDataLog::Release();
}

void GameNetHandler::Init() {
    ++mInitCalls;
    NetDataLog::GetInstance()->Init();
}

void GameNetHandler::Update(float seconds) {
    ++mUpdateCalls;
    if (mPlayer) mPlayer->Update(seconds);
    if (NetDataLog::Exists()) NetDataLog::GetInstance()->Update(seconds);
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

std::uint32_t GameNetHandler::MatchHeartBeat(PkgCS::PVPMATCH_STATUS status) {
    mMatchHeartBeats.push_back(status);
    return NextRequestId();
}

std::uint32_t GameNetHandler::ReqMatchChat() {
    if (!mPlayer) return 0;
    std::string& pending = mPlayer->GetMatchSystem()->GetMine().chatText;
    // The request carries at most 127 bytes and its terminator.
    mMatchChats.push_back(pending.substr(0, 127));
    pending.clear();
    return NextRequestId();
}

std::uint32_t GameNetHandler::SetPatchMailStatus(const std::vector<std::uint64_t>& ids, int status) {
    mMailStatusBatches.push_back({ids, status});
    return NextRequestId();
}

}  // namespace VeyGame
