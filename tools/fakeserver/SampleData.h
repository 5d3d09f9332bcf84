#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SampleLevelWorld.h"

// One friend of the sample player (friends.json): a row of the friends' rank list.
struct SampleFriend {
    std::string openId;
    std::string name;
    // A path on the avatar peer ("/heads/f1.png"); the rank row carries SampleData::headBase + head.
    std::string head;
    std::uint32_t level = 1;
    // This week's score (rank kind 0) and the best of earlier weeks; the rank pages are in score order.
    std::uint32_t score = 0;
    std::uint32_t lastScore = 0;
    // Membership 0 none, 1 or 2 (sent as badge kinds 1 and 3).
    std::uint32_t vip = 0;
    // A computer rival: its open id is shorter than 4 characters.
    bool rival = false;
    // The friend does not accept hearts (bit 0 of his social switch word).
    bool refusesHearts = false;
    // The server refuses a heart sent to him.
    bool heartRefused = false;
    // The friend is a landlord (PvP mark valid for a day after the server time).
    bool landlord = false;
    // The species of the friend's first pet; 0 none.
    std::uint32_t pet = 0;
    // Seconds after the server time until a heart may be sent to him again; 0 ready.
    std::uint32_t heartWait = 0;
    // The lost-player record: non-zero lost makes him a recall candidate, non-zero recalled marks him recalled.
    std::uint64_t lost = 0;
    std::uint64_t recalled = 0;
    // The friend's PvP score (score kind 2) and rounds won; with neither he has no PvP record and
    // stands at the end of the PvP rank.
    std::uint32_t pvpScore = 0;
    std::uint32_t pvpWins = 0;
    // The friend takes no part in the PvP rank at all.
    bool noPvpRank = false;
    // The score of the round the friend played as a PvP rival: a challenge with him is decided
    // against it (0: he has played none).
    std::uint32_t pvpRoundScore = 0;
    // The weekly contest's score this week and the best of earlier weeks (score kind 3); with
    // neither the friend stays out of the contest's ranking.
    std::uint32_t weekScore = 0;
    std::uint32_t bestWeekScore = 0;
};

// The weekly contest as the server keeps it: its id and stages, the week's record (attribute 42),
// last week's rewards, the games a ticket needs and how the contest's requests are answered.
struct SampleWeekContest {
    // 0: no contest runs, and the server pushes nothing of it.
    std::uint32_t id = 0;
    // The open period: this many seconds before and after the server time.
    std::uint64_t openAround = 3 * 86400;
    std::uint32_t maxStage = 3;
    std::uint32_t tickets = 1;
    std::uint32_t shareTickets = 0;
    std::uint32_t adventureTickets = 0;
    std::uint32_t gamesPlayed = 2;
    std::uint32_t firstStars = 10;
    std::uint32_t secondStars = 13;
    // The six star boxes' thresholds; opened[i] non-zero marks box i + 1 taken.
    std::vector<std::uint32_t> thresholds = {5, 10, 15, 20, 25, 30};
    std::vector<std::uint32_t> opened = {0, 0, 0, 0, 0, 0};
    std::uint32_t finishedStage = 0;
    // Last week's rank reward (attribute 44): its first word non-zero means one is waiting.
    std::uint32_t rankReward = 0;
    std::uint32_t rankRewardRank = 0;
    // Last week's star boxes (1315), each with its diamonds and coins.
    std::uint32_t lastWeekBoxes = 0;
    // Level-mode games a ticket needs (log-in configuration kind 17) and the ticket's price (1304).
    std::uint32_t gamesPerTicket = 5;
    std::uint32_t ticketPrice = 100;
    // Answers: start "accept", "full" (-113), "refuse"; purchase "accept", "refuse"; star box
    // "accept" or the refusal code -114 to -116 as text.
    std::string start = "accept";
    std::string purchase = "accept";
    std::string box = "accept";
    // The gift of an opened box: diamonds and coins.
    std::uint32_t boxDiamonds = 5;
    std::uint32_t boxCoins = 200;
    // The boss of contest stage n: the hits it takes (1294) before it falls, the stage's win; stages
    // past the list take its last entry.
    std::vector<std::uint32_t> bossLives = {3};
    // The player's weekly score before any run this week; the best run's total replaces it.
    std::uint32_t ownScore = 0;
};

