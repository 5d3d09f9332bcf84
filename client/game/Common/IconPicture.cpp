#include "IconPicture.h"

#include <cstddef>

#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "ZoGUIControl.h"
#include "ZoGUIFrameRef.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

constexpr IconId kStageItemIcons[] = {kIconExtraMoves, kIconColorBomb, kIconStripedCandy, kIconHammer, kIconShuffle};
constexpr IconId kTimedItemIcons[] = {kIconExtraTime,  kIconBombStart, kIconLineStart, kIconScoreBoost,
                                      kIconSuperStart, kIconShield,    kIconSword};
constexpr IconId kSmallTimedItemIcons[] = {kIconExtraTimeSmall,  kIconBombStartSmall,  kIconLineStartSmall,
                                           kIconScoreBoostSmall, kIconSuperStartSmall, kIconShieldSmall,
                                           kIconSwordSmall};

constexpr IconId kToolIcons[] = {kIconToolHammer,    kIconToolSwap,     kIconToolSpecialPiece,
                                 kIconToolRearrange, kIconToolRollback, kIconToolThreeSteps};
constexpr IconId kBuyToolIcons[] = {kIconBuyToolHammer,    kIconBuyToolSwap,     kIconBuyToolSpecialPiece,
                                    kIconBuyToolRearrange, kIconBuyToolRollback, kIconBuyToolThreeSteps};
constexpr IconId kMailIcons[] = {kIconMailGift,       kIconMailStageItems, kIconMailDiamonds,
                                 kIconMailShopPoints, kIconMailGold,       kIconMailItems};
constexpr IconId kActivityTabIcons[] = {kIconTabDaily, kIconGold, kIconCup,      kIconTabStory,
                                        kIconTabNews,  kIconGift, kIconTabStars, kIconTabTimed};

// The pet skills by picture number, a row per size in the order of SkillIconSize.
constexpr IconId kSkillIcons[][5] = {
    {kIconSkillSecondWind, kIconSkillGoldRush, kIconSkillSlowTime, kIconSkillShadowStep, kIconSkillTwinStrike},
    {kIconSkillSlotSecondWind, kIconSkillSlotGoldRush, kIconSkillSlotSlowTime, kIconSkillSlotShadowStep,
     kIconSkillSlotTwinStrike},
    {kIconSkillCellSecondWind, kIconSkillCellGoldRush, kIconSkillCellSlowTime, kIconSkillCellShadowStep,
     kIconSkillCellTwinStrike},
    {kIconSkillInfoSecondWind, kIconSkillInfoGoldRush, kIconSkillInfoSlowTime, kIconSkillInfoShadowStep,
     kIconSkillInfoTwinStrike},
    {kIconSkillRowSecondWind, kIconSkillRowGoldRush, kIconSkillRowSlowTime, kIconSkillRowShadowStep,
     kIconSkillRowTwinStrike}};

// An activity reward's timed items by prop id and stage items by prop id, at the task rows' size.
constexpr IconId kRewardTimedItemIcons[] = {kIconRewardExtraTime,  kIconRewardBombStart,  kIconRewardLineStart,
                                            kIconRewardScoreBoost, kIconRewardSuperStart, kIconRewardShield,
                                            kIconRewardSword};
constexpr IconId kRewardStageItemIcons[] = {kIconToolThreeSteps, kIconRewardColorBomb, kIconRewardStripedCandy,
                                            kIconToolHammer, kIconToolRearrange};
constexpr IconId kHelpTimedItemIcons[] = {kIconHelpExtraTime,  kIconHelpBombStart,  kIconHelpLineStart,
                                          kIconHelpScoreBoost, kIconHelpSuperStart, kIconHelpShield,
                                          kIconHelpSword};
constexpr IconId kRandomItemIcons[] = {kIconRandomBomb, kIconRandomRainbow};

