// What the lobby asks before and around a round: the round start from the item page, 600 (a timed
// round, with the sample's keep-life offer), the offer's permission and purchases (604, 606, 608, as
// the sample answers them) and 1269 (a classic bonus stage with its gold limit), each accepted with a
// battle id; the bonus stage the sample holds (1268, after the log-in); the random item's roll
// (425): the player's new random-item record (attribute 17) with the drawn item, then the
// accepted reply; the invite permission (720), granted with three invites left and no reward; a
// recall of a lapsed friend (810), accepted for him and paying the diamonds one recall earns, once a friend; and the
// challenges and matches: the pre-start (465) and pre-accept (455) of a challenge, its reward (467, paid to the
// winner's ledger), the sent and received lists (459, 461) with the sample's challenges. The live match's requests are
// the match rival's (PvpMatchReplies.cpp). Tests hold or refuse them with SetReply and ClearReply.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Ledger.h"
#include "ReplySets.h"
#include "SampleTables.h"

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace {

// The battle id an accepted timed round gets.
constexpr std::uint32_t kBattleId = 7001;

// The key of an accepted challenge.
constexpr std::uint32_t kChallengeKey = 9001;
// The random-item record's attribute, and the items the rolls draw in turn (all in the sample
// random-item table); the rolls are free.
constexpr std::uint32_t kAttrRandomItem = 17;
constexpr std::uint32_t kDraws[] = {3, 5, 1};
// A round start refused for want of a heart or of the items' gold.
constexpr std::int32_t kNoHeart = 1;
// The base information's item stock attribute.
constexpr std::uint32_t kAttrItemStock = 3;

}  // namespace

