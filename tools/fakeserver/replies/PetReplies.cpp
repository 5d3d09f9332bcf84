// The pet pages' requests, answered from pets.json: the attack-queue change (640), the summon (642),
// the ten-pet summon (673), the synthesis (646), the fruit bullet's level-up (727) and the shield's (744); and the
// fruit (729) and shield (746) pushed after the base information.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Ledger.h"
#include "ReplySets.h"
#include "SampleTables.h"

using FakeReplies::Answer;
using FakeReplies::Ledger;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace {

constexpr std::int32_t kPetRefused = -1;
// The column state of a pet in the attack queue.
constexpr std::uint8_t kColumnEquipped = 2;
constexpr std::uint32_t kFirstNewPetId = 101;
constexpr std::uint32_t kCoinEgg = 0;
constexpr std::uint32_t kDiamondEgg = 1;
constexpr std::uint32_t kGiftPetFlag = 0x4;

// What summons change on the server side: the next new pet and the free summons left.
struct SummonState {
    std::uint32_t nextId = kFirstNewPetId;
    std::size_t nextSpecies = 0;
    std::uint32_t flags = 0;
    std::uint32_t freeCoin = 0;
    std::uint32_t freeDiamond = 0;
};

// The owned pets as the server keeps them for synthesis: level and experience within it by id.
struct OwnedPet {
    std::uint32_t species = 0;
    std::uint32_t level = 1;
    std::uint32_t exp = 0;
    std::string name;
};

using OwnedPets = std::map<std::uint32_t, OwnedPet>;

// A new pet of the next species, pushed as a pet change (648) and owned from now on; its id.
std::uint32_t NewPet(const SampleData& data, SummonState& state, OwnedPets& owned, Steps& steps) {
    const std::uint32_t id = state.nextId++;
    std::uint32_t species = 101;
    if (!data.petSummonSpecies.empty()) {
        species = data.petSummonSpecies[state.nextSpecies % data.petSummonSpecies.size()];
        ++state.nextSpecies;
    }
    std::string name = "Pet " + std::to_string(id);
    for (const SamplePetSpecies& info : data.petSpeciesInfo) {
        if (info.type == species && !info.name.empty()) name = info.name;
    }
    owned[id] = OwnedPet{species, 1, 0, name};
    steps.push_back(Push(PkgCS::kCmdPetChangeNtf, [id, species, name](PkgCS::CSPKGBody& body) {
        body.CSPetChangeNtf.pet.petId = id;
        body.CSPetChangeNtf.pet.petType = static_cast<std::uint16_t>(species);
        body.CSPetChangeNtf.pet.level = 1;
        FakePackages::CopyText(body.CSPetChangeNtf.pet.name, name);
    }));
    return id;
}

// The pet attribute (21) with the free summons left, as a base information push (253).
FakeGameServer::Step FreeSummonsPush(const SummonState& state) {
    return Push(PkgCS::kCmdAttributeNtf, [state](PkgCS::CSPKGBody& body) {
        PkgCS::attribute& list = body.CSAttributeNtf.attribute;
        list.attrCount = 1;
        list.attrs[0].keyword = 21;
        list.attrs[0].value.petattr.value1 = state.flags;
        list.attrs[0].value.petattr.value2 = state.freeCoin;
        list.attrs[0].value.petattr.value3 = state.freeDiamond;
    });
}

// The fruit bullet at a level (from 1): level, attack power, the next level's price and its attack
// power (0 and -1 at the top level or beyond the table).
// The shield as the server holds it: level, value, the next level's price and value.
using ShieldWords = std::array<std::int32_t, 4>;

// The shield notification (746) with the words as they stand when it is sent.
FakeGameServer::Step ShieldPush(const std::shared_ptr<ShieldWords>& words) {
    return Push(PkgCS::kCmdShieldDataNtf, [words](PkgCS::CSPKGBody& body) {
        body.CSShieldDataNtf.value1 = static_cast<std::uint32_t>((*words)[0]);
        body.CSShieldDataNtf.value2 = static_cast<std::uint32_t>((*words)[1]);
        body.CSShieldDataNtf.value3 = static_cast<std::uint32_t>((*words)[2]);
        body.CSShieldDataNtf.value4 = static_cast<std::uint32_t>((*words)[3]);
    });
}

FakeGameServer::Step FruitPush(const SampleData& data, std::uint32_t level) {
    const std::vector<SampleFruitLevel>& rows = data.petFruitLevels;
    const bool known = level >= 1 && level <= rows.size();
    const bool top = !known || level == rows.size() || rows[level - 1].cost < 0;
    const std::uint32_t attack = known ? rows[level - 1].attack : 0;
    const std::int32_t cost = top ? -1 : rows[level - 1].cost;
    const std::uint32_t next = top ? 0 : rows[level].attack;
    return Push(PkgCS::kCmdFruitInfoNtf, [level, attack, cost, next](PkgCS::CSPKGBody& body) {
        body.CSFruitInfoNtf.value1 = level;
        body.CSFruitInfoNtf.value2 = attack;
        body.CSFruitInfoNtf.value3 = static_cast<std::uint32_t>(cost);
        body.CSFruitInfoNtf.value4 = next;
    });
}

const SamplePetSpecies* SpeciesRow(const SampleData& data, std::uint32_t type) {
    for (const SamplePetSpecies& info : data.petSpeciesInfo) {
        if (info.type == type) return &info;
    }
    return nullptr;
}

const SamplePetLevel* LevelRow(const SampleData& data, std::uint32_t level) {
    for (const SamplePetLevel& row : data.petLevels) {
        if (row.level == level) return &row;
    }
    return nullptr;
}

// What a material gives: its species' experience and its level's.
std::uint64_t MaterialExp(const SampleData& data, const OwnedPet& pet) {
    const SamplePetSpecies* species = SpeciesRow(data, pet.species);
    const SamplePetLevel* level = LevelRow(data, pet.level);
    return (species != nullptr ? species->provideExp : 0u) + (level != nullptr ? level->provideExp : 0u);
}

// Raises the host by exp, level by level up to its species' top level (experience 0 there); a level
// the table lacks stops the rise.
void RaiseHost(const SampleData& data, OwnedPet& host, std::uint64_t exp) {
    const SamplePetSpecies* species = SpeciesRow(data, host.species);
    const std::uint32_t top = species != nullptr ? species->maxLevel : 30;
    std::uint64_t total = host.exp + exp;
    while (host.level < top) {
        const SamplePetLevel* row = LevelRow(data, host.level);
        if (row == nullptr || row->exp == 0 || total < row->exp) break;
        total -= row->exp;
        ++host.level;
    }
    if (host.level >= top) {
        host.level = top;
        total = 0;
    }
    host.exp = static_cast<std::uint32_t>(std::min<std::uint64_t>(total, UINT32_MAX));
}

// Takes a price from the ledger: kDone (nothing to take counts as paid), else the ledger's no.
Ledger::Moved Pay(const std::shared_ptr<Ledger>& ledger, Ledger::Money currency, std::int64_t price, const char* what) {
    if (ledger == nullptr || price <= 0) return Ledger::Moved::kDone;
    return ledger->Move(Ledger::Of(currency, -price), what);
}

}  // namespace

