/*
 * Drives the result scene of a round: it works out the final score, gold, experience and rank
 * once, sends the result, plays the count-up on the score page and then leads through the
 * follow-up pages to the lobby. The pages are shared panels that call back into this component, so
 * OnFinalize binds them and OnDestroy unbinds them. Two variables run side by side: mStep follows
 * the count-up and mCommitStatus follows the server's answer. The scene is left only when the
 * status is kDone, whichever of the two finishes first. PvP rounds and bonus stages branch off in
 * OnFinalize and OnUpdate.
 */
#include "AccountsComp.h"

#include <algorithm>

#include "AchievementUnlockImpl.h"
#include "ActivityData.h"
#include "BuyShopImpl.h"
#include "ConfigTableRecords.h"
#include "Entity/EntityManager.h"
#include "GameEvent.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerBattleReport.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerSettings.h"
#include "GetMedalImpl.h"
#include "KestrelWindow.h"
#include "LevelUpImpl.h"
#include "LocalPlayerInfo.h"
#include "MainWindow.h"
#include "MonsterMapImpl.h"
#include "PVPScoreAccountsImpl.h"
#include "PanelCenter.h"
#include "PetAttackQueue.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "PosUpImpl.h"
#include "PuzzleCommonHeadImpl.h"
#include "PuzzleGameSources.h"
#include "Random.h"
#include "ScoreAccountsImpl.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "WorldHooks.h"
#include "Zo2DSTextureCache.h"
#include "ZoMemberSlot.h"

namespace VeyGame {

namespace {

UserGameVO* Round() { return PlayerData::self != nullptr ? &PlayerData::self->userGameVO : nullptr; }
const VeyGameConfig* Config() { return VeyRound::Config(); }

// Gives null when the panel center is gone, the panel is not there or it has another type, so
// callers check each result. With make false a lookup does not build the panel, which matters
// during teardown.
template <class Page>
Page* PageOf(PanelType type, bool make) {
    return PanelCenter::self != nullptr ? ZoDynamicCast<Page>(PanelCenter::self->GetPanel(type, make)) : nullptr;
}

// The score page's cat pictures (the index picks one of the first two).
constexpr const char* kPictureFolder = "UI/Texture/Menu/";
constexpr const char* kPictures[6] = {"cat_0.png", "cat_2.png", "cat_0.png", "cat_2.png", "cat_0.png", "cat_2.png"};

// The comment texts by score band: above the all-time best, near it, above the week best, near it.
struct CommentBand {
    std::int32_t upTo;      // highest final score of the band; the last has none
    std::int32_t texts[4];  // 0: none
};
constexpr CommentBand kBands[] = {
    {60000, {kTextNewRecordNobody, kTextSoCloseToBest, 0, 0}},
    {150000, {kTextBrilliantRecord, kTextAlmostBest, 0, 0}},
    {400000, {kTextBoardBows, kTextNearBest, kTextBetterThanWeek, kTextCloseToWeek}},
    {800000, {kTextRecordSmashed, kTextNearlyRecord, kTextNewWeeklyHigh, kTextShortOfWeek}},
    {1000000, {kTextUnstoppableRecord, kTextBestWithinReach, kTextWeekBestBeaten, kTextWeekBestThere}},
    {1500000, {kTextLegendaryRecord, kTextLegendaryNearBest, kTextLegendaryWeeklyHigh, kTextCloseToWeekLegend}},
    {0x7fffffff,
     {kTextBeyondBeliefRecord, kTextBeyondBeliefNearBest, kTextUnbelievableWeeklyHigh, kTextUnbelievablyCloseToWeek}},
};

// Gives 0 without a config. The callers take 0 or less as a level that needs nothing and show a
// full bar, which also keeps them from dividing by it.
int NeedExp(int level) {
    const VeyGameConfig* config = Config();
    return config != nullptr ? config->GetLevelNeedExp(level) : 0;
}

int TopLevel() {
    const VeyGameConfig* config = Config();
    return config != nullptr ? config->GetMaxLevel() : 0;
}

}  // namespace

const Talum::RTTI AccountsComp::sRTTI("AccountsComp", &Talum::GUIComponent::sRTTI);
// The experience already counted in the levels passed during the current roll; the roll's own
// value is added to it for display. It is static, so instances share it, and step 3 of
// UpdateAccounts clears it before the experience roll begins.
std::int32_t AccountsComp::sExpShown = 0;

ScoreAccountsImpl* AccountsComp::ScorePage(bool make) {
    return PageOf<ScoreAccountsImpl>(PanelType_ScoreAccounts, make);
}

// The event lives on this call's stack, so a receiver must not keep its address after OnEvent
// returns. Without an entity manager the event is dropped.
void AccountsComp::PostEvent(std::int32_t id, void* data) {
    if (Talum::EntityManager::self == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, id, data);
    Talum::EntityManager::self->OnEvent(&event);
}

void AccountsComp::EnterMain() {
    if (WorldHooks::Get() != nullptr) WorldHooks::Get()->EnterMain();
}

void AccountsComp::OnFinalize() {
    GUIComponent::OnFinalize();
    Player* me = SignedInPlayer();
    if (me == nullptr || PanelCenter::self == nullptr) return;
    const bool pvp = me->IsChallenge() || me->IsMatch();
    const std::uint64_t bonusStage = me->GetBonusStageConfig().bonusStageId;
    if (ScoreAccountsImpl* score = ScorePage()) {
        score->mAccountsComp = this;
        score->mIsBonusStage = false;
        score->Hide(false);
    }
    // Only a match or a challenge shows the PvP result page: another round's result scene takes
    // it only when it is still held, and does not build it (a fifth of the scene's first frame).
    PVPScoreAccountsImpl* pvpPage = PvpPage(pvp);
    if (pvpPage != nullptr) {
        pvpPage->mAccountsComp = this;
        pvpPage->Hide(false);
    }
    if (auto* map = PageOf<MonsterMapImpl>(PanelType_MonsterMap, true)) {
        map->SetOwner(this, MonsterMapOwner::kResult);
        map->ControlHide();
    }
    // PvP is tested first, so a bonus stage id is ignored in a match or a challenge. This branch
    // sets no state: OnUpdate computes and commits a PvP round while the state is kCommitPending.
    if (pvp) {
        if (pvpPage != nullptr) pvpPage->Show(true);
    } else if (bonusStage != 0) {
        // A bonus stage is reported at once and does not go through ComputeAllData here. The score
        // page was hidden above and comes up when GameEvent_BonusStageReported arrives.
        mResultState = kCountUp;
        if (ScoreAccountsImpl* score = ScorePage()) score->mIsBonusStage = true;
        GameNetHandler::GetInstance()->CommitBonusStage();
    } else {
        if (auto* map = PageOf<MonsterMapImpl>(PanelType_MonsterMap, true)) map->ControlShow(kMonsterMapReplay);
        mResultState = kOnMonsterMap;
    }
    // The header holds a separate pointer for each scene it can serve. The other three are
    // cleared, so that only this scene's pointer is set while the result is shown.
    if (auto* head = PageOf<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead, true)) {
        head->mPuzzleWindowComp = nullptr;
        head->mPetHomeWindowComp = nullptr;
        head->mMainWindowComp = nullptr;
        head->mAccountsComp = this;
        head->ControlShow(0);
        head->SetHeartButton(false);
    }
    if (auto* unlocked = PageOf<AchievementUnlockImpl>(PanelType_AchievementUnlock, true)) {
        unlocked->mAccountsComp = this;
        unlocked->Hide(false);
    }
    if (auto* levelUp = PageOf<LevelUpImpl>(PanelType_LevelUp, true)) {
        levelUp->mAccountsComp = this;
        const VeyGameConfig* config = Config();
        // Level 1 is only a starting value; LeaveAfterCommit sets the level reached before it
        // shows the page.
        levelUp->SetLevelNum(1, config != nullptr ? config->GetLevelAddPercent(1) : 0);
        levelUp->Hide(false);
    }
    if (auto* posUp = PageOf<PosUpImpl>(PanelType_PosUp, true)) {
        posUp->mAccountsComp = this;
        posUp->Hide(false);
    }
    if (auto* medal = PageOf<GetMedalImpl>(PanelType_GetMedal, true)) {
        medal->AttachUIAccounts(this);
        medal->Hide(false);
    }
}