// One of the player's asynchronous challenges (challenges.json): the rival, who sent it, its
// state, the sender's and the receiver's scores, whether it is finished (and then who won) and its
// age in seconds at the server's time.
struct SampleChallenge {
    std::string rival;
    bool sent = false;
    std::uint32_t state = 0;
    std::uint32_t senderScore = 0;
    std::uint32_t receiverScore = 0;
    bool finished = false;
    bool won = false;
    std::uint32_t age = 0;
    // The challenge's stake: the id of the PvP reward detail (player.json "pvp" "details") whose money
    // and diamonds the winner collects (467); 0 none.
    std::uint32_t stake = 0;
};

// One row of a PvP table the server pushes (player.json "pvp"): its key and its values in order.
struct SamplePvpRow {
    std::uint32_t id = 0;
    std::vector<std::uint32_t> values;
};

// One of the player's own achievement records the server sends after his information (254): its key
// and its value (player.json "specialShow").
struct SampleOwnAchievement {
    std::uint32_t key = 0;
    std::uint32_t value = 0;
};

// A pet of the sample player (pets.json).
struct SamplePet {
    std::uint32_t id = 0;
    std::uint32_t species = 0;
    std::uint32_t level = 1;
    std::uint32_t exp = 0;
    std::string name;
    // In the attack queue's first slot (column state 2); otherwise in the pack.
    bool attacking = false;
};

// A species' row of the pet species table (pets.json "speciesInfo"); species listed without one
// are pushed with their type id alone.
struct SamplePetSpecies {
    std::uint32_t type = 0;
    std::uint32_t star = 1;
    std::uint32_t maxLevel = 30;
    std::uint32_t attack = 10;
    std::uint32_t grow = 1;
    std::uint32_t provideExp = 10;
    std::uint32_t avatar = 1;
    // 1: an experience pet, meant to be eaten in synthesis.
    std::uint32_t feed = 0;
    std::uint32_t voice = 0;
    // Bonuses at any level, per mille; a level's row adds its own.
    std::uint32_t moneyAdd = 0;
    std::uint32_t scoreAdd = 0;
    std::string name;
};

// A row of the pet level table (pets.json "levels"): the experience to rise from the level, what a
// pet of the level gives when eaten, and its bonuses per mille.
struct SamplePetLevel {
    std::uint32_t level = 1;
    std::uint32_t exp = 100;
    std::uint32_t provideExp = 0;
    std::uint32_t moneyAdd = 0;
    std::uint32_t scoreAdd = 0;
};

// A level of the fruit bullet (pets.json "fruitLevels", from level 1): its attack power and the
// gold the next level costs (-1 at the top level).
struct SampleFruitLevel {
    std::uint32_t attack = 0;
    std::int32_t cost = -1;
};

// A pet skill of the skill table (pets.json), with the level the player learned it at (0 not).
struct SamplePetSkill {
    std::uint32_t id = 0;
    std::uint32_t maxLevel = 5;
    std::uint32_t display = 1;
    std::uint32_t level = 0;
    // Experience gathered within the level.
    std::uint32_t exp = 0;
};

// A row of the pet skill level table (pets.json "skillPage" "levels", pushed as 671): the
// experience the level needs to rise and the record's other words (3 to 22, missing ones 0), which
// the client makes the level's condition and effect: words[0] to words[7] the condition's words 2
// to 9, words[8] to words[15] the effect's words 2 to 9, words[16] and words[17] the effect's words
// 10 and 11, words[18] and words[19] the condition's words 10 and 11. A skill's class reads its own
// words (Second Wind's rescue tenths the condition's word 2, Gold Rush's gold the effect's word 10,
// Slow Time's super tenths the effect's word 9); the skill page shows others of some skills (Gold
// Rush's the effect's word 4), so both are filled.
struct SampleSkillLevel {
    std::uint32_t skill = 0;
    std::uint32_t level = 1;
    std::uint32_t need = 0;
    std::vector<std::uint32_t> words;
};

