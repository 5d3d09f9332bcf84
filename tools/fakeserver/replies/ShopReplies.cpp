// The score shop. The store list (1227) is answered by the sample's goods in pages of at most 20
// (1229, the first announcing the number of goods), its gift packs (1267), the score packages and
// lottery costs (1230, 1255), then the answer (1228).
// A purchase (1221) is refused with -100 when the server's shop score is below the discounted score
// price, -101 when its diamonds are below the discounted diamond price, or with the sample's own
// answer for the goods; an accepted one takes the price, pushes the new shop score and diamonds
// (253) and answers with the goods id and the sample's flag.
#include <algorithm>
#include <memory>

#include "Ledger.h"
#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace {

constexpr std::size_t kShopGoodsPerPage = 20;
constexpr std::int32_t kShopNoScore = -100;
constexpr std::int32_t kShopNoDiamonds = -101;

// Prices go out undiscounted, with the percentage beside them. The purchase reply applies that
// percentage itself through ShopDiscounted, so a discount must not be worked into score or
// diamonds here. Goods on the list pages and goods inside gift packs are both filled by this
// function.
void FillShopGoods(PkgCS::GoodsInfo& to, const SampleShopGoods& from) {
    to.construct();
    to.goodsId = from.id;
    to.value1 = from.tag;
    to.value2 = from.kind;
    to.value3 = from.item;
    to.value4 = from.count;
    to.scorePrice = from.score;
    to.pricePercent = from.discount;
    to.diamondPrice = from.diamonds;
    FakePackages::CopyText(to.name, from.name);
}

// The discount is the percentage still to be paid, so 100 leaves the price as it is. A fraction is
// rounded up: a price of 99 at 50 gives 4950, which is 49 whole and 50 left over, so 50 is
// charged. The product is taken in 64 bits because two 32-bit factors can exceed 32 bits.
std::uint32_t ShopDiscounted(std::uint32_t price, std::uint32_t discount) {
    const std::uint64_t whole = static_cast<std::uint64_t>(price) * discount;
    return static_cast<std::uint32_t>(whole / 100 + (whole % 100 != 0 ? 1 : 0));
}

}  // namespace

