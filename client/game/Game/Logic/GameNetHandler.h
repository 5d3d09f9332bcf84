#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AccountRecords.h"
#include "ActivityData.h"
#include "CommonEvent.h"
#include "FruitBulletSystem.h"
#include "PetAttackQueue.h"
#include "PetProtocolCallBack.h"
#include "PetRecords.h"
#include "PetShieldSystem.h"
#include "PetSkillProtocolCallBack.h"
#include "Player.h"
#include "PvpMatchStatus.h"

namespace VeyGame {

// The hub through which the game talks to its server. So far it holds the signed-in player and
// counts the calls the game's frame makes into it.
class GameNetHandler {
public:
    // The hub, made on first use.
    static GameNetHandler* GetInstance();
    // Deletes the hub (and its player); the next GetInstance makes a new one.
    static void Release();

    // Prepares the hub at start-up: the traffic log starts.
    void Init();
    // Once a frame, after the socket pump: the player, then the traffic log.
    void Update(float seconds);
    // Ends the session and deletes the player.
    void Logout() {
        ++mLogoutCalls;
        SetPlayer(nullptr);
    }
    // The game server accepted the log-in of openId: any previous player is deleted, a new one is
    // made for the id, the session's first requests go out (heartbeat, log-in, heart share), its
    // rank list is emptied and the friends' rank is asked for; the activity data starts empty.
    void OnLoginSuccess(const std::string& openId);

    // The operating activities the server announced.
    ActivityData& GetActivityData() { return mActivityData; }

    // Drops the reply and failure handlers of a pending request; so far recorded.
    void UnRegisterCallBack(std::uint32_t requestId) { mUnregisteredRequests.push_back(requestId); }
    // Sends the player's rating state; so far recorded. The new request's id.
    std::uint32_t ReqRate() {
        ++mRateRequests;
        return NextRequestId();
    }
    // Requests a rank page of a kind; so far recorded. The new request's id.
    std::uint32_t ReqRank(std::uint32_t kind, std::int32_t page) {
        mRankRequests.push_back({kind, page});
        return NextRequestId();
    }
    // Asks for the player's base information at log-in; so far counted.
    std::uint32_t ReqLogin() {
        ++mLoginRequests;
        return NextRequestId();
    }
    // Asks for the heart-share state at log-in; so far counted.
    std::uint32_t ReqHeartShare() {
        ++mHeartShareRequests;
        return NextRequestId();
    }
    std::vector<std::uint32_t> mUnregisteredRequests;
    std::int32_t mRateRequests = 0;
    std::vector<std::pair<std::uint32_t, std::int32_t>> mRankRequests;
    std::int32_t mLoginRequests = 0;
    std::int32_t mHeartShareRequests = 0;
    // The id of the last request sent (each request takes the next one).
    std::uint32_t GetLastRequestId() const { return mLastRequestId; }
    // The battle id of the level about to start.
    std::uint64_t GetStageBattleId() const { return mStageBattleId; }
    void SetStageBattleId(std::uint64_t id) { mStageBattleId = id; }

    // Whether the game is connected to its server; false means offline play.
    bool IsNetConnect() const { return mNetConnect; }
    void SetNetConnect(bool connected) { mNetConnect = connected; }
    // The level stage (act, stage) to start while nobody is signed in; with a player its level
    // system's current stage counts.
    void SetCurrentStage(std::int32_t act, std::int32_t stage) {
        mCurrentStage[0] = act;
        mCurrentStage[1] = stage;
    }
    std::int32_t GetCurrentAct() const { return mCurrentStage[0]; }
    std::int32_t GetCurrentStage() const { return mCurrentStage[1]; }

    // The server sold steps or time after a failed stage: the stage's purchase count grows and the
    // level controller continues (game event 646 to the AI components).
    void BuyPuzzleStepSuccess();

    // The signed-in player, null while nobody is signed in.
    Player* GetPlayer() const { return mPlayer.get(); }
    // Takes ownership of the player (null signs out); the previous one is deleted.
    void SetPlayer(Player* player);

    // ---- Share requests ----
    // Reports a share action to the game server; so far recorded.
    void ReportShareEvent(int shareId, bool flag) { mShareReports.push_back({shareId, flag}); }
    // Asks the game server to post text to the social-space service; so far recorded.
    void ReqShareToLumeoMsg(int shareId, const std::string& text) { mLumeoShares.push_back({shareId, text}); }
    std::vector<std::pair<int, bool>> mShareReports;
    std::vector<std::pair<int, std::string>> mLumeoShares;

    std::int32_t mInitCalls = 0;
    std::int32_t mUpdateCalls = 0;
    std::int32_t mLogoutCalls = 0;

