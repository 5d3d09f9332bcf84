/*
 * Keeps the sample player's balances for a running fake server and turns changes of them into a
 * push for the client. StartLedger fills a ledger from the sample and files it under the server's
 * address, and LedgerOf hands out that same shared object, so the reply handlers holding it see
 * one another's changes. A handler builds a Change, passes it to Move, and on kDone sends Push,
 * which reads the values Move has just written. CreditDeliveries goes through Move as well, with
 * amounts taken from a file that another program appends to.
 */
#include "Ledger.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include <json/json.h>

#include "FakePackages.h"
#include "ReplySets.h"
#include "RewardKinds.h"
#include "SampleData.h"

namespace FakeReplies {

namespace {
// Guards the map alone; the fields of a ledger already handed out are not covered by it.
std::mutex sLedgersLock;
std::map<const FakeGameServer*, std::shared_ptr<Ledger>> sLedgers;
}  // namespace

// Gives null for a server without a ledger. The diamond shop's replies fetch the pointer once,
// when they are installed, so StartLedger has to run before them.
std::shared_ptr<Ledger> LedgerOf(const FakeGameServer& server) {
    std::lock_guard<std::mutex> guard(sLedgersLock);
    const auto found = sLedgers.find(&server);
    return found != sLedgers.end() ? found->second : nullptr;
}

// A second call for the same server puts a new ledger in the map, while handlers that captured the
// earlier pointer go on with the old one.
void StartLedger(const FakeGameServer& server, const SampleData& data) {
    std::lock_guard<std::mutex> guard(sLedgersLock);
    sLedgers[&server] = std::make_shared<Ledger>(Ledger::Of(data));
}

// Only the balances and times come from the sample. The stake, the paid and credited records and
// the deliveries path start empty, so a path has to be set after this.
Ledger Ledger::Of(const SampleData& data) {
    Ledger ledger;
    ledger.gold = data.gold;
    ledger.diamonds = data.diamonds;
    ledger.hearts = data.hearts;
    ledger.heartTime = data.heartTime;
    ledger.storeScore = data.storeScore;
    ledger.serverTime = data.serverTime;
    return ledger;
}

Ledger::Change Ledger::Of(Money money, std::int64_t amount) {
    Change change;
    switch (money) {
        case Money::kGold:
            change.gold = amount;
            break;
        case Money::kDiamonds:
            change.diamonds = amount;
            break;
        case Money::kHearts:
            change.hearts = amount;
            break;
        case Money::kScore:
            change.score = amount;
            break;
    }
    return change;
}

// Works out all four results before writing any, so a failure needs no undoing. With 5 diamonds
// and a price of 6 the result is -1, giving kShort even if another value would also be too large.
Ledger::Moved Ledger::Move(const Change& change, const char* what) {
    // These three arrays share one order: gold, diamonds, hearts, score. The heart test and the
    // writes below rely on it by index.
    const std::int64_t now[] = {gold, diamonds, hearts, storeScore};
    const std::int64_t by[] = {change.gold, change.diamonds, change.hearts, change.score};
    static const char* const kNames[] = {"gold", "diamonds", "hearts", "score"};
    std::int64_t after[4] = {};
    for (int i = 0; i < 4; ++i) {
        after[i] = now[i] + by[i];
        if (after[i] < 0) return Moved::kShort;
    }
    for (int i = 0; i < 4; ++i) {
        if (after[i] > static_cast<std::int64_t>(UINT32_MAX)) {
            std::fprintf(stderr, "ledger refuses %s: %lld %s more than the %lld held cannot be kept\n", what,
                         static_cast<long long>(by[i]), kNames[i], static_cast<long long>(now[i]));
            return Moved::kRefused;
        }
    }
    // Must run before hearts is overwritten. Going from 5 hearts to 4 starts the clock, while 4 to
    // 3 keeps the running one and 7 to 6 starts none.
    if (hearts >= kFullHearts && after[2] < kFullHearts) heartTime = serverTime;
    gold = static_cast<std::uint32_t>(after[0]);
    diamonds = static_cast<std::uint32_t>(after[1]);
    hearts = static_cast<std::uint32_t>(after[2]);
    storeScore = static_cast<std::uint32_t>(after[3]);
    return Moved::kDone;
}

std::uint32_t Ledger::CreditDeliveries(const SampleData& data) {
    if (deliveries.empty()) return 0;
    // Binary mode keeps file positions equal to byte counts, which deliveriesRead depends on.
    std::ifstream file(deliveries, std::ios::binary);
    if (!file) return 0;  // the payment peer has delivered nothing yet
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<std::size_t>(size) <= deliveriesRead) return 0;
    file.seekg(static_cast<std::streamoff>(deliveriesRead));
    std::string added(static_cast<std::size_t>(size) - deliveriesRead, '\0');
    file.read(&added[0], static_cast<std::streamsize>(added.size()));
    // A read that got less than asked for would otherwise leave zero bytes at the end.
    added.resize(static_cast<std::size_t>(file.gcount()));
    // A line the peer is still writing is read once it is whole.
    const std::size_t whole = added.rfind('\n');
    if (whole == std::string::npos) return 0;
    // Moves past the whole lines before they are judged, so each is judged once, credited or not.
    // With 100 bytes read before, 50 added and the last newline at index 39, this becomes 140 and
    // the other 10 bytes are read again next time.
    deliveriesRead += whole + 1;
    std::uint32_t credited = 0;
    std::istringstream lines(added.substr(0, whole + 1));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        Json::Value delivery;
        Json::CharReaderBuilder builder;
        std::string error;
        std::istringstream text(line);
        const char* refused = nullptr;
        const SampleStoreProduct* product = nullptr;
        // The order matters: members are looked up only once the value is known to be an object,
        // and a missing member reads as null, which is not a string.
        if (!Json::parseFromStream(builder, text, &delivery, &error) || !delivery.isObject() ||
            !delivery["openId"].isString() || !delivery["productId"].isString() || !delivery["billno"].isString()) {
            refused = "it is not a delivery";
        } else if (delivery["openId"].asString() != data.openId) {
            refused = "it is another player's";
        } else if (creditedBills.count(delivery["billno"].asString()) != 0) {
            refused = "its bill was credited before";
        } else {
            for (const SampleStoreProduct& p : data.storeProducts) {
                if (p.productId == delivery["productId"].asString()) product = &p;
            }
            if (product == nullptr) refused = "the sample sells no such product";
        }
        if (refused != nullptr) {
            std::fprintf(stderr, "payment delivery not credited (%s): %s\n", refused, line.c_str());
            continue;
        }
        Change credit;
        credit.diamonds = product->diamonds;
        if (Move(credit, "a payment delivery") != Moved::kDone) continue;
        // Recorded only after the diamonds were added, and at once, so a repeat of the bill later
        // in the same batch is refused too.
        creditedBills.insert(delivery["billno"].asString());
        credited += product->diamonds;
    }
    return credited;
}