// Every lookup passes false, so leaving the scene builds no page. A pointer is cleared only while
// it still names this instance; a page that another instance has taken over keeps its new owner.
void AccountsComp::OnDestroy() {
    // The pages outlive the result scene: none may keep calling into it.
    if (ScoreAccountsImpl* score = ScorePage(false)) {
        if (score->mAccountsComp == this) score->mAccountsComp = nullptr;
    }
    if (auto* map = PageOf<MonsterMapImpl>(PanelType_MonsterMap, false)) {
        if (map->mOwner == this) map->SetOwner(nullptr, MonsterMapOwner::kNone);
    }
    if (PVPScoreAccountsImpl* pvpPage = PvpPage(false)) {
        if (pvpPage->mAccountsComp == this) pvpPage->mAccountsComp = nullptr;
    }
    if (auto* head = PageOf<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead, false)) {
        if (head->mAccountsComp == this) head->mAccountsComp = nullptr;
    }
    if (auto* unlocked = PageOf<AchievementUnlockImpl>(PanelType_AchievementUnlock, false)) {
        if (unlocked->mAccountsComp == this) unlocked->mAccountsComp = nullptr;
    }
    if (auto* levelUp = PageOf<LevelUpImpl>(PanelType_LevelUp, false)) {
        if (levelUp->mAccountsComp == this) levelUp->mAccountsComp = nullptr;
    }
    if (auto* posUp = PageOf<PosUpImpl>(PanelType_PosUp, false)) {
        if (posUp->mAccountsComp == this) posUp->mAccountsComp = nullptr;
    }
    if (auto* medal = PageOf<GetMedalImpl>(PanelType_GetMedal, false)) {
        if (medal->mAccountsComp == this) medal->AttachUIAccounts(nullptr);
    }
    if (auto* shop = PageOf<BuyShopImpl>(PanelType_BuyShop, false)) {
        if (shop->mAccountsComp == this) shop->mAccountsComp = nullptr;
    }
    if (ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance) {
        // The list holds two names three times over, so a name comes up again after its texture
        // was deleted. The check against kInvalidIndex skips a lookup that finds nothing.
        for (const char* name : kPictures) {
            const std::uint32_t id = cache->GetTextureID(kPictureFolder, name, false, false);
            if (id != ZoTexturePalette::kInvalidIndex) cache->DelTexture(id, true);
        }
    }
    // Boxes queued by QueueBox carry a slot with a plain pointer to this component. A button
    // pressed after the scene is gone would otherwise call into freed memory.
    if (PopupGUI::self != nullptr) PopupGUI::self->ForgetCallbacksOf(this);
    GUIComponent::OnDestroy();
}

