#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One stage record of the level world: id, stars (0 to 3) and best score.
struct SampleStage {
    std::uint32_t id = 0;
    std::uint32_t stars = 0;
    std::uint32_t score = 0;
};

// A small map of the normal world: id, number of stages, stars that unlock the next map.
struct SampleSmallMap {
    std::uint32_t id = 0;
    std::uint32_t stages = 0;
    std::uint32_t unlockStars = 0;
};

// One star-reward box: its id, the stars it needs and up to four items (id, count).
struct SampleStarBox {
    struct Item {
        std::uint32_t id = 0;
        std::uint32_t count = 0;
    };
    std::uint32_t id = 0;
    std::uint32_t stars = 0;
    std::vector<Item> items;
};

// The star boxes of a small map (or of the activity): boxes earned and opened so far.
struct SampleStarBoxes {
    std::uint32_t map = 0;
    std::uint32_t earned = 0;
    std::uint32_t opened = 0;
    std::vector<SampleStarBox> boxes;
};

struct SampleBoss {
    std::uint32_t id = 0;
    std::uint32_t skin = 0;
    std::uint32_t life = 0;
    std::string name;
};

// A stage whose summary names a boss.
struct SampleBossStage {
    std::uint32_t stage = 0;
    std::uint32_t boss = 0;
};

// An operations-activity entry: kind, window (server seconds) and its six words in order.
struct SampleDiscount {
    std::uint32_t kind = 0;
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    std::vector<std::uint32_t> words;
};

// A friend's way through the small maps: the highest stage reached (the friend stands on the next
// one) and, for a friend the friends' list lacks, the name to show.
struct SampleFriendStage {
    std::string openId;
    std::uint32_t stage = 0;
    std::string name;
};

// A friend's hearts as the level world's friends' ranking gives them: refusing hearts, and the
// seconds until the next heart may be sent (0: at once).
struct SampleFriendHeart {
    std::string openId;
    bool refuses = false;
    std::uint64_t nextSendIn = 0;
};

// A friend's best score on a stage, for the stage's friends' ranking.
struct SampleStageScore {
    std::string openId;
    std::uint32_t stage = 0;
    std::uint32_t score = 0;
};

// The sample player's level world (levelworld.json). Without the file the world is empty and the
// level-world reply set pushes nothing at log-in.
struct SampleLevelWorld {
    std::vector<SampleSmallMap> smallMaps;
    // Small maps the player has reached (the top-stage record's count).
    std::uint32_t reachedMaps = 1;
    std::vector<SampleStage> stages;
    // Stage n is made of file n of stageFiles (read from stageFolder, relative to the sample folder
    // unless absolute); stages past the list reuse its last file.
    std::string stageFolder;
    std::vector<std::string> stageFiles;
    std::vector<std::uint32_t> guideStages;
    std::vector<SampleBoss> bosses;
    std::vector<SampleBossStage> bossStages;
    std::vector<SampleStarBoxes> starBoxes;
    std::vector<SampleFriendStage> friendStages;
    std::vector<SampleFriendHeart> friendHearts;

    // The activity world (id 0: none).
    struct Activity {
        std::uint32_t id = 0;
        std::uint64_t start = 0;
        std::uint64_t end = 0;
        std::vector<std::uint32_t> limits;  // three
        std::string clientVersion;
        std::uint32_t stages = 0;
        std::uint32_t plays = 0;  // the list's first counter
        std::uint32_t coins = 0;  // the list's second counter
        std::vector<SampleStage> records;
        SampleStarBoxes starBoxes;
        // The shop score a won stage of the activity pays, by its stars (one, two, three): the
        // activity's stage rewards (1258), the same for every stage.
        std::vector<std::uint32_t> scoreRewards;
    } activity;

    std::vector<SampleDiscount> discounts;

    // The log-in configuration's level-mode kinds 5, 6, 7 and 12.
    std::uint32_t petDivisor = 2;
    std::uint32_t fruitDivisor = 60;
    std::uint32_t rankCacheSeconds = 600;
    std::uint32_t conditionFail = 0;

    // The stage start: the battle id of accepted starts; stages refused with -106.
    std::uint32_t battleId = 1;
    std::vector<std::uint32_t> refusedStages;

    // How the small-map unlock is answered: "accept", "refuse" or "none" (no answer).
    std::string unlock = "accept";

    // The item choice page before a stage. The stage items held, by slot (base information 24),
    // and the stage random item held (base information 30), pushed after the log-in; the type a
    // draw (739) gives, and how it is answered: "accept" (the new type in a base-information push,
    // then the answer), "short" (-3, diamonds short), "refuse" (another result) or "none"; how a
    // ticket purchase (1256) is answered: "accept" (the tickets added to the activity's list),
    // "full" (-202), "refuse" or "none"; the diamonds a draw and a ticket cost. Stage starts answered
    // with another refusal (result 1) or not at all. The items held by slot (item n in slot n - 1);
    // the stage start (698) charges the others it names at the game's shop-prop table's prices.
    std::vector<std::uint32_t> stageItems;
    std::uint32_t randomItem = 0;
    std::uint32_t drawnItem = 1;
    std::string draw = "accept";
    std::string tickets = "accept";
    std::vector<std::uint32_t> failedStages;
    std::vector<std::uint32_t> silentStages;

    // The stage report (687): "accept" (a won stage's record in the finished-stage push 1201 and,
    // when it is the new top stage, the top-stage attribute 23 of 253, before the answer, which marks
    // the first pass of a stage without a won record), "refuse" (reportRefusal) or "none".
    std::string report = "accept";
    std::uint32_t reportRefusal = 5;
    // The server's reason of a lost boss stage in the accepted answer (1 to 5; 0 none).
    std::uint32_t bossFailReason = 0;
    // The daily stage quest the first accepted won report completes (1262 after the answer, the task
    // as the line's completed one, its reward paid to the ledger: 0 gold, 1 diamonds, 2 hearts);
    // none while questTaskId is 0.
    std::uint32_t questKind = 1;
    std::uint32_t questTaskId = 0;
    std::string questText;
    std::uint32_t questRewardKind = 0;
    std::uint32_t questReward = 0;

    // The level result's friends and shares. The friends' scores of a stage's ranking (685; a stage
    // without any ranks the player among four friends, two above and two below); how the
    // passed-a-friend share (716) and the show-off share (708) are answered: "accept", "refuse"
    // (shareRefusal) or "none".
    std::vector<SampleStageScore> stageScores;
    std::string shareExceed = "accept";
    std::string shareShowoff = "accept";
    std::uint32_t shareRefusal = 3;
};
