#include "Ledger.h"

#include <map>
#include <mutex>

#include "FakePackages.h"
#include "ReplySets.h"
#include "SampleData.h"

namespace FakeReplies {

namespace {
std::mutex sLedgersLock;
std::map<const FakeGameServer*, std::shared_ptr<Ledger>> sLedgers;
}  // namespace

std::shared_ptr<Ledger> LedgerOf(const FakeGameServer& server) {
    std::lock_guard<std::mutex> guard(sLedgersLock);
    const auto found = sLedgers.find(&server);
    return found != sLedgers.end() ? found->second : nullptr;
}

void StartLedger(const FakeGameServer& server, const SampleData& data) {
    std::lock_guard<std::mutex> guard(sLedgersLock);
    sLedgers[&server] = std::make_shared<Ledger>(Ledger::Of(data));
}

Ledger Ledger::Of(const SampleData& data) {
    Ledger ledger;
    ledger.gold = data.gold;
    ledger.diamonds = data.diamonds;
    ledger.hearts = data.hearts;
    ledger.heartTime = data.heartTime;
    ledger.storeScore = data.storeScore;
    return ledger;
}

std::string Ledger::Line() const {
    return "gold " + std::to_string(gold) + " diamonds " + std::to_string(diamonds) + " hearts " +
           std::to_string(hearts) + " score " + std::to_string(storeScore);
}

FakeGameServer::Step Ledger::Push() const {
    const Ledger now = *this;
    return FakeReplies::Push(PkgCS::kCmdAttributeNtf, [now](PkgCS::CSPKGBody& body) {
        PkgCS::attribute& attrs = body.CSAttributeNtf.attribute;
        attrs.attrCount = 0;
        PkgCS::attrdata& hearts = attrs.attrs[attrs.attrCount++];
        hearts.keyword = 0;
        hearts.value.heartdata.heartCount = now.hearts;
        hearts.value.heartdata.heartTime = now.heartTime;
        PkgCS::attrdata& gold = attrs.attrs[attrs.attrCount++];
        gold.keyword = 1;
        gold.value.moneydata.values[0] = now.gold;
        gold.value.moneydata.values[1] = now.gold;
        PkgCS::attrdata& gems = attrs.attrs[attrs.attrCount++];
        gems.keyword = 8;
        gems.value.diamonddata.values[0] = now.diamonds;
        gems.value.diamonddata.values[1] = now.diamonds;
        PkgCS::attrdata& score = attrs.attrs[attrs.attrCount++];
        score.keyword = 27;
        score.value.storescoredata.values[0] = now.storeScore;
        score.value.storescoredata.values[1] = now.storeScore;
    });
}

}  // namespace FakeReplies
