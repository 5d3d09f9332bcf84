// The profile page's side of the sample: what a rank row (312) carries of a player's profile
// (sex, head picture, achievement records, the status words hiding achievements and pets, the
// first pet's level, name and skills) and how the hide mask of the player's achievements (705 with
// status word 3) is answered.
#include <algorithm>
#include <cstring>

#include "FakePackages.h"
#include "ReplySets.h"

namespace FakeReplies {

namespace {

constexpr std::uint32_t kStatusKeyword = 10;
constexpr std::uint32_t kStatusWords = 7;
constexpr std::uint32_t kHideMaskWord = 3;
constexpr std::uint32_t kPetHideWord = 6;
constexpr std::int32_t kAchievementInfo = 1;
constexpr std::int32_t kDetailInfo = 2;
constexpr std::int32_t kAchievementsPerInfo = 20;
constexpr std::int32_t kHideRefused = -1;
constexpr std::uint32_t kAllTimeBestAchievement = 3;

const SampleProfile* ProfileOf(const std::string& openId, const SampleData& data) {
    if (openId == data.openId) return &data.ownProfile;
    const auto found = std::find_if(data.profiles.begin(), data.profiles.end(),
                                    [&](const SampleProfile& p) { return p.openId == openId; });
    return found != data.profiles.end() ? &*found : nullptr;
}

void DropAttribute(PkgCS::fattribute& attrs, std::uint32_t keyword) {
    std::int32_t kept = 0;
    for (std::int32_t i = 0; i < attrs.attrCount; ++i) {
        if (attrs.attrs[i].keyword != keyword) attrs.attrs[kept++] = attrs.attrs[i];
    }
    attrs.attrCount = kept;
}

PkgCS::statusmark* StatusWords(PkgCS::fattribute& attrs) {
    for (std::int32_t i = 0; i < attrs.attrCount; ++i) {
        if (attrs.attrs[i].keyword == kStatusKeyword) return &attrs.attrs[i].value.statusmark;
    }
    if (attrs.attrCount >= 10) return nullptr;
    PkgCS::attrdata& added = attrs.attrs[attrs.attrCount++];
    added.keyword = kStatusKeyword;
    added.value.statusmark.statusWordsCount = 1;
    return &added.value.statusmark;
}

}  // namespace

// A player's all-time best (record 3, the best score his profile shows) is never below a weekly
// score his row carries, this week's or the last: a row whose profile holds less, or no record at
// all, carries the higher score, so a friend listed at 66,000 does not show "no score yet".
void CarryAllTimeBest(PkgCS::PlayerBaseInfo& row) {
    const std::uint32_t weekly = std::max(row.base.scores.scores[0].score, row.base.scores.historyScores[0].score);
    if (weekly == 0) return;
    PkgCS::fachievement* room = nullptr;
    for (std::int32_t i = 0; i < row.infoCount; ++i) {
        if (row.infos[i].infoKind != kAchievementInfo) continue;
        PkgCS::fachievement& list = row.infos[i].info.fachievement;
        for (std::int32_t a = 0; a < list.achievementCount; ++a) {
            if (list.achievements[a].achievementId != kAllTimeBestAchievement) continue;
            list.achievements[a].value1 = std::max(list.achievements[a].value1, weekly);
            return;
        }
        if (list.achievementCount < kAchievementsPerInfo) room = &list;
    }
    if (room == nullptr) {
        if (row.infoCount >= 5) return;
        PkgCS::playerinfodata& info = row.infos[row.infoCount++];
        info.infoKind = kAchievementInfo;
        room = &info.info.fachievement;
        room->achievementCount = 0;
    }
    PkgCS::achievementdata& record = room->achievements[room->achievementCount++];
    record = PkgCS::achievementdata{};
    record.achievementId = kAllTimeBestAchievement;
    record.value1 = weekly;
}

void FillProfileRow(PkgCS::PlayerBaseInfo& row, const SampleData& data) {
    const std::string openId(row.base.openId, strnlen(row.base.openId, sizeof row.base.openId));
    const SampleProfile* p = ProfileOf(openId, data);
    if (p == nullptr) {
        CarryAllTimeBest(row);
        return;
    }
    // Status words are added only when the profile sets one: a longer own row would also carry the
    // player's new-player word as the sample has it, over what the client set since.
    // Status words are added only when the profile sets one: a longer own row would also carry the
    // player's new-player word as the sample has it, over what the client set since.
    if (p->noStatus) {
        DropAttribute(row.base.attributes, kStatusKeyword);
    } else if (p->hideMask != 0 || p->hidesPets) {
        if (PkgCS::statusmark* status = StatusWords(row.base.attributes)) {
            if (openId == data.openId && status->statusWordsCount < 3) {
                // The words between keep what the player's own row says of him elsewhere.
                status->statusWords[1] = data.NewPlayerWord();
                status->statusWords[2] = data.boardStyle;
            }
            status->statusWordsCount = std::max(status->statusWordsCount, kStatusWords);
            status->statusWords[kHideMaskWord] = p->hideMask;
            status->statusWords[kPetHideWord] = p->hidesPets ? 1u : 0u;
        }
    }
    if (row.base.petCount > 0) {
        row.base.pets[0].level = static_cast<std::uint16_t>(p->petLevel);
        if (!p->petName.empty()) FakePackages::CopyText(row.base.pets[0].name, p->petName);
        row.base.petSkillCount = static_cast<std::uint8_t>(std::min<std::size_t>(p->petSkills.size(), 5));
        for (std::uint8_t i = 0; i < row.base.petSkillCount; ++i) {
            row.base.petSkills[i].skillId = p->petSkills[i];
            row.base.petSkills[i].skillLevel = 1;
        }
    }
    if (row.infoCount < 1) {
        row.infoCount = 1;
        row.infos[0].infoKind = kDetailInfo;
    }
    if (row.infos[0].infoKind == kDetailInfo) {
        row.infos[0].info.detailinfo.gender = p->sex;
        if (!p->head.empty()) FakePackages::CopyText(row.infos[0].info.detailinfo.avatarUrl, data.headBase + p->head);
    }
    // The records, twenty to an achievement part.
    for (std::size_t first = 0; first < p->achievements.size() && row.infoCount < 5; first += kAchievementsPerInfo) {
        PkgCS::playerinfodata& info = row.infos[row.infoCount++];
        info.infoKind = kAchievementInfo;
        PkgCS::fachievement& list = info.info.fachievement;
        list.achievementCount = 0;
        for (std::size_t i = first; i < p->achievements.size() && list.achievementCount < kAchievementsPerInfo; ++i) {
            const SampleAchievement& a = p->achievements[i];
            PkgCS::achievementdata& record = list.achievements[list.achievementCount++];
            record.achievementId = a.id;
            record.value1 = a.value;
            record.valuesCount = static_cast<std::uint32_t>(std::min<std::size_t>(a.grades.size(), 5));
            for (std::uint32_t g = 0; g < record.valuesCount; ++g) record.values[g] = a.grades[g];
        }
    }
    CarryAllTimeBest(row);
}

bool IsHideAchievementRequest(Request request) {
    const PkgCS::CSSetAttrByKeywordReq& ask = request.body.CSSetAttrByKeywordReq;
    return ask.attr.keyword == kStatusKeyword && ask.subKey == kHideMaskWord;
}

Steps HideAchievementSteps(Request request, const SampleData& data) {
    if (data.hideAchievement == "none") return Steps{};
    return Steps{Answer(request, PkgCS::kCmdSetAttrByKeywordRes, [&](PkgCS::CSPKGBody& body) {
        PkgCS::CSSetAttrByKeywordRes& reply = body.CSSetAttrByKeywordRes;
        reply.attr = request.body.CSSetAttrByKeywordReq.attr;
        reply.result = data.hideAchievement == "refuse" ? kHideRefused : 0;
    })};
}

}  // namespace FakeReplies
