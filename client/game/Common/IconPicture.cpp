/*
 * Turns game numbers, such as prop ids, reward kinds and tab numbers, into IconIds, and puts an
 * IconId on a GUI control as its picture. The look-ups read constant tables or switch cases,
 * change nothing, and give kNoIcon for a number without a picture, except that some mail receipts
 * fall back to a general one. The table look-ups largely share one range-checked helper that
 * counts from 1, so functions whose numbers start at 0 add one before calling it. ShowIcon and
 * ShowIconUnder take the resulting IconId as a frame index in the sprite file, and kNoIcon as the
 * wish for no picture.
 */
#include "IconPicture.h"

#include <cstddef>
#include <cstdint>

#include "RewardKinds.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "ZoGUIControl.h"
#include "ZoGUIFrameRef.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// Entry 0 belongs to prop id 1, because ByPropId subtracts one. Position is the only link between
// id and picture, so an entry put in the middle would shift the picture of each later id.
constexpr IconId kStageItemIcons[] = {kIconExtraMoves, kIconColorBomb, kIconStripedCandy, kIconHammer, kIconShuffle};
constexpr IconId kTimedItemIcons[] = {kIconExtraTime,  kIconBombStart, kIconLineStart, kIconScoreBoost,
                                      kIconSuperStart, kIconShield,    kIconSword};
// Keeps the order of kTimedItemIcons, so that a prop id names the same item at both sizes: id 4 is
// the score boost in either table.
constexpr IconId kSmallTimedItemIcons[] = {kIconExtraTimeSmall,  kIconBombStartSmall,  kIconLineStartSmall,
                                           kIconScoreBoostSmall, kIconSuperStartSmall, kIconShieldSmall,
                                           kIconSwordSmall};

constexpr IconId kToolIcons[] = {kIconToolHammer,    kIconToolSwap,     kIconToolSpecialPiece,
                                 kIconToolRearrange, kIconToolRollback, kIconToolThreeSteps};
// Needs as many entries as kToolIcons. ToolIcon picks one of the two arrays in a single
// conditional expression, and arrays of different lengths would decay to pointers there, which
// ByPropId does not accept.
constexpr IconId kBuyToolIcons[] = {kIconBuyToolHammer,    kIconBuyToolSwap,     kIconBuyToolSpecialPiece,
                                    kIconBuyToolRearrange, kIconBuyToolRollback, kIconBuyToolThreeSteps};
constexpr IconId kMailIcons[] = {kIconMailGift,       kIconMailStageItems, kIconMailDiamonds,
                                 kIconMailShopPoints, kIconMailGold,       kIconMailItems};
// Three tabs use the frames kIconGold, kIconCup and kIconGift, which ActivityRewardIcon also
// returns, so redrawing one of those frames alters both the tabs and the rewards.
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
// Ids 1, 4 and 5 borrow tool frames: id 4 gives kIconToolHammer, the same icon as ToolIcon(0,
// false).
constexpr IconId kRewardStageItemIcons[] = {kIconToolThreeSteps, kIconRewardColorBomb, kIconRewardStripedCandy,
                                            kIconToolHammer, kIconToolRearrange};
constexpr IconId kHelpTimedItemIcons[] = {kIconHelpExtraTime,  kIconHelpBombStart,  kIconHelpLineStart,
                                          kIconHelpScoreBoost, kIconHelpSuperStart, kIconHelpShield,
                                          kIconHelpSword};
constexpr IconId kRandomItemIcons[] = {kIconRandomBomb, kIconRandomRainbow};

// A sign-in day's reward: its pre-game items and its stage items by id, at the cells' size.
constexpr IconId kSignInItemIcons[] = {kIconSignInExtraMoves, kIconSignInColorBomb, kIconSignInStripedCandy,
                                       kIconSignInHammer, kIconSignInShuffle};
// Numbered differently from kSignInItemIcons although they share frames: id 4 is the colour bomb
// here and the hammer there, so an id only has a meaning together with its reward kind.
constexpr IconId kSignInStageItemIcons[] = {kIconSignInHammer,    kIconSignInSwap,     kIconSignInExtraMoves,
                                            kIconSignInColorBomb, kIconSignInRowBlast, kIconSignInColumnBlast,
                                            kIconSignInExtraTime, kIconSignInShuffle};