// The pet monster map (pets.json "bossMap"): the player's boss progress (attribute 20, when not 0),
// the boss configuration (661, when count is not 0: bosses 1 to count, boss n of id (n - 1) % 24 + 1
// and name "Boss n" unless names lists it, of life life: 0 keeps them out of the timed round), the
// friends standing at the bosses (324, their rank rows 322 with the head pictures of friends.json),
// and the boss drops the timed round's battle report (422) carries, boss n's drop at position n - 1.
struct SampleBossFriends {
    std::uint32_t boss = 1;
    std::vector<std::string> openIds;
};
struct SampleBossDrop {
    // The drop record's flag (1: the prize is the second list's first drop), and each list's first
    // drop as kind and amount (empty: the list is empty).
    std::uint32_t flag = 0;
    std::vector<std::uint32_t> first;
    std::vector<std::uint32_t> second;
};
struct SampleBossMap {
    std::uint32_t progress = 0;
    std::uint32_t count = 0;
    std::uint32_t life = 0;
    std::vector<std::string> names;
    std::vector<SampleBossFriends> friends;
    std::vector<SampleBossDrop> drops;
};

// One player near the sample player (nearby.json): a row of the nearby rank.
struct SampleNearby {
    std::string openId;
    std::string name;
    std::string head;
    std::uint32_t level = 1;
    std::uint32_t sex = 0;  // 0 not given, 1 man, 2 woman
    // The two position values and the location flag (0: the player is away).
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t flag = 1;
    std::uint32_t score = 0;
    std::uint32_t lastScore = 0;
    // What the nearby profile shows: the achievement records (at most 20), the hide mask (status
    // word 3 of attribute 10; noMask sends no such attribute), the landlord mark and the first pet.
    struct Achievement {
        std::uint32_t id = 0;
        std::uint32_t value = 0;
        std::vector<std::uint32_t> grades;  // the grade flags, 1 reached
    };
    std::vector<Achievement> achievements;
    std::uint32_t hideMask = 0;
    bool noMask = false;
    bool landlord = false;
    std::uint32_t pet = 0;  // species, 0 none
    std::uint32_t petLevel = 1;
    std::string petName;
};

// A message a nearby player left (nearby.json): a mail of the nearby-message type 5.
struct SampleNearbyMessage {
    std::uint64_t id = 0;
    std::string from;
    std::string name;
    std::string head;
    std::uint32_t sex = 0;
    std::uint32_t time = 0;  // server seconds
    std::string text;
    bool read = false;
};

// One achievement record of a profile: its id, value and grade flags (1 reached), at most five.
struct SampleAchievement {
    std::uint32_t id = 0;
    std::uint32_t value = 0;
    std::vector<std::uint32_t> grades;
};

// What a player's rank row carries for his profile page (friends.json "profiles", the player's own
// in player.json "profile"): sex, achievement records, the status words that hide achievements
// (word 3) and pets (word 6, bit 0), and his first pet's level, name and skills.
struct SampleProfile {
    std::string openId;
    std::uint32_t sex = 0;  // 0 not given, 1 man, 2 woman
    // Replaces the friend's head path; a path the avatar peer does not serve fails.
    std::string head;
    std::vector<SampleAchievement> achievements;
    std::uint32_t hideMask = 0;
    bool hidesPets = false;
    // The row carries no status words (attribute 10) at all.
    bool noStatus = false;
    std::uint32_t petLevel = 1;
    std::string petName;
    std::vector<std::uint32_t> petSkills;
};

// The leader of one achievement (leaders.json), pushed as 718 after the log-in.
struct SampleLeader {
    std::uint32_t achievement = 0;
    std::string openId;
    std::string name;
    std::string head;
    std::uint32_t value = 0;
    std::vector<std::uint32_t> grades;  // the grade states, 1 unlocked
    // The hide mask (attribute 10, bit n hides achievement n); noMask sends none.
    std::uint32_t hideMask = 0;
    bool noMask = false;
};

// One announcement (notices.json), answered to the notice request of its kind.
struct SampleNotice {
    std::uint64_t id = 0;
    std::uint32_t kind = 0;
    std::string title;
    std::string content;
    std::uint32_t displayKind = 0;  // 0 or 1 rich text, 2 or 3 a web page
    std::string web = {};           // the web page's address
    std::string detail = {};        // the detail address the announcement's detail button opens
    // A broadcast item's passes across the strip, its priority (lower first) and speed index.
    std::uint32_t passes = 1;
    std::int32_t priority = 0;
    std::uint32_t speed = 0;
};

