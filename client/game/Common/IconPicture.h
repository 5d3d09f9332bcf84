#pragma once

#include "IconId.h"
#include "ZoColor.h"

class ZoGUIControl;

namespace VeyGame {

// The sprite file, below the menu sprite folder, whose frames the icons of IconId are.
inline constexpr const char* kIconSpriteFile = "ThemeArt.zoSprite";

// The tint of an icon shown greyed: a thing not to be had yet, such as a pet skill not learnt.
inline constexpr ZoColor kIconGreyed{0.45f, 0.45f, 0.45f, 1.0f};

// No icon: what the look-ups below give for a kind the icon table has no picture of.
inline constexpr IconId kNoIcon = static_cast<IconId>(-1);

// The icon of a stage item, by its prop id in the level-mode prop table (1 to 5), or kNoIcon.
IconId StageItemIcon(int propId);

// The icon of a timed round's item, by its prop id in the timed prop table (1 to 7): at the size of
// the timed item page's slots, or with small at the PvP item page's; kNoIcon for another id.
IconId TimedItemIcon(int propId, bool small);

// The icon of a level HUD tool, by its place among the tools from the first tool kind (0 hammer, 1 swap,
// 2 special piece, 3 rearrange, 4 rollback, 5 three more moves; the level scene's ToolType less
// TOOL_HAMMER): at the size of the tool bar's slots, or with large at the tool buy page's; kNoIcon for
// another place.
IconId ToolIcon(int place, bool large);

// The sender icon of a system mail, by the mail's icon number (0 none or another attachment, 1 stage
// items, 2 diamonds, 3 shop points or tickets, 4 gold, 5 items); kNoIcon for another number.
IconId MailIcon(int number);

// The icon of an activity centre tab, by the tab's icon number (0 the daily quests, 1 a gold bonus,
// 2 a challenge, 3 a story, 4 news, 5 a gift, 6 stars, 7 a timed event); kNoIcon for another number.
IconId ActivityTabIcon(int number);

// The sizes a pet skill's icon is drawn at: the 60 pixels of the pet overview's slots (and of the timed
// round's display and the lobby's free skill), the 90 of the skill page's carried-skill slots, the 100 of
// its list's cells, the 120 of its detail panel and the 50 of the lobby's carried-skill slots and the
// profiles' pet rows.
enum class SkillIconSize { kSmall, kSlot, kCell, kInfo, kRow };

// The icon of a pet skill by its picture number, the display value the server gives the skill (1 Second
// Wind, 2 Gold Rush, 3 Slow Time, 4 Shadow Step, 5 Twin Strike), at the size; kNoIcon for another number.
IconId SkillIcon(int picture, SkillIconSize size);

// The icon of an activity task's reward at the 60 pixels of the task rows, by the reward's kind (the
// number of a PkgCS::ActivityRewardKind, as the record carries it) and sub-id: gold, a heart, diamonds,
// a cup, a gift for either gift kind, a timed round's item by its prop id (sub-id 1 to 7), a stage item
// by its prop id (sub-id 1 to 5), a ticket (sub-id 1, 3, 5 or 7), shop points; kNoIcon for a pet
// (shown by its head), another kind or another sub-id.
IconId ActivityRewardIcon(int kind, int sub);

// The icon of a timed round's item at the 80 pixels of the item help rows and of the timed item page's
// random slot and draw, by its prop id (1 to 7); kNoIcon for another id.
IconId TimedItemHelpIcon(int propId);

// The icon of the level item page's random item by its type (1 a lucky bomb, 2 a lucky rainbow), at the
// size of the random slot and of the draw; kNoIcon for another type.
IconId RandomItemIcon(int type);

// The icon of a sign-in day's reward at the 56 pixels of the sign-in cells, by the reward's kind (the
// number of a PkgCS::SignInRewardKind, as the record carries it) and id: diamonds, a heart, gold, shop
// points, pet experience, a lottery ticket, a pre-game item by its prop id (1 to 5, as StageItemIcon), a
// stage item by its id (1 to 8: the hammer, the swap, extra moves, the colour bomb, the row blast, the
// column blast, extra time, the shuffle); kNoIcon for a pet (shown by its picture), another kind or
// another id.
IconId SignInRewardIcon(int kind, int id);

// The icon of a daily quest's reward at the 40 pixels of the quest rows, by the reward's kind, a
// PkgCS::DailyQuestRewardKind's number (gold, diamonds, a heart), as the results' daily-quest notice
// draws it; kNoIcon for another kind.
IconId DailyQuestRewardIcon(int kind);

// The icon of a recall step's reward at the 70 pixels of the recall window, by the window's icon index (0
// gold, 1 diamonds, 2 the item 9, a wand, 3, 4 and 6 the items 23, 22 and 24, tickets, 5 the item 31, shop
// points, 7 the gift of every step reached); kNoIcon for another index.
IconId RecallRewardIcon(int index);

// The icon of a returning player's reward at the 80 pixels of the back-flow gifts, by the page's picture
// index (0 diamonds, 1 gold, 2 a heart, 3 to 7 the board tools: the hammer, the swap, extra moves, extra
// time and the bomb, 8 to 13 the stage items: the hammer, the wand, extra moves, the bomb, the swap and
// extra time, 14 pet food, 15 a pet egg, 16 a golden heart, 17 a gift); kNoIcon for another index.
IconId BackFlowRewardIcon(int index);

// The icon of a seven-day reward at the 60 pixels of its slots, by the page's picture index: the indices
// of BackFlowRewardIcon, then 18 shop points, 19 the golden wand and 20 a medal; kNoIcon for another index.
IconId SevenDayRewardIcon(int index);

// The sign-in page's member badge at its 24 pixels, by the member kind the page chooses (0 the first
// member flag, 1 the third, 2 the second); kNoIcon for another kind.
IconId MemberBadgeIcon(int kind);

// Shows the icon as the control's only picture, tinted by colour (white: as drawn), or with kNoIcon
// no picture; a picture condition's own list of pictures is no longer drawn. The control is not
// owned. False, and nothing changed, when the control is null or the icon's frame is not found.
bool ShowIcon(ZoGUIControl* control, IconId icon, const ZoColor& colour = ZoColor::White);

// Shows the icon as the control's background picture, tinted by colour, or with kNoIcon none, as ShowIcon
// does, but a picture condition keeps drawing the picture its index chooses over it (a mark over the icon).
bool ShowIconUnder(ZoGUIControl* control, IconId icon, const ZoColor& colour = ZoColor::White);

// The icon of a system mail's attachment on the mailbox's receipt, at its 100 pixels, by the attachment's
// kind, type and id: of kind 0 type 0 a heart, 1 gold, 3 a timed round's item by its prop id (id + 1;
// another id the items), 8 diamonds, 24 a stage item by its prop id in the level-mode prop table (1 to 9:
// extra moves, the colour bomb, the striped candy, the hammer, the swap, the special piece, the rearrange,
// the rollback, three more moves; another id the stage items), 27 shop points, 41 a ticket; kind 3 a gift;
// kNoIcon for a pet (kind 2, shown by its head), another kind or another type.
IconId MailReceiptIcon(int kind, int type, int id);

// The sizes the score shop shows its goods at: the 80 pixels of the ten-draw's entries, the 100 of the gift
// pack's contents, the 120 of the grid's slots, the 150 of the item detail and the 160 of the one-draw's
// prize (its 80-pixel picture shown at twice its size).
enum class ShopIconSize { kDraw, kPack, kSlot, kDetail, kPrize };

// The icon of a score shop's goods by its kind and item id, at the size: kind 2 a timed round's item by its
// prop id (1 to 5), 3 a stage item by its prop id in the level-mode prop table (1 to 8: extra moves, the
// colour bomb, the striped candy, the hammer, the swap, the special piece, the rearrange, the rollback), 4
// gold, 5 a heart, 6 diamonds, 7 a gift pack (not at the pack's or the detail's size, which never show one)
// and 4 to 6 not at the detail's either; kNoIcon for a pet (kind 1, shown by its avatar), another kind or
// another id.
IconId ShopGoodsIcon(int kind, int itemId, ShopIconSize size);

}  // namespace VeyGame