// A recall step's reward by the window's icon index, from 0.
constexpr IconId kRecallRewardIcons[] = {kIconRecallGold,   kIconRecallDiamonds,   kIconRecallWand,   kIconRecallTicket,
                                         kIconRecallTicket, kIconRecallShopPoints, kIconRecallTicket, kIconRecallGift};
// A returning player's reward and a seven-day reward by their page's picture index, from 0.
constexpr IconId kBackFlowRewardIcons[] = {kIconDiamonds80,
                                           kIconGold80,
                                           kIconHeart80,
                                           kIconHammer,
                                           kIconSwap80,
                                           kIconExtraMoves,
                                           kIconHelpExtraTime,
                                           kIconHelpBombStart,
                                           kIconHammer,
                                           kIconBackFlowWand,
                                           kIconExtraMoves,
                                           kIconHelpBombStart,
                                           kIconSwap80,
                                           kIconHelpExtraTime,
                                           kIconBackFlowPetFood,
                                           kIconBackFlowPetEgg,
                                           kIconBackFlowGoldenHeart,
                                           kIconGift80};
// Indices 0 to 17 stand for the same rewards as in kBackFlowRewardIcons, so a change of order must
// be made in both; 18 to 20 exist only here. Some rewards have two indices but one frame: 3 and 8
// both give the hammer.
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
                                           kIconPetEgg60,
                                           kIconSevenDayGoldenHeart,
                                           kIconGift,
                                           kIconRewardShopPoints,
                                           kIconSevenDayGoldenWand,
                                           kIconSevenDayMedal};
// The member badges by the sign-in page's member kind: the first, the third and the second flag's.
constexpr IconId kMemberBadgeIcons[] = {kIconMemberFirst, kIconMemberThird, kIconMemberSecond};

// Looks up a number that counts from 1. The array is taken by reference so that its length N comes
// from the table itself and a longer table needs no change here. With the two entries of
// kRandomItemIcons, 2 reads icons[1], while 0, 3 and negative numbers give kNoIcon.
template <std::size_t N>
IconId ByPropId(const IconId (&icons)[N], int propId) {
    // The lower bound is tested first, so a negative number never reaches the cast to an unsigned
    // type.
    return propId >= 1 && static_cast<std::size_t>(propId) <= N ? icons[propId - 1] : kNoIcon;
}

}  // namespace

IconId StageItemIcon(int propId) { return ByPropId(kStageItemIcons, propId); }

// Place 0 is a real tool, so one is added to suit ByPropId: place 5 becomes 6 and reads the last
// entry, place 6 becomes 7 and gives kNoIcon.
IconId ToolIcon(int place, bool large) { return ByPropId(large ? kBuyToolIcons : kToolIcons, place + 1); }

// Number 0 has a picture of its own here and does not mean "no icon"; -1 becomes 0 after the
// addition and is the first number below the range.
IconId MailIcon(int number) { return ByPropId(kMailIcons, number + 1); }

IconId ActivityTabIcon(int number) { return ByPropId(kActivityTabIcons, number + 1); }

// The size picks the row and the picture number the column, so picture 2 at kCell reads row 2,
// entry 1: kIconSkillCellGoldRush. Only the picture is range-checked; the size has to be one of
// the enumerators, each of which needs its row in kSkillIcons.
IconId SkillIcon(int picture, SkillIconSize size) {
    return ByPropId(kSkillIcons[static_cast<std::size_t>(size)], picture);
}

