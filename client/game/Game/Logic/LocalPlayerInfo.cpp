/*
 * Turns a player record from the server into the fields the game reads, with an added step for
 * nearby players that also takes the location data. Parse copies the base record first, then picks
 * the name and picture, where guest texts may stand in for a missing detail record. It can run
 * again on a filled entry: values it finds replace the old ones, and scores or achievements that
 * the record leaves out stay. The guest texts and the guest test are shared by the whole program.
 */
#include "LocalPlayerInfo.h"

#include <cstring>

#include "ConfigCenter.h"
#include "CvPlatformUtil.h"
#include "JqPlatformRecords.h"
#include "TextId.h"
#include "TranslationConfig.h"

namespace VeyGame {

namespace {

// The guest head picture lies on the game's download server.
std::string& GuestNameText() {
    // Built on the first call, so the text is ready even when another file's static set-up asks
    // for it.
    static std::string text;
    return text;
}

std::string& GuestPictureText() {
    static std::string text = "http://download.veygame.example/head/guest.png";
    return text;
}

// The platform of the log-in as the log-in set it, kept in memory: a rank page parses up to thirty
// rows, and the stored record behind it is a database read.
bool PlatformGuestLogin() { return CvPlatformUtil::GetIns()->GetLoginPlatform() == ePlatform_GuestUser; }

// Held as a pointer so that SetGuestLoginSource can swap the test; a null there brings this
// default back, so Parse can call it unchecked.
bool (*sGuestLogin)() = PlatformGuestLogin;

// A fixed-size text field of a record, up to its first NUL.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
    // strnlen stops at the field's end, so a field filled to its last character needs no NUL.
    return std::string(field, strnlen(field, N));
}

}  // namespace

LocalPlayerInfo LocalPlayerInfo::NullInfo;
LocalPlayerInfoLBS LocalPlayerInfoLBS::NullLBSPlayerInfo;

void LocalPlayerInfo::SetGuestTexts(const std::string& name, const std::string& pictureUrl) {
    GuestNameText() = name;
    GuestPictureText() = pictureUrl;
}

// Falls back to the empty local text when neither a set name nor the tables are there.
const std::string& LocalPlayerInfo::GuestName() {
    // A name set here wins; otherwise the tables' guest name.
    if (GuestNameText().empty() && ConfigCenter::self != nullptr &&
        ConfigCenter::self->GetTranslationConfig() != nullptr) {
        return ConfigCenter::self->GetTranslationConfig()->GetTranslation(kTextAccountPrefix);
    }
    return GuestNameText();
}
const std::string& LocalPlayerInfo::GuestPictureUrl() { return GuestPictureText(); }

void LocalPlayerInfo::SetGuestLoginSource(bool (*isGuest)()) {
    sGuestLogin = isGuest != nullptr ? isGuest : PlatformGuestLogin;
}

void LocalPlayerInfo::Construct() {
    openId.clear();
    // -1 stands for not ranked yet, as the sorted nearby list numbers from 0.
    rankNum = -1;
    detail = 0;
    displayStamp = 0;
    isNpc = false;
    sending = false;
    lostPlayer = PkgCS::LostPlayer{};
    cacheTime = 0;
    sendticketcd = 0;
    message = PkgCS::messagerecord{};
    vipKind = 0;
}

