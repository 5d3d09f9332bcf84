// The log-in sequence of the sample player: the replies to the session's first requests and the
// pushes after an accepted log-in (the base information, what waits for the lobby, and the old
// activities, whose arrival completes the log-in's five parts).
#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "FakePackages.h"
#include "Ledger.h"
#include "ReplySets.h"
#include "SignInRewards.h"

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace {

constexpr std::size_t kRankRows = 30;
// The friends' rank kind of command 300 and 312; the PvP rank is kind 2.
constexpr std::uint32_t kRankFriendsKind = 0;
constexpr std::uint32_t kRankPvpKind = 2;
// The attribute keywords the attribute request (703) answers.
constexpr std::uint32_t kKeywordDiamonds = 8;
constexpr std::uint32_t kKeywordShareStatus = 11;

// The friends and the player (when the sample names him) in rank order: the higher weekly score
// first, then the smaller open id, as the client sorts them.
std::vector<SampleFriend> RankedRows(const SampleData& data) {
    std::vector<SampleFriend> rows = data.friends;
    if (!data.name.empty()) {
        SampleFriend me{data.openId, data.name, "", data.level};
        me.score = data.ownScore;
        me.lastScore = data.ownLastScore;
        me.weekScore = data.weekContest.ownScore;
        me.bestWeekScore = data.weekContest.ownScore;
        me.pvpScore = data.ownPvpScore;
        me.pvpWins = data.ownPvpWins;
        rows.push_back(me);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const SampleFriend& a, const SampleFriend& b) {
        return a.score != b.score ? a.score > b.score : a.openId < b.openId;
    });
    return rows;
}

// The sample as the player who logged in under openId sees it: his own rows carry that open id (a
// guest's, after a guest log-in); an empty one keeps the sample's.
SampleData AsLoggedIn(const SampleData& data, const std::string& openId) {
    SampleData seen = data;
    if (!openId.empty()) seen.openId = openId;
    return seen;
}

std::string HeadOpenId(Request request) {
    return std::string(request.head.openId, strnlen(request.head.openId, sizeof request.head.openId));
}

std::size_t PageCount(std::size_t rows) { return rows == 0 ? 1 : (rows + kRankRows - 1) / kRankRows; }

// The page that holds the player; the first when he is not ranked.
std::size_t OwnPage(const std::vector<SampleFriend>& rows, const SampleData& data) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].openId == data.openId) return i / kRankRows;
    }
    return 0;
}

