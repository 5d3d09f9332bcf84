/*
 * Turns a folder of JSON files into the in-memory sample, or into a fault text naming the file and
 * the place. Load feeds each file it can open to LoadText, which parses it, picks the reading code
 * by file name and checks ranges and rules between fields. Both work on a copy of the object, so a
 * fault leaves it untouched, while a key missing from a file keeps the value held before. One
 * fault text runs through the nested readers, and the first fault wins. ServeByHand belongs after
 * loading, as it swaps in by-hand values that loading stored.
 */
#include "SampleData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <json/json.h>

#include "ObjectReader.h"

namespace {

// Three full rank pages less the player's own row, with room for a rival.
constexpr std::size_t kMostFriends = 89;

void ReadSampleProfile(ObjectReader& e, SampleProfile& p, std::string* fault);

// Fills d from the root object of player.json. Each r.Object call reads a nested object with a
// reader of its own, so a bad gold value is reported as "player.currencies.gold". Nothing is
// returned: the outcome is whether fault is still empty. The checks between the reads look at
// fault first, so that a later complaint never replaces the one that came first.
void ReadPlayer(const Json::Value& root, SampleData& d, std::string* fault) {
    ObjectReader r(root, "player", fault);
    r.Text("openId", d.openId);
    r.Text("name", d.name);
    r.Number("level", d.level);
    r.Number("levelExp", d.levelExp);
    r.Object("currencies", [&](ObjectReader& c) {
        c.Number("gold", d.gold);
        c.Number("diamonds", d.diamonds);
        c.Number("storeScore", d.storeScore);
    });
    r.Object("hearts", [&](ObjectReader& h) {
        h.Number("count", d.hearts);
        h.Number("refillTime", d.heartTime);
        h.Number("cooldown", d.heartCooldown);
        h.Number("golden", d.goldenHearts);
    });
    r.Numbers("stock", d.stock, 10);
    r.Flag("newPlayer", d.newPlayer);
    r.Numbers("newPlayerFlags", d.newPlayerFlags, 32);
    // NewPlayerWord shifts 1u by each of these numbers, and a shift by 32 or more is undefined for
    // a 32-bit value, so 31 is the last bit let through. The list's own bound of 32 entries limits
    // how many there are, not how large they are.
    for (std::uint32_t bit : d.newPlayerFlags) {
        if (bit > 31 && fault->empty()) *fault = "player.newPlayerFlags holds bit " + std::to_string(bit) + " past 31";
    }
    r.Number("highestStage", d.highestStage);
    r.Number("serverTime", d.serverTime);
    r.Number("seqFloor", d.seqFloor);
    r.Object("loginSwitches", [&](ObjectReader& w) {
        w.Number("setting", d.settingSwitch);
        w.Number("share", d.shareEnabled);
        w.Number("platform", d.platformValue);
    });
    r.Object("prompts", [&](ObjectReader& p) {
        p.Number("signInDay", d.signInDay);
        p.Number("returning", d.returningValue);
        p.Number("cardMoney", d.cardMoney);
        p.Number("inviteAllowed", d.inviteAllowed);
        p.Number("inviteTime", d.inviteTime);
        p.Number("petFlags", d.petFlags);
        p.Number("signInPeriod", d.signInPeriod);
        p.Number("signInTitle", d.signInTitle);
        p.Numbers("signInMembers", d.signInMembers, 3);
        p.Number("signInBonus", d.signInBonus);
        // Starts at 3, one past the highest grade, to tell "not given" from a real grade: without
        // the key it stays 3 and d.medal keeps its value. A written 3 or more also ends up above
        // 2, which is why the branch below asks whether the key is there before it faults.
        std::uint32_t medal = 3;
        p.Number("medal", medal);
        if (medal <= 2) {
            d.medal = static_cast<std::int32_t>(medal);
        } else if (root["prompts"].isMember("medal") && fault->empty()) {
            *fault = "player.prompts.medal must be a grade from 0 to 2";
        }
        p.Numbers("weekReward", d.weekReward, 7);
        p.Numbers("boardStyles", d.boardStyles, 10);
        p.Number("boardStyle", d.boardStyle);
    });
    r.Object("byHand", [&](ObjectReader& b) { b.Number("signInDay", d.byHandSignInDay); });
    r.Object("lobby", [&](ObjectReader& l) {
        l.Number("switch8", d.loginSwitch8);
        l.Number("battleTip", d.battleTip);
        l.Text("battleTipText", d.battleTipText);
        l.Number("activityDot", d.activityDot);
        l.Number("newPlayerGiftDays", d.newPlayerGiftDays);
        l.Number("challengesReceived", d.challengesReceived);
        l.Flag("newPlayerGiftAutoShow", d.newPlayerGiftAutoShow);
        l.Numbers("newPlayerGiftStates", d.newPlayerGiftStates, 7);
    });
    r.Object("recall", [&](ObjectReader& c) {
        c.Number("reward", d.recallReward);
        c.Numbers("steps", d.recallSteps, 16);
    });
    r.Object("pvp", [&](ObjectReader& v) {
        v.Number("redMoney", d.pvpRedMoney);
        // Each table: its most rows as the push carries them, and the values a row holds.
        const struct {
            const char* key;
            std::size_t most;
            std::size_t values;
            std::vector<SamplePvpRow>* rows;
        } tables[] = {{"levels", 100, 3, &d.pvpLevels},
                      {"rewards", 10, 5, &d.pvpRewards},
                      {"details", 10, 4, &d.pvpDetails},
                      {"matchConfigs", 20, 8, &d.pvpMatchConfigs}};
        // One loop serves the four tables, as their rows have the same shape, an id and a list of
        // values. The bounds come from the table entry: a "levels" row may hold up to 3 values and
        // a "matchConfigs" row up to 8. Shorter rows pass. A new table needs only a line above,
        // and its key then counts as known because ReadObjects asks for it.
        for (const auto& table : tables) {
            ReadObjects(v, table.key, table.most, *table.rows, fault, [&table](ObjectReader& e, SamplePvpRow& row) {
                e.Number("id", row.id);
                e.Numbers("values", row.values, table.values);
            });
        }
    });
    r.Object("pvpMatch", [&](ObjectReader& m) {
        m.Number("searchSeconds", d.matchSearchSeconds);
        m.Text("openId", d.matchRivalOpenId);
        m.Text("name", d.matchRivalName);
        m.Text("head", d.matchRivalHead);
        m.Number("score", d.matchRivalScore);
        m.Text("phrase", d.matchRivalPhrase);
    });
    r.Object("matchLobby", [&](ObjectReader& m) {
        m.Numbers("worldSlots", d.matchWorldSlots, 48);
        m.Numbers("richSlots", d.matchRichSlots, 48);
        m.Numbers("thresholds", d.matchThresholds, 3);
        m.Numbers("tickets", d.matchTickets, 21);
    });
    // Both lists hold slot indexes from 0 to 47, which is why each may have up to 48 entries.
    // Numbers checks only the length and the number type, so the index range is checked here.
    for (const auto* slots : {&d.matchWorldSlots, &d.matchRichSlots}) {
        for (std::uint32_t slot : *slots) {
            if (slot > 47 && fault->empty())
                *fault = "player.matchLobby holds slot " + std::to_string(slot) + " past 47";
        }
    }
    r.Object("specialShow", [&](ObjectReader& o) {
        ReadObjects(o, "achievements", 50, d.ownAchievements, fault, [](ObjectReader& e, SampleOwnAchievement& a) {
            e.Number("key", a.key);
            e.Number("value", a.value);
        });
        o.Number("shareStatus", d.lumeoShareStatus);
    });
    r.Object("round", [&](ObjectReader& o) {
        o.Number("timePrice", d.roundTimePrice);
        o.Number("timeSeconds", d.roundTimeSeconds);
        o.Number("facePrice", d.roundFacePrice);
        o.Number("faceFree", d.roundFaceFree);
        o.Number("offerMinScore", d.roundOfferMinScore);
        o.Text("buyTime", d.roundBuyTime);
        o.Text("changeFace", d.roundChangeFace);
        o.Number("bonusGoldLimit", d.bonusGoldLimit);
        o.Number("bonusStage", d.bonusStage);
    });
    r.Object("medals", [&](ObjectReader& m) {
        m.Number("roundAchievement", d.roundAchievement);
        m.Number("roundValue", d.roundValue);
        m.Number("roundGrade", d.roundGrade);
    });
    if (fault->empty() && d.roundGrade > 5) *fault = "player.medals.roundGrade must be a grade from 0 to 5";
    r.Object("profile", [&](ObjectReader& p) {
        p.Text("hideAchievement", d.hideAchievement);
        // Reads on with the same reader p, so hideAchievement and the profile's keys form one set
        // of known keys. r.Object calls Done on p after this lambda; calling it any earlier would
        // fault on keys not yet asked for.
        ReadSampleProfile(p, d.ownProfile, fault);
    });
    r.Object("membership", [&](ObjectReader& m) {
        m.Flag("member", d.imMember);
        m.Flag("superMember", d.imSuperMember);
    });
    // Looks at the value now held, whether this file gave it or it was there before, so a default
    // set elsewhere has to be one of the three words as well.
    if (fault->empty() && d.hideAchievement != "accept" && d.hideAchievement != "refuse" &&
        d.hideAchievement != "none") {
        *fault = "player.profile.hideAchievement must be accept, refuse or none";
    }
    for (const std::string* answer : {&d.roundBuyTime, &d.roundChangeFace}) {
        if (fault->empty() && *answer != "accept" && *answer != "short" && *answer != "refuse") {
            *fault = "player.round.buyTime and changeFace must be accept, short or refuse";
        }
    }
    r.Done();
}

// A list of objects under key (at most most of them), each read by one.
template <typename T, typename ReadOne>
void ReadList(const Json::Value& root, const char* key, std::size_t most, std::vector<T>& out, std::string* fault,
              ReadOne one) {
    // For files whose root object holds a single list under key, such as {"notices": [...]}. Done
    // runs before the entries are read, so a misspelt or extra root key is reported first, and
    // ReadEntries then does nothing because fault is set. An entry is named by its index: a number
    // as the title of the third notice gives "notices[2].title must be a text".
    ObjectReader r(root, key, fault);
    const Json::Value* list = r.Nested(key);
    r.Done();
    ReadEntries(list, key, most, out, fault, one);
}

// Shared by the goods list and by the items inside each gift pack, so a key added here is accepted
// in both places.
void ReadOneShopGoods(ObjectReader& e, SampleShopGoods& g) {
    e.Number("id", g.id);
    e.Number("tag", g.tag);
    e.Number("kind", g.kind);
    e.Number("item", g.item);
    e.Number("count", g.count);
    e.Number("score", g.score);
    e.Number("discount", g.discount);
    e.Number("diamonds", g.diamonds);
    e.Text("name", g.name);
}

void ReadShopGoods(const Json::Value& root, SampleData& d, std::string* fault) {
    ObjectReader r(root, "shopgoods", fault);
    r.Number("announced", d.shopGoodsAnnounced);
    ReadObjects(r, "goods", 60, d.shopGoods, fault, ReadOneShopGoods);
    // The lambda captures the fault pointer because the items of a pack are a list of their own
    // and need it for their reader. Places nest along with the lists: a fault in the second item
    // of the first pack starts with "shopgoods.giftPacks[0].items[1]".
    ReadObjects(r, "giftPacks", 20, d.giftPacks, fault, [fault](ObjectReader& e, SampleGiftPack& p) {
        e.Number("id", p.id);
        e.Text("name", p.name);
        e.Number("start", p.start);
        e.Number("end", p.end);
        e.Number("picture", p.picture);
        ReadObjects(e, "items", 6, p.items, fault, ReadOneShopGoods);
    });
    ReadObjects(r, "answers", 60, d.shopBuyAnswers, fault, [](ObjectReader& e, SampleShopBuyAnswer& a) {
        e.Number("goodsId", a.goodsId);
        e.Signed("result", a.result);
        e.Number("flag", a.flag);
    });
    r.Done();
    // The length counts bytes, not characters. A name made of 3-byte UTF-8 characters fits with 42
    // of them (126 bytes) and faults with 43 (129 bytes).
    for (const SampleShopGoods& g : d.shopGoods) {
        if (fault->empty() && g.name.size() > 127) *fault = "shopgoods.goods: a name holds at most 127 bytes";
    }
}

void ReadStage(ObjectReader& e, SampleStage& s) {
    e.Number("id", s.id);
    e.Number("stars", s.stars);
    e.Number("score", s.score);
}

// Reads the star boxes of one map into boxes. It serves both the entries of the "starBoxes" list
// and the single object inside "activity", and it leaves Done to its callers' helpers, ReadEntries
// and Object, which call it once the reading function returns.
void ReadStarBoxes(ObjectReader& b, SampleStarBoxes& boxes, std::string* fault) {
    b.Number("map", boxes.map);
    b.Number("earned", boxes.earned);
    b.Number("opened", boxes.opened);
    ReadObjects(b, "boxes", 64, boxes.boxes, fault, [fault](ObjectReader& e, SampleStarBox& box) {
        e.Number("id", box.id);
        e.Number("stars", box.stars);
        ReadObjects(e, "items", 4, box.items, fault, [](ObjectReader& i, SampleStarBox::Item& item) {
            i.Number("id", item.id);
            i.Number("count", item.count);
        });
    });
}

// Fills w, which is part of the working copy LoadText made, so it may be changed step by step even
// if a later key faults. Places start with "levelWorld" although the file is named
// levelworld.json. Rules about values are checked after Done, so an unknown key is reported before
// a bad word or a bad stage.
void ReadLevelWorld(const Json::Value& root, SampleLevelWorld& w, std::string* fault) {
    ObjectReader r(root, "levelWorld", fault);
    ReadObjects(r, "smallMaps", 64, w.smallMaps, fault, [](ObjectReader& e, SampleSmallMap& m) {
        e.Number("id", m.id);
        e.Number("stages", m.stages);
        e.Number("unlockStars", m.unlockStars);
    });
    r.Number("reachedMaps", w.reachedMaps);
    ReadObjects(r, "stages", 32, w.stages, fault, ReadStage);
    r.Text("stageFolder", w.stageFolder);
    // Read by hand because the list helpers take only numbers or objects, not plain texts. The
    // names replace those held before instead of adding to them, hence the clear; without the key
    // the earlier names stay. No length limit applies here, unlike the lists around it.
    if (const Json::Value* files = r.Nested("stageFiles")) {
        w.stageFiles.clear();
        for (const Json::Value& file : *files) {
            if (!files->isArray() || !file.isString()) {
                if (fault->empty()) *fault = r.Where("stageFiles") + " must be a list of file names";
                break;
            }
            w.stageFiles.push_back(file.asString());
        }
    }
    r.Numbers("guideStages", w.guideStages, 64);
    ReadObjects(r, "bosses", 64, w.bosses, fault, [](ObjectReader& e, SampleBoss& b) {
        e.Number("id", b.id);
        e.Number("skin", b.skin);
        e.Number("life", b.life);
        e.Text("name", b.name);
    });
    ReadObjects(r, "bossStages", 64, w.bossStages, fault, [](ObjectReader& e, SampleBossStage& b) {
        e.Number("stage", b.stage);
        e.Number("boss", b.boss);
    });
    ReadObjects(r, "starBoxes", 64, w.starBoxes, fault,
                [fault](ObjectReader& e, SampleStarBoxes& boxes) { ReadStarBoxes(e, boxes, fault); });
    ReadObjects(r, "friendStages", 30, w.friendStages, fault, [](ObjectReader& e, SampleFriendStage& f) {
        e.Text("openId", f.openId);
        e.Number("stage", f.stage);
        e.Text("name", f.name);
    });
    ReadObjects(r, "friendHearts", 100, w.friendHearts, fault, [](ObjectReader& e, SampleFriendHeart& h) {
        e.Text("openId", h.openId);
        e.Flag("refuses", h.refuses);
        e.Number("nextSendIn", h.nextSendIn);
    });
    r.Object("activity", [&](ObjectReader& a) {
        a.Number("id", w.activity.id);
        a.Number("start", w.activity.start);
        a.Number("end", w.activity.end);
        a.Numbers("limits", w.activity.limits, 3);
        a.Text("clientVersion", w.activity.clientVersion);
        a.Number("stages", w.activity.stages);
        a.Number("plays", w.activity.plays);
        a.Number("coins", w.activity.coins);
        ReadObjects(a, "records", 64, w.activity.records, fault, ReadStage);
        a.Object("starBoxes", [&](ObjectReader& b) { ReadStarBoxes(b, w.activity.starBoxes, fault); });
        a.Numbers("scoreRewards", w.activity.scoreRewards, 3);
    });
    ReadObjects(r, "discounts", 10, w.discounts, fault, [](ObjectReader& e, SampleDiscount& d) {
        e.Number("kind", d.kind);
        e.Number("start", d.start);
        e.Number("end", d.end);
        e.Numbers("words", d.words, 6);
    });
    r.Object("loginConfig", [&](ObjectReader& c) {
        c.Number("petDivisor", w.petDivisor);
        c.Number("fruitDivisor", w.fruitDivisor);
        c.Number("rankCacheSeconds", w.rankCacheSeconds);
        c.Number("conditionFail", w.conditionFail);
    });
    // The three lists hold stage numbers of at most 64 entries each. They are read independently,
    // so a stage named in two of them is not a fault here.
    r.Object("stageStart", [&](ObjectReader& s) {
        s.Number("battleId", w.battleId);
        s.Numbers("refusedStages", w.refusedStages, 64);
        s.Numbers("failedStages", w.failedStages, 64);
        s.Numbers("silentStages", w.silentStages, 64);
    });
    r.Text("unlock", w.unlock);
    r.Object("itemPage", [&](ObjectReader& p) {
        p.Numbers("stageItems", w.stageItems, 20);
        p.Number("randomItem", w.randomItem);
        p.Number("drawnItem", w.drawnItem);
        p.Text("draw", w.draw);
        p.Text("tickets", w.tickets);
    });
    r.Object("stageReport", [&](ObjectReader& p) {
        p.Text("report", w.report);
        p.Number("refusal", w.reportRefusal);
        p.Number("bossFailReason", w.bossFailReason);
        p.Object("quest", [&](ObjectReader& q) {
            q.Number("kind", w.questKind);
            q.Number("taskId", w.questTaskId);
            q.Text("text", w.questText);
            q.Number("rewardKind", w.questRewardKind);
            q.Number("reward", w.questReward);
        });
    });
    ReadObjects(r, "stageScores", 64, w.stageScores, fault, [](ObjectReader& e, SampleStageScore& f) {
        e.Text("openId", f.openId);
        e.Number("stage", f.stage);
        e.Number("score", f.score);
    });
    r.Object("resultShares", [&](ObjectReader& p) {
        p.Text("exceed", w.shareExceed);
        p.Text("showoff", w.shareShowoff);
        p.Number("refusal", w.shareRefusal);
    });
    r.Done();
    if (fault->empty() && w.bossFailReason > 5) *fault = "levelWorld.stageReport.bossFailReason must be 0 to 5";
    for (const std::string* mode : {&w.shareExceed, &w.shareShowoff}) {
        if (fault->empty() && *mode != "accept" && *mode != "refuse" && *mode != "none")
            *fault = "levelWorld.resultShares: exceed and showoff must be \"accept\", \"refuse\" or \"none\"";
    }
    if (fault->empty() && w.unlock != "accept" && w.unlock != "refuse" && w.unlock != "none")
        *fault = "levelWorld.unlock must be \"accept\", \"refuse\" or \"none\"";
    // An id has to fit in 16 bits and be nonzero, so 1 to 65535 pass and 65536 faults. Only the
    // first bad stage is reported, because the fault it sets stops the condition from holding for
    // the stages after it.
    for (const SampleStage& stage : w.stages) {
        if (fault->empty() && (stage.stars > 3 || stage.id == 0 || stage.id > 0xFFFF))
            *fault = "levelWorld.stages: stage " + std::to_string(stage.id) + " needs an id from 1 and 0 to 3 stars";
    }
}

// The profile details of a rank row (friends.json "profiles", player.json "profile").
void ReadSampleProfile(ObjectReader& e, SampleProfile& p, std::string* fault) {
    // Adds the profile's keys to whichever reader the caller passes: an entry of "profiles" in
    // friends.json, or the "profile" object of player.json, which has a further key of its own.
    // That is why there is no Done here.
    e.Text("openId", p.openId);
    e.Number("sex", p.sex);
    e.Text("head", p.head);
    ReadObjects(e, "achievements", 31, p.achievements, fault, [](ObjectReader& a, SampleAchievement& record) {
        a.Number("id", record.id);
        a.Number("value", record.value);
        a.Numbers("grades", record.grades, 5);
    });
    e.Number("hideMask", p.hideMask);
    e.Flag("hidesPets", p.hidesPets);
    e.Flag("noStatus", p.noStatus);
    e.Number("petLevel", p.petLevel);
    e.Text("petName", p.petName);
    e.Numbers("petSkills", p.petSkills, 5);
    if (fault->empty() && p.sex > 2) *fault = "profile of \"" + p.openId + "\": sex is not 0, 1 or 2";
    // Ids run from 0 to 30, which matches the bound of 31 records above. Neither test looks for
    // repeats, so the same id may appear twice. The message names the profile by its open id, not
    // by its index in the list.
    for (const SampleAchievement& record : p.achievements) {
        if (fault->empty() && record.id > 30) *fault = "profile of \"" + p.openId + "\": achievement past 30";
    }
}

// One friend of friends.json (a rank row or a row of the closed week's top list).
void ReadSampleFriend(ObjectReader& e, SampleFriend& f) {
    // Each entry starts from a new SampleFriend in ReadEntries, so a key left out gets that type's
    // initial value and not the value of a friend loaded earlier.
    e.Text("openId", f.openId);
    e.Text("name", f.name);
    e.Text("head", f.head);
    e.Number("level", f.level);
    e.Number("score", f.score);
    e.Number("lastScore", f.lastScore);
    e.Number("weekScore", f.weekScore);
    e.Number("bestWeekScore", f.bestWeekScore);
    e.Number("vip", f.vip);
    e.Flag("rival", f.rival);
    e.Flag("refusesHearts", f.refusesHearts);
    e.Flag("heartRefused", f.heartRefused);
    e.Flag("landlord", f.landlord);
    e.Number("pet", f.pet);
    e.Number("heartWait", f.heartWait);
    e.Number("lost", f.lost);
    e.Number("recalled", f.recalled);
    e.Number("pvpScore", f.pvpScore);
    e.Number("pvpWins", f.pvpWins);
    e.Flag("noPvpRank", f.noPvpRank);
    e.Number("pvpRoundScore", f.pvpRoundScore);
}

}  // namespace

