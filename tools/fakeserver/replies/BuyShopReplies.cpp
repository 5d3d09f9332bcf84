// The store products the diamond page offers (256 after the log-in: the three sample products, the
// first and the last with a tag) and the diamond shop's purchases (621), the request echoed with the result:
// the sample's answer for its goods id when it names one (a changed offer, -4, then comes back with one more
// heart and gold and a price one higher); else the purchase is priced by the sample's offers: an offer the
// server does not hold is gone (-1), one the request names otherwise than the server holds it has changed
// (-4, the server's offer sent back), one the diamonds on the ledger do not pay is refused (-2), and a sold
// one takes its price and grants its hearts or gold on the ledger, pushed (253) before the answer.
#include <algorithm>

#include "Ledger.h"
#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace {

constexpr std::int32_t kOfferGone = -1;
// A purchase refused for want of diamonds: the game shows its not-enough box.
constexpr std::int32_t kOfferNotPaid = -3;
constexpr std::int32_t kOfferChanged = -4;

}  // namespace

void AddBuyShopReplies(FakeGameServer& server, const SampleData& data) {
    server.AddLoginPush(Push(PkgCS::kCmdProductListNtf, [](PkgCS::CSPKGBody& body) {
        PkgCS::CSProductListNtf& list = body.CSProductListNtf;
        const std::uint32_t tags[] = {1, 0xFFFFFFFFu, 2};  // -1: no tag
        list.productCount = 3;
        for (std::uint32_t i = 0; i < 3; ++i) {
            list.values1[i] = i;
            list.values2[i] = tags[i];
        }
    }));
    const std::shared_ptr<FakeReplies::Ledger> ledger = FakeReplies::LedgerOf(server);
    server.AddReply(PkgCS::kCmdDiamondPurchaseReq, [data, ledger](Request request) {
        const PkgCS::CSDiamondPurchaseReq ask = request.body.CSDiamondPurchaseReq;
        std::int32_t result = data.ShopResult(ask.entry.key);
        PkgCS::ShopDiamondData offered = ask.entry;
        Steps steps;
        if (result == -4) {
            offered.hearts += ask.entry.hearts != 0 ? 1 : 0;
            offered.gold += ask.entry.gold != 0 ? 1 : 0;
            offered.price += 1;
        } else if (result == 0) {
            const auto& offers = data.shopOffers;
            const auto held = std::find_if(offers.begin(), offers.end(),
                                           [&ask](const SampleShopOffer& o) { return o.key == ask.entry.key; });
            if (held == offers.end()) {
                result = kOfferGone;
            } else if (held->hearts != ask.entry.hearts || held->gold != ask.entry.gold ||
                       held->price != ask.entry.price) {
                result = kOfferChanged;
                offered.hearts = held->hearts;
                offered.gold = held->gold;
                offered.price = held->price;
            } else {
                FakeReplies::Ledger::Change bought;
                bought.diamonds = -static_cast<std::int64_t>(held->price);
                bought.gold = held->gold;
                bought.hearts = held->hearts;
                if (ledger->Move(bought, "a diamond-shop purchase") == FakeReplies::Ledger::Moved::kDone) {
                    steps.push_back(ledger->Push());
                } else {
                    result = kOfferNotPaid;
                }
            }
        }
        steps.push_back(Answer(request, PkgCS::kCmdDiamondPurchaseRes, [result, ask, offered](PkgCS::CSPKGBody& body) {
            PkgCS::CSDiamondPurchaseRes& reply = body.CSDiamondPurchaseRes;
            reply.result = result;
            reply.request = ask;
            if (result == kOfferChanged) reply.entry = offered;
        }));
        return steps;
    });
}