// The sub-id counts only for timed items, stage items and tickets; for the other kinds it is
// ignored, so gold gives its icon whatever sub holds.
IconId ActivityRewardIcon(int kind, int sub) {
    using PkgCS::ActivityRewardKind;
    // The switch has no default: a value that matches no case leaves it and reaches the kNoIcon at
    // the end.
    switch (PkgCS::ActivityKindOf(static_cast<std::uint32_t>(kind))) {
        case ActivityRewardKind::kGold:
            return kIconGold;
        case ActivityRewardKind::kHeart:
            return kIconRewardHeart;
        case ActivityRewardKind::kDiamonds:
            return kIconRewardDiamonds;
        case ActivityRewardKind::kCup:
            return kIconCup;
        case ActivityRewardKind::kGift:
        case ActivityRewardKind::kGiftPack:
            return kIconGift;
        case ActivityRewardKind::kTimedItem:
            return ByPropId(kRewardTimedItemIcons, sub);
        case ActivityRewardKind::kStageItem:
            return ByPropId(kRewardStageItemIcons, sub);
        case ActivityRewardKind::kTicket:
            // Only these four odd sub-ids are tickets with a picture, and they share one; sub-id 2
            // gives kNoIcon.
            return sub == 1 || sub == 3 || sub == 5 || sub == 7 ? kIconRewardTicket : kNoIcon;
        case ActivityRewardKind::kShopPoints:
            return kIconRewardShopPoints;
        // A pet leaves the switch for kNoIcon on purpose, since its head is shown in place of an
        // icon; the caller has to handle that.
        case ActivityRewardKind::kPet:
            break;
    }
    return kNoIcon;
}

IconId TimedItemHelpIcon(int propId) { return ByPropId(kHelpTimedItemIcons, propId); }

IconId RandomItemIcon(int type) { return ByPropId(kRandomItemIcons, type); }

// Takes no sub-id, as each kind has exactly one picture. A kind that matches none of the cases
// ends at kNoIcon.
IconId DailyQuestRewardIcon(int kind) {
    using PkgCS::DailyQuestRewardKind;
    switch (PkgCS::DailyQuestKindOf(static_cast<std::uint32_t>(kind))) {
        case DailyQuestRewardKind::kGold:
            return kIconQuestGold;
        case DailyQuestRewardKind::kDiamonds:
            return kIconPriceDiamond;
        case DailyQuestRewardKind::kHeart:
            return kIconQuestHeart;
    }
    return kNoIcon;
}

// The id is read only for the two item kinds, and each has its own numbering: id 1 is extra moves
// as kItem but the hammer as kStageItem.
IconId SignInRewardIcon(int kind, int id) {
    using PkgCS::SignInRewardKind;
    switch (PkgCS::SignInKindOf(static_cast<std::uint32_t>(kind))) {
        case SignInRewardKind::kDiamonds:
            return kIconSignInDiamonds;
        case SignInRewardKind::kHeart:
            return kIconSignInHeart;
        case SignInRewardKind::kGold:
            return kIconSignInGold;
        case SignInRewardKind::kShopPoints:
            return kIconSignInShopPoints;
        case SignInRewardKind::kPetExperience:
            return kIconSignInPetExperience;
        case SignInRewardKind::kLotteryTicket:
            return kIconSignInTicket;
        case SignInRewardKind::kItem:
            return ByPropId(kSignInItemIcons, id);
        case SignInRewardKind::kStageItem:
            return ByPropId(kSignInStageItemIcons, id);
        case SignInRewardKind::kPet:
            break;
    }
    return kNoIcon;
}

// Calls ByPropId once per table, so each size is checked against its own table's length.
IconId TimedItemIcon(int propId, bool small) {
    return small ? ByPropId(kSmallTimedItemIcons, propId) : ByPropId(kTimedItemIcons, propId);
}

// The index counts from 0. Indices 3, 4 and 6 all give kIconRecallTicket, so the item cannot be
// told from the icon.
IconId RecallRewardIcon(int index) { return ByPropId(kRecallRewardIcons, index + 1); }

IconId BackFlowRewardIcon(int index) { return ByPropId(kBackFlowRewardIcons, index + 1); }

// Accepts 0 to 20, three more than BackFlowRewardIcon; an index of 18 gives shop points here and
// kNoIcon there.
IconId SevenDayRewardIcon(int index) { return ByPropId(kSevenDayRewardIcons, index + 1); }

// The kind is not the number of the member flag: kind 1 gives kIconMemberThird and kind 2
// kIconMemberSecond.
IconId MemberBadgeIcon(int kind) { return ByPropId(kMemberBadgeIcons, kind + 1); }

