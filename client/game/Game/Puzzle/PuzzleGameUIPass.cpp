// The level HUD page: pass conditions and the target tip.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "ControlLookup.h"
#include "PetSystem.h"
#include "Player.h"
#include "PuzzleGamePost.h"
#include "PuzzleGameSources.h"
#include "PuzzleGameUIImpl.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "Zo2DSActor.h"
#include "ZoGUIActorRef.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// Fills the pass-condition row of the level page and runs the card that announces the targets
// before play begins. InitTargetTips picks and fills a card while it is hidden, PlayTargetTipsAni
// opens it, and OnTargetTipAnimStop moves the sequence on as animations end, until
// FinishTargetTips posts the ready-go request. SetPassCondition has to run before UpdatePassUI,
// because it stores the row count and the tags by which an update finds its number. Mode 2 has its
// own rows, cards and cloud animations; the other modes share the normal ones.
constexpr std::int32_t kLevelTargetTipLeaveSound = 615;
constexpr std::int32_t kLevelReadyGoRequest = 725;
// Fire animations of "lab_Cloud_anim": 0 the cloud waiting, 1 the cloud leaving a normal stage,
// 2 leaving an activity stage, 3 to 5 the weekly cloud coming, holding and leaving.
constexpr int kCloudWait = 0;
constexpr int kCloudLeave = 1;
constexpr int kCloudLeaveActivity = 2;
constexpr int kCloudWeeklyIn = 3;
constexpr int kCloudWeeklyHold = 4;
constexpr int kCloudWeeklyOut = 5;
// InitTargetTips stops this many animations, so adding one above means raising the count too.
constexpr int kCloudAnimCount = 6;
// The target-tip card scales up from this size over a few frames (see Update).
constexpr float kCardStartScale = 0.1f;
constexpr std::int32_t kCardScaleFrames = 5;
// It also sizes kItemCards in InitTargetTips: raising it alone would leave the new entries at
// zero, which is no card number.
constexpr std::size_t kMaxConditions = 3;

// The condition picture's frame set for a pass type, -1 for a type the HUD has no picture for.
// Type 8 (collect) needs its sub-kind: 0 balloons, 1 candies.
int ConditionPictureIndex(std::int32_t type, std::int32_t subKind) {
    switch (type) {
        case PASS_ICE:
            return 0;
        case PASS_BOX:
            return 1;
        case PASS_COLLECT:
            return subKind == 0 ? 2 : subKind == 1 ? 4 : -1;
        case PASS_MUSHROOM:
            return 5;
        case PASS_BOMB:
            return 6;
        case PASS_BLUEBERRY:
            return 16;
        case PASS_COLLECT_UNDER_ICE:
            return 17;
        case PASS_SODA_BOTTLE:
            return 19;
        case PASS_MAOQIU:
            return 18;
        case PASS_CANDY_PAPER:
            return 20;
        default:
            break;
    }
    // These types are numbered in the order of their frames, 23 apart, so the next type takes the
    // next frame.
    if (type >= PASS_ANIMAL_0 && type <= PASS_GAS) return type - 23;
    return -1;
}

// The pass types that the target-tip card counts as pieces to collect or clear.
bool IsItemCondition(std::int32_t type) {
    // Both ranges lean on the numeric order of the enum: a type inserted between their ends counts
    // as a piece without any change here.
    return type == PASS_ICE || type == PASS_BOX || type == PASS_COLLECT ||
           (type >= PASS_MUSHROOM && type <= PASS_MAOQIU) || (type >= PASS_ANIMAL_0 && type <= PASS_CANDY_PAPER);
}

// The card's picture of a condition: a collect condition that is not candies shows balloons.
int CardPictureIndex(const PuzzlePass& item) {
    // Sub-kind 2, for example, gives frame 2 here, where ConditionPictureIndex would answer -1.
    if (item.mType == PASS_COLLECT) return item.mSubType == 1 ? 4 : 2;
    return ConditionPictureIndex(item.mType, item.mSubType);
}

// A null control is passed over, so callers can hand in what At returned without testing it.
void ShowAnimated(ZoGUIControl* control) {
    if (control != nullptr) control->Show(true);
}

