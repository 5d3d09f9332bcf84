// The pet skill page's server side, answered from pets.json "skills" and "skillPage": after the
// log-in the upgrade price (900, type 9), the skill level table (671) and the grid table (672,
// followed by the grids again, which it empties); the learn (662), the exchange of the carried
// skills (668) and the upgrade (675).
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Ledger.h"
#include "ReplySets.h"
#include "SampleTables.h"

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace {

constexpr std::int32_t kSkillRefused = -1;
constexpr std::uint32_t kSkillPriceConfig = 9;
constexpr std::size_t kMostLevelRows = 50;
constexpr std::size_t kMostGrids = 5;

// A skill as the server keeps it.
struct ServedSkill {
    std::uint32_t level = 0;
    std::uint32_t exp = 0;
    std::uint32_t maxLevel = 0;
};

// What learns, exchanges and upgrades change on the server side.
struct SkillState {
    std::map<std::uint32_t, ServedSkill> skills;
    std::vector<std::uint32_t> grids;
    std::uint32_t freeLearns = 0;
    std::size_t nextLearn = 0;
    std::size_t nextGain = 0;
};

// The experience a skill's level needs to rise; 0 (never rising) without a row.
std::uint32_t NeedOf(const SampleData& data, std::uint32_t skill, std::uint32_t level) {
    for (const SampleSkillLevel& row : data.skillLevels) {
        if (row.skill == skill && row.level == level) return row.need;
    }
    return 0;
}

// Adds points to a skill, rising a level each time its need is met, up to its top level.
void AddPoints(const SampleData& data, std::uint32_t id, ServedSkill& skill, std::uint32_t points) {
    skill.exp += points;
    for (std::uint32_t need = NeedOf(data, id, skill.level);
         need > 0 && skill.exp >= need && skill.level < skill.maxLevel; need = NeedOf(data, id, skill.level)) {
        skill.exp -= need;
        ++skill.level;
    }
}

FakeGameServer::Step SkillChangePush(std::uint32_t id, const ServedSkill& skill) {
    return Push(PkgCS::kCmdPetSkillChangeNtf, [id, skill](PkgCS::CSPKGBody& body) {
        body.CSPetSkillChangeNtf.skill.skillId = id;
        body.CSPetSkillChangeNtf.skill.skillLevel = skill.level;
        body.CSPetSkillChangeNtf.skill.skillValue = skill.exp;
    });
}

// The grids as the server holds them: grid n + 1 carries grids[n] (0 empty).
FakeGameServer::Step GridListPush(const std::vector<std::uint32_t>& grids) {
    return Push(PkgCS::kCmdPetSkillGridListNtf, [grids](PkgCS::CSPKGBody& body) {
        PkgCS::CSPetSkillGridListNtf& ntf = body.CSPetSkillGridListNtf;
        const std::size_t count = std::min(grids.size(), kMostGrids);
        ntf.gridCount = static_cast<std::uint16_t>(count);
        for (std::size_t i = 0; i < count; ++i) {
            ntf.grids[i].gridId = static_cast<std::uint32_t>(i + 1);
            ntf.grids[i].skillId = grids[i];
        }
    });
}

// The pet attribute (21) with the free skill learns left, as a base information push (253).
FakeGameServer::Step FreeLearnsPush(const SampleData& data, std::uint32_t freeLearns) {
    return Push(PkgCS::kCmdAttributeNtf, [&data, freeLearns](PkgCS::CSPKGBody& body) {
        PkgCS::attribute& list = body.CSAttributeNtf.attribute;
        list.attrCount = 1;
        list.attrs[0].keyword = 21;
        list.attrs[0].value.petattr.value1 = data.petFlags;
        list.attrs[0].value.petattr.value2 = data.petFreeCoinSummons;
        list.attrs[0].value.petattr.value3 = data.petFreeDiamondSummons;
        list.attrs[0].value.petattr.value4 = freeLearns;
        for (std::uint32_t type : data.petEverOwned) {
            if (type < 320) list.attrs[0].value.petattr.values[type / 32] |= 1u << (type % 32);
        }
    });
}

// The skill a learn picks: the next of learnOrder in turn, else the first one below its top level.
std::uint32_t NextLearnt(const SampleData& data, SkillState& state) {
    if (!data.skillLearnOrder.empty()) return data.skillLearnOrder[state.nextLearn++ % data.skillLearnOrder.size()];
    for (const auto& entry : state.skills) {
        if (entry.second.level < entry.second.maxLevel) return entry.first;
    }
    return 0;
}

void AddSkillPushes(FakeGameServer& server, const std::shared_ptr<const SampleData>& data,
                    const std::shared_ptr<SkillState>& state) {
    server.AddLoginPush(Push(PkgCS::kCmdLoginCfgDataNtf, [data](PkgCS::CSPKGBody& body) {
        PkgCS::CSLoginCfgDataNtf& ntf = body.CSLoginCfgDataNtf;
        ntf.configCount = 1;
        ntf.configs[0].configType = kSkillPriceConfig;
        ntf.configs[0].intValue = data->skillUpgradePrice;
    }));
    if (!data->skillLevels.empty()) {
        server.AddLoginPush(Push(PkgCS::kCmdPetSkillLevelCfgNtf, [data](PkgCS::CSPKGBody& body) {
            FillSkillLevelTable(*data, body.CSPetSkillLevelCfgNtf);
        }));
    }
    if (!data->skillGridValues.empty()) {
        server.AddLoginPush(Push(PkgCS::kCmdPetSkillGridCfgNtf, [data](PkgCS::CSPKGBody& body) {
            PkgCS::CSPetSkillGridCfgNtf& ntf = body.CSPetSkillGridCfgNtf;
            const std::size_t count = std::min(data->skillGridValues.size(), kMostGrids);
            ntf.gridCount = static_cast<std::uint16_t>(count);
            for (std::size_t i = 0; i < count; ++i) {
                ntf.grids[i].gridId = static_cast<std::uint32_t>(i + 1);
                ntf.grids[i].value = data->skillGridValues[i];
            }
        }));
        // The grid table empties the grids it names: their skills follow.
        server.AddLoginPush(GridListPush(state->grids));
    }
}

}  // namespace