void FillRankRow(PkgCS::PlayerBaseInfo& row, const SampleFriend& f, const SampleData& data) {
    FakePackages::CopyText(row.base.openId, f.openId);
    PkgCS::fattribute& attrs = row.base.attributes;
    attrs.attrCount = 0;
    PkgCS::attrdata& level = attrs.attrs[attrs.attrCount++];
    level.keyword = 2;
    level.value.leveldata.level = f.level;
    // The player's own row carries his experience within the level, which the result counts on.
    if (f.openId == data.openId) level.value.leveldata.levelExp = data.levelExp;
    // The social switch word: bit 0 refuses hearts.
    PkgCS::attrdata& status = attrs.attrs[attrs.attrCount++];
    status.keyword = 10;
    status.value.statusmark.statusWordsCount = 1;
    status.value.statusmark.statusWords[0] = f.refusesHearts ? 1u : 0u;
    if (f.openId == data.openId && data.boardStyle != 0) {
        // The player's own row carries his new-player flags (word 1) and his board style (word 2).
        status.value.statusmark.statusWordsCount = 3;
        status.value.statusmark.statusWords[1] = data.NewPlayerWord();
        status.value.statusmark.statusWords[2] = data.boardStyle;
    }
    // The PvP record (attribute 16): the landlord mark, the PvP score and the rounds won; a friend
    // with neither score nor rounds has no PvP history.
    const bool pvpHistory = f.pvpScore != 0 || f.pvpWins != 0;
    if (f.landlord || pvpHistory) {
        PkgCS::attrdata& pvp = attrs.attrs[attrs.attrCount++];
        pvp.keyword = 16;
        if (f.landlord) {
            pvp.value.pvpdata.landlordMark = 1;
            pvp.value.pvpdata.landlordEndTime = data.serverTime + 86400;
        }
        pvp.value.pvpdata.pvpScore = f.pvpScore;
        pvp.value.pvpdata.value4 = f.pvpWins;
    }
    row.base.scores.scoreCount = 1;
    row.base.scores.scores[0].score = f.score;
    row.base.scores.scores[0].scoreTime = data.serverTime + data.weekResetIn;
    row.base.scores.historyScores[0].score = f.lastScore;
    // While a contest runs the player's own row carries its score kind with the week's end, which
    // the contest's time left is counted to.
    const bool ownWeek = data.weekContest.id != 0 && f.openId == data.openId;
    if (f.weekScore != 0 || f.bestWeekScore != 0 || ownWeek) {
        // The weekly contest's score kind.
        row.base.scores.scoreCount = 4;
        row.base.scores.scores[3].score = f.weekScore;
        row.base.scores.scores[3].scoreTime = data.serverTime + data.weekResetIn;
        row.base.scores.historyScores[3].score = f.bestWeekScore;
    }
    // The PvP score (score kind 2) of a friend with PvP history.
    if (pvpHistory) {
        row.base.scores.scoreCount = std::max<std::uint32_t>(row.base.scores.scoreCount, 3);
        row.base.scores.scores[2].score = f.pvpScore;
    }
    row.base.snsStatus.value1 = f.heartWait != 0 ? data.serverTime + f.heartWait : 0;
    row.base.badgeKind = static_cast<std::uint8_t>(f.vip == 2 ? 3 : f.vip);
    row.base.snsStatus.messages.player.value1 = f.lost;
    row.base.snsStatus.messages.player.value2 = f.recalled;
    if (f.pet != 0) {
        row.base.petCount = 1;
        row.base.pets[0].petType = static_cast<std::uint16_t>(f.pet);
        row.base.pets[0].level = 1;
    }
    row.infoCount = 1;
    row.infos[0].infoKind = 2;
    FakePackages::CopyText(row.infos[0].info.detailinfo.nickName, f.name);
    FakePackages::CopyText(row.infos[0].info.detailinfo.avatarUrl, f.head.empty() ? "" : data.headBase + f.head);
    FakeReplies::FillProfileRow(row, data);
}

// One page of the friends' rank rows (30 to a page, the player's own among them).
void FillRankPage(PkgCS::RankPage& page, const std::vector<SampleFriend>& rows, std::size_t index,
                  const SampleData& data) {
    const std::size_t first = std::min(rows.size(), index * kRankRows);
    const std::size_t last = std::min(rows.size(), first + kRankRows);
    page.rowCount = static_cast<std::int32_t>(last - first);
    for (std::size_t i = first; i < last; ++i) FillRankRow(page.rows[i - first], rows[i], data);
}

// The friends' rank (kind 0): the reply with the number of ranked players, then the asked page as
// 312 (page -1: the player's), then its members as 327. A page asked by its index is pushed after
// the reload notice 316, so that the client drops the page it holds.
Steps FriendRankSteps(Request request, const SampleData& data) {
    const std::vector<SampleFriend> rows = RankedRows(data);
    const std::int32_t asked = request.body.CSRankGetReq.pageIndex;
    const std::size_t pages = PageCount(rows.size());
    const std::size_t index = asked < 0 ? OwnPage(rows, data) : std::min<std::size_t>(std::size_t(asked), pages - 1);
    Steps steps;
    if (asked >= 0) steps.push_back(Push(PkgCS::kCmdFriendReloadNtf));
    steps.push_back(Answer(request, PkgCS::kCmdRankGetRes, [&](PkgCS::CSPKGBody& body) {
        body.CSRankGetRes.totalCount = static_cast<std::uint32_t>(rows.size());
    }));
    steps.push_back({FakePackages::Package(PkgCS::kCmdRankGetNtf, 0, request.head.openId, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSRankGetNtf& ntf = body.CSRankGetNtf;
        FillRankPage(ntf.page, rows, index, data);
        ntf.rankKind = kRankFriendsKind;
        ntf.firstPlayerValue = static_cast<std::int32_t>(index);
        if (ntf.page.rowCount > 0) FakePackages::CopyText(ntf.firstPlayer.openId, ntf.page.rows[0].base.openId);
    })});
    // The page's members, as the membership notice tells them (327).
    std::vector<const SampleFriend*> members;
    for (std::size_t i = index * kRankRows; i < rows.size() && i < (index + 1) * kRankRows; ++i) {
        if (rows[i].vip != 0) members.push_back(&rows[i]);
    }
    if (!members.empty()) {
        steps.push_back(Push(PkgCS::kCmdUserVipInfoNtf, [&](PkgCS::CSPKGBody& body) {
            PkgCS::UserVipInfoNtf& ntf = body.UserVipInfoNtf;
            ntf.userCount = 0;
            for (const SampleFriend* m : members) {
                PkgCS::UserVipInfo& user = ntf.users[ntf.userCount++];
                FakePackages::CopyText(user.openId, m->openId);
                user.vipFlags = static_cast<std::uint8_t>(m->vip == 2 ? 3 : 1);
            }
        }));
    }
    return steps;
}