void AccountsComp::OnUpdate(float dt) {
    GUIComponent::OnUpdate(dt);
    switch (mResultState) {
        // Checked each frame until a signed-in player is in a challenge or a match. ComputeAllData
        // must come before Commit, because it sets the activity id that Commit sends. The state
        // then moves on, so the result is computed and sent once from here.
        case kCommitPending: {
            Player* me = SignedInPlayer();
            if (me == nullptr) return;
            if (me->IsChallenge() || me->IsMatch()) {
                const bool challenge = me->IsChallenge();
                ComputeAllData();
                Commit();
                mResultState = challenge ? kChallengeResult : kMatchResult;
            }
            break;
        }
        case kCountUp:
            UpdateAccounts(dt);
            break;
        case kChallengeResult:
            UpdatePVPAccounts(dt);
            break;
        case kMatchResult:
            UpdateMatchAccounts(dt);
            break;
        default:
            break;
    }
}

void AccountsComp::Commit() {
    GameNetHandler* hub = GameNetHandler::GetInstance();
    // An achievement pop-up follows only when this reply unlocks one.
    hub->mBestAchievementIndex = -1;
    hub->mBestAchievementValue = -1;
    hub->CommitBattleResult(mActivityId);
}

// Computes and commits only on the first way out of the monster map. After that the state is
// kCountUp, so coming back from a replay of the map just switches pages and sends nothing again.
void AccountsComp::OutPetAccountsPage(bool) {
    SwitchToScoreAccounts();
    if (mResultState != kOnMonsterMap) return;
    ComputeAllData();
    Commit();
    if (ScoreAccountsImpl* score = ScorePage(false)) score->ShowPetBonus(true);
    mResultState = kCountUp;
}

// The shot has to be taken before ControlHide, while the map is still on screen. If the score page
// is not built yet, an empty rectangle is passed as the frame.
void AccountsComp::SwitchToScoreAccounts() {
    bool captured = false;
    if (auto* map = PageOf<MonsterMapImpl>(PanelType_MonsterMap, true)) {
        // The shot fits the polaroid of the score page, when that page is built already.
        const ScoreAccountsImpl* built = ScorePage(false);
        captured = map->Screenshot(built != nullptr ? built->GetMonsterPhotoFrameRect() : ZoRect());
        map->ControlHide();
    }
    if (ScoreAccountsImpl* score = ScorePage()) {
        // Without a capture the photo creator may still hold an older photo: the polaroid keeps its
        // placeholder then.
        if (captured) {
            score->SetMonsterScreenshot();
        } else {
            score->ShowMonsterMapButton();
        }
        score->BringToFront();
        score->Show(true);
    }
}

// mResultState is left alone, so a count-up that is under way goes on behind the map, and the way
// back through OutPetAccountsPage does not commit a second time.
void AccountsComp::SwitchToMonsterMap() {
    if (auto* map = PageOf<MonsterMapImpl>(PanelType_MonsterMap, true)) map->ControlShow(kMonsterMapReplay);
    if (ScoreAccountsImpl* score = ScorePage()) score->Hide(true);
}

// Both results are in thousandths: 50 means 5 percent on top. They stay 0 when nobody is signed
// in, when slot 0 of the attack queue holds no pet (-1) or when the pet's record is not found.
void AccountsComp::GetPetAdds(int& scoreAdd, int& moneyAdd) const {
    scoreAdd = 0;
    moneyAdd = 0;
    Player* me = SignedInPlayer();
    PetSystem* pets = me != nullptr ? me->GetPetSystem() : nullptr;
    if (pets == nullptr) return;
    const std::int32_t pet = PetAttackQueue(pets->GetAttackQueue()).GetEquiptPet(0);
    const PetInfo* info = pet != -1 ? pets->FindPetInfo(pet) : nullptr;
    if (info == nullptr) return;
    scoreAdd = pets->GetSpeciesLevelScoreAdd(info->typeId, info->level);
    moneyAdd = pets->GetSpeciesLevelMoneyAdd(info->typeId, info->level);
}