void AddPetReplies(FakeGameServer& server, const SampleData& sample) {
    const auto data = std::make_shared<const SampleData>(sample);
    // An accepted change pushes the queue with the asked slots filled before the reply, as the
    // client checks the queue when the reply lands.
    server.AddReply(PkgCS::kCmdPetColumnSetReq, [data](Request request) {
        if (data->petEquip == "none") return Steps{};
        if (data->petEquip == "refuse") {
            return Steps{Answer(request, PkgCS::kCmdPetColumnSetRes,
                                [](PkgCS::CSPKGBody& body) { body.CSPetColumnSetRes.result = kPetRefused; })};
        }
        const PkgCS::CSPetColumnSetReq asked = request.body.CSPetColumnSetReq;
        return Steps{Push(PkgCS::kCmdPetColumnNtf,
                          [asked](PkgCS::CSPKGBody& body) {
                              PkgCS::CSPetColumnNtf& ntf = body.CSPetColumnNtf;
                              ntf.columnCount =
                                  static_cast<std::uint8_t>(std::min<std::uint32_t>(asked.columnCount, 5));
                              for (std::uint32_t i = 0; i < ntf.columnCount; ++i) {
                                  ntf.columns[i] = asked.columns[i];
                                  ntf.columns[i].state = kColumnEquipped;
                              }
                          }),
                     Answer(request, PkgCS::kCmdPetColumnSetRes,
                            [](PkgCS::CSPKGBody& body) { body.CSPetColumnSetRes.result = 0; })};
    });

    const auto owned = std::make_shared<OwnedPets>();
    for (const SamplePet& pet : sample.pets) (*owned)[pet.id] = OwnedPet{pet.species, pet.level, pet.exp, pet.name};
    const auto state = std::make_shared<SummonState>();
    state->flags = sample.petFlags;
    state->freeCoin = sample.petFreeCoinSummons;
    state->freeDiamond = sample.petFreeDiamondSummons;
    // A summon: the new pet, the free summons left when one was taken, then the reply with its id.
    const std::shared_ptr<Ledger> ledger = FakeReplies::LedgerOf(server);
    const auto refusedSummon = [](Request request) {
        return Steps{Answer(request, PkgCS::kCmdPetSummonRes,
                            [](PkgCS::CSPKGBody& body) { body.CSPetSummonRes.result = kPetRefused; })};
    };
    server.AddReply(PkgCS::kCmdPetSummonReq, [data, state, owned, ledger, refusedSummon](Request request) {
        if (data->petSummon == "none") return Steps{};
        if (data->petSummon == "refuse") return refusedSummon(request);
        // The client asks for a coin (0) or diamond (1) egg; a free summon left is taken first,
        // else the egg's price of the game's table (gold for the coin egg, diamonds for the other).
        const std::uint32_t kind = request.body.CSPetSummonReq.summonType;
        const bool freeLeft = (kind == kCoinEgg && state->freeCoin > 0) ||
                              (kind == kDiamondEgg && (state->freeDiamond > 0 || (state->flags & kGiftPetFlag) != 0));
        if (!freeLeft) {
            const SampleTables& tables = SampleTables::Game();
            const bool coin = kind == kCoinEgg;
            if (Pay(ledger, coin ? Ledger::Money::kGold : Ledger::Money::kDiamonds,
                    tables.Kernel(coin ? SampleTables::kCoinEggPrice : SampleTables::kDiamondEggPrice),
                    "a pet summon") != Ledger::Moved::kDone) {
                return refusedSummon(request);
            }
        }
        Steps steps;
        if (!freeLeft && ledger != nullptr) steps.push_back(ledger->Push());
        const std::uint32_t id = NewPet(*data, *state, *owned, steps);
        bool free = false;
        if (kind == kCoinEgg && state->freeCoin > 0) {
            --state->freeCoin;
            free = true;
        } else if (kind == kDiamondEgg && state->freeDiamond > 0) {
            --state->freeDiamond;
            free = true;
        } else if (kind == kDiamondEgg && (state->flags & kGiftPetFlag) != 0) {
            state->flags &= ~kGiftPetFlag;
            free = true;
        }
        if (free) steps.push_back(FreeSummonsPush(*state));
        steps.push_back(Answer(request, PkgCS::kCmdPetSummonRes, [id](PkgCS::CSPKGBody& body) {
            body.CSPetSummonRes.result = 0;
            body.CSPetSummonRes.petId = id;
        }));
        return steps;
    });
    // Ten pets: each pushed, then the reply with the ten ids; "short" names an eleventh id that
    // was never pushed in place of the last.
    server.AddReply(PkgCS::kCmdPetBatchSummonReq, [data, state, owned, ledger](Request request) {
        if (data->petBatchSummon == "none") return Steps{};
        // Ten pets cost the table's price in diamonds.
        if (data->petBatchSummon == "refuse" ||
            Pay(ledger, Ledger::Money::kDiamonds, SampleTables::Game().Kernel(SampleTables::kTenPetsPrice),
                "a ten-pet summon") != Ledger::Moved::kDone) {
            return Steps{Answer(request, PkgCS::kCmdPetBatchSummonRes,
                                [](PkgCS::CSPKGBody& body) { body.CSPetBatchSummonRes.result = kPetRefused; })};
        }
        Steps steps;
        if (ledger != nullptr) steps.push_back(ledger->Push());
        std::array<std::uint32_t, 10> ids{};
        const bool shortReply = data->petBatchSummon == "short";
        for (std::size_t i = 0; i < ids.size(); ++i) {
            ids[i] = shortReply && i + 1 == ids.size() ? state->nextId + 1000 : NewPet(*data, *state, *owned, steps);
        }
        steps.push_back(Answer(request, PkgCS::kCmdPetBatchSummonRes, [ids](PkgCS::CSPKGBody& body) {
            body.CSPetBatchSummonRes.result = 0;
            for (std::size_t i = 0; i < ids.size(); ++i) body.CSPetBatchSummonRes.petIds[i] = ids[i];
        }));
        return steps;
    });

    // A synthesis: the host raised by what the materials give (the client drops the materials when
    // the reply lands), pushed as a pet change before the reply. Pets the server does not know are
    // refused.
    server.AddReply(PkgCS::kCmdPetSynthesisReq, [data, owned](Request request) {
        if (data->petSynthesis == "none") return Steps{};
        const PkgCS::CSPetSynthesisReq asked = request.body.CSPetSynthesisReq;
        const auto host = owned->find(asked.mainPetId);
        const std::size_t count = std::min<std::size_t>(asked.materialCount, 20);
        bool known = host != owned->end() && count > 0;
        for (std::size_t i = 0; known && i < count; ++i) {
            known = asked.materialPetIds[i] != asked.mainPetId && owned->count(asked.materialPetIds[i]) != 0;
        }
        if (data->petSynthesis == "refuse" || !known) {
            return Steps{Answer(request, PkgCS::kCmdPetSynthesisRes,
                                [](PkgCS::CSPKGBody& body) { body.CSPetSynthesisRes.result = kPetRefused; })};
        }
        std::uint64_t exp = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const auto material = owned->find(asked.materialPetIds[i]);
            if (material == owned->end()) continue;
            exp += MaterialExp(*data, material->second);
            owned->erase(material);
        }
        RaiseHost(*data, host->second, exp);
        const std::uint32_t id = host->first;
        const OwnedPet raised = host->second;
        return Steps{Push(PkgCS::kCmdPetChangeNtf,
                          [id, raised](PkgCS::CSPKGBody& body) {
                              body.CSPetChangeNtf.pet.petId = id;
                              body.CSPetChangeNtf.pet.petType = static_cast<std::uint16_t>(raised.species);
                              body.CSPetChangeNtf.pet.level = static_cast<std::uint16_t>(raised.level);
                              body.CSPetChangeNtf.pet.exp = raised.exp;
                              FakePackages::CopyText(body.CSPetChangeNtf.pet.name, raised.name);
                          }),
                     Answer(request, PkgCS::kCmdPetSynthesisRes,
                            [](PkgCS::CSPKGBody& body) { body.CSPetSynthesisRes.result = 0; })};
    });

    // The fruit and the shield as the player has them, for a player with pets like the other pet
    // pushes; a level-up raises the fruit by one level.
    const auto fruitLevel = std::make_shared<std::uint32_t>(sample.petFruitLevel);
    const auto shieldWords = std::make_shared<ShieldWords>(
        ShieldWords{sample.petShieldLevel, sample.petShieldValue, sample.petShieldCost, sample.petShieldNext});
    if (!sample.pets.empty()) {
        if (!sample.petFruitLevels.empty()) server.AddLoginPush(FruitPush(sample, sample.petFruitLevel));
        server.AddLoginPush(ShieldPush(shieldWords));
    }
    server.AddReply(PkgCS::kCmdFruitLevelUpReq, [data, fruitLevel, ledger](Request request) {
        if (data->petFruitLevelUp == "none") return Steps{};
        const std::size_t rows = data->petFruitLevels.size();
        const bool top = *fruitLevel == 0 || *fruitLevel >= rows || data->petFruitLevels[*fruitLevel - 1].cost < 0;
        // The level-up costs the gold its notification named.
        if (data->petFruitLevelUp == "refuse" || top ||
            Pay(ledger, Ledger::Money::kGold, data->petFruitLevels[*fruitLevel - 1].cost, "a fruit level-up") !=
                Ledger::Moved::kDone) {
            return Steps{Answer(request, PkgCS::kCmdFruitLevelUpRes, [](PkgCS::CSPKGBody& body) {
                body.CSFruitLevelUpRes = static_cast<std::uint32_t>(kPetRefused);
            })};
        }
        ++*fruitLevel;
        Steps steps;
        if (ledger != nullptr) steps.push_back(ledger->Push());
        steps.push_back(FruitPush(*data, *fruitLevel));
        steps.push_back(
            Answer(request, PkgCS::kCmdFruitLevelUpRes, [](PkgCS::CSPKGBody& body) { body.CSFruitLevelUpRes = 0; }));
        return steps;
    });

    // The shield's level-up (744): "accept" answers 0 and pushes the next level (the value the
    // last push named, the next value one step further, the same price); "refuse" or the top level
    // (price and next value both negative) answers -1; "none" leaves it unanswered.
    server.AddReply(PkgCS::kCmdShieldUpgradeReq, [data, shieldWords, ledger](Request request) {
        if (data->petShieldLevelUp == "none") return Steps{};
        ShieldWords& w = *shieldWords;
        // The level-up costs the gold the last notification named.
        if (data->petShieldLevelUp == "refuse" || (w[2] & w[3]) < 0 ||
            Pay(ledger, Ledger::Money::kGold, w[2], "a shield level-up") != Ledger::Moved::kDone) {
            return Steps{Answer(request, PkgCS::kCmdShieldUpgradeRes, [](PkgCS::CSPKGBody& body) {
                body.CSShieldUpgradeRes = static_cast<std::uint32_t>(kPetRefused);
            })};
        }
        const std::int32_t step = w[3] - w[1];
        w = ShieldWords{w[0] + 1, w[3], w[2], w[3] + step};
        Steps steps;
        if (ledger != nullptr) steps.push_back(ledger->Push());
        steps.push_back(
            Answer(request, PkgCS::kCmdShieldUpgradeRes, [](PkgCS::CSPKGBody& body) { body.CSShieldUpgradeRes = 0; }));
        steps.push_back(ShieldPush(shieldWords));
        return steps;
    });
}