// One mail in the sample player's mailbox (mail.json).
struct SampleMail {
    std::uint64_t id = 0;
    std::uint32_t type = 1;  // the mail type the counts group by (1 the game's own mail)
    std::string from;
    std::string title;            // the mail's text; a system mail's title and content joined by '#'
    std::string extra;            // a system mail's key/value pairs: key$value joined by '#'
    std::uint32_t age = 0;        // seconds sent before the server time
    std::uint32_t expiresIn = 0;  // seconds after the server time it expires
    // The sender's display data (user data of kind 2) when displayName is set.
    std::string displayName;
    std::string displayHead;
    std::uint32_t landlord = 0;
    // The first attachment (user data of kind 0) as kind, type, id and count, when given.
    std::vector<std::uint32_t> attachment;
};

// One answer of the diamond shop (shop.json): the result a purchase of that goods id gets (0 bought,
// -1 the offer is gone, -3 not enough diamonds, -4 the offer changed).
// One offer of the diamond shop as the server prices it (shop.json "offers"): hearts or gold for
// diamonds.
struct SampleShopOffer {
    std::uint32_t key = 0;
    std::uint32_t hearts = 0;
    std::uint32_t gold = 0;
    std::uint32_t price = 0;
};

struct SampleShopAnswer {
    std::uint32_t goodsId = 0;
    std::int32_t result = 0;
};

// One store product the sample world sells for diamonds (shop.json): the store's product id and its
// price in hundredths, which the store stand-in of a test run answers, and the diamonds a delivered
// purchase of it puts on the ledger (the package's count with its bonus).
struct SampleStoreProduct {
    std::string productId;
    std::uint32_t cents = 0;
    std::uint32_t diamonds = 0;
};

// One goods record of the score shop (shopgoods.json), as the store list's goods pages carry it:
// tag 1 is not offered, 3 to 6 a tag picture; kind 1 a pet (item: species), 2 and 3 items, 4 to 6
// fixed pictures, 7 a gift pack (item: pack id); discount in percent (100 none).
struct SampleShopGoods {
    std::uint32_t id = 0;
    std::uint32_t tag = 0;
    std::uint32_t kind = 0;
    std::uint32_t item = 0;
    std::uint32_t count = 1;
    std::uint32_t score = 0;
    std::uint32_t discount = 100;
    std::uint32_t diamonds = 0;
    std::string name;
};

// One gift pack of the score shop (shopgoods.json): its dates in server seconds, its picture flag
// and up to six items.
struct SampleGiftPack {
    std::uint32_t id = 0;
    std::string name;
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    std::uint32_t picture = 0;
    std::vector<SampleShopGoods> items;
};

// What a score-shop purchase (1221) of a goods id gets besides the server's own score and diamond
// checks (shopgoods.json): a result other than 0, or the flag of an accepted purchase.
struct SampleShopBuyAnswer {
    std::uint32_t goodsId = 0;
    std::int32_t result = 0;
    std::uint32_t flag = 0;
};

// A score package of the score shop (shop.json "scorePackages", pushed as 1230 after the log-in): its
// id, its price in diamonds, the shop score it gives and the name icon its purchase (1223) grants.
struct SampleScorePackage {
    std::uint32_t id = 0;
    std::uint32_t diamonds = 0;
    std::uint32_t score = 0;
    std::uint32_t icon = 0;
};

// A lottery draw's cost (shop.json "lotteryCosts", pushed as 1255 after the log-in): the price in shop
// score, the discount in percent (100 none) and the draw kind (1 one draw, 10 ten draws).
struct SampleLotteryCost {
    std::uint32_t price = 0;
    std::uint32_t discount = 100;
    std::uint32_t kind = 1;
};

// One of the player's name icons (shop.json "nameIcon", attribute 31 of the base information): its
// number and the seconds it stays valid from the log-in on.
struct SampleNameIcon {
    std::uint32_t id = 0;
    std::uint64_t seconds = 0;
};