// Fills the members that the count-up, the buttons and the follow-up pages read later, so it has
// to run before any of them. It changes nothing without a player, a config or a round. A missing
// score page only skips the display calls.
void AccountsComp::ComputeAllData() {
    Player* me = SignedInPlayer();
    const VeyGameConfig* config = Config();
    UserGameVO* round = Round();
    if (me == nullptr || config == nullptr || round == nullptr) return;
    GameNetHandler* hub = GameNetHandler::GetInstance();
    ScoreAccountsImpl* page = ScorePage();

    ActivityAccoutInfo activity;
    // 100 is the plain rate. An activity replaces it with its own total: 150 pays one and a half
    // times the gold and shows 50 as the extra, while 80 lowers the gold and shows 0.
    std::int32_t goldPercent = 100;
    std::int32_t extraPercent = 0;
    const bool applies = hub->GetAccoutActivity(activity);
    mActivityId = 0;
    if (applies) {
        mActivityId = activity.base.activityId;
        goldPercent = activity.value4;
        extraPercent = goldPercent > 100 ? goldPercent - 100 : 0;
    }
    if (page != nullptr) {
        page->RefreshActivity(applies, extraPercent);
        page->SetButtonState(ScoreAccountsImpl::BtnNone);
    }

    mLevel = hub->GetLevel();
    mAllTimeBest = static_cast<std::int32_t>(me->GetAchValue(3));
    LocalPlayerInfo entry = me->GetMyRankInfo();
    mWeekBest = static_cast<std::int32_t>(Player::GetScoreByType(entry, 0));
    mRoundScore = round->score;

    int scoreAdd = 0;
    int moneyAdd = 0;
    GetPetAdds(scoreAdd, moneyAdd);
    const float levelAdd = config->GetLevelAdd(mLevel);
    // The level factor and the pet's thousandths both work on the raw score and not on each other.
    // With 200000 points, a factor of 1.5 and a pet add of 50, the pet gives 10000 and the final
    // score is 300000 + 10000 = 310000.
    const auto petScore = static_cast<std::int32_t>(static_cast<float>(mRoundScore * scoreAdd) / 1000.0f);
    mFinalScore = static_cast<std::int32_t>(levelAdd * static_cast<float>(mRoundScore) + static_cast<float>(petScore));
    mPvpAttackScore = 0;
    if (me->IsPVP()) {
        mPvpAttackScore = round->GetPvpAttackToScore();
        mFinalScore += mPvpAttackScore;
    }
    // The cap comes after the PvP attack score, so no bonus can lift the result above it.
    // ComputeNotBelieveScore relies on this: a capped score is equal to the cap.
    const int cap = config->GetKernelDataByKey(kKernelScoreCap);
    if (cap < mFinalScore) mFinalScore = cap;
    // The cast cuts off decimals, and a float may hold a factor such as 1.15 slightly too low. The
    // extra 0.006 makes that 15.6 before the cut, so the page shows 15 and not 14.
    mLevelBonusPercent = static_cast<std::int32_t>((levelAdd + 0.006f) * 100.0f - 100.0f);

    // A super rate other than 0 takes the place of the normal VIP rate; the two do not add up. The
    // card's rate is added on top, in percent points: 100 + 20 + 10 pays 130 percent.
    std::int32_t moneyPercent = goldPercent + (config->GetSuperKoVIPMoneyRate() != 0 ? config->GetSuperKoVIPMoneyRate()
                                                                                     : config->GetKoVIPMoneyRate());
    if (me->mChatCard > 0) moneyPercent += config->GetCpCardMoneyRate();

    // The raw coin count must be noted here and used for the sum below before
    // SetcurrErasedCoinCount is given the coin total.
    round->reportInts19[16] = round->currErasedCoinCount;
    round->reportInts19[10] = 10;
    // Rounds to the nearest 200000 points, each worth 2 coins, and adds 10 for each erased coin. A
    // score of 500000 gives 2.5, rounded up to 3; with 12 erased coins the sum is 6 + 120 = 126.
    const auto half = static_cast<std::int32_t>(static_cast<double>(static_cast<float>(mFinalScore) / 200000.0f) + 0.5);
    const std::int32_t coins = 2 * half + 10 * round->currErasedCoinCount;
    const auto petGold = static_cast<std::int32_t>(static_cast<float>(coins * moneyAdd) / 1000.0f);
    // The percentage covers the coins and the pet's share, but the skill's gold is added
    // afterwards and is not multiplied. With 126 coins, a pet add of 100 and 150 percent: 126 + 12
    // = 138, then 207, then the skill's gold.
    mGoldGained = moneyPercent * (coins + petGold) / 100 + round->currGoldIncreaseSkillIsCoin;
    round->SetcurrErasedCoinCount(coins);

    mExpGained = static_cast<std::int32_t>(1.0 * config->GetComputeExp(mFinalScore, mLevel));
    mHighestCombo = round->currNormalComboMax;
    mLevelExp = Player::GetBaseInfoLevelExp(entry);
    // Reaching the needed experience exactly is enough. At the top level no level-up is due,
    // however much was gained.
    mLevelUpDue = mLevelExp + mExpGained >= config->GetLevelNeedExp(mLevel) && mLevel < config->GetMaxLevel();
    // A new best means beating the week's best; a new record must beat the all-time best as well.
    // mNewRecord is written only in this branch, so it has a meaning only while mNewBest is true.
    if (mFinalScore > mWeekBest) {
        mNewBest = true;
        mNewRecord = mFinalScore > mAllTimeBest;
        if (page != nullptr) page->ActiveParticleBestScore();
    } else {
        mNewBest = false;
    }
    mOldPos = entry.rankNum;
    // A score equal to the week best is no new best, yet it still goes through ComputePos and may
    // count as a rank-up.
    if (mFinalScore < mWeekBest) {
        mRankUp = false;
    } else {
        entry.scores[0].score = static_cast<decltype(entry.scores[0].score)>(mFinalScore);
        LocalPlayerInfo passed;
        bool beyond = false;
        mRankUp = me->ComputePos(mFinalScore, passed, beyond);
        if (mRankUp) {
            // The rank of the player overtaken decides the medal: a rankNum of 2 or less earns
            // one, and otherwise mMedalPos is -1. Both are set only on a rank-up.
            mMedalDue = passed.rankNum <= 2;
            mMedalPos = passed.rankNum <= 2 ? passed.rankNum : -1;
        }
    }
    // These are the end values that ForceScoreEnd shows when the count is skipped; UpdateExpRoll
    // gets to the level step by step instead.
    mNewLevel = mLevel;
    mNewExpPercent = static_cast<float>(config->ComputerNewLevel(mNewLevel, mLevelExp, mExpGained));
    SetPosUpState();
    ComputeScoreShow();
    if (!ComputeNotBelieveScore()) ComputeSayToPlayer();
}