void FillSkillLevelTable(const SampleData& data, PkgCS::CSPetSkillLevelCfgNtf& ntf) {
    const std::size_t count = std::min(data.skillLevels.size(), kMostLevelRows);
    ntf.totalCount = ntf.rowCount = static_cast<std::uint16_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        const SampleSkillLevel& row = data.skillLevels[i];
        PkgCS::PetSkillLevelCfgInfo& out = ntf.rows[i];
        out.skillId = row.skill;
        out.skillLevel = row.level;
        // Word 2 is the need, words 3 to 22 follow.
        out.values[0] = row.need;
        for (std::size_t k = 0; k < row.words.size() && k < 20; ++k) {
            if (k + 1 < 19) {
                out.values[k + 1] = row.words[k];
            } else if (k + 1 == 19) {
                out.value20 = row.words[k];
            } else {
                out.value21 = row.words[k];
            }
        }
    }
}

void AddPetSkillReplies(FakeGameServer& server, const SampleData& sample) {
    const auto data = std::make_shared<const SampleData>(sample);
    const auto state = std::make_shared<SkillState>();
    for (const SamplePetSkill& skill : sample.petSkills)
        state->skills[skill.id] = ServedSkill{skill.level, skill.exp, skill.maxLevel};
    state->grids = sample.skillGrids;
    state->freeLearns = sample.petFreeSkillLearns;
    if (!sample.pets.empty()) AddSkillPushes(server, data, state);

    // A learn: the skill learnt or raised, the free learns left when one was taken, then the reply
    // with the skill's id. A learn that is not free costs the game table's diamonds.
    const std::shared_ptr<FakeReplies::Ledger> ledger = FakeReplies::LedgerOf(server);
    server.AddReply(PkgCS::kCmdLearnPetSkillReq, [data, state, ledger](Request request) {
        if (data->skillLearn == "none") return Steps{};
        const auto refused = [&request]() {
            return Steps{Answer(request, PkgCS::kCmdLearnPetSkillRes,
                                [](PkgCS::CSPKGBody& body) { body.CSLearnPetSkillRes.result = kSkillRefused; })};
        };
        // A free learn left is taken first.
        const bool free = state->freeLearns > 0;
        const std::int32_t price = free ? 0 : SampleTables::Game().Kernel(SampleTables::kSkillLearnPrice);
        const SkillState before = *state;
        const std::uint32_t id = data->skillLearn == "refuse" ? 0 : NextLearnt(*data, *state);
        const auto skill = state->skills.find(id);
        if (skill == state->skills.end()) return refused();
        if (ledger != nullptr && price > 0 &&
            ledger->Move(FakeReplies::Ledger::Of(FakeReplies::Ledger::Money::kDiamonds, -price), "a skill learn") !=
                FakeReplies::Ledger::Moved::kDone) {
            *state = before;
            return refused();
        }
        if (skill->second.level == 0) {
            skill->second.level = 1;
            skill->second.exp = 0;
        } else {
            AddPoints(*data, id, skill->second, 1);
        }
        Steps steps{SkillChangePush(id, skill->second)};
        if (price > 0 && ledger != nullptr) steps.insert(steps.begin(), ledger->Push());
        if (free) {
            --state->freeLearns;
            steps.push_back(FreeLearnsPush(*data, state->freeLearns));
        }
        steps.push_back(Answer(request, PkgCS::kCmdLearnPetSkillRes, [id](PkgCS::CSPKGBody& body) {
            body.CSLearnPetSkillRes.result = 0;
            body.CSLearnPetSkillRes.skillId = id;
        }));
        return steps;
    });

    // The carried skills: the grids as asked, pushed, then the reply.
    server.AddReply(PkgCS::kCmdPetSkillGridChangeReq, [data, state](Request request) {
        if (data->skillExchange == "none") return Steps{};
        if (data->skillExchange == "refuse") {
            return Steps{Answer(request, PkgCS::kCmdPetSkillGridChangeRes,
                                [](PkgCS::CSPKGBody& body) { body.CSPetSkillGridChangeRes.result = kSkillRefused; })};
        }
        const PkgCS::CSPetSkillGridChangeReq& asked = request.body.CSPetSkillGridChangeReq;
        // Every grid the request does not name is emptied.
        for (std::uint32_t& grid : state->grids) grid = 0;
        for (std::size_t i = 0; i < std::min<std::size_t>(asked.gridCount, kMostGrids); ++i) {
            const std::uint32_t grid = asked.grids[i].gridId;
            if (grid >= 1 && grid <= state->grids.size()) state->grids[grid - 1] = asked.grids[i].skillId;
        }
        return Steps{GridListPush(state->grids),
                     Answer(request, PkgCS::kCmdPetSkillGridChangeRes,
                            [](PkgCS::CSPKGBody& body) { body.CSPetSkillGridChangeRes.result = 0; })};
    });

    // An upgrade: the next gain added, the skill pushed, then the reply with the skill and the gain.
    server.AddReply(PkgCS::kCmdAssignPetSkillUpReq, [data, state, ledger](Request request) {
        if (data->skillUpgrade == "none") return Steps{};
        const std::uint32_t id = request.body.CSAssignPetSkillUpReq.value;
        const auto skill = state->skills.find(id);
        if (data->skillUpgrade == "refuse" || skill == state->skills.end() || data->skillUpgradeGains.empty()) {
            return Steps{Answer(request, PkgCS::kCmdAssignPetSkillUpRes, [](PkgCS::CSPKGBody& body) {
                body.CSAssignPetSkillUpRes.result = static_cast<std::uint32_t>(kSkillRefused);
            })};
        }
        // The upgrade costs the diamonds of the price the log-in named.
        if (ledger != nullptr &&
            ledger->Move(FakeReplies::Ledger::Of(FakeReplies::Ledger::Money::kDiamonds,
                                                 -static_cast<std::int64_t>(data->skillUpgradePrice)),
                         "a skill upgrade") != FakeReplies::Ledger::Moved::kDone) {
            return Steps{Answer(request, PkgCS::kCmdAssignPetSkillUpRes, [](PkgCS::CSPKGBody& body) {
                body.CSAssignPetSkillUpRes.result = static_cast<std::uint32_t>(kSkillRefused);
            })};
        }
        const std::uint32_t gain = data->skillUpgradeGains[state->nextGain++ % data->skillUpgradeGains.size()];
        AddPoints(*data, id, skill->second, gain);
        Steps steps;
        if (ledger != nullptr) steps.push_back(ledger->Push());
        steps.push_back(SkillChangePush(id, skill->second));
        steps.push_back(Answer(request, PkgCS::kCmdAssignPetSkillUpRes, [id, gain](PkgCS::CSPKGBody& body) {
            body.CSAssignPetSkillUpRes.result = 0;
            body.CSAssignPetSkillUpRes.value1 = id;
            body.CSAssignPetSkillUpRes.value2 = gain;
        }));
        return steps;
    });
}