// The player that the fake game server serves, read from readable JSON files (player.json,
// friends.json, notices.json, mail.json, levelworld.json, nearby.json, leaders.json, pets.json, shopgoods.json in one
// folder). Defaults are those of a player who is not new, has nothing waiting in the lobby and has no friends, notices
// or mail. Every key of a file is optional; an unknown key, a value of the wrong type or out of range, or a file that
// does not parse refuses the whole folder with the file and the key in the error.
struct SampleData {
    // ---- player.json ----
    std::string openId = "PLAYER0001";
    // With a name the friends' rank page ends with the player's own row.
    std::string name = "Sample Player";
    std::uint32_t level = 1;
    std::uint32_t levelExp = 0;
    // "currencies"
    std::uint32_t gold = 100;
    std::uint32_t diamonds = 20;
    std::uint32_t storeScore = 0;
    // "hearts": the count, the server time of the last refill and the refill cooldown in seconds.
    std::uint32_t hearts = 5;
    std::uint64_t heartTime = 0;
    std::uint32_t heartCooldown = 480;
    // "hearts": "golden", the golden hearts the player keeps beyond the five (attribute 7).
    std::uint32_t goldenHearts = 0;
    // "stock": the pre-game item counts in item order (at most 10).
    std::vector<std::uint32_t> stock;
    // "newPlayer" and "newPlayerFlags": the bits of the new-player flag word. A player who is not new
    // also has bit 10 (the first tutorial is behind him).
    bool newPlayer = false;
    std::vector<std::uint32_t> newPlayerFlags;
    // "highestStage": the level world's highest finished stage (0 none).
    std::uint32_t highestStage = 0;
    std::uint64_t serverTime = 1700000000;
    std::uint32_t seqFloor = 0;
    // "loginSwitches": the switches of the log-in reply.
    std::uint32_t settingSwitch = 0;
    std::uint32_t shareEnabled = 0;
    std::uint32_t platformValue = 0;
    // "prompts": what waits for the lobby's start-up chain. Zero is nothing waiting.
    std::uint32_t signInDay = 0;       // the daily sign-in notification's first value
    std::uint32_t returningValue = 0;  // the returning-player notification's word
    std::uint32_t cardMoney = 0;       // the chat-service card notification
    std::uint32_t inviteAllowed = 0;   // the invite mark's first word
    std::uint64_t inviteTime = 0;      // the invite mark's time (seconds)
    std::int32_t medal = -1;           // the weekly medal's grade, 0 to 2, with the rank rows (303); -1 none
    // "byHand": what the fake server program serves beyond the page tests' player, whose lobby has
    // nothing waiting: "signInDay", the daily sign-in waiting for someone who logs in by hand or by
    // script (0 none). ServeByHand puts it in place.
    std::uint32_t byHandSignInDay = 0;
    // The pet attribute's flag word: 0x1 first pet stage, 0x8 newbie pet sent, 0x10 the pet tutorial done. The
    // default has the pet tutorial behind the player.
    std::uint32_t petFlags = 0x18;
    // "lobby": what the lobby page shows from log-in pushes. Zero or empty is nothing.
    std::uint32_t loginSwitch8 = 0;        // the log-in configuration's item 8 (900)
    std::uint32_t battleTip = 0;           // the id of the battle tip waiting (612)
    std::string battleTipText;             // its caption
    std::uint32_t activityDot = 0;         // the activity centre's red dot (755)
    std::uint32_t newPlayerGiftDays = 0;   // days the new-player gift stays valid (attribute 43 in 253)
    std::uint32_t challengesReceived = 0;  // open PvP challenges from the first friends (472)
    // "pvp": what the server pushes of PvP after the log-in: the challenge configuration (474) with
    // its levels (three values each), reward rows (five values, the stake first) and reward
    // details (four values), the match configurations (437: the key, then eight values)
    // and the red money (441, pushed when not 0).
    std::vector<SamplePvpRow> pvpLevels;
    std::vector<SamplePvpRow> pvpRewards;
    std::vector<SamplePvpRow> pvpDetails;
    std::vector<SamplePvpRow> pvpMatchConfigs;
    std::uint32_t pvpRedMoney = 0;
    // "pvpMatch": the rival a live match finds (436): the seconds a search waits (430), his open
    // id, name, picture (under the avatar peer, as the friends' are), round score and chat phrase.
    std::uint32_t matchSearchSeconds = 3;
    std::string matchRivalOpenId = "MATCH0001";
    std::string matchRivalName = "Rival";
    std::string matchRivalHead;
    std::uint32_t matchRivalScore = 0;
    std::string matchRivalPhrase;
    // "matchLobby": the live matches' time table pushed after the log-in (438; none when both slot
    // lists are empty): the open world-match half-hours and the open rich-match ones (every slot 0
    // to 47 goes out, the others closed), and the world matches' minimum level, gold and diamonds;
    // and the PvP tickets held per match id, index = id (attribute 41 of the base information).
    std::vector<std::uint32_t> matchWorldSlots;
    std::vector<std::uint32_t> matchRichSlots;
    std::vector<std::uint32_t> matchThresholds;
    std::vector<std::uint32_t> matchTickets;
    // "specialShow": the own achievement records sent after the player information (254; none: none) and
    // the social-space share status the attribute request of keyword 11 answers (703, positive:
    // no social-space share offered).
    std::vector<SampleOwnAchievement> ownAchievements;
    std::uint32_t lumeoShareStatus = 0;
    // "round": the keep-life offer a timed round's start (601) carries, what the offer's purchases
    // answer ("accept", "short": short of diamonds, -2; "refuse": -1) and the bonus stage's gold limit
    // (1270). A time price or face price of 0 offers none of that kind.
    std::uint32_t roundTimePrice = 5;
    std::uint32_t roundTimeSeconds = 10;
    std::uint32_t roundFacePrice = 0;
    std::uint32_t roundFaceFree = 0;
    std::uint32_t roundOfferMinScore = 0;
    std::string roundBuyTime = "accept";
    std::string roundChangeFace = "accept";
    std::uint32_t bonusGoldLimit = 1200;
    // "round.bonusStage": a bonus stage the server holds for the player, announced after the log-in
    // (1268) so that the next round start asks for it (1269) instead of a timed round; 0 none.
    std::uint64_t bonusStage = 0;
    // "prompts" of the start-up pages: the sign-in period's days, its title number, the three member flags and
    // the sign-in activity's bonus (260, with the 259 reward table: day d gives kind (d - 1) % 6, count 10 d,
    // and members 5 d); "lobby": the new-player gift's auto-show flag and its day states, day 1 first (43).
    std::uint32_t signInPeriod = 31;
    std::uint32_t signInTitle = 1;
    std::vector<std::uint32_t> signInMembers;
    std::uint32_t signInBonus = 0;
    bool newPlayerGiftAutoShow = false;
    std::vector<std::uint32_t> newPlayerGiftStates;
    // "recall": the diamonds one recall earns (900 item 2) and the friends each reward step needs (901).
    std::uint32_t recallReward = 0;
    std::vector<std::uint32_t> recallSteps;
    // "medals": an achievement grade the timed round's report reaches. The log-in pushes the player's
    // record of achievement roundAchievement one grade below roundGrade (257); the report's answer
    // (422) follows the record raised to roundGrade with progress roundValue. Grade 0 (the default)
    // reaches nothing; otherwise 1 to 5.
    std::uint32_t roundAchievement = 0;
    std::uint32_t roundValue = 0;
    std::uint32_t roundGrade = 0;
    // "membership": the IM service's membership and super membership the server notifies after the
    // log-in (809); with neither flag set nothing is notified.
    bool imMember = false;
    bool imSuperMember = false;