std::string Ledger::Line() const {
    return "gold " + std::to_string(gold) + " diamonds " + std::to_string(diamonds) + " hearts " +
           std::to_string(hearts) + " score " + std::to_string(storeScore);
}

FakeGameServer::Step Ledger::Push() const {
    // The step fills its package from this copy, so it carries the balances at the time of the
    // call. Call Push after Move, not before.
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

// Adds to what change already holds, so several rewards can be gathered and moved as one: 100 gold
// and then 50 gold make 150. A kind the ledger does not hold leaves change as it was.
void AddSignInReward(Ledger::Change& change, std::uint32_t kind, std::int64_t count) {
    using PkgCS::SignInRewardKind;
    switch (PkgCS::SignInKindOf(kind)) {
        case SignInRewardKind::kDiamonds:
            change.diamonds += count;
            break;
        case SignInRewardKind::kHeart:
            change.hearts += count;
            break;
        case SignInRewardKind::kGold:
            change.gold += count;
            break;
        case SignInRewardKind::kShopPoints:
            change.score += count;
            break;
        default:
            break;
    }
}

// Reads kind by the activity numbering, so a sign-in kind must go to AddSignInReward instead.
void AddActivityReward(Ledger::Change& change, std::uint32_t kind, std::int64_t count) {
    using PkgCS::ActivityRewardKind;
    switch (PkgCS::ActivityKindOf(kind)) {
        case ActivityRewardKind::kGold:
            change.gold += count;
            break;
        case ActivityRewardKind::kHeart:
            change.hearts += count;
            break;
        case ActivityRewardKind::kDiamonds:
            change.diamonds += count;
            break;
        case ActivityRewardKind::kShopPoints:
            change.score += count;
            break;
        default:
            break;
    }
}

}  // namespace FakeReplies