// Reads one sample file's text into this object, choosing the layout by name, and returns false
// with "<name>: <fault>" in error when anything is wrong. Several texts can be loaded one after
// another: single values and lists that a text does not mention stay, and a list that it does
// mention is replaced as a whole. The text is parsed before the name is looked at, so malformed
// JSON under an unknown name is reported as a parse fault. error may be null.
bool SampleData::LoadText(const std::string& name, const std::string& text, std::string* error) {
    std::string fault;
    Json::Value root;
    // All reading goes into this copy, and it replaces the object only when no fault was found.
    // The range checks below therefore have to look at d, not at the members of this object, which
    // still hold the old values.
    SampleData d = *this;
    if (ParseSampleJson(text, root, &fault)) {
        if (name == "player.json") {
            ReadPlayer(root, d, &fault);
        } else if (name == "friends.json") {
            ObjectReader r(root, "friends", &fault);
            r.Number("ownScore", d.ownScore);
            r.Number("ownLastScore", d.ownLastScore);
            r.Number("weekResetIn", d.weekResetIn);
            r.Number("heartSendCooldown", d.heartSendCooldown);
            r.Number("ownPvpScore", d.ownPvpScore);
            r.Number("ownPvpWins", d.ownPvpWins);
            // The lists are fetched before Done so that their keys count as known, and read after
            // it so that a misspelt key at the root is reported first. The pointers lead into
            // root, which is not changed while they are used. A missing list is null, and
            // ReadEntries then leaves the earlier list alone.
            const Json::Value* list = r.Nested("friends");
            const Json::Value* weekTop = r.Nested("weekTop");
            const Json::Value* profiles = r.Nested("profiles");
            r.Done();
            ReadEntries(profiles, "profiles", kMostFriends, d.profiles, &fault,
                        [&fault](ObjectReader& e, SampleProfile& p) { ReadSampleProfile(e, p, &fault); });
            ReadEntries(list, "friends", kMostFriends, d.friends, &fault, ReadSampleFriend);
            ReadEntries(weekTop, "weekTop", 6, d.weekTop, &fault, ReadSampleFriend);
            for (const SampleFriend& f : d.friends) {
                if (!fault.empty()) break;
                // The rival flag and the length of the open id must agree: a rival has an id
                // shorter than 4 bytes, any other friend one of 4 or more. With rival true and
                // "abcd" the test compares true with false and faults; with rival false and "12"
                // it compares false with true and faults too.
                if (f.rival != (f.openId.size() < 4))
                    fault = "friends: open id \"" + f.openId +
                            (f.rival ? "\" of a rival is not shorter than 4" : "\" is shorter than 4");
                else if (f.vip > 2)
                    fault = "friends: membership of \"" + f.openId + "\" is not 0, 1 or 2";
                else if (f.pet > 0xFFFF)
                    fault = "friends: pet of \"" + f.openId + "\" is not a species";
            }
        } else if (name == "notices.json") {
            ReadList(root, "notices", 12, d.notices, &fault, [](ObjectReader& e, SampleNotice& n) {
                e.Number("id", n.id);
                e.Number("kind", n.kind);
                e.Text("title", n.title);
                e.Text("content", n.content);
                e.Number("displayKind", n.displayKind);
                e.Text("web", n.web);
                e.Text("detail", n.detail);
                e.Number("passes", n.passes);
                e.Signed("priority", n.priority);
                e.Number("speed", n.speed);
            });
        } else if (name == "mail.json") {
            ReadList(root, "mails", 50, d.mails, &fault, [](ObjectReader& e, SampleMail& m) {
                e.Number("id", m.id);
                e.Number("type", m.type);
                e.Text("from", m.from);
                e.Text("title", m.title);
                e.Text("extra", m.extra);
                e.Number("age", m.age);
                e.Number("expiresIn", m.expiresIn);
                e.Text("displayName", m.displayName);
                e.Text("displayHead", m.displayHead);
                e.Number("landlord", m.landlord);
                e.Numbers("attachment", m.attachment, 4);
            });
            for (const SampleMail& m : d.mails) {
                // Numbers has already refused more than 4 values, so this catches 1 to 3. An empty
                // list means no attachment and passes, while three values such as 1, 2, 3 fault.
                if (!m.attachment.empty() && m.attachment.size() != 4 && fault.empty())
                    fault = "mails: an attachment is kind, type, id and count";
            }
            // Fifty mails could bring fifty types, so the bound on the mails does not bound the
            // types. They are counted on d, the copy that holds the mails just read.
            if (fault.empty() && d.MailTypes().size() > 20) fault = "mails: more than 20 mail types";
        } else if (name == "shop.json") {
            ObjectReader r(root, "shop", &fault);
            ReadObjects(r, "answers", 20, d.shopAnswers, &fault, [](ObjectReader& e, SampleShopAnswer& a) {
                e.Number("goodsId", a.goodsId);
                e.Signed("result", a.result);
            });
            ReadObjects(r, "offers", 20, d.shopOffers, &fault, [](ObjectReader& e, SampleShopOffer& o) {
                e.Number("key", o.key);
                e.Number("hearts", o.hearts);
                e.Number("gold", o.gold);
                e.Number("price", o.price);
            });
            r.Object("byHand", [&](ObjectReader& b) {
                // Records that "byHand" was present at all, which an empty list alone could not
                // show. With "byHand": {"answers": []} the flag is set and the list is empty, so
                // ServeByHand clears the shop answers and ShopResult then gives 0 for every goods
                // id.
                d.byHandHasShopAnswers = true;
                ReadObjects(b, "answers", 20, d.byHandShopAnswers, &fault, [](ObjectReader& e, SampleShopAnswer& a) {
                    e.Number("goodsId", a.goodsId);
                    e.Signed("result", a.result);
                });
            });
            ReadObjects(r, "storeProducts", 20, d.storeProducts, &fault, [](ObjectReader& e, SampleStoreProduct& p) {
                e.Text("productId", p.productId);
                e.Number("cents", p.cents);
                e.Number("diamonds", p.diamonds);
            });
            ReadObjects(r, "scorePackages", 20, d.scorePackages, &fault, [](ObjectReader& e, SampleScorePackage& p) {
                e.Number("id", p.id);
                e.Number("diamonds", p.diamonds);
                e.Number("score", p.score);
                e.Number("icon", p.icon);
            });
            ReadObjects(r, "lotteryCosts", 5, d.lotteryCosts, &fault, [](ObjectReader& e, SampleLotteryCost& c) {
                e.Number("price", c.price);
                e.Number("discount", c.discount);
                e.Number("kind", c.kind);
            });
            r.Object("lottery", [&](ObjectReader& l) {
                l.Signed("result", d.lotteryResult);
                // A single draw holds at most one entry and a draw of ten at most ten; fewer pass
                // in both cases.
                l.Numbers("once", d.lotteryOnce, 1);
                l.Numbers("ten", d.lotteryTen, 10);
            });
            r.Signed("scorePackageResult", d.scorePackageResult);
            r.Object("nameIcon", [&](ObjectReader& n) {
                n.Number("current", d.nameIconCurrent);
                ReadObjects(n, "icons", 10, d.nameIcons, &fault, [](ObjectReader& e, SampleNameIcon& icon) {
                    e.Number("id", icon.id);
                    e.Number("seconds", icon.seconds);
                });
            });
            r.Done();
            // A product without the key would otherwise pass, because an absent key is no fault to
            // ObjectReader. Keys that must be there need a check like this one after the read.
            for (const SampleStoreProduct& p : d.storeProducts) {
                if (p.productId.empty() && fault.empty()) fault = "shop.storeProducts: a product needs its productId";
            }
        } else if (name == "shopgoods.json") {
            ReadShopGoods(root, d, &fault);
        } else if (name == "levelworld.json") {
            ReadLevelWorld(root, d.levelWorld, &fault);
        } else if (name == "leaders.json") {
            ReadList(root, "leaders", 31, d.leaders, &fault, [](ObjectReader& e, SampleLeader& l) {
                e.Number("achievement", l.achievement);
                e.Text("openId", l.openId);
                e.Text("name", l.name);
                e.Text("head", l.head);
                e.Number("value", l.value);
                e.Numbers("grades", l.grades, 5);
                e.Number("hideMask", l.hideMask);
                e.Flag("noMask", l.noMask);
            });
        } else if (name == "pets.json") {
            ObjectReader r(root, "pets", &fault);
            r.Numbers("species", d.petSpecies, 20);
            r.Numbers("everOwned", d.petEverOwned, 320);
            r.Number("slots", d.petSlots);
            r.Number("packCapacity", d.petPackCapacity);
            r.Text("equip", d.petEquip);
            r.Number("freeCoinSummons", d.petFreeCoinSummons);
            r.Number("freeDiamondSummons", d.petFreeDiamondSummons);
            r.Text("summon", d.petSummon);
            r.Text("batchSummon", d.petBatchSummon);
            r.Text("synthesis", d.petSynthesis);
            r.Numbers("summonSpecies", d.petSummonSpecies, 20);
            r.Numbers("grids", d.skillGrids, 5);
            r.Number("weeklySkill", d.weeklySkill);
            r.Number("weeklyValue", d.weeklySkillValue);
            r.Number("fruitLevel", d.petFruitLevel);
            r.Text("fruitLevelUp", d.petFruitLevelUp);
            r.Signed("shieldLevel", d.petShieldLevel);
            r.Signed("shieldValue", d.petShieldValue);
            r.Signed("shieldCost", d.petShieldCost);
            r.Signed("shieldNext", d.petShieldNext);
            r.Text("shieldLevelUp", d.petShieldLevelUp);
            r.Object("bossMap", [&d, &fault](ObjectReader& b) {
                SampleBossMap& map = d.bossMap;
                b.Number("progress", map.progress);
                b.Number("count", map.count);
                b.Number("life", map.life);
                ReadObjects(b, "friends", 64, map.friends, &fault, [&fault](ObjectReader& e, SampleBossFriends& f) {
                    e.Number("boss", f.boss);
                    // Open ids are plain texts, which ReadObjects cannot read, so the list is
                    // walked here with its own bound of 5. Without the key the boss simply has no
                    // friends listed. A value that is no list and a list of six or more give the
                    // same fault.
                    const Json::Value* ids = e.Nested("openIds");
                    if (ids != nullptr && ids->isArray() && ids->size() <= 5) {
                        for (const Json::Value& id : *ids) f.openIds.push_back(id.asString());
                    } else if (ids != nullptr && fault.empty()) {
                        fault = "pets.bossMap.friends: openIds must be a list of at most 5 open ids";
                    }
                });
                ReadObjects(b, "drops", 32, map.drops, &fault, [](ObjectReader& e, SampleBossDrop& drop) {
                    e.Number("flag", drop.flag);
                    e.Numbers("first", drop.first, 2);
                    e.Numbers("second", drop.second, 2);
                });
                if (fault.empty() && (map.count > 64 || map.progress > 64))
                    fault = "pets.bossMap: count and progress must be at most 64";
            });
            // These lists, and "levels" further down, are only looked up here. Their entries are
            // read after r.Done, so unknown root keys are reported before faults inside the lists.
            // A new list key has to be fetched before that Done as well, or it is refused as
            // unknown.
            const Json::Value* fruitLevels = r.Nested("fruitLevels");
            const Json::Value* pets = r.Nested("pets");
            const Json::Value* skills = r.Nested("skills");
            const Json::Value* speciesInfo = r.Nested("speciesInfo");
            r.Object("skillPage", [&](ObjectReader& o) {
                o.Number("freeLearns", d.petFreeSkillLearns);
                o.Number("upgradePrice", d.skillUpgradePrice);
                o.Numbers("gridValues", d.skillGridValues, 5);
                o.Text("learn", d.skillLearn);
                o.Numbers("learnOrder", d.skillLearnOrder, 50);
                o.Text("exchange", d.skillExchange);
                o.Text("upgrade", d.skillUpgrade);
                o.Numbers("upgradeGains", d.skillUpgradeGains, 50);
                // This "levels" belongs to the skill page and is separate from the root's
                // "levels", which holds pet levels. It is read inside the lambda because o ends
                // with it. The place is given as "skillPage.levels", so faults here do not start
                // with "pets.".
                const Json::Value* levels = o.Nested("levels");
                ReadEntries(levels, "skillPage.levels", 50, d.skillLevels, &fault,
                            [](ObjectReader& e, SampleSkillLevel& l) {
                                e.Number("skill", l.skill);
                                e.Number("level", l.level);
                                e.Number("need", l.need);
                                e.Numbers("words", l.words, 20);
                            });
            });
            // The three answers share one message, so the fault does not say which of them is
            // wrong. The check stands outside the skillPage lambda and thus also runs when the
            // file has no such object.
            for (const std::string* answer : {&d.skillLearn, &d.skillExchange, &d.skillUpgrade}) {
                if (fault.empty() && *answer != "accept" && *answer != "refuse" && *answer != "none")
                    fault = "pets.skillPage.learn, exchange and upgrade must be \"accept\", \"refuse\" or \"none\"";
            }
            const Json::Value* levels = r.Nested("levels");
            r.Done();
            ReadEntries(fruitLevels, "fruitLevels", 50, d.petFruitLevels, &fault,
                        [](ObjectReader& e, SampleFruitLevel& l) {
                            e.Number("attack", l.attack);
                            e.Signed("cost", l.cost);
                        });
            ReadEntries(levels, "levels", 50, d.petLevels, &fault, [](ObjectReader& e, SamplePetLevel& l) {
                e.Number("level", l.level);
                e.Number("exp", l.exp);
                e.Number("provideExp", l.provideExp);
                e.Number("moneyAdd", l.moneyAdd);
                e.Number("scoreAdd", l.scoreAdd);
            });
            ReadEntries(speciesInfo, "speciesInfo", 20, d.petSpeciesInfo, &fault,
                        [](ObjectReader& e, SamplePetSpecies& s) {
                            e.Number("type", s.type);
                            e.Number("star", s.star);
                            e.Number("maxLevel", s.maxLevel);
                            e.Number("attack", s.attack);
                            e.Number("grow", s.grow);
                            e.Number("provideExp", s.provideExp);
                            e.Number("avatar", s.avatar);
                            e.Number("feed", s.feed);
                            e.Number("voice", s.voice);
                            e.Number("moneyAdd", s.moneyAdd);
                            e.Number("scoreAdd", s.scoreAdd);
                            e.Text("name", s.name);
                        });
            ReadEntries(pets, "pets", 20, d.pets, &fault, [](ObjectReader& e, SamplePet& pet) {
                e.Number("id", pet.id);
                e.Number("species", pet.species);
                e.Number("level", pet.level);
                e.Number("exp", pet.exp);
                e.Text("name", pet.name);
                e.Flag("attacking", pet.attacking);
            });
            if (fault.empty() && d.petEquip != "accept" && d.petEquip != "refuse" && d.petEquip != "none")
                fault = "pets.equip must be \"accept\", \"refuse\" or \"none\"";
            if (fault.empty() && d.petSummon != "accept" && d.petSummon != "refuse" && d.petSummon != "none")
                fault = "pets.summon must be \"accept\", \"refuse\" or \"none\"";
            // A batch summon knows a fourth word, "short", which the single summon, the equip and
            // the synthesis checks refuse.
            if (fault.empty() && d.petBatchSummon != "accept" && d.petBatchSummon != "refuse" &&
                d.petBatchSummon != "none" && d.petBatchSummon != "short")
                fault = "pets.batchSummon must be \"accept\", \"short\", \"refuse\" or \"none\"";
            if (fault.empty() && d.petSynthesis != "accept" && d.petSynthesis != "refuse" && d.petSynthesis != "none")
                fault = "pets.synthesis must be \"accept\", \"refuse\" or \"none\"";
            ReadEntries(skills, "skills", 20, d.petSkills, &fault, [](ObjectReader& e, SamplePetSkill& skill) {
                e.Number("id", skill.id);
                e.Number("maxLevel", skill.maxLevel);
                e.Number("display", skill.display);
                e.Number("level", skill.level);
                e.Number("exp", skill.exp);
            });
        } else if (name == "nearby.json") {
            ObjectReader r(root, "nearby", &fault);
            r.Text("position", d.nearbyPosition);
            r.Text("clear", d.nearbyClear);
            r.Signed("sendResult", d.nearbySendResult);
            r.Flag("sendSilent", d.nearbySendSilent);
            const Json::Value* list = r.Nested("players");
            const Json::Value* messages = r.Nested("messages");
            r.Done();
            // Messages are read before players, whatever their order in the file, so with a fault
            // in both the one in the messages is reported. The first fault also makes the second
            // ReadEntries return at once.
            ReadEntries(messages, "messages", 50, d.nearbyMessages, &fault,
                        [](ObjectReader& e, SampleNearbyMessage& m) {
                            e.Number("id", m.id);
                            e.Text("from", m.from);
                            e.Text("name", m.name);
                            e.Text("head", m.head);
                            e.Number("sex", m.sex);
                            e.Number("time", m.time);
                            e.Text("text", m.text);
                            e.Flag("read", m.read);
                        });
            ReadEntries(list, "players", 30, d.nearby, &fault, [&fault](ObjectReader& e, SampleNearby& n) {
                e.Text("openId", n.openId);
                e.Text("name", n.name);
                e.Text("head", n.head);
                e.Number("level", n.level);
                e.Number("sex", n.sex);
                e.Number("x", n.x);
                e.Number("y", n.y);
                e.Number("flag", n.flag);
                e.Number("score", n.score);
                e.Number("lastScore", n.lastScore);
                e.Number("hideMask", n.hideMask);
                e.Flag("noMask", n.noMask);
                e.Flag("landlord", n.landlord);
                e.Number("pet", n.pet);
                e.Number("petLevel", n.petLevel);
                e.Text("petName", n.petName);
                ReadObjects(e, "achievements", 20, n.achievements, &fault,
                            [](ObjectReader& a, SampleNearby::Achievement& record) {
                                a.Number("id", record.id);
                                a.Number("value", record.value);
                                a.Numbers("grades", record.grades, 5);
                            });
            });
            if (fault.empty() && d.nearbyPosition != "accept" && d.nearbyPosition != "refuse")
                fault = "nearby.position must be \"accept\" or \"refuse\"";
            if (fault.empty() && d.nearbyClear != "accept" && d.nearbyClear != "refuse" && d.nearbyClear != "fail")
                fault = "nearby.clear must be \"accept\", \"refuse\" or \"fail\"";
        } else if (name == "challenges.json") {
            ObjectReader r(root, "challenges", &fault);
            r.Number("bulkReceived", d.bulkReceived);
            const Json::Value* list = r.Nested("challenges");
            r.Done();
            ReadEntries(list, "challenges", 100, d.challenges, &fault, [](ObjectReader& e, SampleChallenge& c) {
                e.Text("rival", c.rival);
                e.Flag("sent", c.sent);
                e.Number("state", c.state);
                e.Number("senderScore", c.senderScore);
                e.Number("receiverScore", c.receiverScore);
                e.Flag("finished", c.finished);
                e.Flag("won", c.won);
                e.Number("age", c.age);
                e.Number("stake", c.stake);
            });
            // An entry without "rival" is caught here, because the reader lets absent keys pass.
            for (const SampleChallenge& c : d.challenges) {
                if (fault.empty() && c.rival.empty()) fault = "challenges: a challenge without its rival";
            }
        } else {
            fault = "is not a sample file";
        }
    }
    // Everything above reports only through fault, so this is the one place that decides between
    // giving up and committing. On a fault d is dropped with whatever it had read so far.
    if (!fault.empty()) {
        if (error != nullptr) *error = name + ": " + fault;
        return false;
    }
    *this = std::move(d);
    return true;
}