    // ---- friends.json, notices.json, mail.json ----
    // The friends in any order; the rank pages (30 rows each) hold them and the player by score.
    std::vector<SampleFriend> friends;
    // friends.json: the player's own weekly score and last score in the rank list, the seconds from
    // the server time to the weekly reset, and the heart cool-down a sent heart starts.
    std::uint32_t ownScore = 0;
    std::uint32_t ownLastScore = 0;
    std::uint32_t weekResetIn = 259200;
    std::uint32_t heartSendCooldown = 3600;
    // ---- the closed week's ranking and the board styles ----
    // friends.json "weekTop": the closed week's top friends (at most 6) the weekly medal (303)
    // carries, in the server's order; empty: the friends' rank rows.
    std::vector<SampleFriend> weekTop;
    // player.json "prompts": "weekReward", the weekly reward record's words (attribute 18 of the base
    // information; empty: none); "boardStyles", the board styles' lock flags, non-zero unlocked
    // (attribute 9; empty: none); "boardStyle", the style on record (the own rank row's status word 2).
    std::vector<std::uint32_t> weekReward;
    std::vector<std::uint32_t> boardStyles;
    std::uint32_t boardStyle = 0;
    // pets.json: the pet species, the attack queue's slots, the pets, the skill table with what the
    // player learned, the skill grids (the skill in grid n + 1, 0 empty) and the weekly free skill
    // with its weekly value (attribute 37). Pushed after the base information when there are pets.
    std::vector<std::uint32_t> petSpecies;
    std::vector<SamplePetSpecies> petSpeciesInfo;
    // pets.json "everOwned": the species the player ever owned (the pet attribute's owned-species
    // bits, types 0 to 319); empty: none.
    std::vector<std::uint32_t> petEverOwned;
    // The pet level table (652), pushed after the species.
    std::vector<SamplePetLevel> petLevels;
    std::uint32_t petSlots = 0;
    // The pack's capacity, sent with the owned pets (649).
    std::uint32_t petPackCapacity = 20;
    // How an attack-queue change (640) is answered: "accept" (the new queue 650, then the reply),
    // "refuse" (the reply with -1) or "none".
    std::string petEquip = "accept";
    // Free coin and diamond summons (attribute 21 of the base information, beside petFlags) and how
    // a summon (642) and a ten-pet summon (673) are answered: "accept" (the new pets pushed, 648,
    // then the reply; a summon that takes a free one, or the diamond gift of petFlags, pushes what
    // is left), "refuse" (-1) or "none"; a ten-pet
    // summon also "short" (its last id names a pet that was never pushed). New pets get the ids from
    // 101 on and the species of summonSpecies in turn.
    std::uint32_t petFreeCoinSummons = 0;
    std::uint32_t petFreeDiamondSummons = 0;
    std::string petSummon = "accept";
    std::string petBatchSummon = "accept";
    // How a synthesis (646) is answered: "accept" (the host raised by the materials' experience,
    // pushed as a pet change 648, then the reply), "refuse" (-1) or "none".
    std::string petSynthesis = "accept";
    // The fruit bullet (729, pushed after the base information when there are fruit levels): its
    // level and the levels' rows; how a level-up (727) is answered: "accept" (the next level pushed,
    // then the reply 0; at the top level the reply -1 alone), "refuse" (-1) or "none".
    std::uint32_t petFruitLevel = 1;
    std::vector<SampleFruitLevel> petFruitLevels;
    std::string petFruitLevelUp = "accept";
    // The shield (746, pushed after the base information): level, value, the next level's price and
    // value; the last two both negative at the top level.
    std::int32_t petShieldLevel = 1;
    std::int32_t petShieldValue = 10;
    std::int32_t petShieldCost = 500;
    std::int32_t petShieldNext = 15;
    // How a shield level-up (744) is answered: "accept" (the reply 0, then the next level pushed
    // as 746), "refuse" (-1) or "none".
    std::string petShieldLevelUp = "accept";
    std::vector<std::uint32_t> petSummonSpecies;
    std::vector<SamplePet> pets;
    std::vector<SamplePetSkill> petSkills;
    std::vector<std::uint32_t> skillGrids;
    std::uint32_t weeklySkill = 0;
    std::uint32_t weeklySkillValue = 0;
    // pets.json "skillPage": the pet skill page's server side. The free skill learns (the pet
    // attribute's fourth word), the upgrade price (the log-in configuration's type 9, pushed as 900),
    // the level rows (671, pushed when there are any) and the grids' values (672, pushed when there
    // are any, the grids then pushed again). How a learn (662) is answered: "accept" (the next skill
    // of learnOrder, in turn, learnt at level 1 or given one point, a full level rising; pushed as a
    // skill change 666 with the free learns left, then the reply), "refuse" (-1) or "none"; an
    // exchange of the carried skills (668): "accept" (the grids pushed, 665, then the reply),
    // "refuse" or "none"; an upgrade (675): "accept" (the next of upgradeGains in turn added as
    // points, pushed as a skill change, then the reply with the points), "refuse" or "none".
    std::uint32_t petFreeSkillLearns = 0;
    std::uint32_t skillUpgradePrice = 30;
    std::vector<SampleSkillLevel> skillLevels;
    std::vector<std::uint32_t> skillGridValues;
    std::string skillLearn = "accept";
    std::vector<std::uint32_t> skillLearnOrder;
    std::string skillExchange = "accept";
    std::string skillUpgrade = "accept";
    std::vector<std::uint32_t> skillUpgradeGains{1};
    // pets.json "bossMap": the pet monster map's bosses, friends and round drops.
    SampleBossMap bossMap;
    // challenges.json: the challenges the player sent (the sent list, 459, pushes them as 471) and
    // received (the received list, 461, pushes them as 472), open or finished; bulkReceived adds that
    // many open challenges received, from the friends in order and then from made-up players.
    std::vector<SampleChallenge> challenges;
    std::uint32_t bulkReceived = 0;
    // friends.json: the player's own PvP score and rounds won in the PvP rank (300 kind 2).
    std::uint32_t ownPvpScore = 0;
    std::uint32_t ownPvpWins = 0;
    // nearby.json: the players near the sample player (his own row among them when listed), in
    // rank order; what the position upload and the clearing of the stored position answer
    // ("accept", "refuse"; clearing also "fail", which never answers).
    std::vector<SampleNearby> nearby;
    std::vector<SampleNearbyMessage> nearbyMessages;
    // leaders.json: the achievement leaders.
    std::vector<SampleLeader> leaders;
    // friends.json "profiles" and player.json "profile": the profile details of the friends' and
    // the player's own rank rows, and how the hide mask of the player's achievements (705, word 3)
    // is answered: "accept" (echoed), "refuse" (-1) or "none".
    std::vector<SampleProfile> profiles;
    SampleProfile ownProfile;
    std::string hideAchievement = "accept";
    std::string nearbyPosition = "accept";
    std::string nearbyClear = "accept";
    // The result a message to a nearby player (200) gets; nearbySendSilent leaves it unanswered.
    std::int32_t nearbySendResult = 0;
    bool nearbySendSilent = false;
    std::vector<SampleNotice> notices;
    std::vector<SampleMail> mails;

