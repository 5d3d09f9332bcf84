// The pet monster map, answered from pets.json "bossMap": after the base information the boss
// configuration (661), the player's boss progress (attribute 20 of a 253), the friends standing at
// the bosses (324) and their rank rows with names and head pictures (322); and the boss drops that
// the timed round's battle report carries (FillBossDrops, used by the result replies).
#include <algorithm>
#include <cstdint>
#include <string>

#include "ReplySets.h"

using FakeReplies::Push;

namespace {

// The sample's pet pictures: boss ids cycle through them.
constexpr std::uint32_t kMapBossPictures = 24;

// The number n counts from 1, so boss 1 reads names[0]. A number past the list, or one whose name
// is empty, falls back to the number itself: n = 3 gives "Boss 3".
std::string MapBossName(const SampleBossMap& map, std::uint32_t n) {
    if (n >= 1 && n <= map.names.size() && !map.names[n - 1].empty()) return map.names[n - 1];
    return "Boss " + std::to_string(n);
}

// A friend's rank row as the boss-map friend notice carries it: open id, name and head picture.
void FillBossFriendRow(PkgCS::PlayerBaseInfo& row, const std::string& openId, const SampleData& data) {
    FakePackages::CopyText(row.base.openId, openId);
    // An id that no sample friend carries keeps the open id as its name and gets no picture. The
    // search runs through the whole list, so the last of several friends with the same id wins.
    std::string name = openId;
    std::string head;
    for (const SampleFriend& f : data.friends) {
        if (f.openId != openId) continue;
        name = f.name;
        head = f.head;
    }
    row.infoCount = 1;
    row.infos[0].infoKind = 2;
    FakePackages::CopyText(row.infos[0].info.detailinfo.nickName, name);
    // The base address goes only before a head that is there; a friend without one sends an empty
    // text, not the bare base.
    FakePackages::CopyText(row.infos[0].info.detailinfo.avatarUrl, head.empty() ? "" : data.headBase + head);
}

// A drop is a pair of kind and amount: {3, 10} fills one entry with kind 3 and amount 10. A vector
// of another size gives a count of 0 and leaves the entry untouched.
void FillDropList(PkgCS::BattleDropArr& list, const std::vector<std::uint32_t>& drop) {
    list.dropsCount = drop.size() == 2 ? 1 : 0;
    if (list.dropsCount == 0) return;
    list.drops[0].dropKind = drop[0];
    list.drops[0].dropAmount = drop[1];
}

}  // namespace

namespace FakeReplies {

void FillBossDrops(PkgCS::CSBattleReportRes& reply, const SampleData& data) {
    const std::vector<SampleBossDrop>& drops = data.bossMap.drops;
    // The loop below runs to the capped count, so 40 sample drops send the first 32, with indexes
    // 0 to 31.
    reply.bossDropsCount = static_cast<std::uint32_t>(std::min<std::size_t>(drops.size(), 32));
    for (std::uint32_t i = 0; i < reply.bossDropsCount; ++i) {
        PkgCS::BossDrop& out = reply.bossDrops[i];
        out.bossIndex = i;
        FillDropList(out.drops, drops[i].first);
        FillDropList(out.drops2, drops[i].second);
        out.value3 = drops[i].flag;
    }
}

}  // namespace FakeReplies

void AddPetMapReplies(FakeGameServer& server, const SampleData& data) {
    // The pushes capture this copy by value, so they do not depend on the caller's sample living
    // on.
    const SampleBossMap map = data.bossMap;
    if (map.count > 0)
        server.AddLoginPush(Push(PkgCS::kCmdPveBossCfgNtf, [map](PkgCS::CSPKGBody& body) {
            PkgCS::CSPveBossCfgNtf& ntf = body.CSPveBossCfgNtf;
            ntf.bossCount = static_cast<std::int32_t>(std::min<std::uint32_t>(map.count, 64));
            for (std::int32_t i = 0; i < ntf.bossCount; ++i) {
                const std::uint32_t n = static_cast<std::uint32_t>(i) + 1;
                PkgCS::GSPveBossCfg& boss = ntf.bosses[i].bossCfg;
                boss.bossIndex = static_cast<std::uint32_t>(i);
                // The ids run from 1 to 24 and start again: index 23 gives n = 24 and id 24, index
                // 24 gives n = 25 and id 1. The name still goes by n, so bosses that share an id
                // can differ in name.
                boss.bossId = (n - 1) % kMapBossPictures + 1;
                boss.bossLevel = map.life;
                FakePackages::CopyText(boss.bossName, MapBossName(map, n));
            }
        }));
    if (map.progress > 0)
        server.AddLoginPush(Push(PkgCS::kCmdAttributeNtf, [map](PkgCS::CSPKGBody& body) {
            PkgCS::attribute& list = body.CSAttributeNtf.attribute;
            list.attrCount = 1;
            list.attrs[0].keyword = 20;
            list.attrs[0].value.pvedata.monsterMapPosition = map.progress;
        }));
    // Both pushes below need friends; the configuration and the progress above do not, so they
    // have to stay ahead of this return.
    if (map.friends.empty()) return;
    server.AddLoginPush(Push(PkgCS::kCmdBossMapNtf, [map](PkgCS::CSPKGBody& body) {
        PkgCS::CSBossMapNtf& ntf = body.CSBossMapNtf;
        ntf.entryCount = static_cast<std::int32_t>(std::min<std::size_t>(map.friends.size(), 64));
        for (std::int32_t i = 0; i < ntf.entryCount; ++i) {
            const SampleBossFriends& at = map.friends[static_cast<std::size_t>(i)];
            PkgCS::BossMapFriends& entry = ntf.entries[i];
            // The server counts bosses from 0.
            entry.bossMapId = at.boss - 1;
            entry.openIdCount = static_cast<std::int32_t>(std::min<std::size_t>(at.openIds.size(), 5));
            for (std::int32_t k = 0; k < entry.openIdCount; ++k) {
                FakePackages::CopyText(entry.openIds[k], at.openIds[static_cast<std::size_t>(k)]);
            }
        }
    }));
    // A friend who stands at several bosses gets one row, in the order of first appearance. Ids
    // past the five sent for a boss are gathered here too, and only the first 30 gathered get a
    // row.
    std::vector<std::string> named;
    for (const SampleBossFriends& at : map.friends) {
        for (const std::string& id : at.openIds) {
            if (std::find(named.begin(), named.end(), id) == named.end()) named.push_back(id);
        }
    }
    // The whole sample is captured because each row looks up its friend and the head pictures'
    // base when the body is filled.
    server.AddLoginPush(Push(PkgCS::kCmdBossMapFriendNtf, [named, data](PkgCS::CSPKGBody& body) {
        PkgCS::RankPage& page = body.CSBossMapFriendNtf.page;
        page.rowCount = static_cast<std::int32_t>(std::min<std::size_t>(named.size(), 30));
        for (std::int32_t i = 0; i < page.rowCount; ++i) {
            FillBossFriendRow(page.rows[i], named[static_cast<std::size_t>(i)], data);
        }
    }));
}