// A control that already has the scale on both axes is left alone, which spares the recalculation.
void SetScale(ZoGUIControl* control, float scale) {
    if (control == nullptr || (control->mScale.x == scale && control->mScale.y == scale)) return;
    control->mScale = ZoVector2(scale, scale);
    control->RecalcRecur();
}

// Position of anim among control's fire animations, -1 when it is not one of them.
int FireAnimIndex(const ZoGUIControl* control, const ZoGUIActorRef* anim) {
    // The position counts in list order, so the kCloud constants hold only while the list keeps
    // that order.
    int n = 0;
    for (const ZoGUIActorRef* each : control->mFireAnimList) {
        if (each == anim) return n;
        ++n;
    }
    return -1;
}

// Lists may be shorter than the number of conditions; a place past the end reads as null.
template <class T>
T* At(const std::vector<T*>& list, std::size_t i) {
    return i < list.size() ? list[i] : nullptr;
}

// The boss of the current stage, null without a player, a stage summary or a boss configuration.
const PkgCS::StageBossCfg* CurrentStageBoss() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return nullptr;
    // The lookup takes two steps: the current stage id leads to the stage summary, and the boss id
    // in it to the configuration.
    const PuzzleSystem& puzzle = player->GetPuzzleSystem();
    const CSStageSimpleInfo* info = puzzle.GetStageSimpleInfo(puzzle.mCurStageID);
    return info != nullptr ? puzzle.GetPuzzleBossCfgByBossID(info->bossId) : nullptr;
}

// The picture is made visible even without a player or pet system; it then keeps the image it had.
void ShowBossHead(ZoGUIPicture* picture, std::int32_t avatarIndex) {
    if (picture == nullptr) return;
    Player* player = SignedInPlayer();
    if (PetSystem* pets = player != nullptr ? player->GetPetSystem() : nullptr) {
        pets->SetBossHeadByAvatarIndex(picture, avatarIndex);
    }
    SetVisibleAtOnce(picture, true);
}

// Shared by the normal finish and by the case with no card, so both leave the same three controls
// hidden.
void PutAwayCloud(ZoGUIControl* tip, ZoGUIControl* cloud, ZoGUIControl* backdrop) {
    SetVisibleAtOnce(tip, false);
    SetVisibleAtOnce(cloud, false);
    SetVisibleAtOnce(backdrop, false);
}

// Activity id of the stage being played; 0 (a normal map) without a player.
std::int32_t CurrentActivityId() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetPuzzleSystem().mCurStageID.activityId : 0;
}

}  // namespace

// Row n - 1 is the layout for n conditions: two conditions fill places 0 and 1 of row 1, and those
// past the third are dropped. The count is stored even when it is 0, which makes UpdatePassUI
// return early.
void PuzzleGameUIImpl::SetPassCondition(const std::vector<PuzzlePass>& conditions) {
    const std::size_t n = std::min(conditions.size(), kMaxConditions);
    mPassConditionCount = static_cast<std::int32_t>(n);
    if (n == 0) return;
    if (mGameMode == 2) {
        if (n > m_WeeklyPassConditions.size()) return;
        WeekGamePassConSingleUIModel& row = m_WeeklyPassConditions[n - 1];
        ShowAnimated(row.panel);
        // The weekly row gets pictures but no numbers or tags, so UpdatePassUI has nothing to do
        // in mode 2.
        for (std::size_t i = 0; i < n; ++i) {
            ZoGUIPictureCondition* icon = At(row.icons, i);
            ShowAnimated(icon);
            SetPicConditionData(icon, static_cast<PuzzlePassType>(conditions[i].mType), conditions[i].mSubType);
        }
        return;
    }
    if (n > m_PassConditions.size()) return;
    NormalGamePassConSingleUIModel& row = m_PassConditions[n - 1];
    ShowAnimated(row.panel);
    for (std::size_t i = 0; i < n; ++i) {
        const PuzzlePass& condition = conditions[i];
        if (ZoGUILabel* number = At(row.numbers, i)) {
            number->Show(true);
            // A counting-up condition starts from nothing; the others show what is left.
            number->SetTextA(condition.mType == PASS_BLUEBERRY ? "x0" : "x" + std::to_string(condition.mValue));
            // UpdatePassUI finds the number by this tag and not by its place: type 8 with sub-kind
            // 1 is stored as "8;1;". Changing the format means changing the parsing there.
            number->mUserText = std::to_string(condition.mType) + ";" + std::to_string(condition.mSubType) + ";";
        }
        // A page kept from an earlier stage may still tick this place.
        SetVisibleAtOnce(At(row.ticks, i), false);
        ZoGUIPictureCondition* icon = At(row.icons, i);
        ShowAnimated(icon);
        SetPicConditionData(icon, static_cast<PuzzlePassType>(condition.mType), condition.mSubType);
    }
}