// The PvP rank (kind 2): the friends and the player by PvP standing, as the client orders them:
// those with a PvP record (a score or rounds won) first, by PvP score (score kind 2), the player
// before an equal score, then the smaller open id; computer rivals stand last (the client leaves
// them out) and friends marked noPvpRank not at all. Each row is the friend's rank row, which
// carries his PvP record (attribute 16) and PvP score beside his weekly score. The page
// (30 rows; page -1: the player's) is pushed first with its first player and index, then the reply
// counts the ranked players and gives the player's own position.
std::vector<SampleFriend> PvpRankedRows(const SampleData& data) {
    std::vector<SampleFriend> rows;
    std::vector<SampleFriend> rivals;
    for (const SampleFriend& f : RankedRows(data)) {
        if (f.noPvpRank) continue;
        SampleFriend row = f;
        if (row.openId == data.openId) {
            row.pvpScore = data.ownPvpScore;
            row.pvpWins = data.ownPvpWins;
        }
        (row.rival ? rivals : rows).push_back(row);
    }
    auto active = [](const SampleFriend& f) { return f.pvpScore != 0 || f.pvpWins != 0; };
    std::stable_sort(rows.begin(), rows.end(), [&](const SampleFriend& a, const SampleFriend& b) {
        if (active(a) != active(b)) return active(a);
        if (active(a) && a.pvpScore != b.pvpScore) return a.pvpScore > b.pvpScore;
        const bool ownA = a.openId == data.openId;
        const bool ownB = b.openId == data.openId;
        if (ownA != ownB) return ownA;
        return a.openId < b.openId;
    });
    rows.insert(rows.end(), rivals.begin(), rivals.end());
    return rows;
}

Steps PvpRankSteps(Request request, const SampleData& data) {
    const std::vector<SampleFriend> rows = PvpRankedRows(data);
    const std::int32_t asked = request.body.CSRankGetReq.pageIndex;
    const std::size_t pages = PageCount(rows.size());
    const std::size_t index = asked < 0 ? OwnPage(rows, data) : std::min<std::size_t>(std::size_t(asked), pages - 1);
    std::uint32_t own = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].openId == data.openId) own = static_cast<std::uint32_t>(i);
    }
    Steps steps;
    steps.push_back({FakePackages::Package(PkgCS::kCmdRankGetNtf, 0, request.head.openId, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSRankGetNtf& ntf = body.CSRankGetNtf;
        const std::size_t first = std::min(rows.size(), index * kRankRows);
        const std::size_t last = std::min(rows.size(), first + kRankRows);
        ntf.page.rowCount = static_cast<std::int32_t>(last - first);
        for (std::size_t i = first; i < last; ++i) FillRankRow(ntf.page.rows[i - first], rows[i], data);
        ntf.rankKind = kRankPvpKind;
        // The page's index and its first player.
        ntf.firstPlayerValue = static_cast<std::int32_t>(index);
        if (first < last) {
            FakePackages::CopyText(ntf.firstPlayer.openId, rows[first].openId);
            ntf.firstPlayer.value = rows[first].pvpScore;
        }
    })});
    steps.push_back(Answer(request, PkgCS::kCmdRankGetRes, [&](PkgCS::CSPKGBody& body) {
        body.CSRankGetRes.totalCount = static_cast<std::uint32_t>(rows.size());
        body.CSRankGetRes.value = own;
    }));
    return steps;
}