// A sign-in day's reward: its kinds 0 to 5, its pre-game items and its stage items by id, at the cells' size.
constexpr IconId kSignInKindIcons[] = {kIconSignInDiamonds,   kIconSignInHeart,         kIconSignInGold,
                                       kIconSignInShopPoints, kIconSignInPetExperience, kIconSignInTicket};
constexpr IconId kSignInItemIcons[] = {kIconSignInExtraMoves, kIconSignInColorBomb, kIconSignInStripedCandy,
                                       kIconSignInHammer, kIconSignInShuffle};
constexpr IconId kSignInStageItemIcons[] = {kIconSignInHammer,    kIconSignInSwap,     kIconSignInExtraMoves,
                                            kIconSignInColorBomb, kIconSignInRowBlast, kIconSignInColumnBlast,
                                            kIconSignInExtraTime, kIconSignInShuffle};

// A recall step's reward by the window's icon index, from 0.
constexpr IconId kRecallRewardIcons[] = {kIconRecallGold,   kIconRecallDiamonds,   kIconRecallWand,   kIconRecallTicket,
                                         kIconRecallTicket, kIconRecallShopPoints, kIconRecallTicket, kIconRecallGift};
// A returning player's reward and a seven-day reward by their page's picture index, from 0.
constexpr IconId kBackFlowRewardIcons[] = {
    kIconBackFlowDiamonds, kIconBackFlowGold,        kIconBackFlowHeart, kIconHammer,        kIconBackFlowSwap,
    kIconExtraMoves,       kIconHelpExtraTime,       kIconHelpBombStart, kIconHammer,        kIconBackFlowWand,
    kIconExtraMoves,       kIconHelpBombStart,       kIconBackFlowSwap,  kIconHelpExtraTime, kIconBackFlowPetFood,
    kIconBackFlowPetEgg,   kIconBackFlowGoldenHeart, kIconGiftBox};
constexpr IconId kSevenDayRewardIcons[] = {kIconRewardDiamonds,
                                           kIconGold,
                                           kIconRewardHeart,
                                           kIconToolHammer,
                                           kIconToolSwap,
                                           kIconToolThreeSteps,
                                           kIconRewardExtraTime,
                                           kIconRewardBombStart,
                                           kIconToolHammer,
                                           kIconSevenDayWand,
                                           kIconToolThreeSteps,
                                           kIconRewardBombStart,
                                           kIconToolSwap,
                                           kIconRewardExtraTime,
                                           kIconSevenDayPetFood,
                                           kIconSevenDayPetEgg,
                                           kIconSevenDayGoldenHeart,
                                           kIconGift,
                                           kIconRewardShopPoints,
                                           kIconSevenDayGoldenWand,
                                           kIconSevenDayMedal};
// The member badges by the sign-in page's member kind: the first, the third and the second flag's.
constexpr IconId kMemberBadgeIcons[] = {kIconMemberFirst, kIconMemberThird, kIconMemberSecond};

template <std::size_t N>
IconId ByPropId(const IconId (&icons)[N], int propId) {
    return propId >= 1 && static_cast<std::size_t>(propId) <= N ? icons[propId - 1] : kNoIcon;
}

}  // namespace

IconId StageItemIcon(int propId) { return ByPropId(kStageItemIcons, propId); }

IconId ToolIcon(int place, bool large) { return ByPropId(large ? kBuyToolIcons : kToolIcons, place + 1); }

IconId MailIcon(int number) { return ByPropId(kMailIcons, number + 1); }

IconId ActivityTabIcon(int number) { return ByPropId(kActivityTabIcons, number + 1); }

IconId SkillIcon(int picture, SkillIconSize size) {
    return ByPropId(kSkillIcons[static_cast<std::size_t>(size)], picture);
}