namespace {

// Does the work of ShowIcon and ShowIconUnder, which differ only in alone. Everything that can
// fail comes before the first write to the control, so a false result leaves its old picture in
// place. Keep new checks above the clearing of mBackFrames.
bool ShowIconFrame(ZoGUIControl* control, IconId icon, const ZoColor& colour, bool alone) {
    if (control == nullptr) return false;
    ZoGUIFrameRef shown = ZoGUIFrameRef::Invalid;
    // With kNoIcon the whole search is skipped and shown stays Invalid, so a picture can be taken
    // away even when the sprite file is not available.
    if (icon != kNoIcon) {
        Zo2DSFrameFileMgr* frames = Zo2DSFrameFileMgr::sInstance;
        // kNoIcon is itself negative and has been dealt with above. Any other negative value is
        // refused before the cast below would turn it into a huge frame index.
        if (frames == nullptr || icon < 0) return false;
        const std::uint32_t file = frames->GetFileID("UI/Sprite/Menu/", kIconSpriteFile, false);
        if (file == Zo2DSAssetFileMgr::kInvalidIndex) return false;
        const Zo2DSFrameFile* sprites = frames->GetFile(file);
        // The IconId's value is the frame's index, so the numbering of IconId and the order of
        // frames in the sprite file have to stay in step.
        const auto frame = static_cast<std::uint32_t>(icon);
        if (sprites == nullptr || sprites->GetAsset(frame) == nullptr) return false;
        shown = ZoGUIFrameRef(file, frame);
    }
    // The old frames go in either case; without this the new icon would be added to them instead
    // of replacing them.
    control->mBackFrames.clear();
    if (shown != ZoGUIFrameRef::Invalid) {
        control->mBackFrames.emplace_back(shown, colour);
        control->mDrawFrame = true;
    }
    // A picture condition has its own list of pictures, which would still be drawn with the icon.
    // ShowIcon empties it for good: a later ShowIconUnder does not bring the entries back.
    if (auto* condition = ZoDynamicCast<ZoGUIPictureCondition>(control); condition != nullptr && alone) {
        condition->mRenderDataList.clear();
    }
    // Comes last so that the redraw is asked for once the frames and the condition's list are both
    // settled.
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

namespace {

// Read directly by an id that counts from 0, unlike the tables used with ByPropId: id 1 is the
// second entry, kIconRandomBomb. Its length is repeated as the 7 in MailReceiptIcon, and the two
// must change together.
constexpr IconId kReceiptTimedItemIcons[] = {kIconReceiptExtraTime,  kIconRandomBomb,        kIconReceiptLineStart,
                                             kIconReceiptScoreBoost, kIconReceiptSuperStart, kIconReceiptShield,
                                             kIconReceiptSword};
// Read by an id that counts from 1. Ids 1 and 9 both show kIconBuyToolThreeSteps.
constexpr IconId kReceiptStageItemIcons[] = {kIconBuyToolThreeSteps, kIconRandomRainbow,   kIconReceiptStripedCandy,
                                             kIconBuyToolHammer,     kIconBuyToolSwap,     kIconBuyToolSpecialPiece,
                                             kIconBuyToolRearrange,  kIconBuyToolRollback, kIconBuyToolThreeSteps};

IconId OrElse(IconId icon, IconId otherwise) { return icon != kNoIcon ? icon : otherwise; }

}  // namespace

// The kind is decided first: kind 3 is a gift whatever the type and id are, and only kind 0 goes
// on to the type. The id matters for types 3 and 24 alone.
IconId MailReceiptIcon(int kind, int type, int id) {
    if (kind == 3) return kIconReceiptGift;
    if (kind != 0) return kNoIcon;
    switch (type) {
        case 0:
            return kIconReceiptHeart;
        case 1:
            return kIconReceiptGold;
        case 3:
            // Ids 0 to 6 have their own picture; 7 or -1 gives the general items icon, so an
            // attachment of this type is never without a picture.
            return id >= 0 && id < 7 ? kReceiptTimedItemIcons[id] : kIconReceiptItems;
        case 8:
            return kIconReceiptDiamonds;
        case 24:
            // Here the id counts from 1, so 0 and 10 are both outside the table and get the
            // general stage items icon.
            return OrElse(ByPropId(kReceiptStageItemIcons, id), kIconReceiptStageItems);
        case 27:
            return kIconReceiptShopPoints;
        case 41:
            return kIconReceiptTicket;
        default:
            return kNoIcon;
    }
}

namespace {

// The score shop's goods by size (ShopIconSize's order), each row its timed round's items 1 to 5, its stage
// items 1 to 8, gold, a heart, diamonds and a gift pack.
constexpr IconId kShopGoodsIcons[][17] = {
    {kIconHelpExtraTime, kIconHelpBombStart, kIconHelpLineStart, kIconHelpScoreBoost, kIconHelpSuperStart,
     kIconExtraMoves, kIconColorBomb, kIconStripedCandy, kIconHammer, kIconSwap80, kIconSpecialPiece80, kIconShuffle,
     kIconShopDrawRollback, kIconGold80, kIconHeart80, kIconDiamonds80, kIconGift80},
    {kIconReceiptExtraTime, kIconRandomBomb, kIconReceiptLineStart, kIconReceiptScoreBoost, kIconReceiptSuperStart,
     kIconBuyToolThreeSteps, kIconRandomRainbow, kIconReceiptStripedCandy, kIconBuyToolHammer, kIconBuyToolSwap,
     kIconBuyToolSpecialPiece, kIconBuyToolRearrange, kIconBuyToolRollback, kIconReceiptGold, kIconReceiptHeart,
     kIconReceiptDiamonds, kNoIcon},
    {kIconShopSlotExtraTime, kIconShopSlotBombStart, kIconShopSlotLineStart, kIconShopSlotScoreBoost,
     kIconShopSlotSuperStart, kIconOfferExtraMoves, kIconShopSlotColorBomb, kIconShopSlotStripedCandy,
     kIconShopSlotHammer, kIconShopSlotSwap, kIconShopSlotSpecialPiece, kIconOfferShuffle, kIconShopSlotRollback,
     kIconShopSlotGold, kIconShopSlotHeart, kIconShopSlotDiamonds, kIconShopSlotGift},
    {kIconShopDetailExtraTime, kIconShopDetailBombStart, kIconShopDetailLineStart, kIconShopDetailScoreBoost,
     kIconShopDetailSuperStart, kIconShopDetailExtraMoves, kIconShopDetailColorBomb, kIconShopDetailStripedCandy,
     kIconShopDetailHammer, kIconShopDetailSwap, kIconShopDetailSpecialPiece, kIconShopDetailShuffle,
     kIconShopDetailRollback, kNoIcon, kNoIcon, kNoIcon, kNoIcon},
    {kIconShopPrizeExtraTime, kIconShopPrizeBombStart, kIconShopPrizeLineStart, kIconShopPrizeScoreBoost,
     kIconShopPrizeSuperStart, kIconShopPrizeExtraMoves, kIconShopPrizeColorBomb, kIconShopPrizeStripedCandy,
     kIconShopPrizeHammer, kIconShopPrizeSwap, kIconShopPrizeSpecialPiece, kIconShopPrizeShuffle,
     kIconShopPrizeRollback, kIconShopPrizeGold, kIconShopPrizeHeart, kIconShopPrizeDiamonds, kIconShopPrizeGift}};

}  // namespace

// Turns kind and item id into a column of kShopGoodsIcons, with the size as the row. The 17
// columns are 0 to 4 for timed items, 5 to 12 for stage items and 13 to 16 for kinds 4 to 7; a
// pair that fits none keeps place at -1.
IconId ShopGoodsIcon(int kind, int itemId, ShopIconSize size) {
    int place = -1;
    if (kind == 2 && itemId >= 1 && itemId <= 5) {
        place = itemId - 1;
    } else if (kind == 3 && itemId >= 1 && itemId <= 8) {
        // Item ids 1 to 8 become columns 5 to 12. The hammer, id 4, is column 8, which at kSlot
        // holds kIconShopSlotHammer.
        place = 4 + itemId;
    } else if (kind >= 4 && kind <= 7) {
        // Kinds 4 to 7 become columns 13 to 16 and the item id is not looked at.
        place = 9 + kind;
    }
    // A valid place can still give kNoIcon, because the table holds it where a size has no such
    // picture: a gift pack, column 16, at kPack for one. The size itself is not range-checked and
    // has to be an enumerator.
    return place >= 0 ? kShopGoodsIcons[static_cast<int>(size)][place] : kNoIcon;
}

}  // namespace VeyGame