// In the other modes the label is used without a null test, so it must be bound before the first
// call.
void PuzzleGameUIImpl::SetPassWord(const std::string& text) {
    if (mGameMode == 2) return;
    mUi.pan_Up.lab_Word->Show(true);
    mUi.pan_Up.lab_Word->SetTextA(text);
}

// Writes the new amount into the numbers whose tag matches both type and sub-kind, in the row
// SetPassCondition filled. A pair that matches no tag changes nothing.
void PuzzleGameUIImpl::UpdatePassUI(PuzzlePassType type, int value, int subKind) {
    if (mGameMode == 2 || mPassConditionCount < 1 ||
        static_cast<std::size_t>(mPassConditionCount) > m_PassConditions.size()) {
        return;
    }
    // Clearing more than was asked can bring a negative amount; it counts as 0, so the text never
    // reads "x-2".
    value = std::max(value, 0);
    // The early return has ruled out a count below 1, so the index cannot be negative.
    const NormalGamePassConSingleUIModel& row = m_PassConditions[mPassConditionCount - 1];
    for (std::size_t i = 0; i < static_cast<std::size_t>(mPassConditionCount); ++i) {
        ZoGUILabel* number = At(row.numbers, i);
        if (number == nullptr) continue;
        // The tag is "type;sub-kind;"; a tag without a sub-kind stands for -1.
        const std::string& tag = number->mUserText;
        // For "8;1;" the separator is at 1: atoi stops there and gives 8, and reading from
        // position 2 gives 1. A bare "8" keeps the sub-kind at -1.
        const std::size_t first = tag.find(';');
        const int tagType = std::atoi(tag.c_str());
        int tagSub = -1;
        if (first != std::string::npos && first + 1 < tag.size()) tagSub = std::atoi(tag.c_str() + first + 1);
        if (tagType != type || tagSub != subKind) continue;
        int left = 0;
        if (type == PASS_BLUEBERRY) {
            // This type counts up towards mCounterGoal, which InitTargetTips sets, so that must
            // have run first. A value of 3 with a goal of 10 shows "3/10" and leaves 7.
            number->SetTextA(std::to_string(value) + "/" + std::to_string(mCounterGoal));
            left = mCounterGoal - value;
        } else {
            number->SetTextA("x" + std::to_string(value));
            left = value;
        }
        // Number and tick exclude each other: at 0 left the tick takes over, and if the amount
        // rises again the number comes back.
        SetVisibleAtOnce(number, left >= 1);
        SetVisibleAtOnce(At(row.ticks, i), left < 1);
    }
}

// Sets the frame and remembers some pictures for GetPassConditionControl. A pair without a frame
// returns before that, so the picture remembered earlier stays in place.
void PuzzleGameUIImpl::SetPicConditionData(ZoGUIPictureCondition* picture, PuzzlePassType type, int subKind) {
    if (picture == nullptr) return;
    const int index = ConditionPictureIndex(type, subKind);
    if (index < 0) return;
    picture->SetIndex(static_cast<unsigned long>(index));
    // The sub-kind can only be 0 or 1 here, since any other has no frame and has already returned.
    if (type == PASS_COLLECT) {
        (subKind == 0 ? mBalloonTargetPic : mSugarTargetPic) = picture;
    } else if (type == PASS_COLLECT_UNDER_ICE) {
        mIceBearTargetPic = picture;
    } else if (type == PASS_SODA_BOTTLE) {
        mSodaTargetPic = picture;
    }
}