IconId ActivityRewardIcon(int kind, int sub) {
    switch (kind) {
        case 0:
            return kIconGold;
        case 1:
            return kIconRewardHeart;
        case 2:
            return kIconRewardDiamonds;
        case 3:
            return kIconCup;
        case 4:
        case 5:
            return kIconGift;
        case 6:
            return ByPropId(kRewardTimedItemIcons, sub);
        case 7:
            return ByPropId(kRewardStageItemIcons, sub);
        case 9:
            return sub == 1 || sub == 3 || sub == 5 || sub == 7 ? kIconRewardTicket : kNoIcon;
        case 10:
            return kIconRewardShopPoints;
        default:
            return kNoIcon;
    }
}

IconId TimedItemHelpIcon(int propId) { return ByPropId(kHelpTimedItemIcons, propId); }

IconId RandomItemIcon(int type) { return ByPropId(kRandomItemIcons, type); }

IconId DailyQuestRewardIcon(int kind) {
    switch (kind) {
        case 0:
            return kIconQuestGold;
        case 1:
            return kIconQuestHeart;
        case 2:
            return kIconPriceDiamond;
        case 3:
            return kIconQuestCup;
        case 4:
        case 5:
            return kIconQuestGift;
        case 6:
            return kIconQuestItems;
        case 7:
            return kIconQuestStageItems;
        case 9:
            return kIconQuestTicket;
        case 10:
            return kIconQuestShopPoints;
        default:
            return kNoIcon;
    }
}

IconId SignInRewardIcon(int kind, int id) {
    switch (kind) {
        case 6:
            return ByPropId(kSignInItemIcons, id);
        case 7:
            return ByPropId(kSignInStageItemIcons, id);
        default:
            return kind >= 0 && kind < 6 ? kSignInKindIcons[kind] : kNoIcon;
    }
}

IconId TimedItemIcon(int propId, bool small) {
    return small ? ByPropId(kSmallTimedItemIcons, propId) : ByPropId(kTimedItemIcons, propId);
}

IconId RecallRewardIcon(int index) { return ByPropId(kRecallRewardIcons, index + 1); }

IconId BackFlowRewardIcon(int index) { return ByPropId(kBackFlowRewardIcons, index + 1); }

IconId SevenDayRewardIcon(int index) { return ByPropId(kSevenDayRewardIcons, index + 1); }

IconId MemberBadgeIcon(int kind) { return ByPropId(kMemberBadgeIcons, kind + 1); }

namespace {

bool ShowIconFrame(ZoGUIControl* control, IconId icon, const ZoColor& colour, bool alone) {
    if (control == nullptr) return false;
    ZoGUIFrameRef shown = ZoGUIFrameRef::Invalid;
    if (icon != kNoIcon) {
        Zo2DSFrameFileMgr* frames = Zo2DSFrameFileMgr::sInstance;
        if (frames == nullptr || icon < 0) return false;
        const std::uint32_t file = frames->GetFileID("UI/Sprite/Menu/", kIconSpriteFile, false);
        if (file == Zo2DSAssetFileMgr::kInvalidIndex) return false;
        const Zo2DSFrameFile* sprites = frames->GetFile(file);
        const auto frame = static_cast<std::uint32_t>(icon);
        if (sprites == nullptr || sprites->GetAsset(frame) == nullptr) return false;
        shown = ZoGUIFrameRef(file, frame);
    }
    control->mBackFrames.clear();
    if (shown != ZoGUIFrameRef::Invalid) {
        control->mBackFrames.emplace_back(shown, colour);
        control->mDrawFrame = true;
    }
    if (auto* condition = ZoDynamicCast<ZoGUIPictureCondition>(control); condition != nullptr && alone) {
        condition->mRenderDataList.clear();
    }
    control->Redraw();
    return true;
}

}  // namespace

bool ShowIcon(ZoGUIControl* control, IconId icon, const ZoColor& colour) {
    return ShowIconFrame(control, icon, colour, true);
}

bool ShowIconUnder(ZoGUIControl* control, IconId icon, const ZoColor& colour) {
    return ShowIconFrame(control, icon, colour, false);
}

}  // namespace VeyGame
