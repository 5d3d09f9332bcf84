#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "HistroyMessageBox.h"
#include "LocalPlayerInfo.h"
#include "LocalPlayerInfoNewComp.h"
#include "MailRecords.h"
#include "RankRecords.h"

namespace VeyGame {

// One message a nearby player left, taken from its mail.
struct LBSMessageInfo {
    std::uint64_t mailId = 0;
    // 0 unread, 1 read.
    std::int32_t status = 0;
    // Server seconds.
    std::int32_t time = 0;
    std::int32_t value = 1;
    std::string nickname;
    std::string pictureUrl;
    std::string senderOpenId;
    std::int32_t value2 = 0;
    std::string text;
    // The sender is a built-in player (open id shorter than 4 characters).
    bool builtIn = false;
    bool flag = false;
};

// The nearby order: the friends' rank order (score of rank kind 0, history score, open id).
using LocalPlayerInfoComp = LocalPlayerInfoNewComp;

// The nearby order with the known sexes first, women before men (1 male, 2 female, 0 unknown).
struct LocalPlayerInfoCompByFemale {
    bool operator()(const LocalPlayerInfo& a, const LocalPlayerInfo& b) const;
};

// The nearby order with the known sexes first, men before women.
struct LocalPlayerInfoCompByMale {
    bool operator()(const LocalPlayerInfo& a, const LocalPlayerInfo& b) const;
};

// The nearby players: the list the server ranks for the player's position, strangers looked at,
// and the messages strangers leave (mails of their own kind), grouped per sender and copied to
// the local message board. Owned by the player; filled by the request hub.
class LBSSystem {
public:
    // A sender and the indices of his messages.
    struct UserMsgIndices {
        std::string openId;
        std::vector<std::int32_t> indices;
    };

    // The board is the platform log-in account's.
    LBSSystem();
    // The board is the account's (tests).
    explicit LBSSystem(const std::string& boardOpenId);
    virtual ~LBSSystem();

    // ---- Nearby list ----
    void ClearLBSRankInfo();
    // Merges a nearby rank page: new players are appended (and the list sorted at once), known
    // ones parsed again; then sorted.
    void RefreshLBSRankInfo(const PkgCS::RankPage& page);
    // Sorts, rebuilds the index and numbers the list 0, 1, 2, ...
    void SortLBSRankInfo();
    // The same with the men (sex 1) or the women (sex 2) first.
    void RefreshLBSRankInfoByGender(int sex);
    void DeleteLBSRankInfo(const PkgCS::CSFriendDeleteNtf* ntf);
    int GetLBSRankInfoCount(int sex) const;
    // The nearby player, or LocalPlayerInfoLBS::NullLBSPlayerInfo (not to be changed).
    LocalPlayerInfo* GetPlayerBaseInfoByUin(const std::string& openId);
    // The nearby player, null when absent.
    LocalPlayerInfo* FindPlayer(const std::string& openId);
    void SetPlayerCdTime(const std::string& openId, long seconds);
    const std::vector<LocalPlayerInfoLBS>& GetLBSRankList() const { return mPlayers; }
    // Adds a nearby player as a rank page would (test and tool helper).
    void SetPlayerInfo(const LocalPlayerInfo& info);

    // ---- Strangers ----
    void AddStrangerInfo(const PkgCS::CSStrangerInfoGetRes* reply);
    LocalPlayerInfoLBS* GetStrangerInfo(const std::string& openId);

    // ---- Messages ----
    void ClearMessageMail();
    void AddMessageMail(const PkgCS::CSMailGetListRes& reply);
    void AddOneMessage(const PkgCS::CSMailListInfo& mail);
    void AddLBSMessage(const LBSMessageInfo& info);
    void AddMail(const PkgCS::CSMailListInfo& mail);
    void Add2MsgofUser(const std::string& openId, std::int32_t index);
    // Removes the first message of that id and groups the messages again.
    void DeleteMessageMail(std::uint64_t id);
    // Sets the status of a sender's unread messages; with 1 their ids go to the server in one
    // batch (an empty one too).
    void SetMessageSt(int group, int status);
    bool WasNewMsgOfUser(int group) const;
    int GetNewUserMsgCnt() const;
    // The type of a message mail, 0 for an unknown id.
    int GetMailTypeByMailId(std::uint64_t id) const;
    const std::vector<LBSMessageInfo>& GetMessages() const { return mMessages; }
    const std::vector<PkgCS::CSMailListInfo>& GetMessageMails() const { return mMails; }
    const std::vector<UserMsgIndices>& GetUserGroups() const { return mGroups; }
    HistroyMessageBox& GetMessageBox() { return mBoard; }

private:
    template <typename Comp>
    void SortWith(Comp comp);
    void GenerateUserMsg();

    std::vector<LocalPlayerInfoLBS> mPlayers;
    std::map<std::string, LocalPlayerInfoLBS*> mIndex;
    std::vector<PkgCS::CSMailListInfo> mMails;
    std::vector<LBSMessageInfo> mMessages;
    std::map<std::string, LocalPlayerInfoLBS> mStrangers;
    HistroyMessageBox mBoard;
    std::vector<UserMsgIndices> mGroups;
};

}  // namespace VeyGame