void AddShopReplies(FakeGameServer& server, const SampleData& data) {
    // Both handlers below share this one copy, which lives as long as they do and does not depend
    // on the caller's data.
    auto sample = std::make_shared<SampleData>(data);
    server.AddReply(PkgCS::kCmdStoreListReq, [sample](Request request) {
        Steps steps;
        const std::vector<SampleShopGoods>& goods = sample->shopGoods;
        // A nonzero shopGoodsAnnounced replaces the real number, so a sample can announce a total
        // that differs from the goods it sends.
        const std::uint16_t announced =
            static_cast<std::uint16_t>(sample->shopGoodsAnnounced != 0 ? sample->shopGoodsAnnounced : goods.size());
        // The first == 0 test sends one page with no goods when the list is empty, so the total is
        // still announced. With 45 goods the pages start at 0, 20 and 40 and hold 20, 20 and 5
        // goods, with indexes 0, 1 and 2.
        for (std::size_t first = 0; first == 0 || first < goods.size(); first += kShopGoodsPerPage) {
            steps.push_back(Push(PkgCS::kCmdGoodsListConfigNtf, [&goods, first, announced](PkgCS::CSPKGBody& body) {
                PkgCS::CSGoodsListConfigNtf& page = body.CSGoodsListConfigNtf;
                page.pageIndex = static_cast<std::uint8_t>(first / kShopGoodsPerPage);
                page.totalCount = announced;
                page.goodsCount = static_cast<std::uint16_t>(std::min(kShopGoodsPerPage, goods.size() - first));
                for (std::uint16_t i = 0; i < page.goodsCount; ++i) FillShopGoods(page.goods[i], goods[first + i]);
            }));
        }
        steps.push_back(Push(PkgCS::kCmdStoreGiftPkgConfigNtf, [sample](PkgCS::CSPKGBody& body) {
            PkgCS::CSStoreGiftPkgConfigNtf& packs = body.CSStoreGiftPkgConfigNtf;
            packs.pageIndex = 0;
            // All packs travel in a single push, so those past the twentieth are dropped and the
            // total equals the count sent.
            packs.packageCount = static_cast<std::uint16_t>(std::min<std::size_t>(sample->giftPacks.size(), 20));
            packs.totalCount = packs.packageCount;
            for (std::uint16_t i = 0; i < packs.packageCount; ++i) {
                const SampleGiftPack& from = sample->giftPacks[i];
                PkgCS::StoreGiftPkgConfig& to = packs.packages[i];
                to.packageId = from.id;
                FakePackages::CopyText(to.name, from.name);
                to.value64a = from.start;
                to.value64b = from.end;
                to.value = from.picture;
                // Goods after the sixth in a pack are left out.
                to.goodsCount = static_cast<std::int32_t>(std::min<std::size_t>(from.items.size(), 6));
                for (std::int32_t k = 0; k < to.goodsCount; ++k)
                    FillShopGoods(to.goods[k], from.items[static_cast<std::size_t>(k)]);
            }
        }));
        // This adds up to two steps, since an empty package or cost list gets no push.
        for (const FakeGameServer::Step& push : FakeReplies::ScoreShopPushes(*sample)) steps.push_back(push);
        steps.push_back(
            Answer(request, PkgCS::kCmdStoreListRes, [](PkgCS::CSPKGBody& body) { body.CSStoreListRes.result = 0; }));
        return steps;
    });

    const std::shared_ptr<FakeReplies::Ledger> wallet = FakeReplies::LedgerOf(server);
    server.AddReply(PkgCS::kCmdStoreScoreBuyReq, [sample, wallet](Request request) {
        const std::uint32_t goodsId = request.body.CSStoreScoreBuyReq.goodsId;
        const auto& all = sample->shopGoods;
        const auto goods =
            std::find_if(all.begin(), all.end(), [goodsId](const SampleShopGoods& g) { return g.id == goodsId; });
        const auto& answers = sample->shopBuyAnswers;
        const auto answer = std::find_if(answers.begin(), answers.end(),
                                         [goodsId](const SampleShopBuyAnswer& a) { return a.goodsId == goodsId; });
        // The sample's own refusal comes first: a nonzero result skips both price checks below and
        // takes nothing from the wallet.
        std::int32_t result = answer != answers.end() ? answer->result : 0;
        const std::uint32_t score = goods != all.end() ? ShopDiscounted(goods->score, goods->discount) : 0;
        // Diamonds are charged only for goods without a score price; when both prices are set,
        // only the score is taken.
        const std::uint32_t diamonds =
            goods != all.end() && goods->score == 0 ? ShopDiscounted(goods->diamonds, goods->discount) : 0;
        if (result == 0 && wallet->storeScore < score) result = kShopNoScore;
        if (result == 0 && wallet->diamonds < diamonds) result = kShopNoDiamonds;
        Steps steps;
        if (result == 0) {
            // The two checks above have shown that the wallet covers both amounts, so neither
            // subtraction can go below zero. The push is made after both, so that it follows the
            // new balances.
            wallet->storeScore -= score;
            wallet->diamonds -= diamonds;
            steps.push_back(wallet->Push());
        }
        const std::uint32_t flag = answer != answers.end() ? answer->flag : 0;
        steps.push_back(Answer(request, PkgCS::kCmdStoreScoreBuyRes, [result, goodsId, flag](PkgCS::CSPKGBody& body) {
            PkgCS::CSStoreScoreBuyRes& reply = body.CSStoreScoreBuyRes;
            reply.result = result;
            // A refusal carries neither the goods id nor the flag.
            reply.value1 = result == 0 ? goodsId : 0;
            reply.value2 = result == 0 ? flag : 0;
        }));
        return steps;
    });
}