    // ---- shop.json ----
    // Purchases of goods ids not listed succeed.
    std::vector<SampleShopAnswer> shopAnswers;
    // shop.json "offers": what a diamond-shop purchase that no answer names is priced by; and
    // "byHand" "answers", the answers served by hand in place of "answers".
    std::vector<SampleShopOffer> shopOffers;
    std::vector<SampleShopAnswer> byHandShopAnswers;
    bool byHandHasShopAnswers = false;
    // The store products of the diamond page with their prices.
    std::vector<SampleStoreProduct> storeProducts;
    // The score shop's score packages and lottery costs.
    std::vector<SampleScorePackage> scorePackages;
    std::vector<SampleLotteryCost> lotteryCosts;
    // "lottery": how a draw (1225) is answered: its result (0 accepted; -100 short of score, -101
    // short of diamonds, others refused) and, when accepted, the goods ids one draw ("once") and ten
    // draws ("ten", at most 10) win.
    std::int32_t lotteryResult = 0;
    std::vector<std::uint32_t> lotteryOnce;
    std::vector<std::uint32_t> lotteryTen;
    // "scorePackageResult": how a score package purchase (1223) is answered: 0 grants the package's
    // icon; any other result refuses it, as does a package id the shop does not hold.
    std::int32_t scorePackageResult = 0;
    // "nameIcon": the current name icon and the icons held; no record when none is held.
    std::uint32_t nameIconCurrent = 0;
    std::vector<SampleNameIcon> nameIcons;

