/*
 * Turns each erased patch into combo, power, score and attacks, and plays the rival's queued
 * attacks over time. Compute handles one patch: ComputeCombo updates the combo and the quick-erase
 * bonus that ComputeScore then uses, and ComputeAttacks converts the patch into damage and bullet
 * volleys. OnUpdate runs per frame, taking rival attacks from their queue and counting down the
 * timed effects. Both paths share the round's values from VeyRound::Values() and report through
 * posted events, while missing config, player or managers mostly fall back to zero.
 */
#include "ScoreComputer.h"

#include <algorithm>

#include "BaseSkill.h"
#include "Bullet_Data.h"
#include "ConfigTableRecords.h"
#include "FruitBulletSystem.h"
#include "GameResolver.h"
#include "MatchSystem.h"
#include "PetShieldSystem.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "SignedInPlayer.h"
#include "SimpleGenerator.h"
#include "TimerManager.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyGameAngle.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "VeyTextHUD.h"

namespace VeyGame {

namespace {

// The first two are keys for VeyRound::Kernel; the others are event ids for the AI or entity
// manager.
constexpr int kScoreCapKey = 25;
constexpr int kPointsPerBulletKey = 34;
constexpr int kChangeSkin = 283;
constexpr int kLockBoardAttack = 284;
constexpr int kPetAttackCommand = 447;
constexpr int kEnemyAttackShow = 470;
constexpr int kEnemyAttack = 471;

// Without a timer manager no timer counts as over, so a running combo does not lapse.
bool TimerOver(int type) { return TimerManager::self != nullptr && TimerManager::self->IsTimerOver(type); }

SecurityFlowUtil& Stats() { return *SecurityFlowUtil::Instance(); }

// The type detail counters of the patch log wrap at 8 bits.
std::uint8_t Wrap(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

}  // namespace

ScoreComputer::ScoreComputer() { patchLog.reserve(100); }

// The prop factor only grows through UseUpUP, so it has to be cleared here or one round's props
// would carry into the next.
void ScoreComputer::Initialize(Talum::Entity* round, Board* roundBoard) {
    owner = round;
    board = roundBoard;
    propScoreFactor = 0.0f;
    skillPowerShare = false;
}

// Starts an empty log. ComputeScore appends to it, and updates its per-effect counters, only while
// recording is set.
void ScoreComputer::StartPatchRecords(int tag) {
    header = PatchLogHeader();
    patchLog.clear();
    recording = true;
    recordTag = tag;
    const Player* player = SignedInPlayer();
    header.words[6] = player != nullptr ? static_cast<std::int32_t>(player->GetAchValue(4)) : 0;
}

void ScoreComputer::UseUpUP() {
    const VeyGameConfig* config = VeyRound::Config();
    if (config != nullptr) propScoreFactor += config->GetPropScroeAdd();
}

// Factors add up rather than replace each other: props 13 and 15 together give about 0.09, which
// ComputeScore applies to every later patch. Other ids change nothing.
void ScoreComputer::UseUpUP(int propId) {
    switch (propId) {
        case 13:
            propScoreFactor += 0.03f;
            break;
        case 14:
            propScoreFactor += 0.05f;
            break;
        case 15:
            propScoreFactor += 0.06f;
            break;
        case 16:
            propScoreFactor += 0.07f;
            break;
        case 17:
            propScoreFactor += 0.08f;
            break;
        case 18:
            propScoreFactor += 0.09f;
            break;
        case 21:
            propScoreFactor += 0.12f;
            break;
        case 22:
            propScoreFactor += 0.14f;
            break;
        default:
            break;
    }
}

// The combo must come first, because the base scores are looked up with the combo this patch has
// just reached. A last-bonus patch earns no power.
int SimpleComputer::Compute(const PatchDetails& details, bool lastBonus) {
    ComputeCombo(details, lastBonus);
    if (!lastBonus) ComputePower(details);
    const int score = ComputeScore(details, lastBonus);
    ComputeAttacks(details);
    VeyRound::PostToGUI(kHudReset);
    return score;
}

// Takes a snapshot: it holds whether the combo timer was still running at the moment of the call.
void SimpleComputer::SetLastBlikHaveCombo() { lastBonusHadCombo = !TimerOver(kTimerCombo); }

// Takes one of four paths: last bonus, first patch of a combo, combo timer run out, or combo
// continued. The grade sent to the HUD is 0 for a last bonus, 3 for a good start, 1 for cool and 2
// for perfect.
void SimpleComputer::ComputeCombo(const PatchDetails& details, bool lastBonus) {
    UserGameVO& values = VeyRound::Values();
    const VeyGameConfig* config = VeyRound::Config();
    quickEraseBonus = 0;
    const int kind = details.kind;
    int combo = values.currNormalCombo;
    auto grade = [](int value) { VeyRound::PostToGUI(kHudComboGrade, &value); };
    if (lastBonus) {
        if (kind >= 1 && kind <= 5) {
            values.SetcurrNormalCombo(combo + 1);
            grade(0);
        }
    } else if (combo == 0) {
        const int add = config != nullptr ? config->GetComboAdd(kind) : 0;
        if (add != 0) {
            values.SetcurrNormalCombo(combo + add);
            // The combo starts either way; a late patch only loses the good grade and ends the run
            // kept in counters4[2].
            if (TimerOver(kTimerGoodErase)) {
                values.counters4[2] = 0;
            } else {
                grade(3);
                ++values.goodCount;
                ++values.counters4[2];
                ++values.counters4[3];
                Stats().AddGoodCount(1);
            }
        }
    } else if (TimerOver(kTimerCombo)) {
        // The patch that comes too late only ends the combo and adds nothing itself. With combo 7
        // it drops to 0, and the next patch takes the starting path above.
        values.SetcurrNormalCombo(0);
        values.counters4[0] = 0;
    } else {
        int add = config != nullptr ? config->GetComboAdd(kind) : 0;
        // A drop always carries the combo on by one, whatever the config says and even without a
        // config.
        if (kind == 1) add = 1;
        if (add != 0) {
            // Gets the combo from before this patch, since the combo times it looks up belong to
            // the window that was running.
            SetQuickEraseAdd(combo, kind == 1);
            values.SetcurrNormalCombo(combo + add);
            // Drops are graded cool even inside the perfect window, and any cool grade ends the
            // perfect run.
            if (kind == 1 || TimerOver(kTimerPerfectErase)) {
                grade(1);
                ++values.coolCount;
                values.counters4[0] = 0;
                Stats().AddCoolMax(1);
            } else {
                grade(2);
                ++values.perfectCount;
                // The run grows by the combo steps, not by one per patch: perfect patches adding 1
                // and 2 make a run of 3. counters4[1] keeps the longest run.
                values.counters4[0] += add;
                if (values.counters4[0] > values.counters4[1]) {
                    values.counters4[1] = values.counters4[0];
                    Stats().SetPerfectMax(values.counters4[1]);
                }
            }
        }
    }
    // Read again because the paths above may have raised or cleared it.
    combo = values.currNormalCombo;
    if (combo > values.currNormalComboMax) {
        values.SetcurrNormalComboMax(combo);
        Stats().SetRoundComboCount(combo);
    }
    // Drops move the combo but do not post this event.
    if (kind != 1 && combo % 10 == 0) {
        int payload = combo;
        VeyRound::PostToEntityManager(kEvtComboTenReached, &payload);
    }
}

// Pays 100 points for each full tenth of a second left on the combo timer: 1.27 s gives 12 tenths
// and 1200 points. A drop leaves the bonus at the 0 set by ComputeCombo. Without a player it
// becomes -1, which ComputeScore leaves out.
int SimpleComputer::SetQuickEraseAdd(int combo, bool isDrop) {
    if (isDrop) return 0;
    const Player* player = SignedInPlayer();
    if (player == nullptr) {
        quickEraseBonus = -1;
        return -1;
    }
    const float remain = TimerManager::self != nullptr ? TimerManager::self->GetRemainTime(kTimerCombo) : 0.0f;
    const VeyGameConfig* config = VeyRound::Config();
    const bool prop = PlayerData::self != nullptr && PlayerData::self->FindUnusedProp(player->IsPVP() ? 5 : 3);
    if (prop && config != nullptr) {
        // With the prop, the difference between the two combo times is taken off first, so that
        // stretch earns nothing: 2.55 s left and a difference of 1 s pay 1500.
        const float window = config->GetComboTime(combo, eComboTime_1) - config->GetComboTime(combo, eComboTime_0);
        quickEraseBonus = remain > window ? static_cast<int>((remain - window) * 10.0f) * 100 : 0;
    } else {
        quickEraseBonus = static_cast<int>(remain * 10.0f) * 100;
    }
    return quickEraseBonus;
}

// Kinds 2 and 3 earn no power. Otherwise five items at a factor of 2 give 100 * 2 * 5 = 1000, and
// the skill's share is worked out from that amount and added on top. The HUD receives the total
// gain, not the new power.
void SimpleComputer::ComputePower(const PatchDetails& details) {
    if (details.kind == 2 || details.kind == 3) return;
    const VeyGameConfig* config = VeyRound::Config();
    const int factor = config != nullptr ? config->boardInfo.powerFactor : 0;
    int add = 100 * factor * static_cast<int>(details.items.size());
    if (skillController != nullptr && skillPowerShare)
        add += skillController->ComputerPower(static_cast<unsigned>(add));
    UserGameVO& values = VeyRound::Values();
    values.Setpower(values.power + add);
    VeyRound::PostToGUI(kHudPowerReset, &add);
}

// This and the next two look up the current combo, so they are right only after ComputeCombo has
// run for the patch. Without a config they give 0.
int SimpleComputer::GetComboBaseScore() const {
    const VeyGameConfig* config = VeyRound::Config();
    return config != nullptr ? config->GetComboBaseScore(static_cast<unsigned>(VeyRound::Values().currNormalCombo)) : 0;
}

int SimpleComputer::GetBombBaseScore() const {
    const VeyGameConfig* config = VeyRound::Config();
    return config != nullptr ? config->GetBombBaseScore(static_cast<unsigned>(VeyRound::Values().currNormalCombo)) : 0;
}

int SimpleComputer::GetWindBaseScore() const {
    const VeyGameConfig* config = VeyRound::Config();
    return config != nullptr ? config->GetWindBaseScore(static_cast<unsigned>(VeyRound::Values().currNormalCombo)) : 0;
}

// The multiplier runs through the details in order, so a smile or super mode also multiplies what
// earlier details added. If BaseTimes gives 2 and 3 and the second detail has one smile, m goes 2,
// 5, 10. Although const, the method adds to the shared statistics, so it must run once per patch.
int SimpleComputer::ComputeOneSlide(const std::vector<PatchDetails::PatchTypeDetail>& types) const {
    const int base = GetComboBaseScore();
    int m = 0;
    int x = 0;
    for (const auto& detail : types) {
        if (detail.type >= 0 && detail.type < 16) m += BaseTimes[detail.type];
        if (detail.smiles != 0) m = detail.smiles * m * 2;
        if (detail.superMode) {
            x += detail.superSpread;
            m *= 2;
        }
    }
    // The limit applies after all doubling, and only to the multiplier; the 150 points per super
    // spread come on top of it.
    m = std::min(m, 24);
    const int result = m * base + x * 150;
    Stats().AddSlidCount(1);
    Stats().AddSlidAddScore(result);
    return result;
}

// The first detail's weight is used for all of them. With weight 2, a plain detail gives 1000 and
// one with three smiles 6000. Super mode doubles a detail and adds 150 per spread. The list must
// not be empty, which ComputeScore checks.
int SimpleComputer::ComputeDrop(const PatchDetails& details) const {
    const int first = details.types.front().type;
    const int w = first >= 0 && first < 16 ? BaseTimes[first] : 0;
    int sum = 0;
    for (const auto& detail : details.types) {
        int v = detail.smiles != 0 || detail.coins != 0 ? w * detail.smiles * 1000 : w * 500;
        if (detail.superMode) v = 2 * v + detail.superSpread * 150;
        sum += v;
    }
    return sum;
}

int SimpleComputer::ComputeDizzy(const PatchDetails::PatchTypeDetail& detail) const {
    const VeyGameConfig* config = VeyRound::Config();
    const int d =
        config != nullptr ? config->GetDizzyBaseScore(static_cast<unsigned>(VeyRound::Values().currNormalCombo)) : 0;
    const int c = detail.superSpread;
    // A spread of 0 to 4 pays the base alone; from 5 on each step adds 500, so 5 pays base + 500
    // and 6 pays base + 1000.
    return static_cast<unsigned>(c) >= 5u ? d + 500 * c - 2000 : d;
}

int SimpleComputer::ComputeDizzy(const PatchDetails& details) const { return ComputeDizzy(details.types.front()); }

// Starts at the second detail because the caller has already scored the first. The rest are paid
// by the dizzy formula whatever their type, and a single detail adds 0.
int SimpleComputer::FurtherDizzies(const PatchDetails& details) const {
    int sum = 0;
    for (size_t i = 1; i < details.types.size(); ++i) sum += ComputeDizzy(details.types[i]);
    return sum;
}

// Besides the combo's base, each smile or coin of the first detail pays 1000. The random part
// moves in steps of 50, so equal patches can score differently.
int SimpleComputer::ComputeBomb(const PatchDetails& details) const {
    const auto& first = details.types.front();
    const int score =
        (first.smiles + first.coins) * 1000 + GetBombBaseScore() + VeyRound::RandMod(20) * 50 + FurtherDizzies(details);
    Stats().AddPigCount(1);
    return score;
}

int SimpleComputer::ComputeWind(const PatchDetails& details) const {
    const auto& first = details.types.front();
    const int wind = GetWindBaseScore() + (first.smiles + first.coins) * 1000;
    // The statistic is taken before the further dizzies are added, so it holds the wind's own
    // score only.
    Stats().AddWindmillAddScore(wind);
    Stats().AddWindmillCount(1);
    return wind + FurtherDizzies(details);
}

// Uses no combo base; instead the item count pays 1000 each, like smiles and coins.
int SimpleComputer::ComputeSnake(const PatchDetails& details) const {
    const auto& first = details.types.front();
    const int score =
        (first.smiles + first.itemCount + first.coins) * 1000 + VeyRound::RandMod(20) * 150 + FurtherDizzies(details);
    Stats().AddSharkCount(1);
    return score;
}

// Scores by kind for drops and by the first detail's type otherwise, then applies skill, prop
// factor, quick-erase bonus and cap in that order. The result is what was really added to the
// score after the cap.
int SimpleComputer::ComputeScore(const PatchDetails& details, bool lastBonus) {
    if (details.types.empty()) return 0;
    UserGameVO& values = VeyRound::Values();
    int e = 0;
    int slide = 0;
    if (details.kind == 1) {
        e = ComputeDrop(details);
    } else {
        const auto& first = details.types.front();
        switch (first.type) {
            case 8:
                // Two smiles pay 1500, or 15000 once smileBought is set.
                e = (first.smiles + first.coins) * 750 * (values.smileBought != 0 ? 10 : 1);
                break;
            case 9:
                e = ComputeDizzy(details);
                break;
            case 10:
            case 12:
                e = ComputeBomb(details);
                break;
            case 11:
                e = ComputeWind(details);
                break;
            case 14:
                e = ComputeSnake(details);
                break;
            default:
                // The slide score is also kept apart for the skill controller, which receives 0
                // for every other type.
                slide = e = ComputeOneSlide(details.types);
                break;
        }
    }
    if (skillController != nullptr)
        e += skillController->ComputerScore(details, lastBonus, static_cast<unsigned>(slide));
    // The factor covers the skill's part but not the quick-erase bonus: 1000 points at 0.05 with a
    // bonus of 1200 make 1050 + 1200 = 2250.
    e += static_cast<int>(propScoreFactor * static_cast<float>(e));
    if (quickEraseBonus >= 0) e += quickEraseBonus;

    const VeyGameConfig* config = VeyRound::Config();
    int cap = VeyRound::Kernel(kScoreCapKey);
    const GameGenerator* generator = VeyGameAngle::self != nullptr ? VeyGameAngle::self->PeekGenerator() : nullptr;
    // With six kinds in play the board's own cap applies if it is lower than the general one.
    if (generator != nullptr && generator->kindsInPlay == 6 && config != nullptr) {
        cap = std::min(cap, config->boardInfo.kind6ScoreCap);
    }
    const int old = values.score;
    // Only the part that still fits is added: at 9900 with a cap of 10000, a patch worth 300
    // counts as 100, and that is also what is shown and logged.
    if (static_cast<unsigned>(e + old) > static_cast<unsigned>(cap)) e = cap - old;
    values.Setscore(old + e);

    const Player* player = SignedInPlayer();
    if (player != nullptr && !VeyRound::IsBonusStage()) {
        // scoreAddition is in thousandths and affects only the floating text, not the stored
        // score. Subtracting two scaled totals keeps rounding from piling up: at 500, two patches
        // of 101 show 151 and 152, together the 303 that 202 * 1.5 gives.
        const float m = 1.0f + static_cast<float>(values.myPets.scoreAddition) / 1000.0f;
        const int shown =
            static_cast<int>(static_cast<float>(old + e) * m) - static_cast<int>(static_cast<float>(old) * m);
        ShowScore(details.items, shown);
    }

    if (recording) {
        PatchLogItem item;
        item.combo = static_cast<std::uint16_t>(values.currNormalCombo);
        item.itemCount = static_cast<std::uint16_t>(details.items.size());
        item.kind = static_cast<std::uint8_t>(details.kind);
        item.lastBonus = lastBonus ? 1 : 0;
        int shapes[8] = {};
        int smiles = 0;
        for (const auto& detail : details.types) {
            if (detail.type >= 0 && detail.type < 8) ++shapes[detail.type];
            smiles += detail.smiles;
            // Types 9 to 12 map to slots 0 to 3, each with a patch count and the largest item
            // count seen.
            if (detail.type >= 9 && detail.type <= 12) {
                const int slot = detail.type - 9;
                ++values.effectPatchCounts[slot];
                values.effectPatchLargest[slot] = std::max(values.effectPatchLargest[slot], detail.itemCount);
                if (detail.type == 9) Stats().AddChangeFaceCount(1);
                if (detail.type == 10) Stats().AddAddTimeItem3Use(1);
                if (detail.type == 11) Stats().AddAddTimeItem2Count(1);
                if (detail.type == 12) Stats().AddSharkCount(1);
            }
        }
        for (int i = 0; i < 8; ++i) item.shapes[i] = Wrap(shapes[i]);
        item.smiles = Wrap(smiles);
        item.super = values.wasSuperMode != 0 ? 1 : 0;
        item.score = e;
        patchLog.push_back(item);
        header.words[1] = values.score;
        Stats().AddThreeClear(shapes[0]);
        Stats().AddFourClear(shapes[1]);
        Stats().AddFiveClear(shapes[2] + shapes[5]);
        Stats().AddSpecialClear(shapes[3] + shapes[4] + shapes[6] + shapes[7]);
    }
    return e;
}

// Places the text at the mean cell of the patch, cut to whole cells: rows 2, 2, 3 and columns 3,
// 4, 4 give row 2, column 3. The empty check also keeps the mean from dividing by zero.
void SimpleComputer::ShowScore(const std::vector<ItemDetails>& items, int amount) const {
    if (items.empty()) return;
    float rows = 0.0f;
    float cols = 0.0f;
    for (const auto& item : items) {
        rows += static_cast<float>(item.row);
        cols += static_cast<float>(item.col);
    }
    const VeyGameConfig* config = VeyRound::Config();
    if (config == nullptr) return;
    const float n = static_cast<float>(items.size());
    const auto point = config->GridToWorld(static_cast<int>(rows / n), static_cast<int>(cols / n));
    VeyTextHUDData data;
    data.text = std::to_string(amount);
    data.position = ZoVector2(point.first, point.second);
    data.lifeTime = 2.0f;
    // Scores show white, not the floating text's red.
    data.color = ZoColor(1.0f, 1.0f, 1.0f, 1.0f);
    VeyTextHUD::CreateInstance(SCORE_COMPUTE_TEXT, data);
}

// Attack points come from the patch size plus an amount per key, and pet keys add their power as
// direct damage. Nothing happens while attacks are off.
int SimpleComputer::ComputeAttacks(const PatchDetails& details) {
    UserGameVO& values = VeyRound::Values();
    if (values.attacksOn == 0) return 0;
    BattlePetVO& own = values.myPets;
    const int n = static_cast<int>(details.items.size()) + details.removedCount;
    const VeyGameConfig* config = VeyRound::Config();
    int c = config != nullptr ? config->attackConfig.GetAttacksByCnt(n) : 0;
    // Larger patches share the histogram's last counter.
    ++own.patchCounts[std::min(std::max(n, 0), BattlePetVO::kPatchCountSize - 1)];
    const int p = own.attackPower + own.attackPowerBonus;
    int sum = 0;
    const Player* player = SignedInPlayer();
    for (const auto& key : details.keys) {
        // A pet key skips the rest of the loop, so it adds neither attack points nor a key
        // counter. Without a pet system it is ignored.
        if (key.type == 17) {
            const PetSystem* pets = player != nullptr ? player->GetPetSystem() : nullptr;
            if (pets == nullptr) continue;
            const int pet = own.petIds.empty() ? -1 : own.petIds.front();
            const int power = pets->GetPetAttackPower(pet);
            own.AddAttacksCount(own.lastAttackId + 1, kAttackPet, 1);
            sum += power;
            if (!own.petIds.empty()) own.attackedPetIds.push_back(own.petIds.front());
            Stats().AddPetAttackCount(1);
            Stats().AddPetDamage(sum);
            Stats().AddRoundAnimalCount(1);
            continue;
        }
        if (config != nullptr) c += config->attackConfig.GetAttacksByType(PrimaryKey(key.type));
        int counter = -1;
        switch (key.type) {
            case 2:
            case 3:
            case 4:
                counter = 51;
                break;
            case 9:
                counter = 52;
                break;
            case 10:
                counter = 53;
                break;
            case 11:
                counter = 54;
                break;
            case 12:
                counter = 55;
                break;
            case 13:
                counter = 56;
                break;
            case 16:
                counter = 57;
                break;
            default:
                break;
        }
        if (counter >= 0) ++own.patchCounts[counter];
    }
    // Points are multiplied by the attack power, pet power is added as it is: 3 points at power 40
    // plus a pet of 100 make 220. The bullets fired below carry only the 120.
    own.damage += c * p + sum;
    own.AddAttacksCount(own.lastAttackId + 1, kAttackNormal, c);
    FireNormalAttacks(details, c);
    own.attackCount += c;
    return c + sum;
}

// Shares the points among the erased items, one volley per item: 13 points over 5 items give q = 2
// and r = 3, so three items fire 3 bullets and two fire 2. The empty check keeps n from being a
// zero divisor.
void SimpleComputer::FireNormalAttacks(const PatchDetails& details, int points) {
    if (details.items.empty()) return;
    const unsigned n = static_cast<unsigned>(details.items.size());
    const unsigned q = static_cast<unsigned>(points) / n;
    const unsigned r = static_cast<unsigned>(points) % n;
    std::vector<unsigned> order(n);
    for (unsigned i = 0; i < n; ++i) order[i] = i;
    // Only the first r places are drawn at random, because only they receive the extra bullet; the
    // order of the others makes no difference.
    for (unsigned i = 0; i < r && n - i > 1; ++i) {
        std::swap(order[i], order[i + 1 + static_cast<unsigned>(VeyRound::RandMod(static_cast<int>(n - i - 1)))]);
    }
    Player* player = SignedInPlayer();
    const int avatar = player != nullptr ? player->GetFruitBulletSystem().GetCurLevelAvatarNameIndex() : 0;
    const BattlePetVO& own = VeyRound::Values().myPets;
    const int p = own.attackPower + own.attackPowerBonus;
    for (unsigned i = 0; i < n; ++i) {
        const int k = static_cast<int>(i < r ? q + 1 : q);
        // With fewer points than items some get nothing and send no volley: 2 points over 5 items
        // make two volleys.
        if (k <= 0) continue;
        Bullet_Data bullets;
        bullets.avatar = avatar;
        bullets.hitsPet = 1;
        bullets.count = k;
        bullets.damage = k * p;
        // Each volley waits for its own item's erase delay, so the bullets start along with the
        // erasing.
        bullets.delay = details.items[order[i]].eraseDelay;
        VeyRound::PostToAIManager(kEvtMyPetBulletsFire, &bullets);
    }
}

// Packs the rival's points into bullets, rounding up, and sends them in shrinking volleys. With 10
// points, 4 per bullet and power 50 there are 3 bullets and 500 damage: first 2 bullets with 332,
// then 1 with 168.
void SimpleComputer::FireEneNormalAttacks(int points) {
    if (points < 1) return;
    const BattlePetVO& rival = VeyRound::Values().rivalPets;
    // Fewer than one point per bullet counts as one.
    const int perBullet = std::max(1, VeyRound::Kernel(kPointsPerBulletKey));
    int total = (rival.attackPower + rival.attackPowerBonus) * points;
    const int g = (points - 1) / perBullet;
    const int per = total / (g + 1);
    int left = g + 1;
    while (left > 0) {
        int c = left / 2 + 1;
        int d = c * per;
        // The last volley takes everything left, so the damage lost by rounding in per is made up
        // there. A total of 0 goes out as a single volley.
        if (d < total && c < left) {
            total -= d;
            left -= c;
        } else {
            c = left;
            d = total;
            left = 0;
            total = 0;
        }
        Bullet_Data bullets;
        bullets.avatar = 1;
        bullets.hitsPet = 1;
        bullets.count = c;
        bullets.damage = d;
        bullets.delay = static_cast<float>(VeyRound::RandMod(5) + 1) / 10.0f;
        VeyRound::PostToAIManager(kEvtEnemyBulletsFire, &bullets);
    }
}

// Handles at most one queued rival attack per call. An attack leaves the queue only through
// reduceAttacksCount, so one whose condition is not met stays there for a later frame.
void SimpleComputer::ComputeEneAttacks(float dt) {
    UserGameVO& values = VeyRound::Values();
    if (values.attacksOn == 0) return;
    BattlePetVO& rival = values.rivalPets;
    Player* player = SignedInPlayer();
    MatchSystem* match = player != nullptr ? player->GetMatchSystem() : nullptr;
    PvpAttack attack;
    if (rival.GetAttactCount(attack)) {
        // True when all damage dealt so far has been worked off: 500 dealt against a limit of 480
        // still makes the next attack wait.
        const bool idle = rival.damage - rival.damageLimit < 1;
        switch (attack.type) {
            case kAttackNormal:
                if (idle) {
                    rival.damage += (rival.attackPower + rival.attackPowerBonus) * attack.attactCount;
                    FireEneNormalAttacks(attack.attactCount);
                    rival.reduceAttacksCount(attack.attackId, kAttackNormal, attack.attactCount);
                    rival.attackCount += attack.attactCount;
                }
                break;
            case kAttackSlipper:
                // valueL is set below, so this attack is held back until it is 0 again. Its damage
                // comes from the rival's skill 7 and stays 0 without a match, though the attack is
                // still shown and taken off.
                if (idle && rival.valueL == 0) {
                    int b = 0;
                    if (match != nullptr) {
                        for (const PetSkill& skill : match->GetRival().skills) {
                            const PetSkillEffect* effect = skill.id == 7 ? skill.GetSkillEffect() : nullptr;
                            if (effect != nullptr) b = effect->values[6];
                        }
                    }
                    rival.valueK += b;
                    rival.damage += b;
                    int type = attack.type;
                    VeyRound::PostToEntityManager(kEnemyAttackShow, &type);
                    rival.valueL = 1;
                    rival.reduceAttacksCount(attack.attackId, kAttackSlipper, 1);
                }
                break;
            case kAttackPet:
                // Waits until the rival's dye time has run down to exactly 0.
                if (rival.timeA == 0.0f) {
                    if (rival.valueH > 0) return;
                    int power = 0;
                    const PetSystem* pets = player != nullptr ? player->GetPetSystem() : nullptr;
                    if (pets != nullptr && match != nullptr) {
                        power = pets->GetPetAttackPower(static_cast<PetTypeID>(match->GetRival().petSpecies),
                                                        match->GetRival().petValue1);
                    }
                    bool own = false;
                    VeyRound::PostToAIManager(kPetAttackCommand, &own);
                    rival.damage += power;
                    rival.reduceAttacksCount(attack.attackId, kAttackPet, 1);
                }
                break;
            case kAttackDye:
            case kAttackLock: {
                const bool dye = attack.type == kAttackDye;
                // A reference, so both effects share the code below: dye runs on timeA, lock on
                // timeB.
                float& time = dye ? rival.timeA : rival.timeB;
                const PetShield* shield = match != nullptr ? &match->GetRival().shield : nullptr;
                if (time == 0.0f) {
                    time =
                        std::max(0.0f, shield != nullptr ? (dye ? shield->GetDyeTime() : shield->GetLockTime()) : 0.0f);
                    int payload = dye ? 3 : 1;
                    VeyRound::PostToAIManager(dye ? kChangeSkin : kLockBoardAttack, &payload);
                    int type = attack.type;
                    VeyRound::PostToEntityManager(kEnemyAttack, &type);
                } else {
                    // An attack during a running effect only changes its time and posts no board
                    // event: 3.2 s left plus 2 s gives 5.2 s.
                    time = std::max(
                        0.0f,
                        time + (shield != nullptr ? (dye ? shield->GetDyeAddTime() : shield->GetLockAddTime()) : 0.0f));
                }
                rival.reduceAttacksCount(attack.attackId, static_cast<AttackType>(attack.type), 1);
                break;
            }
            default:
                break;
        }
    }
    // Less than one step is left, so OnUpdate brings the timer to 0 right after this call, and the
    // player's own skin is put back now. With dt 0.03 this happens at 0.02 s left.
    if (rival.timeA > 0.0f && rival.timeA < dt) {
        int skin = values.skinIndex;
        VeyRound::PostToAIManager(kChangeSkin, &skin);
    }
    if (rival.timeB > 0.0f && rival.timeB < dt) {
        int unlock = 2;
        VeyRound::PostToAIManager(kLockBoardAttack, &unlock);
    }
}

// While attacks are off the effect timers stand still as well.
void SimpleComputer::OnUpdate(float dt) {
    UserGameVO& values = VeyRound::Values();
    if (values.attacksOn == 0) return;
    // Has to run before the countdown, since it compares the time left with dt to notice an effect
    // that is about to end.
    ComputeEneAttacks(dt);
    for (BattlePetVO* pet : {&values.rivalPets, &values.myPets}) {
        // Stopping at exactly 0 matters: ComputeEneAttacks tests for equality with 0, and a
        // negative time would make it treat an ended effect as still running.
        pet->timeA = std::max(0.0f, pet->timeA - dt);
        pet->timeB = std::max(0.0f, pet->timeB - dt);
    }
}

}  // namespace VeyGame
