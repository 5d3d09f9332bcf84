// The score shop's goods list (1227): its goods as one page (1229), the score packages and lottery costs
// (1230, 1255), then the answer.
#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

void AddShopReplies(FakeGameServer& server, const SampleData& data) {
    server.AddReply(1227, [data](Request request) {
        Steps steps;
        steps.push_back(Push(1229, [](PkgCS::CSPKGBody& body) {
            PkgCS::CSGoodsListConfigNtf& page = body.CSGoodsListConfigNtf;
            page.pageIndex = 0;
            page.totalCount = 1;  // the list's version
            page.goodsCount = 2;
            const char* names[] = {"Heart pack", "Gold pack"};
            for (std::uint16_t i = 0; i < page.goodsCount; ++i) {
                PkgCS::GoodsInfo& goods = page.goods[i];
                goods.goodsId = 1u + i;
                goods.scorePrice = 100u * (1u + i);
                goods.pricePercent = 100;
                FakePackages::CopyText(goods.name, names[i]);
            }
        }));
        for (const FakeGameServer::Step& push : FakeReplies::ScoreShopPushes(data)) steps.push_back(push);
        steps.push_back(Answer(request, 1228, [](PkgCS::CSPKGBody& body) { body.CSStoreListRes.result = 0; }));
        return steps;
    });
}
