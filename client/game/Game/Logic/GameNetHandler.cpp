#include "GameNetHandler.h"

#include "Entity/Component/AI/AIManager.h"
#include "Event/Event.h"
#include "NetDataLog.h"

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
    mPlayer.reset();
    mPlayer.reset(new Player());
    mPlayer->SetUin(openId);
    ReqHeartBeat();
    ReqLogin();
    ReqHeartShare();
    mPlayer->ClearRankInfo();
    ReqRank(7, -1);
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