// The pointer carries a small number and is never dereferenced. The picture answers are whatever
// SetPicConditionData recorded last; the two labels do not depend on it. An unknown key gives
// null.
ZoGUIControl* PuzzleGameUIImpl::GetPassConditionControl(void* key) {
    switch (reinterpret_cast<std::intptr_t>(key)) {
        case 48:
            return mBalloonTargetPic;
        case 53:
            return mSugarTargetPic;
        case 56:
            return mUi.pan_Up.lab_TimeNum;
        case 65:
            return mSodaTargetPic;
        case 69:
            return mIceBearTargetPic;
        case 70:
            return mUi.pan_Up.lab_StepNum;
        default:
            return nullptr;
    }
}

// Sorts the conditions into score, boss and pieces, chooses the card from them and fills it. It
// has to run before PlayTargetTipsAni, which reads mTargetCard.
void PuzzleGameUIImpl::InitTargetTips(const std::vector<PuzzlePass>& conditions) {
    const PkgCS::StageBossCfg* boss = CurrentStageBoss();
    // Below zero means that no score condition was met, so a score of 0 is still shown.
    std::int32_t score = -1;
    bool hasBoss = false;
    std::vector<PuzzlePass> items;
    for (const PuzzlePass& condition : conditions) {
        if (condition.mType == PASS_SCORE) {
            score = condition.mValue;
        } else if (condition.mType == PASS_BOSS) {
            // Set only when a configuration was found, so boss is not null wherever hasBoss is
            // true; the boss head below relies on that.
            hasBoss = hasBoss || boss != nullptr;
        } else if (IsItemCondition(condition.mType) && items.size() < kMaxConditions) {
            // Stopping at three pieces also keeps items.size() - 1 inside kItemCards.
            items.push_back(condition);
        }
    }

    if (mGameMode == 2) {
        // The weekly card number is simply the number of pieces, 1 to 3; with 0, PlayTargetTipsAni
        // skips the card.
        mTargetCard = static_cast<std::int32_t>(items.size());
        const WeekGameCloudConditionSingleUIModel* card =
            mTargetCard >= 1 && static_cast<std::size_t>(mTargetCard) <= m_WeeklyCloudConditions.size()
                ? &m_WeeklyCloudConditions[mTargetCard - 1]
                : nullptr;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].mType == PASS_BLUEBERRY) mCounterGoal = items[i].mValue;
            ZoGUIPictureCondition* picture = card != nullptr ? At(card->targets, i) : nullptr;
            if (picture == nullptr) continue;
            picture->SetIndex(static_cast<unsigned long>(CardPictureIndex(items[i])));
            SetVisibleAtOnce(picture, true);
        }
        // The chosen panel is hidden as well; PlayTargetTipsAni shows it when the tip is played.
        for (WeekGameCloudConditionSingleUIModel& each : m_WeeklyCloudConditions) SetVisibleAtOnce(each.panel, false);
    } else {
        // Cards: 1, 4 and 5 hold one, two and three pieces; 2 the boss alone; 3 the score alone.
        // A stage with pieces but no boss still shows its pieces, on the card for their count.
        static constexpr std::int32_t kItemCards[kMaxConditions] = {1, 4, 5};
        // Pieces come before the boss and the boss before the score: two pieces and a boss give
        // card 4, a boss with a score gives card 2.
        if (!items.empty()) {
            mTargetCard = kItemCards[items.size() - 1];
        } else {
            mTargetCard = hasBoss ? 2 : 3;
        }
        // mTargetCard is between 1 and 5 here, so only the upper end needs a test.
        NormalGameCloudConditionSingleUIModel* card = static_cast<std::size_t>(mTargetCard) <= m_CloudConditions.size()
                                                          ? &m_CloudConditions[mTargetCard - 1]
                                                          : nullptr;
        if (card != nullptr) {
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (items[i].mType == PASS_BLUEBERRY) mCounterGoal = items[i].mValue;
                if (ZoGUIPictureCondition* picture = At(card->targets, i)) {
                    picture->SetIndex(static_cast<unsigned long>(CardPictureIndex(items[i])));
                    SetVisibleAtOnce(picture, true);
                }
                if (ZoGUILabel* number = At(card->targetNumbers, i)) {
                    number->SetTextA("x" + std::to_string(items[i].mValue));
                    SetVisibleAtOnce(number, true);
                }
            }
            if (hasBoss) {
                ShowBossHead(card->boss, static_cast<std::int32_t>(boss->value2));
            } else {
                SetVisibleAtOnce(card->boss, false);
            }
            // Without a score condition there is no score to show.
            if (score >= 0) SetLabelText(card->scoreNumber, addSplit(score, 3));
            SetVisibleAtOnce(card->scoreNumber, score >= 0);
        }
        for (NormalGameCloudConditionSingleUIModel& each : m_CloudConditions) SetVisibleAtOnce(each.panel, false);
    }

    ShowAnimated(mUi.cloudTipsPanUIModel.pan_Cloud);
    ShowAnimated(mUi.cloudTipsPanUIModel.lab_Cloud_anim);
    // Stopping all of them first keeps an animation from an earlier stage from running alongside
    // the new one.
    for (int n = 0; n < kCloudAnimCount; ++n) StopFireAnim(mUi.cloudTipsPanUIModel.lab_Cloud_anim, n);
    if (mGameMode != 2) {
        if (ZoGUIActorRef* wait = FireAnim(mUi.cloudTipsPanUIModel.lab_Cloud_anim, kCloudWait)) {
            wait->mPlay = true;
            // The waiting cloud has no fixed length: it loops until the tip has hidden and
            // OnTargetTipAnimStop stops it.
            if (Zo2DSActor* actor = wait->GetActor()) actor->mLoop = true;
        }
    }
    // The backdrop stays up through the whole sequence, until PutAwayCloud hides it.
    SetVisibleAtOnce(mUi.pic_PauseBG, true);
    SetVisibleAtOnce(mUi.cloudTipsPanUIModel.pan_TargetTip, false);
}