void LocalPlayerInfo::Parse(const PkgCS::PlayerBaseInfo& record) {
    const PkgCS::baseinfo& base = record.base;
    openId = FieldText(base.openId);
    lostPlayer = base.snsStatus.messages.player;
    // Must follow openId, which it tests, and come before the guest rule, which leaves such
    // players out.
    isNpc = IsNpc(openId);

    // Kinds 1 and 2 give 1, kind 3 gives 2, and the others give 0.
    vipKind = (base.badgeKind == 1 || base.badgeKind == 2) ? 1 : (base.badgeKind == 3 ? 2 : 0);

    const std::int32_t attrCount = base.attributes.attrCount;
    for (std::int32_t i = 0; i < attrCount && i < 10; ++i) {
        const PkgCS::attrdata& attr = base.attributes.attrs[i];
        const std::int32_t type = static_cast<std::int32_t>(attr.keyword);
        // Keywords outside 0 to 44 are skipped, and the rest of the list is still read.
        if (type < 0 || type > 44) {
            continue;
        }
        attrs[type] = attr.value;
        // Type 16 is also kept on its own; Parse does not reset hasPvp, so a later record without
        // this attribute leaves the earlier data in use.
        if (type == 16) {
            pvp = attr.value.pvpdata;
            hasPvp = true;
        }
    }
    const std::uint32_t scoreCount = base.scores.scoreCount;
    // The position in the record is the key, which is how GetWeekScore finds its score under
    // kRankWeekly.
    for (std::uint32_t n = 0; n < scoreCount && n < 5; ++n) {
        scores[static_cast<std::int32_t>(n)] = base.scores.scores[n];
        historyScores[static_cast<std::int32_t>(n)] = base.scores.historyScores[n];
    }

    sendticketcd = base.snsStatus.value1;
    const PkgCS::snsachievement& social = base.snsStatus.achievements;
    for (std::uint32_t n = 0; n < social.achievementIdsCount && n < 10; ++n) {
        socialAch[static_cast<std::int32_t>(n)] = static_cast<std::int32_t>(social.achievementIds[n]);
    }
    message = base.snsStatus.messages;

    // A guest sees the guest name and picture only for an entry without a detail record: a detail
    // record names the player wherever it stands among the entry's records.
    bool hasDetail = false;
    for (std::int32_t i = 0; i < record.infoCount && i < 5; ++i) hasDetail = hasDetail || record.infos[i].infoKind == 2;
    // The login test stands last, so it is asked only when the other conditions hold. An entry
    // without info records keeps the name it had.
    if (record.infoCount > 0 && !isNpc && !hasDetail && sGuestLogin()) {
        name = GuestName();
        headUrl = GuestPictureUrl();
    }
    for (std::int32_t i = 0; i < record.infoCount && i < 5; ++i) {
        const PkgCS::playerinfodata& info = record.infos[i];
        if (info.infoKind == 2) {
            const PkgCS::detailinfo& details = info.info.detailinfo;
            name = FieldText(details.nickName);
            headUrl = FieldText(details.avatarUrl);
            detail = static_cast<std::int32_t>(details.gender);
        } else if (info.infoKind == 1) {
            const PkgCS::fachievement& list = info.info.fachievement;
            for (std::int32_t k = 0; k < list.achievementCount && k < 20; ++k) {
                const PkgCS::achievementdata& ach = list.achievements[k];
                // Keyed by id, so a repeated achievement replaces the earlier one instead of
                // adding a second.
                achievements[static_cast<std::int32_t>(ach.achievementId)] = ach;
            }
        }
    }

    // Unlike the maps above, the pet lists are replaced whole; a count of 7 is cut to 5.
    rankPets.assign(base.pets, base.pets + (base.petCount <= 5 ? base.petCount : 5));
    rankPetSkills.assign(base.petSkills, base.petSkills + (base.petSkillCount <= 5 ? base.petSkillCount : 5));
}

void LocalPlayerInfoLBS::Parse(const PkgCS::PlayerBaseInfo& record) {
    LocalPlayerInfo::Parse(record);
    for (std::int32_t i = 0; i < record.infoCount && i < 5; ++i) {
        if (record.infos[i].infoKind == 3) {
            // Without a record of kind 3 the earlier location stays; with several, the last one
            // read wins.
            lbs = record.infos[i].info.lbsinfo;
        }
    }
}

std::int64_t LocalPlayerInfo::GetWeekScore() const {
    auto it = scores.find(kRankWeekly);
    // A player without a weekly entry and one with a score of 0 look the same to the caller.
    return it != scores.end() ? it->second.score : 0;
}

}  // namespace VeyGame
