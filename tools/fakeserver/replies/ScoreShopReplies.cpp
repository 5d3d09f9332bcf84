// The score shop's lottery and score packages: the packages (1230) and the draw costs (1255), which
// the goods list's answer (1227, the shop set's) pushes; a draw (1225) answered with the sample's result and prizes
// (one draw wins "once", ten draws win "ten"); a score package purchase (1223) taking the package's diamonds and
// granting its shop score on the ledger (pushed) and its name icon, or refused with the sample's result (-101 when
// the ledger's diamonds do not pay it); the name icons pushed when a set-attribute request (705, the rank set's) makes
// one current.
#include <algorithm>

#include "Ledger.h"
#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Push;
using FakeReplies::Request;
using FakeReplies::Steps;

namespace FakeReplies {

namespace {
constexpr std::int32_t kPackageNotPaid = -101;
}  // namespace

bool IsNameIconRequest(Request request) { return request.body.CSSetAttrByKeywordReq.attr.keyword == 31; }

void FillNameIcons(PkgCS::attrdata& icons, const SampleData& data, std::uint32_t current) {
    icons.keyword = 31;
    icons.value.nameicondata.currentIconId = current;
    const std::size_t count = std::min<std::size_t>(data.nameIcons.size(), 10);
    icons.value.nameicondata.iconsCount = static_cast<std::uint32_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        icons.value.nameicondata.icons[i].iconId = data.nameIcons[i].id;
        icons.value.nameicondata.icons[i].iconTime = data.nameIcons[i].seconds;
    }
}

FakeGameServer::Step NameIconPush(const SampleData& data, std::uint32_t current) {
    return Push(PkgCS::kCmdAttributeNtf, [&data, current](PkgCS::CSPKGBody& body) {
        body.CSAttributeNtf.attribute.attrCount = 1;
        FillNameIcons(body.CSAttributeNtf.attribute.attrs[0], data, current);
    });
}

}  // namespace FakeReplies

namespace FakeReplies {

Steps ScoreShopPushes(const SampleData& data) {
    Steps steps;
    if (!data.scorePackages.empty()) {
        steps.push_back(Push(PkgCS::kCmdScoreDiamondBuyConfigNtf, [&data](PkgCS::CSPKGBody& body) {
            PkgCS::CSScoreDiamondBuyConfigNtf& ntf = body.CSScoreDiamondBuyConfigNtf;
            const std::size_t count = std::min<std::size_t>(data.scorePackages.size(), 20);
            ntf.pageIndex = 0;
            ntf.totalCount = ntf.rowCount = static_cast<std::uint16_t>(count);
            for (std::size_t i = 0; i < count; ++i) {
                ntf.rows[i].value1 = data.scorePackages[i].id;
                ntf.rows[i].value2 = data.scorePackages[i].diamonds;
                ntf.rows[i].value3 = data.scorePackages[i].score;
            }
        }));
    }
    if (!data.lotteryCosts.empty()) {
        steps.push_back(Push(PkgCS::kCmdStoreLotteryCostConfigNtf, [&data](PkgCS::CSPKGBody& body) {
            PkgCS::CSStoreLotteryCostConfigNtf& ntf = body.CSStoreLotteryCostConfigNtf;
            const std::size_t count = std::min<std::size_t>(data.lotteryCosts.size(), 5);
            ntf.costCount = static_cast<std::uint16_t>(count);
            for (std::size_t i = 0; i < count; ++i) {
                ntf.costs[i].value1 = data.lotteryCosts[i].price;
                ntf.costs[i].value2 = data.lotteryCosts[i].discount;
                ntf.costs[i].value3 = data.lotteryCosts[i].kind;
            }
        }));
    }
    return steps;
}

}  // namespace FakeReplies

void AddScoreShopReplies(FakeGameServer& server, const SampleData& data) {
    server.AddReply(PkgCS::kCmdStoreLotteryReq, [data](Request request) {
        const bool once = request.body.CSStoreLotteryReq.drawKind == 1;
        return Steps{Answer(request, PkgCS::kCmdStoreLotteryRes, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSStoreLotteryRes& reply = body.CSStoreLotteryRes;
            reply.result = data.lotteryResult;
            if (reply.result != 0) return;
            const std::vector<std::uint32_t>& prizes = once ? data.lotteryOnce : data.lotteryTen;
            const std::size_t count = std::min<std::size_t>(prizes.size(), 10);
            reply.prizeCount = static_cast<std::int32_t>(count);
            for (std::size_t i = 0; i < count; ++i) reply.prizeValues1[i] = prizes[i];
        })};
    });
    const std::shared_ptr<FakeReplies::Ledger> ledger = FakeReplies::LedgerOf(server);
    server.AddReply(PkgCS::kCmdStoreDiamondBuyReq, [data, ledger](Request request) {
        const std::uint32_t asked = request.body.CSStoreDiamondBuyReq.goodsId;
        const auto package = std::find_if(data.scorePackages.begin(), data.scorePackages.end(),
                                          [asked](const SampleScorePackage& p) { return p.id == asked; });
        std::int32_t result = package == data.scorePackages.end() ? -1 : data.scorePackageResult;
        if (result == 0 && ledger->diamonds < package->diamonds) result = FakeReplies::kPackageNotPaid;
        Steps steps;
        std::uint32_t icon = 0;
        if (result == 0) {
            // The package's price in diamonds buys its shop score.
            FakeReplies::Ledger::Change bought;
            bought.diamonds = -static_cast<std::int64_t>(package->diamonds);
            bought.score = package->score;
            if (ledger->Move(bought, "a score package") == FakeReplies::Ledger::Moved::kDone) {
                icon = package->icon;
                steps.push_back(ledger->Push());
            } else {
                result = FakeReplies::kPackageNotPaid;
            }
        }
        steps.push_back(Answer(request, PkgCS::kCmdStoreDiamondBuyRes, [result, icon](PkgCS::CSPKGBody& body) {
            PkgCS::CSStoreDiamondBuyRes& reply = body.CSStoreDiamondBuyRes;
            reply.result = result;
            if (result == 0) reply.value1 = icon;
        }));
        return steps;
    });
}