// Opens the card chosen by InitTargetTips. In mode 2 the cloud comes in first and the tip follows
// when that animation ends; in the other modes the tip plays its show animation at once.
void PuzzleGameUIImpl::PlayTargetTipsAni() {
    // The highest card number the mode has: one card per piece count in mode 2, five kinds
    // otherwise.
    const std::int32_t cards = mGameMode == 2 ? 3 : 5;
    if (mTargetCard < 1 || mTargetCard > cards) {
        // Nothing to show (a weekly stage without pieces): put the cloud away and let the stage
        // start on the next frame all the same.
        PutAwayCloud(mUi.cloudTipsPanUIModel.pan_TargetTip, mUi.cloudTipsPanUIModel.pan_Cloud, mUi.pic_PauseBG);
        mReadyGoPending = true;
        return;
    }
    ZoGUIControl* card = nullptr;
    if (mGameMode == 2) {
        if (static_cast<std::size_t>(mTargetCard) <= m_WeeklyCloudConditions.size())
            card = m_WeeklyCloudConditions[mTargetCard - 1].panel;
    } else if (static_cast<std::size_t>(mTargetCard) <= m_CloudConditions.size()) {
        card = m_CloudConditions[mTargetCard - 1].panel;
    }
    SetVisibleAtOnce(card, true);
    SetScale(card, kCardStartScale);
    SetVisibleAtOnce(mUi.cloudTipsPanUIModel.lab_TimeTarget, mGameMode == 1);
    SetVisibleAtOnce(mUi.cloudTipsPanUIModel.lab_Target, mGameMode == 0);
    SetVisibleAtOnce(mUi.cloudTipsPanUIModel.lab_WeeklyTarget, mGameMode == 2);
    // All three labels start small although only one is visible, so the scaling need not know the
    // mode. The casts give the list a single element type.
    for (ZoGUIControl* label : {static_cast<ZoGUIControl*>(mUi.cloudTipsPanUIModel.lab_TimeTarget),
                                static_cast<ZoGUIControl*>(mUi.cloudTipsPanUIModel.lab_Target),
                                static_cast<ZoGUIControl*>(mUi.cloudTipsPanUIModel.lab_WeeklyTarget)}) {
        SetScale(label, kCardStartScale);
    }
    mTargetScaleFrames = kCardScaleFrames;
    if (mGameMode != 2) {
        mUi.cloudTipsPanUIModel.pan_TargetTip->SetShowAnimPlay();
    } else {
        RestartFireAnim(mUi.cloudTipsPanUIModel.lab_Cloud_anim, kCloudWeeklyIn);
    }
}