// Button 0 sends the same result again with the activity id already worked out, and nothing is
// recomputed. Any other button does nothing.
void AccountsComp::ReCommitScore(int button, void*) {
    if (button == 0) GameNetHandler::GetInstance()->CommitBattleResult(mActivityId);
}

// Returns false when there is no popup layer. The callback will then never run, so a caller that
// depends on it has to go on by itself, as the refused bonus stage does by entering the lobby.
bool AccountsComp::QueueBox(const std::string& text, void (AccountsComp::*onButton)(int, void*)) {
    if (PopupGUI::self == nullptr) return false;
    MessageInfo info;
    info.type = kMessageTypePopUpQu;
    info.texts = {text};
    info.kind1 = kMessageButtonResend;
    info.buttonCallback = new ZoMemberSlot2<AccountsComp, int, void*>(this, onButton);
    PopupGUI::self->ShowMessage(info);
    return true;
}

void AccountsComp::OpenRetryBox(int error) { QueueBox(PopupGUI::ManageErrorStr(error), &AccountsComp::ReCommitScore); }

void AccountsComp::OnBonusRefusedBox(int, void*) { EnterMain(); }

void AccountsComp::OnEvent(Talum::Event* event) {
    GUIComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    Player* me = SignedInPlayer();
    switch (event->mID) {
        case GameEvent_ChallengeStarted:
        case GameEvent_ChallengeAccepted:
            mCommitStatus = kDone;
            mStep = kStepWaitToLeave;
            break;
        // kCommitted is not yet enough to leave. CheckDailyQuest turns it into kDone, but only
        // once the count-up has ended too.
        case GameEvent_CommitAccepted:
            mCommitStatus = kCommitted;
            ResertPosChange();
            CheckDailyQuest();
            if (me != nullptr && me->IsChallenge()) {
                OnChallenge(true);
            } else if (me != nullptr && me->IsMatch()) {
                OnMatch(true, false);
            }
            break;
        case GameEvent_CommitRefused:
            mCommitStatus = kRefused;
            if (me != nullptr && me->IsChallenge()) {
                OnChallenge(false);
            } else if (me != nullptr && me->IsMatch()) {
                OnMatch(false, false);
            }
            break;
        case GameEvent_CommitFailed: {
            // The data points to an int here. A missing code counts as 0 and still opens the retry
            // box; only 10007 opens none.
            const int code = event->mData != nullptr ? *static_cast<const int*>(event->mData) : 0;
            if (code != 10007) OpenRetryBox(code);
            break;
        }
        case GameEvent_BonusStageReported: {
            // A bonus stage goes straight to kDone without the quest check. If the reply carries
            // no data, the page keeps its earlier bonus values and is shown all the same.
            mCommitStatus = kDone;
            ScoreAccountsImpl* page = ScorePage();
            const auto* reply = static_cast<const PkgCS::CSBonusStageReportRes*>(event->mData);
            if (page != nullptr && reply != nullptr) {
                page->mBonusMoney = static_cast<std::int32_t>(reply->value1);
                page->mBonusPetPercent = static_cast<std::int32_t>(reply->value3);
                page->mBonusKoVipPercent = static_cast<std::int32_t>(reply->value6);
                page->mBonusChirpyPercent = static_cast<std::int32_t>(reply->value7);
            }
            if (page != nullptr) {
                page->BringToFront();
                page->Show(true);
            }
            break;
        }
        case GameEvent_BonusStageRefused:
            // A refused bonus stage would leave an empty scene: the error box leads to the lobby.
            if (!QueueBox(UIText(kTextNetworkError), &AccountsComp::OnBonusRefusedBox)) EnterMain();
            break;
        case GameEvent_AchievementReached:
            if (auto* unlocked = PageOf<AchievementUnlockImpl>(PanelType_AchievementUnlock, true))
                unlocked->ShowAchievementUnlock();
            break;
        case GameEvent_SendResultShare:
            Send2Server(event->mData != nullptr ? *static_cast<const int*>(event->mData) : 0);
            break;
        case GameEvent_ShareFailed:
            OnShareFailed(event->mData);
            break;
        case GameEvent_FriendShareSucceeded:
        case GameEvent_SpaceShareSucceeded:
        case GameEvent_ShareSucceeded:
            if (PanelCenter::self != nullptr) PanelCenter::self->Notify(KestrelCtrlMsg_ShareSucceeded, nullptr);
            break;
        case GameEvent_FriendShareFailed:
        case GameEvent_SpaceShareFailed:
            if (PanelCenter::self != nullptr) PanelCenter::self->Notify(KestrelCtrlMsg_ShareFailed, nullptr);
            break;
        default:
            OnPvpEvent(event->mID);
            break;
    }
}

// May run twice for one exit: when the commit has no answer yet, LeaveByCommit only sets
// kStepWaitToLeave, and UpdateAccounts calls this again once the status is kDone.
void AccountsComp::OutAccountsPage(bool fromButton) {
    if (Player* me = SignedInPlayer()) me->ClearBossDrops();
    if (auto* unlocked = PageOf<AchievementUnlockImpl>(PanelType_AchievementUnlock, true)) unlocked->Hide(false);
    if (auto* lobby = PageOf<MainWindow>(PanelType_MainWindow, true))
        lobby->mCurPanel = fromButton ? kLobbyRankPanel : kLobbyItemPanel;
    LeaveByCommit(ScorePage());
}