    // Friend, heart and rank requests. So far each records what it would send.
    // Requests the details of friends (command 325); their arrival raises game event 617.
    void ReqFriendInfo(const std::vector<std::string>& openIds) { mFriendInfoRequests.push_back(openIds); }
    // Sends the keep-alive heartbeat (command 1).
    void ReqHeartBeat() { ++mHeartBeats; }
    // Sends a heart to a friend (command 171).
    void ReqSendHeart(const std::string& openId, const std::string& name) {
        mHeartsSent.push_back({openId, name});
    }
    // Requests the friends' ranking of one stage (command 685); the answer raises game event 610.
    void ReqStageGetStageRank(std::uint32_t activityId, std::uint16_t stageId) {
        mStageRankRequests.push_back({activityId, stageId});
    }
    std::vector<std::vector<std::string>> mFriendInfoRequests;
    std::int32_t mHeartBeats = 0;
    std::vector<std::pair<std::string, std::string>> mHeartsSent;
    std::vector<std::pair<std::uint32_t, std::uint16_t>> mStageRankRequests;

    // ---- Pet, pet-skill, fruit and shield requests ----
    // So far each records the request record it would send and returns a new request id; the
    // replies come back through the systems' callback interfaces.
    // Command 642: one pet of the summon type; the serial goes out as a 64-bit word.
    std::uint32_t ReqSummonPet(std::uint8_t type, std::uint32_t serial);
    // Command 673: ten pets at once, same layout.
    std::uint32_t ReqSummonBatchPet(std::uint8_t type, std::uint32_t serial);
    // Command 640: the entries whose slot id is not negative, at most three.
    std::uint32_t ReqPetColumnSet(int pet1, int slot1, PET_COLUMN_STATE state1, int pet2, int slot2,
                                  PET_COLUMN_STATE state2, int pet3, int slot3, PET_COLUMN_STATE state3);
    // Command 646: the host pet and its materials (at most 20 go out).
    std::uint32_t ReqPetSynthesis(int hostPetId, std::vector<int>& materials);
    // Command 662: the serial widened to 64 bits with its sign.
    std::uint32_t ReqLearnPetSkill(int serial);
    // Command 668: the i-th grid id paired with the i-th skill id. Fewer grid ids than skill ids
    // are refused: text 530235 in a message box, nothing sent, 0.
    std::uint32_t ReqExPetSkillList(std::vector<int> gridIds, std::vector<int> skillIds);
    // Command 675: the serial widened with its sign, then the skill id.
    std::uint32_t ReqUpgradePetSkill(int serial, int skillId);
    // Command 727: the serial as a 64-bit word.
    std::uint32_t ReqFruitLevelUp(unsigned serial);
    // Command 744: the serial widened to 64 bits with its sign.
    std::uint32_t ReqShieldUpgrade(int serial);
    std::vector<PkgCS::CSPetSummonReq> mSummonRequests;
    std::vector<PkgCS::CSPetBatchSummonReq> mBatchSummonRequests;
    std::vector<PkgCS::CSPetColumnSetReq> mColumnSetRequests;
    std::vector<PkgCS::CSPetSynthesisReq> mSynthesisRequests;
    std::vector<PkgCS::CSLearnPetSkillReq> mLearnSkillRequests;
    std::vector<PkgCS::CSPetSkillGridChangeReq> mSkillGridRequests;
    std::vector<PkgCS::CSAssignPetSkillUpReq> mUpgradeSkillRequests;
    std::vector<PkgCS::CSFruitLevelUpReq> mFruitLevelUpRequests;
    std::vector<PkgCS::CSShieldUpgradeReq> mShieldUpgradeRequests;
    // The signed-in player's pet systems, copied at log-in; replies and notifications go to them.
    // Null while nobody is signed in.
    PetProtocolCallBack* mPetCallBack = nullptr;
    PetSkillProtocolCallBack* mPetSkillCallBack = nullptr;
    FruitBulletCallBack* mFruitCallBack = nullptr;
    PetShieldCallBack* mShieldCallBack = nullptr;

    // ---- Live matches and nearby mail ----
    // The live-match status request (command 432) with the rival's open id; so far recorded.
    // The new request's id.
    std::uint32_t MatchHeartBeat(PkgCS::PVPMATCH_STATUS status);
    // Sends the match system's pending phrase (cut to 127 bytes) to the rival (command 439) and
    // empties it; so far recorded. 0 without a player.
    std::uint32_t ReqMatchChat();
    // Sets the status of a batch of mails in one request; so far recorded. The new request's id.
    std::uint32_t SetPatchMailStatus(const std::vector<std::uint64_t>& ids, int status);
    std::vector<PkgCS::PVPMATCH_STATUS> mMatchHeartBeats;
    std::vector<std::string> mMatchChats;
    std::vector<std::pair<std::vector<std::uint64_t>, int>> mMailStatusBatches;

    // Key/value pairs handed to the crash reporter with a report.
    GameCustomException& GetCustomException() { return mCustomException; }

private:
    GameNetHandler() = default;
    std::uint32_t NextRequestId() { return ++mLastRequestId; }
    // Points the pet callbacks at the player's pet systems (null without a player).
    void CopyPetCallBacks();

    std::unique_ptr<Player> mPlayer;
    std::uint64_t mStageBattleId = 0;
    bool mNetConnect = false;
    std::int32_t mCurrentStage[2] = {0, 0};
    ActivityData mActivityData;
    std::uint32_t mLastRequestId = 0;
    GameCustomException mCustomException;
};

}  // namespace VeyGame