// Normal stages run from tip shown to tip hidden, then the cloud leaves and the sequence finishes.
// Weekly ones run through animations 3, 4 and 5, each started by the end of the one before. The
// result is true when the sender is one of the two controls handled here, even if the event needed
// no action.
bool PuzzleGameUIImpl::OnTargetTipAnimStop(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return false;
    // The toolkit raises every animation stop with animation arguments.
    ZoGUIAnimEventArgs& anim = static_cast<ZoGUIAnimEventArgs&>(args);
    if (sender == mUi.cloudTipsPanUIModel.pan_TargetTip) {
        if (anim.mEventID == ZoGUIEvent_Show) {
            // The display time starts once the show animation has ended, so the time the card
            // takes to appear is not taken from it.
            mTargetTipTimer = mTargetTipSeconds;
            mTargetTipRunning = true;
        } else if (anim.mEventID == ZoGUIEvent_Hide) {
            // The activity test comes first, so an activity stage uses its own leaving animation
            // in any mode. A weekly stage without an activity starts nothing here, because its
            // cloud leaves when the hold ends.
            if (CurrentActivityId() > 0) {
                RestartFireAnim(mUi.cloudTipsPanUIModel.lab_Cloud_anim, kCloudLeaveActivity);
            } else if (mGameMode != 2) {
                RestartFireAnim(mUi.cloudTipsPanUIModel.lab_Cloud_anim, kCloudLeave);
            }
            // The waiting animation loops and would not end by itself.
            StopFireAnim(mUi.cloudTipsPanUIModel.lab_Cloud_anim, kCloudWait);
            PuzzlePost::Entities(kLevelTargetTipLeaveSound);
        }
        return true;
    }
    if (sender != mUi.cloudTipsPanUIModel.lab_Cloud_anim) return false;
    // An animation that is not in the list gives -1 and falls to the default.
    switch (FireAnimIndex(sender, anim.mAnim)) {
        case kCloudLeave:
        case kCloudLeaveActivity:
        case kCloudWeeklyOut:
            FinishTargetTips();
            break;
        case kCloudWeeklyIn:
            // The tip shows while the cloud holds; the end of the hold starts the leaving
            // animation without looking at the tip.
            mUi.cloudTipsPanUIModel.pan_TargetTip->SetShowAnimPlay();
            RestartFireAnim(mUi.cloudTipsPanUIModel.lab_Cloud_anim, kCloudWeeklyHold);
            break;
        case kCloudWeeklyHold:
            RestartFireAnim(mUi.cloudTipsPanUIModel.lab_Cloud_anim, kCloudWeeklyOut);
            break;
        default:
            break;
    }
    return true;
}

// The cloud is put away before the request goes out, so whatever handles the request finds it
// hidden.
void PuzzleGameUIImpl::FinishTargetTips() {
    PutAwayCloud(mUi.cloudTipsPanUIModel.pan_TargetTip, mUi.cloudTipsPanUIModel.pan_Cloud, mUi.pic_PauseBG);
    PuzzlePost::AI(kLevelReadyGoRequest);
}

// Sends the request PlayTargetTipsAni put off when it had no card. The flag is cleared before the
// post, so a call that leads back here does not send it twice.
void PuzzleGameUIImpl::PostPendingReadyGo() {
    if (!mReadyGoPending) return;
    mReadyGoPending = false;
    PuzzlePost::AI(kLevelReadyGoRequest);
}

}  // namespace VeyGame