// The base information (253): hearts, golden hearts, gold, level, stock, the sequence floor, diamonds, the
// new-player word, the invite mark, the own PvP record, the highest stage, the store score, the name
// icons, the board styles' locks and the weekly reward record.
void FillBaseInformation(PkgCS::attribute& list, const SampleData& data) {
    auto next = [&list]() -> PkgCS::attrdata& { return list.attrs[list.attrCount++]; };
    list.attrCount = 0;
    PkgCS::attrdata& hearts = next();
    hearts.keyword = 0;
    hearts.value.heartdata.heartCount = data.hearts;
    hearts.value.heartdata.heartTime = data.heartTime;
    PkgCS::attrdata& golden = next();
    golden.keyword = 7;
    golden.value.goldenheartdata.values[0] = data.goldenHearts;
    PkgCS::attrdata& gold = next();
    gold.keyword = 1;
    gold.value.moneydata.values[0] = data.gold;
    gold.value.moneydata.values[1] = data.gold;
    PkgCS::attrdata& level = next();
    level.keyword = 2;
    level.value.leveldata.level = data.level;
    level.value.leveldata.levelExp = data.levelExp;
    if (!data.stock.empty()) {
        PkgCS::attrdata& stock = next();
        stock.keyword = 3;
        const std::size_t count = std::min<std::size_t>(data.stock.size(), 10);
        stock.value.itemdata.itemCountsCount = static_cast<std::uint32_t>(count);
        std::copy(data.stock.begin(), data.stock.begin() + static_cast<long>(count), stock.value.itemdata.itemCounts);
    }
    PkgCS::attrdata& floor = next();
    floor.keyword = 5;
    floor.value.value5 = data.seqFloor;
    PkgCS::attrdata& diamonds = next();
    diamonds.keyword = 8;
    diamonds.value.diamonddata.values[0] = data.diamonds;
    diamonds.value.diamonddata.values[1] = data.diamonds;
    if (data.NewPlayerWord() != 0) {
        PkgCS::attrdata& mark = next();
        mark.keyword = 10;
        mark.value.statusmark.statusWordsCount = 2;
        mark.value.statusmark.statusWords[1] = data.NewPlayerWord();
    }
    PkgCS::attrdata& invite = next();
    invite.keyword = 14;
    invite.value.invitemark.value1 = data.inviteAllowed;
    invite.value.invitemark.inviteTime = data.inviteTime;
    PkgCS::attrdata& pets = next();
    pets.keyword = 21;
    pets.value.petattr.value1 = data.petFlags;
    pets.value.petattr.value2 = data.petFreeCoinSummons;
    pets.value.petattr.value3 = data.petFreeDiamondSummons;
    pets.value.petattr.value4 = data.petFreeSkillLearns;
    for (std::uint32_t type : data.petEverOwned) {
        if (type < 320) pets.value.petattr.values[type / 32] |= 1u << (type % 32);
    }
    // The player's own PvP record: his cups and rounds won.
    if (data.ownPvpScore != 0 || data.ownPvpWins != 0) {
        PkgCS::attrdata& pvp = next();
        pvp.keyword = 16;
        pvp.value.pvpdata.pvpScore = data.ownPvpScore;
        pvp.value.pvpdata.value4 = data.ownPvpWins;
    }
    PkgCS::attrdata& stage = next();
    stage.keyword = 23;
    stage.value.maxstageinfo.maxStageId = data.highestStage;
    PkgCS::attrdata& score = next();
    score.keyword = 27;
    score.value.storescoredata.values[0] = data.storeScore;
    score.value.storescoredata.values[1] = data.storeScore;
    if (!data.nameIcons.empty()) FakeReplies::FillNameIcons(next(), data, data.nameIconCurrent);
    if (!data.boardStyles.empty()) {
        PkgCS::attrdata& styles = next();
        styles.keyword = 9;
        const std::size_t count = std::min<std::size_t>(data.boardStyles.size(), 10);
        styles.value.skinlockdata.flagsCount = static_cast<std::uint32_t>(count);
        std::copy_n(data.boardStyles.begin(), count, styles.value.skinlockdata.flags);
    }
    if (!data.weekReward.empty()) {
        PkgCS::attrdata& reward = next();
        reward.keyword = 18;
        std::uint32_t* words[] = {&reward.value.weekreward.value1, &reward.value.weekreward.value2,
                                  &reward.value.weekreward.value3, &reward.value.weekreward.value4,
                                  &reward.value.weekreward.value5, &reward.value.weekreward.value6,
                                  &reward.value.weekreward.value7};
        for (std::size_t i = 0; i < data.weekReward.size() && i < 7; ++i) *words[i] = data.weekReward[i];
    }
    if (!data.matchTickets.empty()) {
        PkgCS::attrdata& tickets = next();
        tickets.keyword = 41;
        std::copy_n(data.matchTickets.begin(), std::min<std::size_t>(data.matchTickets.size(), 21),
                    tickets.value.pvpticketdata.values);
    }
}