// Loads the known files of folder as one unit: they build up in a single copy, and this object
// changes only when every file found was read without a fault. If the tenth file faults, the nine
// before it leave no trace either. On success the folder's path is kept along with the data. Other
// files in the folder are not looked at.
bool SampleData::Load(const std::string& folder, std::string* error) {
    std::error_code ignored;
    // The overload with an error code does not throw; a path that cannot be examined counts as not
    // being a folder.
    if (!std::filesystem::is_directory(folder, ignored)) {
        if (error != nullptr) *error = folder + ": is not a folder";
        return false;
    }
    SampleData d = *this;
    d.folder = folder;
    for (const char* name : {"player.json", "friends.json", "notices.json", "mail.json", "shop.json", "levelworld.json",
                             "nearby.json", "leaders.json", "pets.json", "challenges.json", "shopgoods.json"}) {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        // A file that does not open is passed over, so a folder may hold only some of the names
        // and the rest of the sample keeps its earlier values. An empty file does open, and then
        // fails to parse.
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        if (!d.LoadText(name, text.str(), error)) {
            // LoadText has already put the file name in front, so adding the folder completes the
            // path: "mail.json: mails: ..." becomes "<folder>/mail.json: mails: ...".
            if (error != nullptr) *error = folder + "/" + *error;
            return false;
        }
    }
    *this = std::move(d);
    return true;
}