    // ---- shopgoods.json ----
    // The score shop's goods in the order they are sent (pages of at most 20), the number of goods
    // the first page announces (0: as many as there are), the gift packs and the purchase answers.
    std::vector<SampleShopGoods> shopGoods;
    std::uint32_t shopGoodsAnnounced = 0;
    std::vector<SampleGiftPack> giftPacks;
    std::vector<SampleShopBuyAnswer> shopBuyAnswers;

    // Put before every friend's head path in the rank rows (a test's avatar peer); empty: the path alone.
    std::string headBase;

    // The settings page's developer console (no file: tests set it): the result of every command
    // line (151), 0 done.
    std::int32_t gmResult = 0;

    // ---- levelworld.json ----
    SampleLevelWorld levelWorld;
    // The weekly contest (no file: tests set it).
    SampleWeekContest weekContest;
    // The folder Load read (relative stage paths of the level world start there); empty: none.
    std::string folder;

    // Reads the four files of folder (a missing file keeps its defaults). On failure returns false
    // with a line naming the file and the fault in error, and leaves this unchanged.
    bool Load(const std::string& folder, std::string* error);
    // The same for one file's text; name is the file's name (it selects the reader).
    bool LoadText(const std::string& name, const std::string& text, std::string* error);

    // The player as the fake server program serves him: the "byHand" values over the page tests' ones.
    void ServeByHand();
    // The new-player flag word as the server sends it.
    std::uint32_t NewPlayerWord() const;
    // The mails of one type.
    std::uint32_t MailCount(std::uint32_t type) const;
    // The mail types in first-seen order.
    std::vector<std::uint32_t> MailTypes() const;
    // The result a diamond-shop purchase of goodsId gets.
    std::int32_t ShopResult(std::uint32_t goodsId) const;

    // The folder of the shipped sample (tools/fakeserver/sample of the checkout).
    static std::string DefaultFolder();
};