// The player's pets as the server pushes them after the base information: the species (651), the
// level table (652), the attack queue's slots (653), the owned pets with the pack's capacity (649),
// the attack queue (650), the skill table (670), the learned skills (664), the skill grids (665)
// and the weekly free skill (attribute 37).
void AddPetPushes(FakeGameServer& server, const SampleData& data) {
    server.AddLoginPush(Push(PkgCS::kCmdPetConfigListNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSPetConfigListNtf& ntf = body.CSPetConfigListNtf;
        const std::size_t count = std::min<std::size_t>(data.petSpecies.size(), 20);
        ntf.totalCount = ntf.typeCount = static_cast<std::uint16_t>(count);
        for (std::size_t i = 0; i < count; ++i) {
            PkgCS::PetConfigInfo& row = ntf.types[i];
            row.petType = static_cast<std::uint16_t>(data.petSpecies[i]);
            for (const SamplePetSpecies& info : data.petSpeciesInfo) {
                if (info.type != data.petSpecies[i]) continue;
                row.attackPower = info.attack;
                row.attackGrow = info.grow;
                row.provideExp = info.provideExp;
                row.value4 = static_cast<std::uint16_t>(info.maxLevel);
                row.starLevel = static_cast<std::uint16_t>(info.star);
                row.value7 = static_cast<std::uint16_t>(info.avatar);
                row.flag1 = static_cast<std::uint8_t>(info.feed);
                row.flag2 = static_cast<std::uint8_t>(info.voice);
                row.moneyAdd = static_cast<std::uint16_t>(info.moneyAdd);
                row.scoreAdd = static_cast<std::uint16_t>(info.scoreAdd);
                FakePackages::CopyText(row.name, info.name);
            }
        }
    }));
    server.AddLoginPush(Push(PkgCS::kCmdPetLevelConfigListNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSPetLevelConfigListNtf& ntf = body.CSPetLevelConfigListNtf;
        const std::size_t count = std::min<std::size_t>(data.petLevels.size(), 50);
        ntf.totalCount = ntf.rowCount = static_cast<std::uint16_t>(count);
        for (std::size_t i = 0; i < count; ++i) {
            PkgCS::PetLevelConfigInfo& row = ntf.rows[i];
            row.level = static_cast<std::uint16_t>(data.petLevels[i].level);
            row.levelUpExp = data.petLevels[i].exp;
            row.provideExp = data.petLevels[i].provideExp;
            row.moneyAdd = static_cast<std::uint16_t>(data.petLevels[i].moneyAdd);
            row.scoreAdd = static_cast<std::uint16_t>(data.petLevels[i].scoreAdd);
        }
    }));
    server.AddLoginPush(Push(PkgCS::kCmdPetColConfigNtf, [&](PkgCS::CSPKGBody& body) {
        body.CSPetColConfigNtf.slotCount = static_cast<std::uint8_t>(std::min<std::uint32_t>(data.petSlots, 5));
    }));
    server.AddLoginPush(Push(PkgCS::kCmdPetListNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSPetListNtf& ntf = body.CSPetListNtf;
        ntf.value1 = static_cast<std::uint16_t>(data.petPackCapacity);
        const std::size_t count = std::min<std::size_t>(data.pets.size(), 20);
        ntf.totalCount = ntf.petCount = static_cast<std::uint16_t>(count);
        for (std::size_t i = 0; i < count; ++i) {
            PkgCS::PetInfo& pet = ntf.pets[i];
            pet.petId = data.pets[i].id;
            pet.petType = static_cast<std::uint16_t>(data.pets[i].species);
            pet.level = static_cast<std::uint16_t>(data.pets[i].level);
            pet.exp = data.pets[i].exp;
            FakePackages::CopyText(pet.name, data.pets[i].name);
        }
    }));
    server.AddLoginPush(Push(PkgCS::kCmdPetColumnNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSPetColumnNtf& ntf = body.CSPetColumnNtf;
        ntf.columnCount = 0;
        for (const SamplePet& pet : data.pets) {
            if (!pet.attacking || ntf.columnCount >= 5) continue;
            PkgCS::PetColumn& column = ntf.columns[ntf.columnCount];
            column.petId = pet.id;
            column.slotIndex = ntf.columnCount;
            column.state = 2;
            ++ntf.columnCount;
        }
    }));
    server.AddLoginPush(Push(PkgCS::kCmdPetSkillCfgNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSPetSkillCfgNtf& ntf = body.CSPetSkillCfgNtf;
        const std::size_t count = std::min<std::size_t>(data.petSkills.size(), 20);
        ntf.totalCount = ntf.skillCount = static_cast<std::uint16_t>(count);
        for (std::size_t i = 0; i < count; ++i) {
            ntf.skills[i].skillId = data.petSkills[i].id;
            ntf.skills[i].value1 = data.petSkills[i].maxLevel;
            ntf.skills[i].value3 = data.petSkills[i].display;
        }
    }));
    server.AddLoginPush(Push(PkgCS::kCmdPetSkillListNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSPetSkillListNtf& ntf = body.CSPetSkillListNtf;
        ntf.skillCount = 0;
        for (const SamplePetSkill& skill : data.petSkills) {
            if (skill.level == 0 || ntf.skillCount >= 20) continue;
            ntf.skills[ntf.skillCount].skillId = skill.id;
            ntf.skills[ntf.skillCount].skillLevel = skill.level;
            ntf.skills[ntf.skillCount].skillValue = skill.exp;
            ++ntf.skillCount;
        }
        ntf.totalCount = ntf.skillCount;
    }));
    server.AddLoginPush(Push(PkgCS::kCmdPetSkillGridListNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSPetSkillGridListNtf& ntf = body.CSPetSkillGridListNtf;
        const std::size_t count = std::min<std::size_t>(data.skillGrids.size(), 5);
        ntf.gridCount = static_cast<std::uint16_t>(count);
        for (std::size_t i = 0; i < count; ++i) {
            ntf.grids[i].gridId = static_cast<std::uint32_t>(i + 1);
            ntf.grids[i].skillId = data.skillGrids[i];
        }
    }));
    server.AddLoginPush(Push(PkgCS::kCmdAttributeNtf, [&](PkgCS::CSPKGBody& body) {
        PkgCS::attribute& list = body.CSAttributeNtf.attribute;
        list.attrCount = 1;
        list.attrs[0].keyword = 37;
        list.attrs[0].value.weekfreefullskilldata.skillId = data.weeklySkill;
        list.attrs[0].value.weekfreefullskilldata.value3 = data.weeklySkillValue;
    }));
}

}  // namespace

