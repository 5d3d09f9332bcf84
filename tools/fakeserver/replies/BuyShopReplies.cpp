// The store products the diamond page offers (256 after the log-in: the three sample products, the
// first and the last with a tag) and the diamond shop's purchases (621): the request echoed with the sample's result
// for its goods id; a changed offer (-4) comes back with one more heart and gold and a price one higher.
#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

void AddBuyShopReplies(FakeGameServer& server, const SampleData& data) {
    server.AddLoginPush(Push(256, [](PkgCS::CSPKGBody& body) {
        PkgCS::CSProductListNtf& list = body.CSProductListNtf;
        const std::uint32_t tags[] = {1, 0xFFFFFFFFu, 2};  // -1: no tag
        list.productCount = 3;
        for (std::uint32_t i = 0; i < 3; ++i) {
            list.values1[i] = i;
            list.values2[i] = tags[i];
        }
    }));
    server.AddReply(621, [data](Request request) {
        const PkgCS::CSDiamondPurchaseReq& ask = request.body.CSDiamondPurchaseReq;
        return Steps{Answer(request, 622, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSDiamondPurchaseRes& reply = body.CSDiamondPurchaseRes;
            reply.result = data.ShopResult(ask.entry.key);
            reply.request = ask;
            if (reply.result == -4) {
                reply.entry = ask.entry;
                reply.entry.hearts += ask.entry.hearts != 0 ? 1 : 0;
                reply.entry.gold += ask.entry.gold != 0 ? 1 : 0;
                reply.entry.price += 1;
            }
        })};
    });
}
