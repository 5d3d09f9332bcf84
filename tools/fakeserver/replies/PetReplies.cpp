// The pet pages' requests, answered from pets.json: the attack-queue change (640), the summon (642)
// and the ten-pet summon (673).
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "ReplySets.h"

using FakeReplies::Answer;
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

// A new pet of the next species, pushed as a pet change (648); its id.
std::uint32_t NewPet(const SampleData& data, SummonState& state, Steps& steps) {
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
    steps.push_back(Push(648, [id, species, name](PkgCS::CSPKGBody& body) {
        body.CSPetChangeNtf.pet.petId = id;
        body.CSPetChangeNtf.pet.petType = static_cast<std::uint16_t>(species);
        body.CSPetChangeNtf.pet.level = 1;
        FakePackages::CopyText(body.CSPetChangeNtf.pet.name, name);
    }));
    return id;
}

// The pet attribute (21) with the free summons left, as a base information push (253).
FakeGameServer::Step FreeSummonsPush(const SummonState& state) {
    return Push(253, [state](PkgCS::CSPKGBody& body) {
        PkgCS::attribute& list = body.CSAttributeNtf.attribute;
        list.attrCount = 1;
        list.attrs[0].keyword = 21;
        list.attrs[0].value.petattr.value1 = state.flags;
        list.attrs[0].value.petattr.value2 = state.freeCoin;
        list.attrs[0].value.petattr.value3 = state.freeDiamond;
    });
}

}  // namespace

void AddPetReplies(FakeGameServer& server, const SampleData& sample) {
    const auto data = std::make_shared<const SampleData>(sample);
    // An accepted change pushes the queue with the asked slots filled before the reply, as the
    // client checks the queue when the reply lands.
    server.AddReply(640, [data](Request request) {
        if (data->petEquip == "none") return Steps{};
        if (data->petEquip == "refuse") {
            return Steps{Answer(request, 641, [](PkgCS::CSPKGBody& body) { body.CSPetColumnSetRes.result = kPetRefused; })};
        }
        const PkgCS::CSPetColumnSetReq asked = request.body.CSPetColumnSetReq;
        return Steps{Push(650,
                          [asked](PkgCS::CSPKGBody& body) {
                              PkgCS::CSPetColumnNtf& ntf = body.CSPetColumnNtf;
                              ntf.columnCount = static_cast<std::uint8_t>(std::min<std::uint32_t>(asked.columnCount, 5));
                              for (std::uint32_t i = 0; i < ntf.columnCount; ++i) {
                                  ntf.columns[i] = asked.columns[i];
                                  ntf.columns[i].state = kColumnEquipped;
                              }
                          }),
                     Answer(request, 641, [](PkgCS::CSPKGBody& body) { body.CSPetColumnSetRes.result = 0; })};
    });

    const auto state = std::make_shared<SummonState>();
    state->flags = sample.petFlags;
    state->freeCoin = sample.petFreeCoinSummons;
    state->freeDiamond = sample.petFreeDiamondSummons;
    // A summon: the new pet, the free summons left when one was taken, then the reply with its id.
    server.AddReply(642, [data, state](Request request) {
        if (data->petSummon == "none") return Steps{};
        if (data->petSummon == "refuse") {
            return Steps{Answer(request, 643, [](PkgCS::CSPKGBody& body) { body.CSPetSummonRes.result = kPetRefused; })};
        }
        Steps steps;
        const std::uint32_t id = NewPet(*data, *state, steps);
        // The client asks for a coin (0) or diamond (1) egg; a free summon left is taken first.
        const std::uint32_t kind = request.body.CSPetSummonReq.summonType;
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
        steps.push_back(Answer(request, 643, [id](PkgCS::CSPKGBody& body) {
            body.CSPetSummonRes.result = 0;
            body.CSPetSummonRes.petId = id;
        }));
        return steps;
    });
    // Ten pets: each pushed, then the reply with the ten ids; "short" names an eleventh id that
    // was never pushed in place of the last.
    server.AddReply(673, [data, state](Request request) {
        if (data->petBatchSummon == "none") return Steps{};
        if (data->petBatchSummon == "refuse") {
            return Steps{
                Answer(request, 674, [](PkgCS::CSPKGBody& body) { body.CSPetBatchSummonRes.result = kPetRefused; })};
        }
        Steps steps;
        std::array<std::uint32_t, 10> ids{};
        const bool shortReply = data->petBatchSummon == "short";
        for (std::size_t i = 0; i < ids.size(); ++i) {
            ids[i] = shortReply && i + 1 == ids.size() ? state->nextId + 1000 : NewPet(*data, *state, steps);
        }
        steps.push_back(Answer(request, 674, [ids](PkgCS::CSPKGBody& body) {
            body.CSPetBatchSummonRes.result = 0;
            for (std::size_t i = 0; i < ids.size(); ++i) body.CSPetBatchSummonRes.petIds[i] = ids[i];
        }));
        return steps;
    });
}