void AccountsComp::LeaveByCommit(ZoGUIControl* resultPage) {
    switch (mCommitStatus) {
        case kNoAnswer:
            mStep = kStepWaitToLeave;
            break;
        case kDone:
            LeaveAfterCommit(resultPage);
            break;
        default:
            break;
    }
}

// Starts the chain of follow-up pages: level-up, then rank-up, then medal, then the lobby. Each
// Out method hides its own page and tries the next, and a page that is not due or not available is
// passed over, so the chain still ends in EnterMain.
void AccountsComp::LeaveAfterCommit(ZoGUIControl* resultPage) {
    if (auto* head = PageOf<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead, true)) head->Hide(true);
    if (resultPage != nullptr) resultPage->Hide(true);
    if (mLevelUpDue) {
        if (auto* levelUp = PageOf<LevelUpImpl>(PanelType_LevelUp, true)) {
            const VeyGameConfig* config = Config();
            levelUp->SetLevelNum(mNewLevel, config != nullptr ? config->GetLevelAddPercent(mNewLevel + 1) : 0);
            levelUp->Hide(false);
            levelUp->BringToFront();
            levelUp->Show(true);
            return;
        }
    }
    OutLevelUpPage();
}

void AccountsComp::OutLevelUpPage() {
    if (auto* levelUp = PageOf<LevelUpImpl>(PanelType_LevelUp, false)) levelUp->Hide(true);
    auto* posUp = PageOf<PosUpImpl>(PanelType_PosUp, true);
    // A due rank-up page is shown only if its list has entries; an empty list moves straight on to
    // the medal.
    if (mPosUpPageDue && posUp != nullptr && !posUp->mPosList.empty()) {
        posUp->ShowPosUpProcess();
        return;
    }
    OutPosUpPage();
}

void AccountsComp::OutPosUpPage() {
    if (auto* posUp = PageOf<PosUpImpl>(PanelType_PosUp, false)) posUp->Hide(true);
    if (mMedalDue) {
        if (auto* medal = PageOf<GetMedalImpl>(PanelType_GetMedal, true)) {
            medal->Hide(false);
            medal->BringToFront();
            medal->Show(true);
            medal->SetMedalInfo(mMedalPos);
            return;
        }
    }
    EnterMain();
}

void AccountsComp::OutGetMedalPage() {
    if (auto* medal = PageOf<GetMedalImpl>(PanelType_GetMedal, false)) medal->Hide(true);
    EnterMain();
}

// ---- The count-up ----

void AccountsComp::ShowBestScoreLine(ScoreAccountsImpl& page) const {
    // A week best of 0 hides the line, even if there is an all-time best. Otherwise the larger of
    // the two values is shown, so a new record appears in the line before the score has finished
    // rolling.
    if (mWeekBest != 0) {
        page.RefreshBestScore(std::max(mFinalScore, mAllTimeBest));
    } else {
        page.ShowBestScore(false);
    }
}

// Does one piece of the count-up per frame: steps 0 to 2 prepare the page, 3 rolls the score, 5
// the experience, 6 to 8 reveal the gold line and 9 rolls the gold. The rolls advance once per
// call whatever dt is; only the reveals and the comment are timed in seconds.
void AccountsComp::UpdateAccounts(float dt) {
    ScoreAccountsImpl* page = ScorePage();
    if (mCommentRunning) {
        mCommentTimer -= dt;
        if (mCommentTimer < 0.1f) {
            if (page != nullptr) page->SetSayToPlayer(false, "");
            mCommentRunning = false;
        }
    }
    if (page == nullptr) return;
    switch (mStep) {
        case 0:
            page->RefreshExpBar(0);
            page->RefreshBonusNum(mLevelBonusPercent);
            page->RefreshScore(mRoundScore);
            page->RefreshComboNum(0);
            page->RefreshCurrentLevel(mLevel);
            page->ShowGoldIcon(false);
            page->ShowGoldPlus(false);
            page->ShowGold(false);
            page->ShowDailyQuestComplete(false);
            mRevealTimer = 0.0f;
            mStep = mNewBest ? 1 : 2;
            break;
        case 1:
            mStep = 2;
            break;
        case 2: {
            const int need = NeedExp(mLevel);
            // The bar starts from the experience held before this round: 150 of 400 gives 37
            // percent.
            page->RefreshExpBar(need > 0 ? mLevelExp * 100 / need : 100);
            mScoreRoll.Init(mRoundScore, mFinalScore, kRollSteps);
            mComboRoll.Init(0, mHighestCombo, kRollSteps);
            // AccountsAudio loops the roll sound from this event until GameEvent_ScoreRollEnd.
            // Without a bonus the score does not move, so no loop is started; step 3 posts the end
            // event in both cases.
            if (mFinalScore > mRoundScore) PostEvent(GameEvent_ScoreRollStart);
            ShowBestScoreLine(*page);
            page->SetGirlShow();
            mStep = 3;
            break;
        }
        case 3:
            if (mScoreRoll.Update() != 0) {
                mExpRoll.Init(0, mExpGained, kRollSteps);
                PostEvent(GameEvent_ScoreRollEnd);
                sExpShown = 0;
                mStep = 5;
            }
            page->RefreshScore(mScoreRoll.GetCurrent());
            page->RefreshComboNum(mComboRoll.GetCurrent());
            break;
        case 5:
            UpdateExpRoll();
            break;
        case 6:
        case 7:
        case 8:
            // The icon, the plus sign and the amount appear one by one, each after its own wait of
            // kRevealSeconds. Step 8 leads into step 9, whose roll UpdateExpRoll has already set
            // up.
            if (mRevealTimer >= kRevealSeconds) {
                mRevealTimer = 0.0f;
                if (mStep == 6) {
                    page->ShowGoldIcon(true);
                } else if (mStep == 7) {
                    page->ShowGoldPlus(true);
                } else {
                    page->ShowGold(true);
                    page->RefreshGold(0);
                }
                ++mStep;
            } else {
                mRevealTimer += dt;
            }
            break;
        case 9:
            if (mGoldRoll.Update() != 0) {
                if (mNewBest) page->ShowBestScoreAction(true, mNewRecord);
                page->RefreshGold(mGoldRoll.GetCurrent());
                SetScoreButtonState();
                break;
            }
            page->RefreshGold(mGoldRoll.GetCurrent());
            break;
        case kStepWaitToLeave:
            if (mCommitStatus == kDone) OutAccountsPage(true);
            break;
        default:
            break;
    }
}