// Replaces the regular sign-in day and shop answers with the by-hand ones, where there are any. A
// by-hand day of 0 means none was given, so 0 cannot be chosen this way. The shop answers go by
// their flag instead, as an empty list is a valid choice. Call it after Load, since it only copies
// what loading has stored; a second call changes nothing more.
void SampleData::ServeByHand() {
    if (byHandSignInDay != 0) signInDay = byHandSignInDay;
    if (byHandHasShopAnswers) shopAnswers = byHandShopAnswers;
}

// Builds one 32-bit word from the flags. Bit 10 (1024) is set for a player who is not new, and
// each listed bit is added with OR, so repeats do no harm. With newPlayer false and flags 0 and 3
// the word is 1024 + 1 + 8 = 1033; with newPlayer true it is 9. Listing bit 10 sets it for a new
// player too. Bits must be at most 31, which ReadPlayer checks.
std::uint32_t SampleData::NewPlayerWord() const {
    std::uint32_t word = newPlayer ? 0u : 1u << 10;
    for (std::uint32_t bit : newPlayerFlags) word |= 1u << bit;
    return word;
}

std::uint32_t SampleData::MailCount(std::uint32_t type) const {
    return static_cast<std::uint32_t>(
        std::count_if(mails.begin(), mails.end(), [type](const SampleMail& m) { return m.type == type; }));
}

// Gives each mail type once, in the order of its first mail: types 3, 1, 3 give 3, 1. The search
// through the result for every mail is cheap, as a loaded sample has at most 50 mails and 20
// types. Without mails the result is empty.
std::vector<std::uint32_t> SampleData::MailTypes() const {
    std::vector<std::uint32_t> types;
    for (const SampleMail& m : mails) {
        if (std::find(types.begin(), types.end(), m.type) == types.end()) types.push_back(m.type);
    }
    return types;
}

// The first entry for the goods id wins, so a repeated id further down has no effect. Goods
// without an entry give 0, which means that a sample has to list only the goods whose result
// differs from 0. After ServeByHand this looks through the by-hand answers, if there were any.
std::int32_t SampleData::ShopResult(std::uint32_t goodsId) const {
    for (const SampleShopAnswer& a : shopAnswers) {
        if (a.goodsId == goodsId) return a.result;
    }
    return 0;
}

// The path is a macro fixed when the program is compiled, so it does not depend on the directory
// the program is started from.
std::string SampleData::DefaultFolder() { return VEYGAME_FAKESERVER_SAMPLE_DIR; }