FakeGameServer::Step FakeReplies::OwnRankPageAfter(const SampleData& data, std::uint32_t score,
                                                   const std::string& openId) {
    SampleData after = AsLoggedIn(data, openId);
    after.ownScore = std::max(after.ownScore, score);
    const std::vector<SampleFriend> rows = RankedRows(after);
    const std::size_t index = OwnPage(rows, after);
    return {FakePackages::Package(PkgCS::kCmdRankGetNtf, 0, openId, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSRankGetNtf& ntf = body.CSRankGetNtf;
        FillRankPage(ntf.page, rows, index, after);
        ntf.rankKind = kRankFriendsKind;
        ntf.firstPlayerValue = static_cast<std::int32_t>(index);
        if (ntf.page.rowCount > 0) FakePackages::CopyText(ntf.firstPlayer.openId, ntf.page.rows[0].base.openId);
    })};
}

void AddLoginReplies(FakeGameServer& server, const SampleData& data) {
    server.AddReply(PkgCS::kCmdHeartBeat, [data](Request request) {
        return Steps{
            Answer(request, PkgCS::kCmdHeartBeat, [&](PkgCS::CSPKGBody& body) { body.CSHeartBeat = data.serverTime; })};
    });
    server.AddReply(PkgCS::kCmdGetPlayerInfoReq, [data](Request request) {
        Steps steps{Answer(request, PkgCS::kCmdGetPlayerInfoRes, [&](PkgCS::CSPKGBody& body) {
            body.CSGetPlayerInfoRes.heartCooldown = data.heartCooldown;
        })};
        // The player's own achievement records follow his information.
        for (FakeGameServer::Step& step : FakeReplies::OwnAchievementSteps(data)) steps.push_back(std::move(step));
        return steps;
    });
    server.AddReply(PkgCS::kCmdTicketSendGetShareStatusReq,
                    [](Request request) { return Steps{Answer(request, PkgCS::kCmdTicketSendGetShareStatusRes)}; });
    // The rank request answers by its kind: the friends' pages, or the PvP rank.
    // The rows of the friends asked for (325), the logged-in player's own among them; an open id the
    // sample does not know has no row.
    server.AddReply(PkgCS::kCmdGetFriendInfoReq, [data](Request request) {
        const SampleData seen = AsLoggedIn(data, HeadOpenId(request));
        const std::vector<SampleFriend> known = RankedRows(seen);
        const PkgCS::CSGetFriendInfoReq asked = request.body.CSGetFriendInfoReq;
        return Steps{Answer(request, PkgCS::kCmdGetFriendInfoRes, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSGetFriendInfoRes& res = body.CSGetFriendInfoRes;
            res.result = 0;
            res.rowCount = 0;
            const std::int32_t count = std::min<std::int32_t>(asked.openIdCount, 32);
            for (std::int32_t i = 0; i < count; ++i) {
                const std::string openId(asked.openIds[i], strnlen(asked.openIds[i], sizeof asked.openIds[i]));
                const auto row =
                    std::find_if(known.begin(), known.end(), [&](const SampleFriend& f) { return f.openId == openId; });
                if (row != known.end()) FillRankRow(res.rows[res.rowCount++], *row, seen);
            }
        })};
    });
    // A heart shared through the platform (714) is taken; the share states asked next say the rest.
    server.AddReply(PkgCS::kCmdShareTicketSendReq, [](Request request) {
        return Steps{Answer(request, PkgCS::kCmdShareTicketSendRes,
                            [](PkgCS::CSPKGBody& body) { body.CSShareTicketSendRes.result = 0; })};
    });
    // The push registration (902) is taken.
    server.AddReply(PkgCS::kCmdPushInfoReq, [](Request request) {
        return Steps{Answer(request, PkgCS::kCmdPushInfoRes, [](PkgCS::CSPKGBody& body) { body.value903 = 0; })};
    });
    // The own row is the logged-in player's, under the open id his requests carry.
    server.AddReply(PkgCS::kCmdRankGetReq, [data](Request request) {
        const SampleData seen = AsLoggedIn(data, HeadOpenId(request));
        return request.body.CSRankGetReq.rankKind == kRankPvpKind ? PvpRankSteps(request, seen)
                                                                  : FriendRankSteps(request, seen);
    });
    const std::shared_ptr<FakeReplies::Ledger> ledger = FakeReplies::LedgerOf(server);
    server.AddReply(PkgCS::kCmdGetAttrByKeywordReq, [data, ledger](Request request) {
        Steps steps;
        // The diamond balance check follows a delivered purchase: what the payment server delivered
        // since is on the ledger, pushed before the answer.
        if (request.body.CSGetAttrByKeywordReq == kKeywordDiamonds && ledger != nullptr &&
            ledger->CreditDeliveries(data) != 0)
            steps.push_back(ledger->Push());
        steps.push_back(Answer(request, PkgCS::kCmdGetAttrByKeywordRes, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSGetAttrByKeywordRes& reply = body.CSGetAttrByKeywordRes;
            reply.attr.keyword = request.body.CSGetAttrByKeywordReq;
            // Keyword 8 is the diamond balance; keyword 11 the social-space share status (the
            // value's fourth word); any other keyword answers an empty value.
            if (reply.attr.keyword == kKeywordDiamonds) {
                // The diamonds the ledger holds now, not the sample's opening balance.
                const std::uint32_t diamonds = ledger != nullptr ? ledger->diamonds : data.diamonds;
                reply.attr.value.diamonddata.values[0] = diamonds;
                reply.attr.value.diamonddata.values[1] = diamonds;
            } else if (reply.attr.keyword == kKeywordShareStatus) {
                std::uint32_t words[4] = {0, 0, 0, data.lumeoShareStatus};
                std::memcpy(&reply.attr.value, words, sizeof words);
            }
        }));
        return steps;
    });

    // The balances are the ledger's at each log-in: what the player bought, staked and earned since
    // the server started stays his when he logs in again.
    server.AddLoginPush([data, ledger] {
        SampleData now = data;
        // The sign-in day told at this log-in pays its reward first: the balances pushed hold it.
        if (ledger != nullptr) FakeReplies::PaySignIn(*ledger, data);
        if (ledger != nullptr) {
            now.gold = ledger->gold;
            now.diamonds = ledger->diamonds;
            now.hearts = ledger->hearts;
            now.heartTime = ledger->heartTime;
            now.storeScore = ledger->storeScore;
        }
        return Push(PkgCS::kCmdAttributeNtf,
                    [&now](PkgCS::CSPKGBody& body) { FillBaseInformation(body.CSAttributeNtf.attribute, now); });
    });
    if (!data.pets.empty()) AddPetPushes(server, data);
    // What waits for the lobby's start-up chain, each only when the sample has it.
    if (data.signInDay != 0) {
        // The member flags, the day, the title, the period's days, then the third member flag; a bonus comes as
        // a log-in activity (kind 3) whose first reward of kind 1 carries it.
        server.AddLoginPush(Push(PkgCS::kCmdDailySignInDataNtf, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSDailySignInDataNtf& ntf = body.CSDailySignInDataNtf;
            const auto member = [&](std::size_t i) {
                return i < data.signInMembers.size() ? data.signInMembers[i] : 0u;
            };
            ntf.value1 = member(0);
            ntf.value2 = member(1);
            ntf.value3 = data.signInDay;
            ntf.value4 = data.signInTitle;
            ntf.value5 = data.signInPeriod;
            ntf.value6 = member(2);
            if (data.signInBonus != 0) {
                auto* bytes = reinterpret_cast<unsigned char*>(&ntf.activity);
                const std::uint32_t kind = 3;
                const std::uint32_t count = 1;
                const std::uint16_t rewardKind = 1;
                std::memcpy(bytes, &kind, 4);
                std::memcpy(bytes + 4, &count, 4);
                std::memcpy(bytes + 8, &rewardKind, 2);
                std::memcpy(bytes + 12, &data.signInBonus, 4);
            }
        }));
    }
    if (data.returningValue != 0) {
        server.AddLoginPush(Push(PkgCS::kCmdInviteBackFlowInfoNtf, [&](PkgCS::CSPKGBody& body) {
            body.CSInviteBackFlowInfoNtf.value1 = 1;
            body.CSInviteBackFlowInfoNtf.value2 = data.returningValue;
        }));
    }
    if (data.cardMoney != 0) {
        server.AddLoginPush(
            Push(PkgCS::kCmdCpWoCardNtf, [&](PkgCS::CSPKGBody& body) { body.CSCpWoCardNtf = data.cardMoney; }));
    }
    if (data.medal >= 0) {
        server.AddLoginPush(Push(PkgCS::kCmdRankRewardNotify, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSRankRewardNotify& ntf = body.CSRankRewardNotify;
            ntf.result = 0;
            ntf.medal = static_cast<std::uint32_t>(data.medal);
            FillRankPage(ntf.page, data.weekTop.empty() ? RankedRows(data) : data.weekTop, 0, data);
        }));
    }
    // Last: the old activities mark the fifth part of the log-in.
    server.AddLoginPush(Push(PkgCS::kCmdActivityCenterAddOldActNtf));
}