// Passes a level by starting the roll again with what is left. Example: 300 held, 400 needed, 250
// gained, 500 needed next. At 120 counted the total is 420, so the level rises, 20 carry over and
// a new roll runs to 130. It ends with 250 shown and the bar at 150 of 500, or 30 percent.
void AccountsComp::UpdateExpRoll() {
    ScoreAccountsImpl* page = ScorePage();
    if (page == nullptr) return;
    if (mExpRoll.Update() != 0) {
        mStep = 6;
        mGoldRoll.Init(0, mGoldGained, kRollSteps);
    }
    const int need = NeedExp(mLevel);
    int counted = mExpRoll.GetCurrent();
    if (need <= 0) {
        // The top level's row (or a level outside the table) needs nothing: a full bar, no level
        // step, on to the gold.
        mStep = 6;
        mGoldRoll.Init(0, mGoldGained, kRollSteps);
        page->RefreshNewExp(sExpShown + counted, 100);
        return;
    }
    const int total = mLevelExp + counted;
    int percent = total * 100 / need;
    if (total >= need) {
        ++mLevel;
        sExpShown += counted;
        mExpRoll.Init(0, mExpGained - sExpShown, kRollSteps);
        mLevelExp = total - need;
        // Past the top level the level is held there, the bar stays full and the remaining
        // experience is no longer rolled; the gold comes next.
        if (mLevel > TopLevel()) {
            mLevel = TopLevel();
            mStep = 6;
            mGoldRoll.Init(0, mGoldGained, kRollSteps);
            percent = 100;
        } else {
            const int next = NeedExp(mLevel);
            percent = next > 0 ? mLevelExp * 100 / next : 100;
        }
        mNewLevel = mLevel;
        page->RefreshCurrentLevel(mLevel);
        page->ShowFullExpAction();
        // sExpShown already contains this amount, so leaving it in counted would show it twice for
        // a frame.
        counted = 0;
    }
    page->RefreshNewExp(sExpShown + counted, percent);
}

// Skips the animation by writing the end values from ComputeAllData straight to the page, then
// ends in SetScoreButtonState just as the gold roll does.
void AccountsComp::ForceScoreEnd() {
    ScoreAccountsImpl* page = ScorePage();
    // In step 0 nothing has been set up to skip, and in a finished count a second call would start
    // the comment timer again. A bonus stage's page is let through in both cases.
    if ((mStep == 0 || mStep == kStepFinished) && !(page != nullptr && page->mIsBonusStage)) return;
    if (page == nullptr) return;
    ShowBestScoreLine(*page);
    page->ShowNoAction();
    page->RefreshScore(mFinalScore);
    page->RefreshBonusNum(mLevelBonusPercent);
    page->RefreshComboNum(mHighestCombo);
    page->RefreshCurrentLevel(mNewLevel);
    page->RefreshNewExp(mExpGained, static_cast<int>(mNewExpPercent));
    page->ShowGoldIcon(true);
    page->ShowGoldPlus(true);
    page->ShowGold(true);
    page->RefreshGold(mGoldGained);
    // Stops the looping roll sound, which would otherwise go on after a skip in the middle of the
    // score roll.
    PostEvent(GameEvent_ScoreRollEnd);
    if (mNewBest) page->ShowBestScoreAction(false, mNewRecord);
    SetScoreButtonState();
}