void AddPreGameReplies(FakeGameServer& server, const SampleData& sample) {
    // The timed round: its start with the keep-life offer of the sample, the offer's permission
    // (604), its purchases (606 added seconds, 608 a face change) answered as the sample says, and
    // the bonus stage's start with its gold limit.
    const auto round = std::make_shared<const SampleData>(sample);
    const std::shared_ptr<FakeReplies::Ledger> ledger = FakeReplies::LedgerOf(server);
    // The added seconds bought in the round being played (each offer one diamond dearer).
    const auto timesBought = std::make_shared<std::uint32_t>(0);
    // A round costs a heart, and each item chosen that the player does not hold its price in gold
    // (the items' table; its discounted price while an item discount runs); a held item is used from
    // the stock. A start the ledger cannot pay is refused and takes nothing.
    const auto stock = std::make_shared<std::vector<std::uint32_t>>(sample.stock);
    server.AddReply(PkgCS::kCmdBattleStartReq, [round, ledger, timesBought, stock](Request request) {
        const PkgCS::ShopBuyReq& purchase = request.body.CSBattleStartReq.purchase;
        std::vector<std::uint32_t> after = *stock;
        FakeReplies::Ledger::Change cost = FakeReplies::Ledger::Of(FakeReplies::Ledger::Money::kHearts, -1);
        const std::uint32_t count = std::min<std::uint32_t>(purchase.propIdsCount, 10);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t id = purchase.propIds[i];
            if (id >= 1 && id <= after.size() && after[id - 1] > 0) {
                --after[id - 1];
                continue;
            }
            if (const SampleTables::RoundProp* prop = SampleTables::Game().RoundItem(static_cast<std::int32_t>(id)))
                cost.gold -= purchase.itemDiscountEndTime != 0 ? prop->discounted : prop->price;
        }
        if (ledger != nullptr && ledger->Move(cost, "a round start") != FakeReplies::Ledger::Moved::kDone) {
            return Steps{Answer(request, PkgCS::kCmdBattleStartRes,
                                [](PkgCS::CSPKGBody& body) { body.CSBattleStartRes.result = kNoHeart; })};
        }
        *timesBought = 0;
        Steps steps;
        if (after != *stock) {
            *stock = after;
            steps.push_back(Push(PkgCS::kCmdAttributeNtf, [after](PkgCS::CSPKGBody& body) {
                PkgCS::attribute& list = body.CSAttributeNtf.attribute;
                list.attrCount = 1;
                list.attrs[0].keyword = kAttrItemStock;
                PkgCS::itemdata& items = list.attrs[0].value.itemdata;
                items.itemCountsCount = static_cast<std::uint32_t>(std::min<std::size_t>(after.size(), 10));
                std::copy(after.begin(), after.begin() + items.itemCountsCount, items.itemCounts);
            }));
        }
        if (ledger != nullptr) steps.push_back(ledger->Push());
        steps.push_back(Answer(request, PkgCS::kCmdBattleStartRes, [round](PkgCS::CSPKGBody& body) {
            PkgCS::CSBattleStartRes& start = body.CSBattleStartRes;
            start.result = 0;
            start.battleId = kBattleId;
            start.buyTimePrice = round->roundTimePrice;
            start.buyTimeSeconds = round->roundTimePrice != 0 ? round->roundTimeSeconds : 0;
            start.buyTimeIndex = 1;
            start.keepLifeMinScore = round->roundOfferMinScore;
            start.changeFaceOffer = round->roundFacePrice != 0 || round->roundFaceFree != 0 ? 1 : 0;
            start.changeFacePrice = round->roundFacePrice;
            start.freeChangeFace = static_cast<std::uint16_t>(round->roundFaceFree != 0 ? 1 : 0);
        }));
        return steps;
    });
    server.AddReply(PkgCS::kCmdTryRechargeInBattleReq, [](Request request) {
        const std::uint32_t battle = request.body.CSTryRechargeInBattleReq.battleId;
        return Steps{Answer(request, PkgCS::kCmdTryRechargeInBattleRes, [battle](PkgCS::CSPKGBody& body) {
            body.CSTryRechargeInBattleRes.value1 = battle;
            body.CSTryRechargeInBattleRes.result = 0;
        })};
    });
    const auto outcome = [](const std::string& answer) -> std::uint32_t {
        if (answer == "short") return static_cast<std::uint32_t>(-2);
        if (answer == "refuse") return static_cast<std::uint32_t>(-1);
        return 0;
    };
    // Added seconds cost the diamonds the offer named: the start's price, one more for each bought
    // since; an accepted purchase the ledger cannot pay is answered short.
    server.AddReply(PkgCS::kCmdBuyTimeInBattleReq, [round, outcome, ledger, timesBought](Request request) {
        const PkgCS::CSBuyTimeInBattleReq asked = request.body.CSBuyTimeInBattleReq;
        std::uint32_t result = outcome(round->roundBuyTime);
        const std::uint32_t price = round->roundTimePrice + *timesBought;
        Steps steps;
        if (result == 0 && ledger != nullptr) {
            const auto moved = ledger->Move(
                FakeReplies::Ledger::Of(FakeReplies::Ledger::Money::kDiamonds, -static_cast<std::int64_t>(price)),
                "an added-seconds purchase");
            if (moved == FakeReplies::Ledger::Moved::kDone) {
                steps.push_back(ledger->Push());
            } else {
                result = outcome("short");
            }
        }
        if (result == 0) ++*timesBought;
        const std::uint32_t next = round->roundTimePrice + *timesBought;
        steps.push_back(
            Answer(request, PkgCS::kCmdBuyTimeInBattleRes, [round, result, asked, next](PkgCS::CSPKGBody& body) {
                PkgCS::CSBuyTimeInBattleRes& bought = body.CSBuyTimeInBattleRes;
                bought.result = result;
                bought.request = asked;
                // The next offer: one more purchase, one diamond dearer.
                bought.buyTimeIndex = asked.buyIndex + 1;
                bought.buyTimePrice = next;
                bought.buyTimeSeconds = round->roundTimeSeconds;
            }));
        return steps;
    });
    server.AddReply(PkgCS::kCmdChangeFaceInBattleReq, [round, outcome](Request request) {
        const PkgCS::CSChangeFaceInBattleReq asked = request.body.CSChangeFaceInBattleReq;
        return Steps{Answer(request, PkgCS::kCmdChangeFaceInBattleRes, [round, outcome, asked](PkgCS::CSPKGBody& body) {
            body.CSChangeFaceInBattleRes.result = outcome(round->roundChangeFace);
            body.CSChangeFaceInBattleRes.request = asked;
        })};
    });
    // A bonus stage the server holds is announced once the player is in.
    if (sample.bonusStage != 0) {
        const std::uint64_t bonus = sample.bonusStage;
        server.AddLoginPush(Push(PkgCS::kCmdBonusStageNtf,
                                 [bonus](PkgCS::CSPKGBody& body) { body.CSBonusStageNtf.bonusStageId = bonus; }));
    }
    server.AddReply(PkgCS::kCmdBonusStageStartReq, [round](Request request) {
        const std::uint64_t stage = request.body.CSBonusStageStartReq.bonusStageId;
        return Steps{Answer(request, PkgCS::kCmdBonusStageStartRes, [stage, round](PkgCS::CSPKGBody& body) {
            body.CSBonusStageStartRes.result = 0;
            body.CSBonusStageStartRes.bonusStageId = stage;
            body.CSBonusStageStartRes.maxGoldCoins = round->bonusGoldLimit;
        })};
    });
    auto rolls = std::make_shared<std::size_t>(0);
    server.AddReply(PkgCS::kCmdGetRandomItemReq, [rolls](Request request) {
        const std::uint32_t drawn = kDraws[(*rolls)++ % std::size(kDraws)];
        Steps steps;
        steps.push_back(Push(PkgCS::kCmdAttributeNtf, [drawn](PkgCS::CSPKGBody& body) {
            PkgCS::attribute& list = body.CSAttributeNtf.attribute;
            list.attrCount = 1;
            list.attrs[0].keyword = kAttrRandomItem;
            PkgCS::inneritem& offer = list.attrs[0].value.randomitem.items[0];
            offer.valuesCount = 1;
            offer.values[0] = drawn;
            offer.extra = 0;
        }));
        steps.push_back(Answer(request, PkgCS::kCmdGetRandomItemRes, [drawn](PkgCS::CSPKGBody& body) {
            body.CSGetRandomItemRes.result = 0;
            body.CSGetRandomItemRes.randomItem = drawn;
        }));
        return steps;
    });
    server.AddReply(PkgCS::kCmdFriendInviteLimitReq, [](Request request) {
        return Steps{Answer(request, PkgCS::kCmdFriendInviteLimitRes,
                            [](PkgCS::CSPKGBody& body) { body.CSFriendInviteLimitRes.result = 4; })};
    });
    // A recall of a lapsed friend earns the diamonds the recall window shows for one (the log-in
    // configuration's recall reward), paid to the ledger before the answer, once a friend.
    const std::uint32_t recallReward = sample.recallReward;
    const auto recalled = std::make_shared<std::set<std::string>>();
    server.AddReply(PkgCS::kCmdInviteLostPlayerReq, [ledger, recallReward, recalled](Request request) {
        const auto& asked = request.body.CSInviteLostPlayerReq.friendOpenId;
        const std::string friendOpenId(asked, strnlen(asked, sizeof asked));
        Steps steps;
        if (ledger != nullptr && recallReward != 0 && recalled->insert(friendOpenId).second) {
            if (ledger->Move(FakeReplies::Ledger::Of(FakeReplies::Ledger::Money::kDiamonds, recallReward),
                             "a recall's reward") == FakeReplies::Ledger::Moved::kDone) {
                steps.push_back(ledger->Push());
            }
        }
        steps.push_back(Answer(request, PkgCS::kCmdInviteLostPlayerRes, [friendOpenId](PkgCS::CSPKGBody& body) {
            FakePackages::CopyText(body.CSInviteLostPlayerRes.friendOpenId, friendOpenId);
            body.CSInviteLostPlayerRes.result = 0;
        }));
        return steps;
    });
    server.AddReply(PkgCS::kCmdPvpChallengePreNewReq, [](Request request) {
        return Steps{Answer(request, PkgCS::kCmdPvpChallengePreNewRes, [](PkgCS::CSPKGBody& body) {
            body.CSPvpChallengePreNewRes.result = 0;
            body.CSPvpChallengePreNewRes.challengeKey = kChallengeKey;
        })};
    });
    server.AddReply(PkgCS::kCmdPvpChallengePreAcceptReq, [](Request request) {
        return Steps{Answer(request, PkgCS::kCmdPvpChallengePreAcceptRes, [](PkgCS::CSPKGBody& body) {
            body.CSPvpChallengePreAcceptRes.result = 0;
            body.CSPvpChallengePreAcceptRes.challengeKey = kChallengeKey + 1;
        })};
    });
    // A finished challenge's reward: the money and diamonds of its stake's reward detail go to the
    // winner's ledger, pushed before the answer, once a rival; a lost one pays nothing.
    const auto rewards = std::make_shared<const SampleData>(sample);
    server.AddReply(PkgCS::kCmdPvpChallengeGetRewardReq, [rewards, ledger](Request request) {
        const auto& asked = request.body.CSPvpChallengeGetRewardReq.openId;
        const std::string rival(asked, strnlen(asked, sizeof asked));
        Steps steps;
        if (ledger != nullptr && ledger->collectedChallenges.insert(rival).second) {
            std::uint32_t gold = 0;
            std::uint32_t diamonds = 0;
            for (const SampleChallenge& c : rewards->challenges) {
                if (c.rival != rival || !c.finished || c.won != c.sent) continue;
                for (const SamplePvpRow& detail : rewards->pvpDetails) {
                    if (detail.id != c.stake || c.stake == 0) continue;
                    gold += detail.values.size() > 0 ? detail.values[0] : 0;
                    diamonds += detail.values.size() > 1 ? detail.values[1] : 0;
                }
            }
            FakeReplies::Ledger::Change reward;
            reward.gold = gold;
            reward.diamonds = diamonds;
            if ((gold != 0 || diamonds != 0) &&
                ledger->Move(reward, "a challenge's reward") == FakeReplies::Ledger::Moved::kDone) {
                steps.push_back(ledger->Push());
            }
        }
        steps.push_back(Answer(request, PkgCS::kCmdPvpChallengeGetRewardRes, [rival](PkgCS::CSPKGBody& body) {
            body.CSPvpChallengeGetRewardRes.result = 0;
            FakePackages::CopyText(body.CSPvpChallengeGetRewardRes.openId, rival);
        }));
        return steps;
    });
    // The lists push the sample's challenges before they answer (ChallengeListReplies.cpp).
    const auto lists = std::make_shared<const SampleData>(sample);
    const FakeGameServer& lister = server;
    server.AddReply(PkgCS::kCmdPvpChallengeSendGetReq, [lists, &lister](Request request) {
        return FakeReplies::ChallengeListSteps(lister, request, *lists, true);
    });
    server.AddReply(PkgCS::kCmdPvpChallengeRecvGetReq, [lists, &lister](Request request) {
        return FakeReplies::ChallengeListSteps(lister, request, *lists, false);
    });
}