void AccountsComp::SetScoreButtonState() {
    mStep = kStepFinished;
    mCommentRunning = true;
    mCommentTimer = kCommentSeconds;
    UserGameVO* round = Round();
    // With something still to show, the button confirms and leads on; a restart is offered only
    // when nothing follows. A new best with a level-up gives BtnConfirmShare, and no new best with
    // nothing due gives BtnRestart.
    const bool more = mLevelUpDue || mMedalDue || mRankUp || (round != nullptr && round->tutorial != 0);
    int state = mNewBest ? (more ? ScoreAccountsImpl::BtnConfirmShare : ScoreAccountsImpl::BtnRestartShare)
                         : (more ? ScoreAccountsImpl::BtnConfirm : ScoreAccountsImpl::BtnRestart);
    ScoreAccountsImpl* page = ScorePage();
    if (page != nullptr) page->SetButtonState(state);
    Player* me = SignedInPlayer();
    // The player's first result overrides the choice above with a plain confirm and hides the
    // header. The flag is requested right away, so that later results keep the normal buttons.
    if (me != nullptr && !me->GetNewPlayerFlag(kFirstResultFlag)) {
        if (page != nullptr) page->SetButtonState(ScoreAccountsImpl::BtnConfirm);
        if (auto* head = PageOf<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead, false)) head->Hide(true);
        GameNetHandler::GetInstance()->ReqAddNewPlayerFlag(kFirstResultFlag, true);
    }
    // The commit may have been accepted while the numbers were still rolling. CheckDailyQuest did
    // nothing at that time, so it has to be asked again now.
    CheckDailyQuest();
}

// Needs both an accepted commit and a count-up that is finished or waiting to leave. It is called
// from both sides, and the one that comes last does the work.
void AccountsComp::CheckDailyQuest() {
    Player* me = SignedInPlayer();
    if (mCommitStatus != kCommitted || (mStep != kStepWaitToLeave && mStep != kStepFinished) || me == nullptr) return;
    DailyQuest* quest = me->GetDailyQuest(0);
    ScoreAccountsImpl* page = ScorePage(false);
    if (quest != nullptr && quest->mCompletedTaskId >= 0) {
        // Cleared before the bonus is shown, so that the next call finds no completed task and can
        // set kDone. Until then the status stays kCommitted and LeaveByCommit does not leave.
        quest->mCompletedTaskId = -1;
        if (page != nullptr) {
            page->SetDailyQuestBonus(quest->mCompletedRewardKind, quest->mCompletedRewardAmount,
                                     quest->mCompletedTaskText);
            page->ShowDailyQuestComplete(true);
            return;
        }
    }
    // A challenge stays at kCommitted here; GameEvent_ChallengeStarted or
    // GameEvent_ChallengeAccepted marks it as done.
    if (!me->IsChallenge()) mCommitStatus = kDone;
}

void AccountsComp::ComputeScoreShow() {
    mPictureIndex = Rand() % 2;
    if (ScoreAccountsImpl* page = ScorePage()) page->RefreshPlayerAction(mPictureIndex);
    // The round gets the score with bonuses and cap in finalScore, while its score field keeps the
    // raw points.
    if (UserGameVO* round = Round()) round->finalScore = mFinalScore;
    if (ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance)
        cache->GetTextureID(kPictureFolder, kPictures[mPictureIndex], true, false);
}

// True when the final score has reached the cap. The page then shows its disbelief in place of a
// comment, and ComputeAllData skips ComputeSayToPlayer.
bool AccountsComp::ComputeNotBelieveScore() {
    const VeyGameConfig* config = Config();
    if (config == nullptr || mFinalScore < config->GetKernelDataByKey(kKernelScoreCap)) return false;
    if (ScoreAccountsImpl* page = ScorePage()) page->SayNotBelieve(true);
    mCommentText = 0;
    return true;
}

// Picks the text by score band and by distance to the two bests; 0 means no comment. Example:
// 350000 with an all-time best of 500000 and a week best of 300000 falls in the third band, is
// below 85 percent of the all-time best (425000) but above the week's, and gets
// kTextBetterThanWeek.
std::int32_t AccountsComp::CommentFor(std::int32_t d, std::int32_t allTimeBest, std::int32_t weekBest) {
    // Upper limits belong to their band: 60000 is still in the first, 60001 in the second. The
    // index check ends the search at the last band.
    std::size_t band = 0;
    while (band + 1 < std::size(kBands) && d > kBands[band].upTo) ++band;
    // Exactly 85 percent still counts as far: with a best of 100000, 85000 is far and 85001 is
    // near.
    const bool farFromBest = static_cast<std::int32_t>(static_cast<float>(allTimeBest) * 0.85f) >= d;
    const bool farFromWeek = static_cast<std::int32_t>(static_cast<float>(weekBest) * 0.85f) >= d;
    if (d > allTimeBest) return kBands[band].texts[0];
    if (!farFromBest) return kBands[band].texts[1];
    // The first two bands have no texts for the week best, so the comparison with it is left out.
    if (band < 2) return 0;
    if (d > weekBest) return kBands[band].texts[2];
    if (!farFromWeek) return kBands[band].texts[3];
    return 0;
}

void AccountsComp::ComputeSayToPlayer() {
    const VeyGameConfig* config = Config();
    const int r = Rand();
    mCommentText = 0;
    // With a threshold of 30, remainders 0 to 29 stay silent and 30 to 99 go on to a comment.
    // Without a config the draw is ignored and a comment is always looked up.
    if (config != nullptr && r % 100 < config->boardInfo.remarkThreshold) {
        if (ScoreAccountsImpl* page = ScorePage()) page->SetSayToPlayer(false, "");
        return;
    }
    mCommentText = CommentFor(mFinalScore, mAllTimeBest, mWeekBest);
    if (ScoreAccountsImpl* page = ScorePage()) {
        page->SetSayToPlayer(mCommentText != 0, mCommentText != 0 ? UIText(mCommentText) : std::string());
    }
}

}  // namespace VeyGame
