#!/usr/bin/env python3
"""Makes the pages' shared theme art, drawn with cairo: the game's title, the default face of a head
picture, the star ratings and the pages' small icons.

Writes under the resources folder:
- UI/Image/Menu/theme_art.pzd: a 1024 x 512 sheet: the title (400 x 125, as the pages show it) at the top; below it the
  face (96 x 96), the ratings of one to five stars (160 x 32 each), a lit and a dim star (48 x 48);
  below those four rows of 40 x 40 icons (ICONS, then GOALS); below those the week's best title
  and the cloud (PICTURES); right of the title the rank rows' marks (MARKS); in the column right of
  those the rest of the pictures that fit it (the record title, the waiting strip, the chat tip), the
  tabs, the switches and the knob (CONTROLS).
- UI/Image/Menu/theme_art2.pzd: a 1024 x 1024 sheet of the pictures too wide or too many for that
  column: the ranking rows, the PvP match glows and the sliders (SECOND), and below them the larger
  icons of the icon table, whose later rows fill its lower half.
- UI/Image/Menu/theme_art3.pzd: a sheet 1024 wide of the icon table's icons that neither sheet has room
  for, packed (Skyline); as tall as they need, up to a power of two. The score shop's goods are not on
  it but on the fourth.
- UI/Image/Menu/theme_art4.pzd: the same for the score shop's goods (the rows named kIconShop...), which
  only the score shop draws: the pages that draw one icon of the third sheet do not load them.
- UI/Image/Menu/theme_art5.pzd: the same for the large icons of the pages off the game's way (OWN_SHEET).
- UI/Image/Menu/theme_art6.pzd: the same for the sign-in calendar's rewards (the rows named kIconSignIn...),
  which only the calendar draws: the lobby it opens over does not load the second sheet for them.
- UI/Image/Menu/theme_art7.pzd: the same for the icons the level's stage and the lobby's timed item page's
  help rows and random draw show (PLAY_SHEET), which on the second sheet made each of them load its 1024 x
  1024 for a few icons.
- UI/Image/Menu/theme_passed.pzd: a sheet 512 wide of the faces, frames and membership marks of the rank-up
  and passed-a-friend pages' cards (PASSED_SHEET), packed as the third is, which those pages load alone.
- UI/Image/Menu/theme_offer.pzd: a sheet 512 wide of the level's offer of more moves (OFFER_SHEET): its
  pleading piece, the moves run out, its price and the balance beside it, packed as the third is, which
  the level loads in place of the third.
- UI/Image/Menu/theme_item.pzd: a sheet 512 wide of the timed items, the free draw's tag and the pet skills
  that the lobby's timed item page and the timed round show (ITEM_SHEET), packed as the third is, which
  those load in place of the seventh.
- UI/Image/Menu/theme_lobby.pzd: a sheet 512 wide of the icons the lobby draws of the third sheet (LOBBY_SHEET:
  its gift box, the rank rows' medals and membership marks, the item page's prices, lucky die and skill
  sockets), packed as the third is, which the lobby loads in place of the third.
- UI/Image/Menu/theme_map.pzd: a sheet 512 wide of the icons the level map, its level card and the level's
  result draw of the third sheet (MAP_SHEET: the stages' stars and shine, the bar's counts, the road's hearts,
  the card's stars and the own rank's badge, the pet's bonus), packed as the third is, which those load in
  place of the third.
- UI/Image/Menu/theme_goals.pzd: a sheet 512 wide of the stage goals' icons (GOALS, frames 33 to 53) and the
  level's top bar's star (GOALS_SHEET), packed as the third is, which the level loads in place of the first.
- UI/Image/Menu/ThemeArt.xml to ThemeArt7.xml and ThemePassed.xml to ThemeGoals.xml: the image files of those
  sheets, one image per picture of the sheet (IMAGES, in their order). Every sheet's sides are powers of two, as the renderer's
  textures are, so no texture holds padding.
- UI/Sprite/Menu/ThemeArt.zoSprite: one frame per image, drawn at one design unit a pixel from its
  top-left corner: 0 the title, 1 the face, 2 to 6 one to five stars, 7 a lit star, 8 a dim star,
  then the icons from frame ICON_FIRST in the order of ICONS, then the stage goals' icons from frame
  GOAL_FIRST in the order of GOALS, then the pictures from frame PICTURE_FIRST in the order of PICTURES,
  then the controls' pictures from frame CONTROL_FIRST in the order of CONTROLS, then the rank rows'
  marks from frame MARK_FIRST in the order of MARKS, then the icons of the icon table from frame
  KIND_FIRST in its order.
- UI/Action/Menu/ThemeArt.zoAction: the pages' animations of icons of the icon table (ACTORS), each coming
  to rest at the icon's own size where its control shows it.
- UI/Image/Menu/loading_ring.pzd, LoadingRing.xml, UI/Sprite/Menu/LoadingRing.zoSprite and
  UI/Action/Menu/LoadingRing.zoAction: the network-loading spinner's ring on a sheet of its own and its turn
  (SPINNER_SHEET).
"""

import argparse
import csv
import math
import os

import cairo

import levelstartgen
import lobbyitemgen
from levelmodegen import box as wooden_box
from profilegen import sex_mark
from puzzlegen import CELL, frame_file, image_frame, layered_actor_file, rect_image_file, write_menu_sheet, write_text
from spritegen import artkit, write_pzd
from veygen import BOARD_SQUARES, KIND_COLOURS, KIND_SHAPES

# (texture, image file, width, height, image file guid) of each sheet.
SHEETS = [("theme_art", "ThemeArt.xml", 1024, 512, 1048), ("theme_art2", "ThemeArt2.xml", 1024, 1024, 1049),
          ("theme_art3", "ThemeArt3.xml", 1024, None, 1050), ("theme_art4", "ThemeArt4.xml", 1024, None, 1051),
          ("theme_art5", "ThemeArt5.xml", 1024, None, 1052), ("theme_art6", "ThemeArt6.xml", 1024, None, 1053),
          ("theme_art7", "ThemeArt7.xml", 1024, None, 1054), ("theme_passed", "ThemePassed.xml", 512, None, 1058),
          ("theme_offer", "ThemeOffer.xml", 512, None, 1059), ("theme_item", "ThemeItem.xml", 512, None, 1055),
          ("theme_lobby", "ThemeLobby.xml", 512, None, 1066), ("theme_map", "ThemeMap.xml", 512, None, 1067),
          ("theme_goals", "ThemeGoals.xml", 512, None, 1068)]
# The icon table's rows of the score shop's goods, named with this, lie on the fourth sheet.
SHOP_PREFIX = "kIconShop"
# The icon table's rows of the sign-in calendar's rewards, named with this, lie on the sixth sheet.
SIGN_IN_PREFIX = "kIconSignIn"
# The icons that only pages off the game's way draw (the start-up screen's logo, the next small map's
# unlock page, the message box's gift boxes to open, the weekly ranking's award, the board-style page's
# previews, the share dialog's service logos, the pet skill page's sockets, the traffic page's peak, the profile's sex and membership marks, the PvP pages'
# landlord crowns, the world overview's locks and faces, the send-hearts list's hearts and the default head
# and the landlord's crown at the sizes of the lists off the game's way, the mail box's empty mail, the
# activity centre's tab arrows, the match lobby's diamonds and tickets, the return and seven-day gifts'
# and the activity centre's taken marks, the opening's gem, the boss map news's boss not yet met, the
# tutorial's speaker, the random item's lock and roll circle, the activity flower's burst and the
# tutorial's rank cards' logos, and the default head at the sizes of the cards and profiles off the game's
# way) lie on the fifth sheet, which only those pages load: on the third they
# would double the sheet the lobby and the level map load for a few icons.
OWN_SHEET = {"kIconStudioLogo", "kIconUnlockLock", "kIconUnlockLockOpen", "kIconGiftBoxGoldLarge",
             "kIconGiftBoxBlueLarge", "kIconGiftBoxRedLarge", "kIconBoardStyle1", "kIconBoardStyle2",
             "kIconBoardStyle3", "kIconShareChat", "kIconShareSocial", "kIconShareFriends", "kIconSkillSlotEmpty",
             "kIconSkillSlotLocked", "kIconTrafficPeak", "kIconGiftBoxWaiting",
             "kIconGiftBoxCatching", "kIconProfileSexMan", "kIconProfileSexWoman",
             "kIconProfileMember", "kIconProfileSuperMember", "kIconPetUnknown100", "kIconPvpCrownRow", "kIconPvpCrownStage",
             "kIconPvpCrownResult", "kIconPvpCrownMatch", "kIconBigMapLock", "kIconBigMapFace", "kIconSendHeart",
             "kIconSendHeartGolden", "kIconDefaultHead72", "kIconDefaultHead80", "kIconLandlordCrown28",
             "kIconLandlordCrown22", "kIconMailEmpty", "kIconActivityLeft", "kIconActivityRight",
             "kIconDiamonds50", "kIconTicket50", "kIconGiftTaken100", "kIconGiftTaken80", "kIconOpeningGem",
             "kIconBossAhead", "kIconGuideSpeaker", "kIconRandomItemLock", "kIconRandomRollCircle",
             "kIconFlowerBurst", "kIconRankChatFriends", "kIconRankFriends",
             "kIconDefaultHead90", "kIconDefaultHead100", "kIconDefaultHead120"}
# The faces, frames and membership marks of the rank-up and passed-a-friend pages' cards lie on a small
# sheet of their own: the timed round's and the levels' results show those pages after the score page,
# whose sheets hold none of them, and a 1024 x 1024 sheet of the pages off the game's way would be
# decoded for five icons.
PASSED_SHEET = {"kIconPassedFace", "kIconPassedFrameFriend", "kIconPassedFrameLandlord", "kIconPassedMember",
                "kIconPassedSuperMember"}
# The icons of the level's offer of more moves (the piece that pleads for help, the moves run out, the price
# in gold or diamonds and the balance beside it) lie on a small sheet of their own: the level drew nothing
# else of the third sheet, which it held whole for the offer (2 MB), and the offer shows in the frame its
# moves run out, where decoding that sheet would take a frame of its own.
OFFER_SHEET = {"kIconPleaForHelp", "kIconNoMovesLeft", "kIconPayGold", "kIconPayDiamonds", "kIconBalanceGold",
               "kIconDiamonds36"}
# The icons of the second sheet that the level's stage (its tool bar, the tool buy page, the boss's life and
# the pet's anger, the offer's random bomb) and the lobby's timed item page (the match's shield and sword,
# the help rows' and the random draw's items) draw lie on the seventh sheet, with the level item page's
# random rainbow beside the bomb: each of those worlds loads that sheet in place of the second.
PLAY_SHEET = {"kIconToolHammer", "kIconToolSwap", "kIconToolSpecialPiece", "kIconToolRearrange", "kIconToolRollback",
              "kIconToolThreeSteps", "kIconBuyToolHammer", "kIconBuyToolSwap", "kIconBuyToolSpecialPiece",
              "kIconBuyToolRearrange", "kIconBuyToolRollback", "kIconBuyToolThreeSteps", "kIconBossLife",
              "kIconPetAnger", "kIconRandomBomb", "kIconRandomRainbow", "kIconShield", "kIconSword",
              "kIconHelpExtraTime", "kIconHelpBombStart", "kIconHelpLineStart", "kIconHelpScoreBoost",
              "kIconHelpSuperStart", "kIconHelpShield", "kIconHelpSword"}
# The icons the timed item page shows whenever it opens (the round's five timed items, the free draw's tag,
# the carried and the free skills) and the timed round's carried skills lie on a small sheet of their own (512
# x 128): the item page drew them from the seventh sheet, which it loaded whole (1 MB) over the lobby for them.
ITEM_SHEET = {"kIconExtraTime", "kIconBombStart", "kIconLineStart", "kIconScoreBoost", "kIconSuperStart",
              "kIconLuckyFree", "kIconSkillSecondWind", "kIconSkillGoldRush",
              "kIconSkillSlowTime", "kIconSkillShadowStep", "kIconSkillTwinStrike", "kIconSkillRowSecondWind",
              "kIconSkillRowGoldRush", "kIconSkillRowSlowTime", "kIconSkillRowShadowStep", "kIconSkillRowTwinStrike"}
# The icons the lobby draws of the third sheet (its gift box and the fruit's gold, the rank rows' medals and
# membership marks, the landlord's coin, the timed item page's prices, its lucky die and the carried skills'
# sockets) lie on a small sheet of their own: the lobby drew nothing else of the third, which it held whole
# (2 MB) for them. The level card's item page shows the lucky die, the landlord's coin and the total's
# diamonds too, and the level map lists this sheet beside its own.
LOBBY_SHEET = {"kIconGiftBoxBlue", "kIconLobbyFruitGold", "kIconLobbyPriceDiamonds", "kIconLobbyPriceGold",
               "kIconLobbyTotalGold", "kIconLobbyGoldenHeartSmall", "kIconLuckyDie", "kIconLuckyDieShadow",
               "kIconSkillRowEmpty", "kIconSkillRowLocked", "kIconSlotFree", "kIconRankMember", "kIconRankSuperMember",
               "kIconRankMedalGold", "kIconRankMedalSilver", "kIconRankMedalBronze", "kIconLandlordCoin",
               "kIconItemsTotalDiamonds"}
# The icons the level map (its stages' stars and shine, its bar's counts, the friends' hearts on the road,
# the unlock's price), its level card (the stage's stars, the own rank's badge, the pet's bonus) and the
# level's result draw of the third sheet lie on a small sheet of their own, those they share with the lobby
# on the lobby's: those worlds drew nothing else of the third, which they held whole (2 MB) for them. The
# round's result shows the pet's bonus too, beside what it draws of the third.
MAP_SHEET = {"kIconStarsNoneSmall", "kIconStarsOneSmall", "kIconStarsTwoSmall", "kIconStarsThreeSmall",
             "kIconStageShine", "kIconStageShineSquare", "kIconRankBadgeOwn", "kIconCardStarDim", "kIconCardStar",
             "kIconMapStarCount", "kIconActivityPlaysLeft", "kIconActivityShopScore", "kIconActivityTimeLeft",
             "kIconMapHeartNone", "kIconMapHeartOff", "kIconMapHeartOn", "kIconMapHeartSend", "kIconMapHeartWait",
             "kIconUnlockPriceDiamonds", "kIconPetBonusGold", "kIconPetBonusScore"}
# The stage goals' icons (GOALS, pictures of the first sheet's grid at fixed frames) and the level's top bar's
# star lie on a small sheet of their own: the level drew nothing else of the first sheet, which it held whole
# (2 MB) for them. The level card's goals draw from it too.
GOALS_SHEET = {"kIconHudStar"}
# The icons that lay in the second sheet's grids and lie elsewhere now (the seventh sheet's and the item
# sheet's, and the 50-pixel gold in a corner of the first) keep their cells there, left empty, so that every
# other icon stays where it lay.
KEPT_CELLS = PLAY_SHEET | ITEM_SHEET | {"kIconGold50"}
# The sheets packed by a Skyline, as tall as their icons need (SHEETS's third to last).
PACKED_SHEETS = tuple(range(2, len(SHEETS)))
# Each sheet's index in SHEETS, by its texture's name.
SHEET_NO = {sheet[0]: n for n, sheet in enumerate(SHEETS)}
# The small sheets that hold a set of the icon table's kinds alone, by texture.
OWN_SHEETS = [("theme_passed", PASSED_SHEET), ("theme_offer", OFFER_SHEET), ("theme_item", ITEM_SHEET),
              ("theme_lobby", LOBBY_SHEET), ("theme_map", MAP_SHEET), ("theme_goals", GOALS_SHEET)]
IMAGE_GUID = SHEETS[0][4]
FRAMES_GUID = 2052
TITLE = "VeyGame"

# (name, x, y, w, h) on its sheet, in frame order; the images of the second sheet are named in SECOND.
# The pictures in the first sheet's left 640 x 476 lie where they lay when the art was one 640 x 1024
# sheet: a picture drawn scaled is sampled at the same texture coordinates only where its texels stay,
# so those draw exactly as they did.
IMAGES = [("title", 0, 0, 400, 125), ("face", 0, 160, 96, 96)]
IMAGES += [(f"stars{n}", 96 + 160 * ((n - 1) // 3), 160 + 32 * ((n - 1) % 3), 160, 32) for n in range(1, 6)]
IMAGES += [("star", 416, 160, 48, 48), ("star_dim", 464, 160, 48, 48)]

# The pages' small icons, in frame order from ICON_FIRST: a friend's heart button in its states (one to
# send, one cooling down, the player's own row with hearts taken or refused, none to send), the list
# arrows, the pause button, the loading ring, a super-mode light off and on, the "free" tag, the pet
# skills' badges by the skill's picture number (SKILL_ICONS), the random item's die and the "new"
# dot of an unread row.
ICON = 40
ICON_FIRST = len(IMAGES)
ICONS = ["heart_send", "heart_wait", "heart_on", "heart_off", "heart_none", "arrow_up", "arrow_down", "pause",
         "loading", "light_off", "light_on", "free"]
ICONS += [f"skill{n}" for n in range(10)]
ICONS += ["dice", "new"]
# The stage goals' icons, by the level page's goal picture number: the jelly, the box, balloons, a
# spare, candies, the mushroom, the bomb, the six animals, the wave, the hurricane, the gas, the
# blueberry, the bear under the ice, the fur ball, the soda bottle and the candy paper.
GOALS = ["goal_jelly", "goal_box", "goal_balloon", "goal_spare", "goal_candy", "goal_mushroom", "goal_bomb"]
GOALS += [f"goal_animal{n}" for n in range(6)]
GOALS += ["goal_wave", "goal_hurricane", "goal_gas", "goal_blueberry", "goal_bear", "goal_furball", "goal_soda",
          "goal_paper"]
GOAL_FIRST = ICON_FIRST + len(ICONS)
IMAGES += [(name, (k % 12) * ICON, 256 + (k // 12) * ICON, ICON, ICON) for k, name in enumerate(ICONS + GOALS)]
# The goals' pictures lie on the goals' sheet at the places its packing gives them (place_kinds), which take
# those of the first sheet's grid; their cells there stay empty.
GOALS_SHEET_NO = SHEET_NO["theme_goals"]
# The pages' larger pictures, in frame order from PICTURE_FIRST: the result pages' new-best titles (the
# week's best, then an all-time record, in the order the pages index them), the pet pop-up's cloud, the
# PvP result's "waiting for the rival" strip and its speech bubble of a player's chat tip, a ranking
# list's row and the player's own row, the glow behind the PvP match button and its holiday look.
PICTURE_FIRST = len(IMAGES)
PICTURES = [("title_week_best", 0, 416, 300, 60), ("title_record", 644, 0, 300, 60), ("cloud", 300, 416, 120, 60),
            ("waiting", 644, 64, 200, 40), ("talk", 644, 108, 240, 40), ("row", 0, 4, 580, 100),
            ("row_own", 0, 104, 580, 100), ("match_glow", 588, 4, 308, 112), ("match_glow_holiday", 588, 120, 308, 112)]
IMAGES += PICTURES
PICTURE_NAMES = {p[0] for p in PICTURES}
# The controls' pictures, in frame order from CONTROL_FIRST: an on/off switch's track off and on, the
# knob a finger drags along a switch or a slider, a page tab not chosen and chosen (a tab page's button
# lies over them) and a volume slider's track empty and filled (the toolkit draws a switch's or a
# slider's second picture left of its knob's centre over the first). Each is drawn at the size its control has on the pages.
CONTROL_FIRST = len(IMAGES)
# They reach their images' edges, so a clear gap lies between them and their neighbours, which the
# texture's filtering would otherwise blend into those edges.
CONTROLS = [("switch_off", 644, 272, 120, 40), ("switch_on", 644, 316, 120, 40), ("knob", 768, 272, 40, 40),
            ("tab_off", 644, 152, 200, 56), ("tab_on", 644, 212, 200, 56), ("slider_empty", 0, 208, 280, 40),
            ("slider_full", 284, 208, 280, 40)]
IMAGES += CONTROLS
CONTROL_NAMES = {c[0] for c in CONTROLS}
# The rank rows' marks, in frame order from MARK_FIRST, in the free corner right of the title: the
# marks of a page's first three rows beyond the first thirty ranks (a gold, a silver and a bronze
# medal) and the two name icons bought with score packages, as frames round the own row's name (icon
# 1's gold frame, icon 2's violet one), and the tick that marks the name icon chosen. The sex,
# membership and landlord marks are the profile sheet's.
MARK_FIRST = len(IMAGES)
MARKS = [("past30_1", 512, 0, 40, 40), ("past30_2", 552, 0, 40, 40), ("past30_3", 592, 0, 40, 40),
         ("nameplate1", 512, 44, 126, 32), ("nameplate2", 512, 80, 126, 32), ("tick", 512, 116, 40, 40)]
IMAGES += MARKS
MARK_NAMES = {m[0] for m in MARKS}
# The icons of the kinds the pages show (items, timed items), in frame order from KIND_FIRST: one
# image per row of the icon table (tools/gen_tables/icons/IconKinds.csv), each drawn as its "art" at
# its "size", which the code names by the row's "name" (IconId.h) and finds at frame "iconId". The
# table is refused when a row's frame is not the one it is drawn at.
KIND_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gen_tables", "icons", "IconKinds.csv")
KIND_FIRST = len(IMAGES)
# Where the icons of each size lie: (sheet, left, top, columns, rows, step) of grids in free corners of
# the sheets. A drawing keeps two clear pixels inside its cell, so cells may touch one another; a grid
# keeps a gap from every other picture, which the texture's filtering would blend into the icons' edges.
# The second sheet's lower half holds a band of each size, one below the other. An icon of a size without
# a grid here, or whose grids are full, goes to the third sheet, or to the fourth if it is the score shop's.
KIND_PLACES = {80: [(0, 480, 256, 2, 2, 80), (0, 644, 360, 1, 1, 80), (1, 4, 850, 7, 1, 84)],
               44: [(1, 904, 4, 2, 4, 48)], 36: [(0, 732, 364, 7, 2, 40)],
               60: [(1, 4, 264, 8, 1, 64), (1, 516, 264, 2, 1, 64), (1, 68, 440, 9, 1, 64), (1, 596, 850, 6, 1, 64),
                    (1, 4, 938, 15, 1, 64), (1, 944, 648, 1, 1, 64),
                    (0, 952, 96, 1, 2, 64)],
               100: [(1, 4, 332, 6, 1, 104), (1, 4, 644, 9, 1, 104)],
               120: [(1, 644, 264, 3, 1, 124), (1, 4, 516, 4, 1, 124)], 24: [(1, 4, 440, 2, 1, 28)],
               90: [(0, 852, 156, 1, 2, 94), (1, 644, 392, 4, 1, 94), (1, 4, 752, 5, 1, 94)],
               50: [(1, 478, 752, 9, 1, 54)], 40: [(0, 360, 376, 3, 1, 40), (0, 428, 468, 13, 1, 44)],
               56: [(1, 504, 520, 8, 2, 60)]}

# The small icons of the lobby, the level-start card, the item page and the timed round's top bars, the item
# page's slot lock and the lobby's rank rows' default head, which draw the first sheet already, lie in free
# corners of it (keeping the third sheet's room for others): the corner the title leaves free (right of
# its 400 pixels, above the stars), a place near its top right corner, one below the rank rows' name frames
# and one below the 60-pixel column at the right, and the network-loading spinner, which shows over every page,
# below the default head. So does the 50-pixel gold of the timed round's flying coin and of the results'
# figures, which the results draw alone of the second sheet, below the lock and left of it. (left, top,
# columns, rows, step) of cells step - 4 pixels wide, each icon, in the table's order, in the first free cell
# it fits, at the cell's top-left corner. They keep out of the grids by size above, whose rows stay where they
# were.
FIRST_CORNERS = [(404, 4, 3, 4, 36), (948, 4, 1, 2, 44), (516, 200, 1, 1, 54), (556, 116, 1, 1, 84),
                 (948, 228, 1, 1, 72), (948, 300, 1, 1, 64)]
FIRST_CORNER_ICONS = {"kIconSuperLightOff", "kIconSuperLightOn", "kIconCardMedalGold",
                      "kIconCardMedalSilver", "kIconCardMedalBronze", "kIconCardHeart", "kIconCardGoldenHeart",
                      "kIconLobbyScoreStar", "kIconItemsPriceGold", "kIconItemsPriceDiamonds",
                      "kIconLobbyStarDim", "kIconLobbyStar", "kIconLobbyNewDot", "kIconItemSlotLock",
                      "kIconDefaultHead68", "kIconLoadingSpinner", "kIconGold50"}


def read_kinds(path=KIND_TABLE):
    """The icon table's rows as (iconId, size, art, name)."""
    with open(path, encoding="utf-8") as handle:
        lines = [line for line in handle if not line.startswith("#")]
    return [(int(row["iconId"]), int(row["size"]), row["art"], row["name"]) for row in csv.DictReader(lines)]


def own_sheet_of(name):
    """The index into SHEETS of the packed sheet that holds the kind named name alone: the fifth's, the
    sixth's or a small one's (OWN_SHEETS), which take no place in the grids, or the seventh's or the item
    page's, which keep theirs; None for the others."""
    for texture, names in OWN_SHEETS:
        if name in names:
            return SHEET_NO[texture]
    return 4 if name in OWN_SHEET else 5 if name.startswith(SIGN_IN_PREFIX) else 6 if name in PLAY_SHEET else None


def place_kinds(kinds):
    """(name, x, y, w, h) of each kind's image, the names of those on the second sheet, of each packed
    sheet (PACKED_SHEETS) the names of those on it and its height, and the goals' pictures' (x, y, w, h) on
    the goals' sheet by name."""
    placed, second, used, corners = [], set(), {}, []
    packers = {n: Skyline(SHEETS[n][2]) for n in PACKED_SHEETS}
    packed_on = {n: set() for n in PACKED_SHEETS}
    for k, (icon, size, art, name) in enumerate(kinds):
        if icon != KIND_FIRST + k:
            raise ValueError(f"{KIND_TABLE}: {name} is drawn at frame {KIND_FIRST + k}, not {icon}")
        if art not in KIND_ART:
            raise ValueError(f"{KIND_TABLE}: {name}: no drawing named {art}")
        if any(image[0] == f"kind_{art}_{size}" for image in placed):
            raise ValueError(f"{KIND_TABLE}: {name}: {art} at {size} pixels is drawn by an earlier row")
        if name in FIRST_CORNER_ICONS:
            if name in KEPT_CELLS:
                used[size] = used.get(size, 0) + 1
            for g, (left, top, columns, rows, step) in enumerate(FIRST_CORNERS):
                k = corners.count(g)
                if k < columns * rows and size <= step - Skyline.GAP:
                    corners.append(g)
                    placed.append((f"kind_{art}_{size}", left + (k % columns) * step, top + (k // columns) * step,
                                   size, size))
                    break
            else:
                raise ValueError(f"{KIND_TABLE}: {name}: no room for it in the first sheet's corners")
            continue
        # An icon of the fifth or the sixth sheet takes no place in the grids, which stay for the others of
        # its size.
        own = own_sheet_of(name)
        n = used.get(size, 0)
        if own is None or name in KEPT_CELLS:
            used[size] = n + 1
        for sheet_no, left, top, columns, rows, step in [] if own is not None else KIND_PLACES.get(size, []):
            if n < columns * rows:
                image = (f"kind_{art}_{size}", left + (n % columns) * step, top + (n // columns) * step, size, size)
                placed.append(image)
                if sheet_no == 1:
                    second.add(image[0])
                break
            n -= columns * rows
        else:
            sheet_no = own if own is not None else 3 if name.startswith(SHOP_PREFIX) else 2
            packed_on[sheet_no].add(f"kind_{art}_{size}")
            placed.append((f"kind_{art}_{size}", sheet_no, name, size))
    # The goals' pictures are packed on theirs beside its icons, and keep their frames.
    goals = len(placed)
    for name in GOALS:
        packed_on[GOALS_SHEET_NO].add(name)
        placed.append((name, GOALS_SHEET_NO, name, ICON))
    # A packed sheet takes its icons largest first (Skyline).
    to_pack = sorted((k for k, image in enumerate(placed) if len(image) == 4), key=lambda k: -placed[k][3])
    for k in to_pack:
        image, sheet_no, name, size = placed[k]
        placed[k] = (image, *packers[sheet_no].place(size, name), size, size)
    goal_places = {image[0]: image[1:] for image in placed[goals:]}
    return placed[:goals], second, packed_on, {n: packer.height() for n, packer in packers.items()}, goal_places


class Skyline:
    """A packed sheet's places (the third's to the seventh's and the rank-up cards'): the icons no grid above
    has room for, each at the lowest place its width finds over those placed before it, the leftmost of equal
    ones, and kept GAP pixels from the others and from the sheet's top and sides. Taken largest first, the
    small icons fill the room beside and above the large ones that rows as tall as their tallest icon left
    empty."""
    GAP = 4

    def __init__(self, width):
        self.width = width
        # The sheet's outline from left to right: (left, right, the first row free there), over the
        # width less the left gap; a placed icon raises it by its size and the gap after it.
        self.outline = [(self.GAP, width, self.GAP)]
        self.used = self.GAP

    def place(self, size, name):
        if size + 2 * self.GAP > self.width:
            raise ValueError(f"{KIND_TABLE}: {name}: an icon of {size} pixels is wider than its sheet")
        span = size + self.GAP
        best = None
        for left, _right, _top in self.outline:
            if left + span > self.width:
                break
            top = max(t for l, r, t in self.outline if r > left and l < left + span)
            if best is None or top < best[1]:
                best = (left, top)
        left, top = best
        outline = []
        for l, r, t in self.outline:
            if r <= left or l >= left + span:
                outline.append((l, r, t))
                continue
            if l < left:
                outline.append((l, left, t))
            if r > left + span:
                outline.append((left + span, r, t))
        outline.append((left, left + span, top + span))
        self.outline = sorted(outline)
        self.used = max(self.used, top + span)
        return left, top

    def height(self):
        """The sheet's height: the icons', up to a power of two, as the renderer's textures are."""
        side = 16
        while side < self.used:
            side *= 2
        return side


# The images on the second sheet: the first sheet has no room left for pictures this wide (and the
# kinds' icons placed there, added below).
SECOND = {"row", "row_own", "match_glow", "match_glow_holiday", "slider_empty", "slider_full"}
MEDAL_COLOURS = [(250, 196, 40), (190, 196, 210), (205, 127, 50)]
PLATE_COLOURS = {"nameplate1": (236, 178, 40), "nameplate2": (150, 90, 210)}
# The chosen tab's face and the unchosen one's: both read under the tab's white caption.
TAB_ON, TAB_OFF = (184, 70, 12), (116, 104, 94)
SWITCH_ON, SWITCH_OFF = (52, 168, 80), (118, 124, 136)
ANIMAL_COLOURS = [(240, 170, 60), (230, 110, 60), (160, 110, 70), (240, 240, 245), (170, 170, 180), (250, 200, 80)]
# The pet skills' badges: a sign on a hexagon of the skill's colour, by the skill's picture number.
SKILL_ICONS = [("bomb", (210, 70, 60)), ("clock", (60, 130, 220)), ("plus", (60, 170, 90)), ("swap", (150, 90, 210)),
               ("wand", (220, 80, 160)), ("hammer", (200, 120, 50)), ("star", (230, 170, 30)),
               ("heart", (220, 60, 90)), ("shield", (70, 150, 160)), ("bolt", (90, 90, 200))]


def draw_title(ctx, x, y, w, h):
    # Laid out on a 512 x 160 plate, drawn at the size of its image.
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(w / 512, h / 160)
    x, y, w, h = 0, 0, 512, 160
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(84)
    ext = ctx.text_extents(TITLE)
    left = x + (w - ext.width) / 2 - ext.x_bearing
    base = y + 104
    ctx.move_to(left, base)
    ctx.text_path(TITLE)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    artkit.rgb(ctx, (90, 40, 20))
    ctx.set_line_width(14)
    ctx.stroke_preserve()
    artkit.rgb(ctx, (255, 255, 255))
    ctx.set_line_width(6)
    ctx.stroke_preserve()
    fill = cairo.LinearGradient(0, base - ext.height, 0, base)
    fill.add_color_stop_rgb(0, 1.0, 0.86, 0.3)
    fill.add_color_stop_rgb(1, 0.95, 0.45, 0.1)
    ctx.set_source(fill)
    ctx.fill()
    for i, kind in enumerate((1, 4, 3, 2, 5)):
        artkit.piece(ctx, kind, x + w / 2 + (i - 2) * 44, y + 136, 17)
    ctx.restore()


def draw_rating(ctx, n, x, y, w, h):
    """n of five stars in a row centred in the w x h box: as tall as the box, or narrower if five would
    not fit its width."""
    pitch = min(h, w / 5)
    size = pitch / 2 - 1
    left = x + (w - n * pitch) / 2
    for k in range(n):
        artkit.gold_star(ctx, left + pitch * (k + 0.5), y + h / 2, size)


# A list arrow's way: the unit step it points along, across and down.
ARROW_WAYS = {"arrow_up": (0, -1), "arrow_down": (0, 1), "arrow_left": (-1, 0), "arrow_right": (1, 0)}


def draw_arrow(ctx, cx, cy, r, way):
    """A list arrow: a blue triangle pointing along way (ARROW_WAYS), its base across it."""
    dx, dy = ARROW_WAYS[way]
    # The base's corners lie either side of it, the first to the right of an upright arrow, below one across.
    bx, by, ax, ay = cx - dx * r * 0.5, cy - dy * r * 0.5, abs(dy), abs(dx)
    tip = (cx + dx * r * 0.8, cy + dy * r * 0.8)
    first, second = (bx + ax * r * 0.95, by + ay * r * 0.95), (bx - ax * r * 0.95, by - ay * r * 0.95)
    artkit.shaded(ctx, lambda c: (c.move_to(*tip), c.line_to(*first), c.line_to(*second), c.close_path()),
                  (90, 150, 230), cx, cy, r, gloss=False)


def draw_skill(ctx, n, cx, cy, r):
    sign, colour = SKILL_ICONS[n]
    artkit.shaded(ctx, lambda c: artkit.polygon(c, cx, cy, r, 6, 0), colour, cx, cy, r, gloss=False)
    white = (255, 255, 255)
    if sign == "star":
        artkit.star(ctx, cx, cy, r * 0.55, 0.45)
        artkit.rgb(ctx, white)
        ctx.fill()
    elif sign == "heart":
        artkit.heart(ctx, cx, cy, r * 0.5)
        artkit.rgb(ctx, white)
        ctx.fill()
    elif sign == "shield":
        ctx.move_to(cx - r * 0.4, cy - r * 0.45)
        ctx.line_to(cx + r * 0.4, cy - r * 0.45)
        ctx.curve_to(cx + r * 0.4, cy + r * 0.1, cx + r * 0.2, cy + r * 0.4, cx, cy + r * 0.55)
        ctx.curve_to(cx - r * 0.2, cy + r * 0.4, cx - r * 0.4, cy + r * 0.1, cx - r * 0.4, cy - r * 0.45)
        ctx.close_path()
        artkit.rgb(ctx, white)
        ctx.fill()
    elif sign == "bolt":
        for k, (dx, dy) in enumerate(((0.15, -0.6), (-0.3, 0.05), (0.0, 0.05), (-0.15, 0.6), (0.3, -0.1),
                                      (0.0, -0.1))):
            (ctx.move_to if k == 0 else ctx.line_to)(cx + r * dx, cy + r * dy)
        ctx.close_path()
        artkit.rgb(ctx, white)
        ctx.fill()
    else:
        artkit.tool_sign(ctx, cx, cy, r * 0.85, sign)


def draw_goal(ctx, name, cx, cy, r):
    white = (255, 255, 255)
    if name == "goal_jelly":
        artkit.shaded(ctx, lambda c: artkit.rounded_rect(c, cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6, r * 0.35),
                      (120, 200, 250), cx, cy, r)
    elif name == "goal_box":
        artkit.shaded(ctx, lambda c: artkit.rounded_rect(c, cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6, r * 0.1),
                      (190, 130, 70), cx, cy, r, gloss=False)
        ctx.move_to(cx - r * 0.8, cy - r * 0.8)
        ctx.line_to(cx + r * 0.8, cy + r * 0.8)
        ctx.move_to(cx + r * 0.8, cy - r * 0.8)
        ctx.line_to(cx - r * 0.8, cy + r * 0.8)
        artkit.stroke_path(ctx, (120, 80, 40), max(1.5, r * 0.14))
    elif name == "goal_balloon":
        ctx.move_to(cx, cy + r * 0.45)
        ctx.curve_to(cx - r * 0.2, cy + r * 0.7, cx + r * 0.2, cy + r * 0.8, cx, cy + r)
        artkit.stroke_path(ctx, (120, 120, 130), max(1.0, r * 0.07))
        ctx.save()
        ctx.translate(cx, cy - r * 0.2)
        ctx.scale(r * 0.6, r * 0.72)
        artkit.disc(ctx, 0, 0, 1)
        ctx.restore()
        shape = ctx.copy_path()
        artkit.shaded(ctx, lambda c: c.append_path(shape), (240, 80, 110), cx, cy - r * 0.2, r * 0.7)
    elif name == "goal_spare":
        artkit.gold_star(ctx, cx, cy, r)
    elif name == "goal_candy":
        for side in (-1, 1):
            artkit.polygon(ctx, cx + side * r * 0.68, cy, r * 0.36, 3, 0 if side > 0 else math.pi)
            artkit.rgb(ctx, (250, 150, 190))
            ctx.fill()
        artkit.shaded(ctx, lambda c: artkit.disc(c, cx, cy, r * 0.5), (240, 90, 150), cx, cy, r * 0.5)
    elif name == "goal_mushroom":
        artkit.rounded_rect(ctx, cx - r * 0.25, cy, r * 0.5, r * 0.8, r * 0.15)
        artkit.rgb(ctx, (250, 240, 220))
        ctx.fill()
        ctx.arc(cx, cy + r * 0.1, r * 0.85, math.pi, 2 * math.pi)
        ctx.close_path()
        cap = ctx.copy_path()
        artkit.shaded(ctx, lambda c: c.append_path(cap), (220, 60, 60), cx, cy - r * 0.3, r * 0.8, gloss=False)
        for dx, dy in ((-0.4, -0.2), (0.1, -0.5), (0.45, -0.15)):
            artkit.disc(ctx, cx + r * dx, cy + r * dy, r * 0.12)
            artkit.rgb(ctx, white)
            ctx.fill()
    elif name == "goal_bomb":
        artkit.shaded(ctx, lambda c: artkit.disc(c, cx - r * 0.05, cy + r * 0.1, r * 0.75), (50, 50, 60), cx, cy, r * 0.8)
        ctx.move_to(cx + r * 0.4, cy - r * 0.45)
        ctx.curve_to(cx + r * 0.55, cy - r * 0.75, cx + r * 0.75, cy - r * 0.7, cx + r * 0.85, cy - r * 0.9)
        artkit.stroke_path(ctx, (250, 140, 40), max(1.5, r * 0.12))
    elif name.startswith("goal_animal"):
        colour = ANIMAL_COLOURS[int(name[-1])]
        for side in (-1, 1):
            artkit.shaded(ctx, lambda c, s=side: artkit.disc(c, cx + s * r * 0.55, cy - r * 0.55, r * 0.3),
                          artkit.darker(colour, 0.1), cx + side * r * 0.55, cy - r * 0.55, r * 0.3, gloss=False)
        artkit.shaded(ctx, lambda c: artkit.disc(c, cx, cy + r * 0.05, r * 0.75), colour, cx, cy, r * 0.8)
        for side in (-1, 1):
            artkit.disc(ctx, cx + side * r * 0.28, cy - r * 0.05, r * 0.1)
            artkit.rgb(ctx, (40, 30, 30))
            ctx.fill()
        artkit.disc(ctx, cx, cy + r * 0.22, r * 0.12)
        artkit.rgb(ctx, (60, 40, 40))
        ctx.fill()
    elif name == "goal_wave":
        for k in range(3):
            y = cy - r * 0.5 + k * r * 0.5
            ctx.move_to(cx - r * 0.85, y)
            ctx.curve_to(cx - r * 0.4, y - r * 0.35, cx, y + r * 0.35, cx + r * 0.85, y)
        artkit.stroke_path(ctx, (60, 140, 230), max(2.0, r * 0.2))
    elif name == "goal_hurricane":
        ctx.move_to(cx, cy)
        for k in range(1, 50):
            a = k / 49 * 4 * math.pi
            ctx.line_to(cx + a / (4 * math.pi) * r * 0.9 * math.cos(a), cy + a / (4 * math.pi) * r * 0.9 * math.sin(a))
        artkit.stroke_path(ctx, (120, 150, 200), max(2.0, r * 0.16))
    elif name == "goal_gas":
        for dx, dy, k in ((-0.35, 0.15, 0.45), (0.1, -0.2, 0.55), (0.45, 0.2, 0.4)):
            artkit.disc(ctx, cx + r * dx, cy + r * dy, r * k)
        artkit.rgb(ctx, (150, 200, 110), 0.9)
        ctx.fill()
    elif name == "goal_blueberry":
        for dx, dy in ((-0.35, 0.25), (0.35, 0.25), (0, -0.3)):
            artkit.shaded(ctx, lambda c, x=dx, y=dy: artkit.disc(c, cx + r * x, cy + r * y, r * 0.42), (70, 80, 190),
                          cx + r * dx, cy + r * dy, r * 0.42)
    elif name == "goal_bear":
        artkit.shaded(ctx, lambda c: artkit.rounded_rect(c, cx - r * 0.9, cy - r * 0.9, r * 1.8, r * 1.8, r * 0.25),
                      (200, 230, 250), cx, cy, r, gloss=False)
        for side in (-1, 1):
            artkit.disc(ctx, cx + side * r * 0.4, cy - r * 0.4, r * 0.2)
        artkit.disc(ctx, cx, cy + r * 0.05, r * 0.5)
        artkit.rgb(ctx, (150, 100, 60))
        ctx.fill()
        for side in (-1, 1):
            artkit.disc(ctx, cx + side * r * 0.18, cy - r * 0.05, r * 0.07)
            artkit.rgb(ctx, (30, 20, 20))
            ctx.fill()
    elif name == "goal_furball":
        for k in range(16):
            a = 2 * math.pi * k / 16
            ctx.move_to(cx + r * 0.5 * math.cos(a), cy + r * 0.5 * math.sin(a))
            ctx.line_to(cx + r * 0.9 * math.cos(a), cy + r * 0.9 * math.sin(a))
        artkit.stroke_path(ctx, (230, 150, 200), max(1.2, r * 0.1))
        artkit.shaded(ctx, lambda c: artkit.disc(c, cx, cy, r * 0.6), (230, 150, 200), cx, cy, r * 0.6)
    elif name == "goal_soda":
        def bottle(c):
            c.move_to(cx - r * 0.15, cy - r * 0.9)
            c.line_to(cx + r * 0.15, cy - r * 0.9)
            c.line_to(cx + r * 0.15, cy - r * 0.45)
            c.curve_to(cx + r * 0.5, cy - r * 0.3, cx + r * 0.5, cy - r * 0.2, cx + r * 0.5, cy)
            c.line_to(cx + r * 0.5, cy + r * 0.9)
            c.line_to(cx - r * 0.5, cy + r * 0.9)
            c.line_to(cx - r * 0.5, cy)
            c.curve_to(cx - r * 0.5, cy - r * 0.2, cx - r * 0.5, cy - r * 0.3, cx - r * 0.15, cy - r * 0.45)
            c.close_path()
        artkit.shaded(ctx, bottle, (90, 200, 170), cx, cy, r)
    elif name == "goal_paper":
        artkit.shaded(ctx, lambda c: artkit.rounded_rect(c, cx - r * 0.55, cy - r * 0.35, r * 1.1, r * 0.7, r * 0.1),
                      (250, 220, 90), cx, cy, r * 0.7, gloss=False)
        for side in (-1, 1):
            artkit.polygon(ctx, cx + side * r * 0.75, cy, r * 0.3, 3, 0 if side > 0 else math.pi)
            artkit.rgb(ctx, (240, 190, 60))
            ctx.fill()


def draw_icon(ctx, name, x, y, w, h):
    cx, cy, r = x + w / 2, y + h / 2, w / 2 - 2
    grey = (150, 150, 160)
    if name == "heart_send":
        artkit.heart_icon(ctx, cx, cy, r)
        artkit.text(ctx, "+", cx + r * 0.55, cy - r * 0.55, r * 0.8, (255, 255, 255), outline=(40, 120, 60))
    elif name == "heart_wait":
        artkit.heart_icon(ctx, cx, cy, r, grey)
        artkit.tool_icon(ctx, cx + r * 0.45, cy + r * 0.45, r * 0.5, "clock", (60, 140, 220))
    elif name == "heart_on":
        artkit.heart_icon(ctx, cx, cy, r)
        artkit.badge_disc(ctx, cx + r * 0.5, cy + r * 0.5, r * 0.45, (60, 170, 90))
        ctx.move_to(cx + r * 0.3, cy + r * 0.5)
        ctx.line_to(cx + r * 0.45, cy + r * 0.68)
        ctx.line_to(cx + r * 0.72, cy + r * 0.32)
        artkit.stroke_path(ctx, (255, 255, 255), max(1.5, r * 0.12))
    elif name == "heart_off":
        artkit.heart_icon(ctx, cx, cy, r, grey)
        ctx.move_to(cx - r * 0.7, cy - r * 0.7)
        ctx.line_to(cx + r * 0.7, cy + r * 0.7)
        artkit.stroke_path(ctx, (200, 50, 50), max(2.0, r * 0.16))
    elif name == "heart_none":
        artkit.heart(ctx, cx, cy + r * 0.05, r * 0.9)
        artkit.stroke_path(ctx, grey, max(1.5, r * 0.1), 0.8)
    elif name in ARROW_WAYS:
        draw_arrow(ctx, cx, cy, r * 0.8, name)
    elif name == "pause":
        artkit.badge_disc(ctx, cx, cy, r, (70, 110, 190))
        for dx in (-0.28, 0.28):
            artkit.rounded_rect(ctx, cx + r * dx - r * 0.13, cy - r * 0.42, r * 0.26, r * 0.84, r * 0.06)
        artkit.rgb(ctx, (255, 255, 255))
        ctx.fill()
    elif name == "loading":
        for k in range(8):
            a = 2 * math.pi * k / 8
            artkit.disc(ctx, cx + r * 0.7 * math.cos(a), cy + r * 0.7 * math.sin(a), r * 0.16)
            artkit.rgb(ctx, (90, 150, 230), 0.3 + 0.7 * k / 7)
            ctx.fill()
    elif name in ("light_off", "light_on"):
        colour = (255, 200, 40) if name == "light_on" else (110, 115, 130)
        artkit.shaded(ctx, lambda c: artkit.star(c, cx, cy + r * 0.05, r, 0.5), colour, cx, cy, r)
    elif name == "free":
        artkit.rounded_rect(ctx, x + 1, cy - r * 0.5, w - 2, r, r * 0.3)
        artkit.rgb(ctx, (40, 150, 70))
        ctx.fill()
        artkit.text(ctx, "FREE", cx, cy, r * 0.62, (255, 255, 255))
    elif name.startswith("skill"):
        draw_skill(ctx, int(name[5:]), cx, cy, r)
    elif name.startswith("goal_"):
        draw_goal(ctx, name, cx, cy, r)
    elif name == "new":
        artkit.shaded(ctx, lambda c: artkit.disc(c, cx, cy, r * 0.6), (230, 50, 60), cx, cy, r * 0.6)
        artkit.disc(ctx, cx, cy, r * 0.6)
        artkit.stroke_path(ctx, (255, 255, 255), max(1.5, r * 0.12))
    elif name == "dice":
        artkit.shaded(ctx, lambda c: artkit.rounded_rect(c, cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6, r * 0.3),
                      (250, 250, 245), cx, cy, r, gloss=False)
        for dx, dy in ((-0.4, -0.4), (0, 0), (0.4, 0.4), (0.4, -0.4), (-0.4, 0.4)):
            artkit.disc(ctx, cx + r * dx, cy + r * dy, r * 0.13)
            artkit.rgb(ctx, (200, 40, 60))
            ctx.fill()


def draw_title_ribbon(ctx, words, colour, x, y, w, h):
    """A ribbon with folded tails behind a cream band that carries the words."""
    mid = y + h / 2
    tail = h * 0.42
    for side in (-1, 1):
        outer = x + 1 if side < 0 else x + w - 1
        inner = x + w * 0.16 if side < 0 else x + w * 0.84
        ctx.move_to(outer, mid - tail + 4)
        ctx.line_to(inner, mid - tail + 4)
        ctx.line_to(inner, mid + tail + 2)
        ctx.line_to(outer, mid + tail + 2)
        ctx.line_to(outer + side * -w * 0.05, mid + 3)
        ctx.close_path()
        artkit.rgb(ctx, artkit.darker(colour, 0.25))
        ctx.fill_preserve()
        artkit.stroke_path(ctx, artkit.darker(colour, 0.5), 1.5)
    band = (x + w * 0.09, y + 3, w * 0.82, h - 8)
    artkit.rounded_rect(ctx, *band, h * 0.22)
    face = cairo.LinearGradient(0, band[1], 0, band[1] + band[3])
    face.add_color_stop_rgb(0, *(v / 255 for v in artkit.lighter(colour, 0.3)))
    face.add_color_stop_rgb(1, *(v / 255 for v in artkit.darker(colour, 0.1)))
    ctx.set_source(face)
    ctx.fill_preserve()
    artkit.stroke_path(ctx, artkit.darker(colour, 0.5), 2.0)
    inner = (band[0] + 7, band[1] + 6, band[2] - 14, band[3] - 12)
    artkit.rounded_rect(ctx, *inner, h * 0.14)
    artkit.rgb(ctx, (255, 247, 226))
    ctx.fill_preserve()
    artkit.stroke_path(ctx, (222, 168, 40), 1.5)
    for sx in (inner[0] + 2, inner[0] + inner[2] - 2):
        artkit.gold_star(ctx, sx, mid - 1, h * 0.13)
    artkit.text(ctx, words, x + w / 2, mid - 1, h * 0.42, artkit.darker(colour, 0.55))


def draw_cloud(ctx, x, y, w, h):
    """A soft white cloud of overlapping puffs, shaded blue-grey underneath: the rim is stroked round
    every puff first and the puffs filled over it, so only the outer edge shows."""
    puffs = [(0.2, 0.64, 0.3), (0.38, 0.42, 0.36), (0.62, 0.36, 0.33), (0.8, 0.6, 0.28), (0.5, 0.66, 0.32)]

    def path(c):
        c.new_path()
        for px, py, pr in puffs:
            artkit.disc(c, x + w * px, y + h * py, h * pr)
    path(ctx)
    artkit.stroke_path(ctx, (160, 180, 210), 3.0, 0.9)
    path(ctx)
    body = cairo.LinearGradient(0, y + h * 0.1, 0, y + h * 0.95)
    body.add_color_stop_rgb(0, 1, 1, 1)
    body.add_color_stop_rgb(0.6, 0.97, 0.98, 1)
    body.add_color_stop_rgb(1, 0.8, 0.86, 0.94)
    ctx.set_source(body)
    ctx.fill()


def draw_waiting(ctx, x, y, w, h):
    """A light strip with an hourglass and three dots: the rival's result is on its way."""
    artkit.nine_part_face(ctx, x + 1, y + 1, w - 2, h - 2, (236, 240, 248), (h - 2) / 2, rim=(140, 150, 175))
    cx, cy, r = x + h * 0.7, y + h / 2, h * 0.3
    ctx.move_to(cx - r * 0.6, cy - r)
    ctx.line_to(cx + r * 0.6, cy - r)
    ctx.line_to(cx - r * 0.6, cy + r)
    ctx.line_to(cx + r * 0.6, cy + r)
    ctx.close_path()
    artkit.rgb(ctx, (240, 200, 90))
    ctx.fill_preserve()
    artkit.stroke_path(ctx, (120, 90, 40), 1.5)
    for k in range(3):
        artkit.disc(ctx, x + w * (0.45 + 0.16 * k), cy, h * 0.1)
        artkit.rgb(ctx, artkit.mix((90, 110, 160), (180, 190, 215), k / 2))
        ctx.fill()


def draw_talk(ctx, x, y, w, h):
    """A speech bubble with its tail at the lower left and three dots of talk."""
    top, bottom = y + 2, y + h - 9
    artkit.rounded_rect(ctx, x + 2, top, w - 4, bottom - top, (bottom - top) / 2)
    ctx.move_to(x + w * 0.14, bottom - 1)
    ctx.line_to(x + w * 0.1, y + h - 1.5)
    ctx.line_to(x + w * 0.22, bottom - 1)
    ctx.close_path()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    artkit.rgb(ctx, (255, 255, 255))
    ctx.fill_preserve()
    artkit.stroke_path(ctx, (150, 160, 185), 1.5)
    for k in range(3):
        artkit.disc(ctx, x + w / 2 + (k - 1) * h * 0.45, (top + bottom) / 2, h * 0.09)
        artkit.rgb(ctx, (120, 130, 160))
        ctx.fill()


def draw_row(ctx, x, y, w, h, own):
    """A list row's plate: a light card, or the player's own in a warm gold with a brighter rim."""
    colour, rim = ((255, 226, 140), (214, 150, 40)) if own else ((246, 242, 236), (176, 166, 150))
    artkit.rounded_rect(ctx, x + 2, y + 2, w - 4, h - 4, 14)
    face = cairo.LinearGradient(0, y, 0, y + h)
    face.add_color_stop_rgb(0, *(v / 255 for v in artkit.lighter(colour, 0.35)))
    face.add_color_stop_rgb(1, *(v / 255 for v in artkit.darker(colour, 0.06)))
    ctx.set_source(face)
    ctx.fill_preserve()
    artkit.stroke_path(ctx, rim, 3.0 if own else 2.0)


def draw_match_glow(ctx, x, y, w, h, holiday):
    """The glow round the match button: a soft halo in a rounded frame with sparkles at its corners;
    the holiday look is red and green with snow."""
    colour = (210, 60, 60) if holiday else (250, 196, 40)
    glow = cairo.RadialGradient(x + w / 2, y + h / 2, h * 0.3, x + w / 2, y + h / 2, w * 0.55)
    glow.add_color_stop_rgba(0, *(v / 255 for v in artkit.lighter(colour, 0.4)), 1.0)
    glow.add_color_stop_rgba(1, *(v / 255 for v in artkit.darker(colour, 0.1)), 1.0)
    artkit.rounded_rect(ctx, x + 3, y + 3, w - 6, h - 6, 22)
    ctx.set_source(glow)
    ctx.fill_preserve()
    artkit.stroke_path(ctx, artkit.darker(colour, 0.25), 3.0)
    sparkle = (60, 160, 80) if holiday else (255, 255, 255)
    for sx, sy in ((14, 14), (w - 14, 14), (14, h - 14), (w - 14, h - 14)):
        artkit.star(ctx, x + sx, y + sy, 9, 0.35, 4)
        artkit.rgb(ctx, sparkle)
        ctx.fill()
    if holiday:
        # Snow along the top and bottom of the frame, round the button in the middle.
        for k in range(12):
            artkit.disc(ctx, x + 30 + k * (w - 60) / 11, y + (9 if k % 2 else h - 9), 2.5)
            artkit.rgb(ctx, (255, 255, 255))
            ctx.fill()


def draw_picture(ctx, name, x, y, w, h):
    if name == "title_week_best":
        draw_title_ribbon(ctx, "Week's best!", (70, 150, 220), x, y, w, h)
    elif name == "title_record":
        draw_title_ribbon(ctx, "New record!", (214, 60, 52), x, y, w, h)
    elif name == "cloud":
        draw_cloud(ctx, x, y, w, h)
    elif name == "waiting":
        draw_waiting(ctx, x, y, w, h)
    elif name == "talk":
        draw_talk(ctx, x, y, w, h)
    elif name in ("row", "row_own"):
        draw_row(ctx, x, y, w, h, name == "row_own")
    elif name in ("match_glow", "match_glow_holiday"):
        draw_match_glow(ctx, x, y, w, h, name == "match_glow_holiday")


def draw_tab(ctx, x, y, w, h, chosen):
    """A page tab: rounded at the top, open at the foot towards its page. The chosen one stands full
    height, bright and lit, with a light rim; the others sit lower, dull and flat."""
    colour = TAB_ON if chosen else TAB_OFF
    top = y + (1 if chosen else 7)
    radius = 14
    ctx.new_path()
    ctx.move_to(x + 1, y + h)
    ctx.arc(x + 1 + radius, top + radius, radius, math.pi, 1.5 * math.pi)
    ctx.arc(x + w - 1 - radius, top + radius, radius, 1.5 * math.pi, 2 * math.pi)
    ctx.line_to(x + w - 1, y + h)
    ctx.close_path()
    shape = ctx.copy_path()
    face = cairo.LinearGradient(0, top, 0, y + h)
    if chosen:
        face.add_color_stop_rgb(0, *(v / 255 for v in artkit.lighter(colour, 0.25)))
        face.add_color_stop_rgb(0.25, *(v / 255 for v in colour))
        face.add_color_stop_rgb(0.5, *(v / 255 for v in colour))
        face.add_color_stop_rgb(1, *(v / 255 for v in artkit.darker(colour, 0.12)))
    else:
        face.add_color_stop_rgb(0, *(v / 255 for v in colour))
        face.add_color_stop_rgb(1, *(v / 255 for v in artkit.darker(colour, 0.15)))
    ctx.set_source(face)
    ctx.fill()
    ctx.append_path(shape)
    artkit.stroke_path(ctx, (255, 226, 150) if chosen else artkit.darker(colour, 0.35), 3.0 if chosen else 1.5)
    if chosen:
        # A gloss along the top and a bright bar along the foot, where the tab meets its page.
        artkit.rounded_rect(ctx, x + 8, top + 4, w - 16, (h - 8) * 0.22, 6)
        ctx.set_source_rgba(1, 1, 1, 0.22)
        ctx.fill()
        ctx.rectangle(x + 3, y + h - 5, w - 6, 5)
        artkit.rgb(ctx, (255, 210, 90))
        ctx.fill()


def draw_track(ctx, x, y, w, h, colour, groove):
    """A rounded track lying in a darker groove with a soft shadow along its top; groove is the track's
    height (the whole height for a switch, a thinner bar for a slider)."""
    top = y + (h - groove) / 2
    artkit.rounded_rect(ctx, x + 1, top + 1, w - 2, groove - 2, (groove - 2) / 2)
    face = cairo.LinearGradient(0, top, 0, top + groove)
    face.add_color_stop_rgb(0, *(v / 255 for v in artkit.darker(colour, 0.25)))
    face.add_color_stop_rgb(0.35, *(v / 255 for v in colour))
    face.add_color_stop_rgb(1, *(v / 255 for v in artkit.lighter(colour, 0.15)))
    ctx.set_source(face)
    ctx.fill_preserve()
    artkit.stroke_path(ctx, artkit.darker(colour, 0.5), 1.5)


def draw_switch(ctx, x, y, w, h, on):
    """An on/off switch's track: green with the "on" bar at its left (the knob rests at the right), or
    grey with the "off" ring at its right (the knob rests at the left)."""
    draw_track(ctx, x, y, w, h, SWITCH_ON if on else SWITCH_OFF, h)
    cx, cy, r = (x + h * 0.75, y + h / 2, h * 0.22) if on else (x + w - h * 0.75, y + h / 2, h * 0.22)
    if on:
        ctx.move_to(cx, cy - r)
        ctx.line_to(cx, cy + r)
    else:
        ctx.new_sub_path()
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
    artkit.stroke_path(ctx, (255, 255, 255) if on else (228, 230, 236), max(2.0, h * 0.08))


def draw_knob(ctx, x, y, w, h):
    """The knob a finger drags: a white disc, lit from above, with a grey rim and a shadow below."""
    cx, cy, r = x + w / 2, y + h / 2, min(w, h) / 2 - 2
    artkit.disc(ctx, cx, cy + 1.5, r)
    ctx.set_source_rgba(0, 0, 0, 0.3)
    ctx.fill()
    artkit.disc(ctx, cx, cy, r)
    face = cairo.LinearGradient(0, cy - r, 0, cy + r)
    face.add_color_stop_rgb(0, 1, 1, 1)
    face.add_color_stop_rgb(1, 0.84, 0.85, 0.88)
    ctx.set_source(face)
    ctx.fill_preserve()
    artkit.stroke_path(ctx, (130, 134, 146), 1.5)


def draw_mark(ctx, name, x, y, w, h):
    cx, cy, r = x + w / 2, y + h / 2, min(w, h) / 2 - 2
    if name.startswith("past30_"):
        artkit.medal_icon(ctx, cx, cy, r, MEDAL_COLOURS[int(name[7:]) - 1])
    elif name == "tick":
        artkit.badge_disc(ctx, cx, cy, r, (60, 170, 90))
        ctx.move_to(cx - r * 0.45, cy)
        ctx.line_to(cx - r * 0.1, cy + r * 0.35)
        ctx.line_to(cx + r * 0.5, cy - r * 0.35)
        artkit.stroke_path(ctx, (255, 255, 255), max(2.0, r * 0.2))
    else:
        # A frame round the name, see-through inside: the name reads through it.
        colour = PLATE_COLOURS[name]
        artkit.rounded_rect(ctx, x + 2, y + 2, w - 4, h - 4, (h - 4) / 2)
        artkit.rgb(ctx, artkit.lighter(colour, 0.7), 0.35)
        ctx.fill_preserve()
        artkit.stroke_path(ctx, colour, 3)


def draw_control(ctx, name, x, y, w, h):
    if name in ("tab_off", "tab_on"):
        draw_tab(ctx, x, y, w, h, name == "tab_on")
    elif name in ("switch_off", "switch_on"):
        draw_switch(ctx, x, y, w, h, name == "switch_on")
    elif name in ("slider_empty", "slider_full"):
        draw_track(ctx, x, y, w, h, SWITCH_ON if name == "slider_full" else SWITCH_OFF, h * 0.45)
    elif name == "knob":
        draw_knob(ctx, x, y, w, h)


# ---- The kinds' icons (the icon table) ----

def draw_extra_moves(ctx, cx, cy, r, words="+3"):
    """Three more moves: a green badge with a bold "+3" over a footstep arrow; with "0", the moves a stage
    has run out of."""
    artkit.badge_disc(ctx, cx, cy, r, (56, 168, 84))
    ctx.new_sub_path()
    ctx.arc(cx, cy + r * 0.05, r * 0.62, math.radians(150), math.radians(390))
    artkit.stroke_path(ctx, (214, 244, 214), max(1.5, r * 0.1))
    ctx.move_to(cx + r * 0.62 * math.cos(math.radians(30)) - r * 0.2, cy + r * 0.36)
    ctx.line_to(cx + r * 0.62 * math.cos(math.radians(30)) + r * 0.08, cy + r * 0.4)
    ctx.line_to(cx + r * 0.62 * math.cos(math.radians(30)) + r * 0.06, cy + r * 0.1)
    artkit.stroke_path(ctx, (214, 244, 214), max(1.5, r * 0.1))
    artkit.text(ctx, words, cx, cy - r * 0.02, r * 0.78, (255, 255, 255), outline=(30, 100, 50))


def draw_color_bomb(ctx, cx, cy, r):
    """The colour bomb: a dark chocolate ball studded with sprinkles of every piece colour."""
    artkit.shaded(ctx, lambda c: artkit.disc(c, cx, cy, r * 0.9), (88, 54, 40), cx, cy, r * 0.9)
    colours = [kind[1] for kind in artkit.PIECE_KINDS[1:]]
    for k in range(12):
        a = 2 * math.pi * k / 12 + (0.3 if k % 2 else 0)
        d = r * (0.55 if k % 2 else 0.28) + r * 0.05
        px, py = cx + d * math.cos(a), cy + d * math.sin(a)
        ctx.save()
        ctx.translate(px, py)
        ctx.rotate(a * 1.7)
        artkit.rounded_rect(ctx, -r * 0.13, -r * 0.05, r * 0.26, r * 0.1, r * 0.05)
        ctx.restore()
        artkit.rgb(ctx, colours[k % len(colours)])
        ctx.fill()


def draw_striped_candy(ctx, cx, cy, r):
    """A striped candy: a round sweet in a twisted wrapper, white stripes slanting across it."""
    for side in (-1, 1):
        ctx.move_to(cx + side * r * 0.45, cy)
        ctx.line_to(cx + side * r * 0.98, cy - r * 0.42)
        ctx.line_to(cx + side * r * 0.86, cy)
        ctx.line_to(cx + side * r * 0.98, cy + r * 0.42)
        ctx.close_path()
        artkit.rgb(ctx, (250, 160, 70))
        ctx.fill_preserve()
        artkit.stroke_path(ctx, (170, 90, 30), max(1.0, r * 0.05))
    body = r * 0.58
    artkit.shaded(ctx, lambda c: artkit.disc(c, cx, cy, body), (240, 120, 40), cx, cy, body, gloss=False)
    ctx.save()
    artkit.disc(ctx, cx, cy, body * 0.92)
    ctx.clip()
    for k in range(-2, 3):
        x = cx + k * body * 0.5
        ctx.move_to(x - body * 0.5, cy + body)
        ctx.line_to(x + body * 0.5, cy - body)
    artkit.stroke_path(ctx, (255, 244, 230), body * 0.16)
    ctx.restore()


def draw_hammer(ctx, cx, cy, r):
    """A mallet: a wooden handle up to the right and across its top a steel head."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.pi / 4)
    artkit.rounded_rect(ctx, -r * 0.12, -r * 0.2, r * 0.24, r * 1.1, r * 0.1)
    artkit.rgb(ctx, (176, 112, 56))
    ctx.fill_preserve()
    artkit.stroke_path(ctx, (100, 60, 28), max(1.0, r * 0.05))
    head = lambda c: artkit.rounded_rect(c, -r * 0.62, -r * 0.78, r * 1.24, r * 0.56, r * 0.1)
    artkit.shaded(ctx, head, (150, 160, 176), 0, -r * 0.5, r * 0.62, gloss=False)
    ctx.restore()


def draw_shuffle(ctx, cx, cy, r):
    """Shuffle: two arrows that cross on a purple badge."""
    artkit.badge_disc(ctx, cx, cy, r, (130, 80, 200))
    w = max(1.5, r * 0.13)
    for flip in (1, -1):
        ctx.move_to(cx - r * 0.55, cy - flip * r * 0.32)
        ctx.curve_to(cx - r * 0.05, cy - flip * r * 0.32, cx + r * 0.05, cy + flip * r * 0.32,
                     cx + r * 0.45, cy + flip * r * 0.32)
        artkit.stroke_path(ctx, (255, 255, 255), w)
        ctx.move_to(cx + r * 0.62, cy + flip * r * 0.32)
        ctx.line_to(cx + r * 0.36, cy + flip * r * 0.32 - r * 0.2)
        ctx.line_to(cx + r * 0.36, cy + flip * r * 0.32 + r * 0.2)
        ctx.close_path()
        artkit.rgb(ctx, (255, 255, 255))
        ctx.fill()


def draw_extra_time(ctx, cx, cy, r):
    """Five more seconds: an alarm clock face with a green "+" badge."""
    for side in (-1, 1):
        artkit.disc(ctx, cx + side * r * 0.5, cy - r * 0.62, r * 0.22)
        artkit.rgb(ctx, (200, 60, 60))
        ctx.fill()
    artkit.shaded(ctx, lambda c: artkit.disc(c, cx, cy + r * 0.06, r * 0.8), (220, 70, 70), cx, cy, r * 0.8, gloss=False)
    artkit.disc(ctx, cx, cy + r * 0.06, r * 0.6)
    artkit.rgb(ctx, (255, 252, 244))
    ctx.fill()
    ctx.move_to(cx, cy + r * 0.06)
    ctx.line_to(cx, cy - r * 0.36)
    ctx.move_to(cx, cy + r * 0.06)
    ctx.line_to(cx + r * 0.28, cy + r * 0.2)
    artkit.stroke_path(ctx, (50, 50, 60), max(1.2, r * 0.1))
    artkit.badge_disc(ctx, cx + r * 0.6, cy + r * 0.55, r * 0.36, (56, 168, 84))
    artkit.text(ctx, "+", cx + r * 0.6, cy + r * 0.53, r * 0.6, (255, 255, 255))


def draw_bomb(ctx, cx, cy, r):
    """A round black bomb with its fuse lit."""
    artkit.shaded(ctx, lambda c: artkit.disc(c, cx - r * 0.08, cy + r * 0.12, r * 0.72), (56, 58, 70),
                  cx - r * 0.08, cy + r * 0.12, r * 0.72)
    artkit.rounded_rect(ctx, cx + r * 0.18, cy - r * 0.58, r * 0.3, r * 0.24, r * 0.05)
    artkit.rgb(ctx, (120, 124, 136))
    ctx.fill()
    ctx.move_to(cx + r * 0.33, cy - r * 0.58)
    ctx.curve_to(cx + r * 0.4, cy - r * 0.85, cx + r * 0.6, cy - r * 0.7, cx + r * 0.68, cy - r * 0.82)
    artkit.stroke_path(ctx, (150, 110, 70), max(1.2, r * 0.08))
    artkit.star(ctx, cx + r * 0.72, cy - r * 0.84, r * 0.24, 0.4, 6)
    artkit.rgb(ctx, (255, 190, 40))
    ctx.fill()


def draw_line_start(ctx, cx, cy, r):
    """Line pieces: a striped board piece with an arrow out of each side along its stripes."""
    artkit.shaded(ctx, lambda c: artkit.rounded_rect(c, cx - r * 0.5, cy - r * 0.5, r, r, r * 0.22),
                  (60, 130, 230), cx, cy, r * 0.55, gloss=False)
    ctx.save()
    artkit.rounded_rect(ctx, cx - r * 0.5, cy - r * 0.5, r, r, r * 0.22)
    ctx.clip()
    for dy in (-0.25, 0, 0.25):
        ctx.move_to(cx - r * 0.5, cy + r * dy)
        ctx.line_to(cx + r * 0.5, cy + r * dy)
    artkit.stroke_path(ctx, (255, 255, 255), r * 0.09)
    ctx.restore()
    for side in (-1, 1):
        ctx.move_to(cx + side * r * 0.98, cy)
        ctx.line_to(cx + side * r * 0.64, cy - r * 0.26)
        ctx.line_to(cx + side * r * 0.64, cy + r * 0.26)
        ctx.close_path()
        artkit.rgb(ctx, (255, 200, 50))
        ctx.fill_preserve()
        artkit.stroke_path(ctx, (150, 100, 20), max(1.0, r * 0.05))


def draw_score_boost(ctx, cx, cy, r):
    """More score: a gold star with a green arrow rising beside it."""
    artkit.gold_star(ctx, cx - r * 0.15, cy + r * 0.08, r * 0.8)
    ctx.move_to(cx + r * 0.68, cy + r * 0.75)
    ctx.line_to(cx + r * 0.68, cy - r * 0.3)
    artkit.stroke_path(ctx, (40, 150, 70), max(1.5, r * 0.2))
    ctx.move_to(cx + r * 0.68, cy - r * 0.85)
    ctx.line_to(cx + r * 0.36, cy - r * 0.36)
    ctx.line_to(cx + r * 1.0, cy - r * 0.36)
    ctx.close_path()
    artkit.rgb(ctx, (40, 150, 70))
    ctx.fill()


def draw_super_start(ctx, cx, cy, r):
    """Super mode from the start: a lightning bolt on a glowing orange badge."""
    artkit.badge_disc(ctx, cx, cy, r, (240, 130, 30))
    points = ((0.18, -0.72), (-0.38, 0.08), (-0.02, 0.08), (-0.18, 0.72), (0.4, -0.12), (0.04, -0.12))
    for k, (dx, dy) in enumerate(points):
        (ctx.move_to if k == 0 else ctx.line_to)(cx + r * dx, cy + r * dy)
    ctx.close_path()
    artkit.rgb(ctx, (255, 240, 120))
    ctx.fill_preserve()
    artkit.stroke_path(ctx, (170, 80, 10), max(1.0, r * 0.06))


def draw_shield(ctx, cx, cy, r):
    """A knight's shield: steel blue with a gold rim and a white bar down its middle."""
    def shape(c):
        c.move_to(cx - r * 0.78, cy - r * 0.72)
        c.curve_to(cx - r * 0.3, cy - r * 0.6, cx + r * 0.3, cy - r * 0.6, cx + r * 0.78, cy - r * 0.72)
        c.curve_to(cx + r * 0.82, cy + r * 0.1, cx + r * 0.4, cy + r * 0.62, cx, cy + r * 0.92)
        c.curve_to(cx - r * 0.4, cy + r * 0.62, cx - r * 0.82, cy + r * 0.1, cx - r * 0.78, cy - r * 0.72)
        c.close_path()
    artkit.shaded(ctx, shape, (60, 120, 200), cx, cy, r, outline=False)
    shape(ctx)
    artkit.stroke_path(ctx, (230, 180, 50), max(1.5, r * 0.12))
    ctx.move_to(cx, cy - r * 0.5)
    ctx.line_to(cx, cy + r * 0.62)
    artkit.stroke_path(ctx, (255, 255, 255), max(1.5, r * 0.14))


def draw_sword(ctx, cx, cy, r):
    """A sword, point up to the right: a steel blade with its edge line, a gold cross-guard, a brown grip
    and a round pommel."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.pi / 4)
    ctx.move_to(0, -r * 1.05)
    ctx.line_to(r * 0.16, -r * 0.82)
    ctx.line_to(r * 0.16, r * 0.32)
    ctx.line_to(-r * 0.16, r * 0.32)
    ctx.line_to(-r * 0.16, -r * 0.82)
    ctx.close_path()
    artkit.rgb(ctx, (214, 222, 234))
    ctx.fill_preserve()
    artkit.stroke_path(ctx, (90, 100, 120), max(1.0, r * 0.05))
    ctx.move_to(0, -r * 0.85)
    ctx.line_to(0, r * 0.28)
    artkit.stroke_path(ctx, (150, 160, 180), max(1.0, r * 0.05))
    artkit.rounded_rect(ctx, -r * 0.46, r * 0.3, r * 0.92, r * 0.16, r * 0.07)
    artkit.rgb(ctx, (230, 180, 50))
    ctx.fill_preserve()
    artkit.stroke_path(ctx, (140, 100, 20), max(1.0, r * 0.04))
    artkit.rounded_rect(ctx, -r * 0.09, r * 0.46, r * 0.18, r * 0.36, r * 0.05)
    artkit.rgb(ctx, (130, 80, 40))
    ctx.fill()
    artkit.disc(ctx, 0, r * 0.88, r * 0.12)
    artkit.rgb(ctx, (230, 180, 50))
    ctx.fill()
    ctx.restore()


def draw_swap(ctx, cx, cy, r):
    """Swap: two pieces side by side on a light badge, with the arrows that trade their places over and
    under them."""
    artkit.badge_disc(ctx, cx, cy, r, (246, 226, 160))
    for side, kind in ((-1, 1), (1, 3)):
        artkit.piece(ctx, kind, cx + side * r * 0.45, cy, r * 0.36)
    for flip in (1, -1):
        ctx.new_sub_path()
        ctx.arc(cx, cy, r * 0.62, math.pi * (1.15 if flip > 0 else 0.15), math.pi * (1.85 if flip > 0 else 0.85))
        artkit.stroke_path(ctx, (90, 60, 170), max(1.5, r * 0.1))
        tip = (cx + flip * r * 0.62 * math.cos(math.pi * 0.15), cy - flip * r * 0.62 * math.sin(math.pi * 0.15))
        ctx.move_to(tip[0] + flip * r * 0.08, tip[1] - flip * r * 0.2)
        ctx.line_to(tip[0] + flip * r * 0.16, tip[1] + flip * r * 0.06)
        ctx.line_to(tip[0] - flip * r * 0.12, tip[1] + flip * r * 0.02)
        ctx.close_path()
        artkit.rgb(ctx, (90, 60, 170))
        ctx.fill()


def draw_special_piece(ctx, cx, cy, r):
    """A special piece of the player's choice: a wand's star over a wrapped, glowing board piece."""
    artkit.glow_disc(ctx, cx, cy + r * 0.15, r * 0.8, (1.0, 0.9, 0.47), 0.8)
    artkit.piece(ctx, 4, cx - r * 0.1, cy + r * 0.2, r * 0.5)
    ctx.move_to(cx + r * 0.05, cy - r * 0.05)
    ctx.line_to(cx + r * 0.62, cy - r * 0.62)
    artkit.stroke_path(ctx, (120, 70, 40), max(1.5, r * 0.1))
    artkit.star(ctx, cx + r * 0.62, cy - r * 0.62, r * 0.3, 0.45)
    artkit.rgb(ctx, (255, 255, 255))
    ctx.fill_preserve()
    artkit.stroke_path(ctx, (200, 150, 30), max(1.0, r * 0.05))


def draw_rollback(ctx, cx, cy, r):
    """Rollback, the last move undone: a back-turning arrow on a blue badge."""
    artkit.badge_disc(ctx, cx, cy, r, (50, 120, 210))
    ctx.new_sub_path()
    ctx.arc_negative(cx + r * 0.05, cy + r * 0.08, r * 0.45, math.radians(60), math.radians(-170))
    artkit.stroke_path(ctx, (255, 255, 255), max(1.5, r * 0.14))
    tip = (cx + r * 0.05 - r * 0.45 * math.cos(math.radians(10)), cy + r * 0.08 - r * 0.45 * math.sin(math.radians(10)))
    ctx.move_to(tip[0] - r * 0.26, tip[1] - r * 0.02)
    ctx.line_to(tip[0] + r * 0.16, tip[1] - r * 0.1)
    ctx.line_to(tip[0] - r * 0.02, tip[1] + r * 0.3)
    ctx.close_path()
    artkit.rgb(ctx, (255, 255, 255))
    ctx.fill()


def draw_boss_life(ctx, cx, cy, r):
    """A boss's life: a red heart with the boss's two dark horns."""
    for side in (-1, 1):
        ctx.move_to(cx + side * r * 0.2, cy - r * 0.45)
        ctx.line_to(cx + side * r * 0.62, cy - r * 1.0)
        ctx.line_to(cx + side * r * 0.58, cy - r * 0.35)
        ctx.close_path()
        artkit.rgb(ctx, (80, 40, 90))
        ctx.fill()
    artkit.heart_icon(ctx, cx, cy + r * 0.15, r * 0.85)


def draw_pet_anger(ctx, cx, cy, r):
    """A pet's anger, the power its attack builds up: an orange flame with a yellow heart."""
    def flame(c, k):
        c.move_to(cx, cy - r * 0.95 * k)
        c.curve_to(cx + r * 0.55 * k, cy - r * 0.35 * k, cx + r * 0.85 * k, cy + r * 0.1 * k, cx + r * 0.6 * k,
                   cy + r * 0.6 * k)
        c.curve_to(cx + r * 0.4 * k, cy + r * 0.95 * k, cx - r * 0.4 * k, cy + r * 0.95 * k, cx - r * 0.6 * k,
                   cy + r * 0.6 * k)
        c.curve_to(cx - r * 0.85 * k, cy + r * 0.1 * k, cx - r * 0.4 * k, cy - r * 0.2 * k, cx, cy - r * 0.95 * k)
        c.close_path()
    flame(ctx, 1.0)
    artkit.rgb(ctx, (236, 96, 30))
    ctx.fill_preserve()
    artkit.stroke_path(ctx, (150, 50, 10), max(1.0, r * 0.08))
    ctx.save()
    ctx.translate(0, r * 0.22)
    flame(ctx, 0.55)
    ctx.restore()
    artkit.rgb(ctx, (255, 216, 70))
    ctx.fill()


def draw_stage_items(ctx, cx, cy, r):
    """Stage items: two of them, the three more moves and the hammer, side by side on a gift's ribbon."""
    draw_extra_moves(ctx, cx - r * 0.36, cy + r * 0.3, r * 0.62)
    draw_hammer(ctx, cx + r * 0.34, cy - r * 0.26, r * 0.72)


def draw_items(ctx, cx, cy, r):
    """Items: a violet pouch tied with a gold cord, a gold star on it."""
    def pouch(c):
        c.move_to(cx - r * 0.3, cy - r * 0.45)
        c.curve_to(cx - r * 0.95, cy - r * 0.1, cx - r * 0.9, cy + r * 0.85, cx, cy + r * 0.85)
        c.curve_to(cx + r * 0.9, cy + r * 0.85, cx + r * 0.95, cy - r * 0.1, cx + r * 0.3, cy - r * 0.45)
        c.close_path()
    artkit.shaded(ctx, pouch, (140, 80, 200), cx, cy + r * 0.2, r * 0.8)
    for side in (-1, 1):
        ctx.move_to(cx, cy - r * 0.5)
        ctx.line_to(cx + side * r * 0.4, cy - r * 0.88)
        ctx.line_to(cx + side * r * 0.12, cy - r * 0.5)
        ctx.close_path()
        artkit.rgb(ctx, (120, 64, 180))
        ctx.fill()
    ctx.rectangle(cx - r * 0.36, cy - r * 0.54, r * 0.72, r * 0.12)
    artkit.rgb(ctx, (240, 190, 50))
    ctx.fill()
    artkit.star(ctx, cx, cy + r * 0.25, r * 0.3, 0.5)
    artkit.rgb(ctx, (255, 220, 80))
    ctx.fill()


def draw_calendar(ctx, cx, cy, r):
    """The daily quests: a calendar page with today's tick."""
    artkit.calendar_page(ctx, cx, cy, r)
    ctx.move_to(cx - r * 0.38, cy + r * 0.25)
    ctx.line_to(cx - r * 0.08, cy + r * 0.55)
    ctx.line_to(cx + r * 0.42, cy - r * 0.05)
    artkit.stroke_path(ctx, (50, 150, 70), max(1.5, r * 0.16))


def draw_book(ctx, cx, cy, r):
    """A story: an open book, its two pages and a ribbon."""
    for side in (-1, 1):
        ctx.move_to(cx, cy - r * 0.45)
        ctx.curve_to(cx + side * r * 0.35, cy - r * 0.65, cx + side * r * 0.7, cy - r * 0.6, cx + side * r * 0.9,
                     cy - r * 0.5)
        ctx.line_to(cx + side * r * 0.9, cy + r * 0.55)
        ctx.curve_to(cx + side * r * 0.7, cy + r * 0.45, cx + side * r * 0.35, cy + r * 0.5, cx, cy + r * 0.7)
        ctx.close_path()
        artkit.rgb(ctx, (252, 246, 228))
        ctx.fill_preserve()
        artkit.stroke_path(ctx, (140, 90, 50), max(1.2, r * 0.07))
        for k in range(3):
            y = cy - r * 0.25 + k * r * 0.25
            ctx.move_to(cx + side * r * 0.18, y)
            ctx.line_to(cx + side * r * 0.72, y - r * 0.04)
        artkit.stroke_path(ctx, (170, 150, 120), max(1.0, r * 0.05))
    ctx.move_to(cx + r * 0.25, cy - r * 0.55)
    ctx.line_to(cx + r * 0.25, cy + r * 0.9)
    artkit.stroke_path(ctx, (210, 60, 70), max(1.5, r * 0.1))


def draw_megaphone(ctx, cx, cy, r):
    """News: a megaphone calling out to the right."""
    ctx.move_to(cx - r * 0.55, cy - r * 0.22)
    ctx.line_to(cx + r * 0.45, cy - r * 0.7)
    ctx.line_to(cx + r * 0.45, cy + r * 0.7)
    ctx.line_to(cx - r * 0.55, cy + r * 0.22)
    ctx.close_path()
    shape = ctx.copy_path()
    artkit.shaded(ctx, lambda c: c.append_path(shape), (236, 120, 40), cx, cy, r * 0.8, gloss=False)
    artkit.rounded_rect(ctx, cx - r * 0.8, cy - r * 0.24, r * 0.3, r * 0.48, r * 0.08)
    artkit.rgb(ctx, (90, 90, 100))
    ctx.fill()
    for k in (1, 2):
        ctx.new_sub_path()
        ctx.arc(cx + r * 0.5, cy, r * (0.2 + 0.2 * k), -0.6, 0.6)
        artkit.stroke_path(ctx, (250, 200, 60), max(1.2, r * 0.08))


def skill_badge(ctx, cx, cy, r, colour):
    """A pet skill's ground: a hexagon of the skill's colour, which tells a skill from an item."""
    artkit.shaded(ctx, lambda c: artkit.polygon(c, cx, cy, r, 6, 0), colour, cx, cy, r, gloss=False)


SOCKET_FACE = (196, 186, 222)
SOCKET_LOCKED = (182, 182, 194)


def draw_skill_socket(locked):
    """A carried-skill slot (the pet skill page's, the pet overview's, the lobby's), the hexagon a skill's
    badge fills sunk into the page: its face shaded from its upper edge down, a dark rim above and a light
    one below. Open and empty it is lilac; a slot not yet open is grey and holds a small padlock."""
    face = SOCKET_LOCKED if locked else SOCKET_FACE

    def draw(ctx, cx, cy, r):
        artkit.polygon(ctx, cx, cy, r * 0.97, 6, 0)
        sunk = cairo.LinearGradient(0, cy - r, 0, cy + r)
        sunk.add_color_stop_rgb(0, *(v / 255 for v in artkit.darker(face, 0.35)))
        sunk.add_color_stop_rgb(0.45, *(v / 255 for v in face))
        sunk.add_color_stop_rgb(1, *(v / 255 for v in artkit.lighter(face, 0.35)))
        ctx.set_source(sunk)
        ctx.fill()
        ctx.save()
        artkit.polygon(ctx, cx, cy, r * 0.97, 6, 0)
        ctx.clip()
        artkit.polygon(ctx, cx, cy + r * 0.06, r * 0.97, 6, 0)
        artkit.stroke_path(ctx, artkit.darker(face, 0.5), max(1.5, r * 0.12), 0.45)
        ctx.restore()
        artkit.polygon(ctx, cx, cy, r * 0.97, 6, 0)
        rim = cairo.LinearGradient(0, cy - r, 0, cy + r)
        rim.add_color_stop_rgb(0, *(v / 255 for v in artkit.darker(face, 0.55)))
        rim.add_color_stop_rgb(1, *(v / 255 for v in artkit.lighter(face, 0.6)))
        ctx.set_source(rim)
        ctx.set_line_width(max(1.0, r * 0.05))
        ctx.stroke()
        if locked:
            draw_padlock(False)(ctx, cx, cy, r * 0.5)
    return draw


def draw_lucky_die(ctx, cx, cy, r):
    """The lucky item not yet drawn: a white die showing five, a little above the middle, so that its
    shadow (draw_die_shadow) shows below it."""
    side = r * 1.36
    top = cy - r * 0.86
    artkit.shaded(ctx, lambda c: artkit.rounded_rect(c, cx - side / 2, top, side, side, side * 0.18),
                  (250, 250, 245), cx, top + side / 2, side / 2, gloss=False)
    for dx, dy in ((-0.25, -0.25), (0, 0), (0.25, 0.25), (0.25, -0.25), (-0.25, 0.25)):
        artkit.disc(ctx, cx + side * dx, top + side / 2 + side * dy, side * 0.08)
        artkit.rgb(ctx, (200, 40, 60))
        ctx.fill()


def draw_die_shadow(ctx, cx, cy, r):
    """The soft shadow the lucky die (draw_lucky_die) casts below it: an ellipse that fades out."""
    ctx.save()
    ctx.translate(cx, cy + r * 0.72)
    ctx.scale(1.0, 0.2)
    glow = cairo.RadialGradient(0, 0, 0, 0, 0, r * 0.78)
    glow.add_color_stop_rgba(0, 0.1, 0.07, 0.04, 0.55)
    glow.add_color_stop_rgba(0.6, 0.1, 0.07, 0.04, 0.3)
    glow.add_color_stop_rgba(1, 0.1, 0.07, 0.04, 0)
    ctx.arc(0, 0, r * 0.78, 0, 2 * math.pi)
    ctx.set_source(glow)
    ctx.fill()
    ctx.restore()


def draw_free_tag(ctx, cx, cy, r):
    """The word FREE on a green tag across the icon, for a price that is nothing."""
    artkit.shaded(ctx, lambda c: artkit.rounded_rect(c, cx - r, cy - r * 0.5, 2 * r, r, r * 0.3), (40, 150, 70),
                  cx, cy, r * 0.6, gloss=False)
    artkit.text(ctx, "FREE", cx, cy, r * 0.5, (255, 255, 255))


def draw_slot_free_tag(ctx, cx, cy, r):
    """An item slot's FREE price tag, where its price would stand: a green tag across the icon, half as
    tall as wide, its left end cut to a point round the string's hole, the word FREE in white at 0.55 r
    (12 pixels on the 48-pixel icon) right of the hole."""
    tall, corner, cut = r * 1.0, r * 0.16, r * 0.24
    left, top, bottom = cx - r, cy - tall / 2, cy + tall / 2

    def tag(c):
        c.move_to(left + cut, top)
        c.arc(cx + r - corner, top + corner, corner, -math.pi / 2, 0)
        c.arc(cx + r - corner, bottom - corner, corner, 0, math.pi / 2)
        c.line_to(left + cut, bottom)
        c.line_to(left, cy)
        c.close_path()
    artkit.shaded(ctx, tag, (30, 125, 60), cx, cy, r * 0.7, gloss=False)
    artkit.disc(ctx, left + cut * 0.8, cy, r * 0.09)
    artkit.rgb(ctx, (245, 240, 225))
    ctx.fill()
    artkit.text(ctx, "FREE", cx + cut * 0.55, cy, r * 0.55, (255, 255, 255))


SHINE_GOLD = (255, 214, 90)
SHINE_RIM = (255, 244, 190)


def shine_sparkles(ctx, cx, cy, reach, size):
    """Four small four-pointed sparkles on the diagonals, reach from the centre."""
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        artkit.star(ctx, cx + reach * math.cos(a), cy + reach * math.sin(a), size, 0.3, 4)
    artkit.rgb(ctx, SHINE_RIM)
    ctx.fill()


def draw_stage_shine(ctx, cx, cy, r):
    """The level map's current stage's shine, behind its round face (0.84 r): a ring of warm light that
    fades out to the icon's edge, a bright rim where it meets the face and four sparkles on it."""
    glow = cairo.RadialGradient(cx, cy, r * 0.8, cx, cy, r)
    glow.add_color_stop_rgba(0, *(v / 255 for v in SHINE_GOLD), 1.0)
    glow.add_color_stop_rgba(0.45, *(v / 255 for v in SHINE_GOLD), 0.85)
    glow.add_color_stop_rgba(1, *(v / 255 for v in SHINE_GOLD), 0.0)
    ctx.set_source(glow)
    artkit.disc(ctx, cx, cy, r)
    ctx.fill()
    ctx.arc(cx, cy, r * 0.87, 0, 2 * math.pi)
    artkit.stroke_path(ctx, SHINE_RIM, max(1.0, r * 0.06))
    shine_sparkles(ctx, cx, cy, r * 0.9, r * 0.16)


def draw_stage_shine_square(ctx, cx, cy, r):
    """A small map's current stage's shine, over the rim of its square button (0.96 r from the centre): a
    frame of warm light round the button's edge, fading in towards its middle, a bright rim on the edge
    and four sparkles at its corners."""
    edge, corner = r * 0.96, r * 0.14
    artkit.rounded_rect(ctx, cx - r, cy - r, 2 * r, 2 * r, corner)
    artkit.rounded_rect(ctx, cx - edge, cy - edge, 2 * edge, 2 * edge, corner)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    artkit.rgb(ctx, SHINE_GOLD, 0.9)
    ctx.fill()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    # The light inside the edge, in bands each fainter than the one outside it.
    for k, alpha in enumerate((0.8, 0.35)):
        inset = edge - r * 0.05 * (k + 0.5)
        artkit.rounded_rect(ctx, cx - inset, cy - inset, 2 * inset, 2 * inset, corner)
        artkit.stroke_path(ctx, SHINE_GOLD, r * 0.05, alpha)
    artkit.rounded_rect(ctx, cx - edge, cy - edge, 2 * edge, 2 * edge, corner)
    artkit.stroke_path(ctx, SHINE_RIM, max(1.0, r * 0.04))
    shine_sparkles(ctx, cx, cy, r * 1.2, r * 0.14)


def draw_skill_shine(ctx, cx, cy, r):
    """A learnt skill's shine, behind its badge (the hexagon of r): warm light round the hexagon's edge that
    fades out to the icon's corners, a bright rim on the edge and four gold sparkles with light hearts in
    the corners the hexagon leaves free."""
    ctx.save()
    ctx.rectangle(cx - r - 2, cy - r - 2, 2 * r + 4, 2 * r + 4)
    ctx.clip()
    # Bands of light outside the edge, each fainter than the one inside it.
    for k, alpha in enumerate((0.9, 0.6, 0.35, 0.15)):
        artkit.polygon(ctx, cx, cy, r * (1.0 + 0.07 * k), 6, 0)
        artkit.stroke_path(ctx, SHINE_GOLD, r * 0.09, alpha)
    artkit.polygon(ctx, cx, cy, r * 0.97, 6, 0)
    artkit.stroke_path(ctx, SHINE_RIM, max(1.0, r * 0.05))
    ctx.restore()
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        artkit.star(ctx, cx + r * 1.08 * math.cos(a), cy + r * 1.08 * math.sin(a), r * 0.24, 0.3, 4)
    artkit.rgb(ctx, SHINE_GOLD)
    ctx.fill()
    shine_sparkles(ctx, cx, cy, r * 1.08, r * 0.12)


def draw_rank_badge(ring):
    """A friend's rank on the stage's ranking: a round cream badge in a ring of colour ring, for the
    rank's figure in ink over its middle."""
    def draw(ctx, cx, cy, r):
        artkit.shaded(ctx, lambda c: artkit.disc(c, cx, cy, r), ring, cx, cy, r, gloss=False)
        artkit.disc(ctx, cx, cy, r * 0.74)
        face = cairo.RadialGradient(cx - r * 0.2, cy - r * 0.25, 0, cx, cy, r * 0.74)
        face.add_color_stop_rgb(0, 1, 0.99, 0.95)
        face.add_color_stop_rgb(1, 0.93, 0.88, 0.76)
        ctx.set_source(face)
        ctx.fill()
    return draw


def draw_studio_logo(ctx, cx, cy, r):
    """The studio's logo on the start-up screen: a deep blue badge in a white ring, a gold star piece in
    its middle and the heart, leaf, orb and hexagon pieces round it."""
    # The badge's outline is stroked on its rim: its radius leaves room for the stroke's outer half.
    artkit.badge_disc(ctx, cx, cy, r * 0.95, (40, 90, 190))
    ctx.arc(cx, cy, r * 0.82, 0, 2 * math.pi)
    artkit.stroke_path(ctx, (255, 255, 255), max(1.5, r * 0.05))
    for k, kind in enumerate((1, 2, 6, 5)):
        a = -math.pi / 4 + k * math.pi / 2
        artkit.piece(ctx, kind, cx + r * 0.52 * math.cos(a), cy + r * 0.52 * math.sin(a), r * 0.17)
    artkit.piece(ctx, 4, cx, cy, r * 0.36)


def draw_padlock(opened):
    """The next small map's lock on its unlock page: a gold padlock with its keyhole under a steel
    shackle, closed, or opened, the shackle lifted out of the body on its left leg."""
    def draw(ctx, cx, cy, r):
        body_top = cy - r * 0.05
        lift = r * 0.24 if opened else 0.0
        top = body_top - r * 0.28 - lift
        # The shackle: its left leg reaches into the body, its right one too unless it is open.
        for colour, width in (((150, 155, 165), r * 0.16), ((225, 228, 235), r * 0.06)):
            ctx.new_sub_path()
            ctx.move_to(cx - r * 0.32, body_top + r * 0.05)
            ctx.line_to(cx - r * 0.32, top)
            ctx.arc(cx, top, r * 0.32, math.pi, 2 * math.pi)
            ctx.line_to(cx + r * 0.32, body_top + r * 0.05 if not opened else top + r * 0.12)
            artkit.stroke_path(ctx, colour, width)
        artkit.shaded(ctx, lambda c: artkit.rounded_rect(c, cx - r * 0.62, body_top, r * 1.24, r * 0.92, r * 0.16),
                      (245, 190, 50), cx, body_top + r * 0.46, r * 0.62, gloss=False)
        artkit.disc(ctx, cx, body_top + r * 0.36, r * 0.12)
        ctx.move_to(cx - r * 0.06, body_top + r * 0.4)
        ctx.line_to(cx + r * 0.06, body_top + r * 0.4)
        ctx.line_to(cx + r * 0.09, body_top + r * 0.68)
        ctx.line_to(cx - r * 0.09, body_top + r * 0.68)
        ctx.close_path()
        artkit.rgb(ctx, (110, 70, 15))
        ctx.fill()
    return draw


# The timed board's three styles as the board-style page previews them: (the board's dark and light
# cells, how its pieces are drawn). The first is the round's own board (the timed board's tiles and
# shaded pieces); the second a night board of deep violet cells whose pieces glow in their colours; the
# third a light candy board whose pieces are pale with a white rim.
BOARD_STYLES = [(BOARD_SQUARES[0][1], BOARD_SQUARES[1][1], "shaded"), ((36, 24, 60), (52, 36, 84), "glow"),
                ((250, 214, 222), (255, 236, 240), "candy")]
# The preview's pieces, by the round's kind (0 to 6), row by row over its 3 x 3 cells.
BOARD_STYLE_PIECES = [[0, 1, 2], [3, 4, 0], [5, 2, 6]]


def draw_board_style(n):
    """Board style n's preview on the board-style page: a 3 x 3 corner of the board, its cells in the
    style's checker on whole pixels, each holding a piece of the round's kinds in the style's look."""
    dark, light, look = BOARD_STYLES[n]

    def draw(ctx, cx, cy, r):
        cell = math.floor(2 * r / 3)
        left, top = round(cx - 1.5 * cell), round(cy - 1.5 * cell)
        ctx.save()
        artkit.rounded_rect(ctx, left, top, 3 * cell, 3 * cell, cell * 0.25)
        ctx.clip()
        for row in range(3):
            for column in range(3):
                ctx.rectangle(left + column * cell, top + row * cell, cell, cell)
                artkit.rgb(ctx, dark if (row + column) % 2 == 0 else light)
                ctx.fill()
        ctx.restore()
        artkit.rounded_rect(ctx, left + 0.5, top + 0.5, 3 * cell - 1, 3 * cell - 1, cell * 0.25)
        artkit.stroke_path(ctx, artkit.darker(dark, 0.5), 1.0)
        pr = cell * 0.36
        for row, kinds in enumerate(BOARD_STYLE_PIECES):
            for column, kind in enumerate(kinds):
                px, py = left + (column + 0.5) * cell, top + (row + 0.5) * cell
                path = artkit.PIECE_KINDS[KIND_SHAPES[kind]][2]
                colour = KIND_COLOURS[kind]
                if look == "shaded":
                    artkit.shaded(ctx, lambda c: path(c, px, py, pr), colour, px, py, pr)
                elif look == "glow":
                    artkit.glow_disc(ctx, px, py, pr * 1.45, [v / 255 for v in colour], 0.55)
                    artkit.shaded(ctx, lambda c: path(c, px, py, pr * 0.9), artkit.darker(colour, 0.15), px, py,
                                  pr * 0.9, gloss=False)
                    path(ctx, px, py, pr * 0.9)
                    artkit.stroke_path(ctx, artkit.lighter(colour, 0.55), max(1.0, pr * 0.1))
                else:
                    path(ctx, px, py, pr)
                    artkit.stroke_path(ctx, (255, 255, 255), max(1.5, pr * 0.24))
                    artkit.shaded(ctx, lambda c: path(c, px, py, pr), artkit.lighter(colour, 0.3), px, py, pr,
                                  outline=False)
    return draw


def share_badge(ctx, cx, cy, r, colour):
    """The round badge of a share dialog's service logo, in the service's colour."""
    artkit.badge_disc(ctx, cx, cy, r * 0.95, colour)


def draw_share_chat(ctx, cx, cy, r):
    """A share to the chat friends: a white speech bubble with three dots on a green badge."""
    share_badge(ctx, cx, cy, r, (60, 170, 80))
    artkit.rounded_rect(ctx, cx - r * 0.55, cy - r * 0.42, r * 1.1, r * 0.72, r * 0.24)
    ctx.move_to(cx - r * 0.3, cy + r * 0.28)
    ctx.line_to(cx - r * 0.42, cy + r * 0.55)
    ctx.line_to(cx - r * 0.05, cy + r * 0.28)
    ctx.close_path()
    artkit.rgb(ctx, (255, 255, 255))
    ctx.fill()
    for k in (-1, 0, 1):
        artkit.disc(ctx, cx + k * r * 0.28, cy - r * 0.06, r * 0.09)
    artkit.rgb(ctx, (60, 170, 80))
    ctx.fill()


def draw_share_social(ctx, cx, cy, r):
    """A post to the social space: the white share mark, three dots joined by two lines, on a blue
    badge."""
    share_badge(ctx, cx, cy, r, (50, 120, 220))
    dots = [(cx + r * 0.3, cy - r * 0.36), (cx - r * 0.34, cy), (cx + r * 0.3, cy + r * 0.36)]
    ctx.move_to(*dots[0])
    ctx.line_to(*dots[1])
    ctx.line_to(*dots[2])
    artkit.stroke_path(ctx, (255, 255, 255), max(1.5, r * 0.1))
    for x, y in dots:
        artkit.disc(ctx, x, y, r * 0.17)
    artkit.rgb(ctx, (255, 255, 255))
    ctx.fill()


def draw_share_friends(ctx, cx, cy, r):
    """Telling the friends a result: two white heads and shoulders side by side on an orange badge."""
    share_badge(ctx, cx, cy, r, (236, 130, 40))
    ctx.save()
    artkit.disc(ctx, cx, cy, r * 0.95)
    ctx.clip()
    for dx, scale in ((-0.24, 0.85), (0.22, 1.0)):
        hx, s = cx + r * dx, r * scale
        artkit.disc(ctx, hx, cy - s * 0.22, s * 0.2)
        ctx.new_sub_path()
        ctx.arc(hx, cy + s * 0.5, s * 0.36, math.pi, 2 * math.pi)
        ctx.close_path()
        artkit.rgb(ctx, (255, 255, 255))
        ctx.fill_preserve()
        artkit.stroke_path(ctx, (236, 130, 40), max(1.0, r * 0.06))
        artkit.disc(ctx, hx, cy - s * 0.22, s * 0.2)
        artkit.rgb(ctx, (255, 255, 255))
        ctx.fill()
    ctx.restore()


def draw_second_wind(ctx, cx, cy, r):
    """Second Wind, a revival once the time runs out: a heart lifted on two white wings."""
    skill_badge(ctx, cx, cy, r, (70, 150, 200))
    for side in (-1, 1):
        ctx.move_to(cx + side * r * 0.18, cy - r * 0.05)
        ctx.curve_to(cx + side * r * 0.45, cy - r * 0.6, cx + side * r * 0.75, cy - r * 0.55, cx + side * r * 0.82,
                     cy - r * 0.42)
        for k in range(3):
            y = cy - r * (0.28 - 0.17 * k)
            ctx.line_to(cx + side * r * (0.7 - 0.1 * k), y)
            ctx.line_to(cx + side * r * (0.76 - 0.12 * k), y + r * 0.1)
        ctx.line_to(cx + side * r * 0.2, cy + r * 0.25)
        ctx.close_path()
        artkit.rgb(ctx, (255, 255, 255))
        ctx.fill_preserve()
        artkit.stroke_path(ctx, (40, 90, 130), max(1.0, r * 0.04))
    artkit.heart_icon(ctx, cx, cy + r * 0.05, r * 0.4)


def draw_gold_rush(ctx, cx, cy, r):
    """Gold Rush, more gold for the round: gold coins rushing in behind their speed lines."""
    skill_badge(ctx, cx, cy, r, (200, 110, 40))
    for k, dy in enumerate((-0.3, 0.0, 0.3)):
        ctx.move_to(cx - r * 0.75, cy + r * dy)
        ctx.line_to(cx - r * (0.3 - 0.08 * k), cy + r * dy)
        artkit.stroke_path(ctx, (255, 236, 170), max(1.0, r * 0.07))
    artkit.coin(ctx, cx + r * 0.05, cy + r * 0.18, r * 0.36, mark=False)
    artkit.coin(ctx, cx + r * 0.3, cy - r * 0.15, r * 0.4)


def draw_slow_time(ctx, cx, cy, r):
    """Slow Time, a slower clock: an hourglass with its sand running down."""
    skill_badge(ctx, cx, cy, r, (90, 110, 200))
    top, bottom, half = cy - r * 0.55, cy + r * 0.55, r * 0.36
    ctx.move_to(cx - half, top)
    ctx.line_to(cx + half, top)
    ctx.line_to(cx + r * 0.05, cy)
    ctx.line_to(cx + half, bottom)
    ctx.line_to(cx - half, bottom)
    ctx.line_to(cx - r * 0.05, cy)
    ctx.close_path()
    artkit.rgb(ctx, (230, 240, 255), 0.9)
    ctx.fill_preserve()
    artkit.stroke_path(ctx, (60, 60, 110), max(1.0, r * 0.05))
    ctx.move_to(cx - half * 0.6, top + r * 0.2)
    ctx.line_to(cx + half * 0.6, top + r * 0.2)
    ctx.line_to(cx, cy - r * 0.05)
    ctx.close_path()
    ctx.move_to(cx, bottom - r * 0.22)
    ctx.line_to(cx + half * 0.8, bottom - r * 0.02)
    ctx.line_to(cx - half * 0.8, bottom - r * 0.02)
    ctx.close_path()
    artkit.rgb(ctx, (246, 196, 80))
    ctx.fill()
    ctx.move_to(cx, cy)
    ctx.line_to(cx, bottom - r * 0.2)
    artkit.stroke_path(ctx, (246, 196, 80), max(1.0, r * 0.04))
    for y in (top, bottom):
        artkit.rounded_rect(ctx, cx - r * 0.48, y - r * 0.07, r * 0.96, r * 0.14, r * 0.05)
        artkit.rgb(ctx, (150, 90, 50))
        ctx.fill()


def draw_shadow_step(ctx, cx, cy, r):
    """Shadow Step, moves hidden from the rival: two footprints, the one behind fading into shadow."""
    skill_badge(ctx, cx, cy, r, (70, 60, 100))
    for side, dy, alpha in ((-1, 0.22, 0.4), (1, -0.18, 1.0)):
        ctx.save()
        ctx.translate(cx + side * r * 0.25, cy + dy * r)
        ctx.rotate(0.2 * side)
        ctx.save()
        ctx.scale(r * 0.17, r * 0.27)
        artkit.disc(ctx, 0, 0.1, 1)
        ctx.restore()
        for tx, ty, tr in ((-0.13, -0.27, 0.065), (-0.04, -0.33, 0.06), (0.05, -0.33, 0.055), (0.13, -0.28, 0.05)):
            artkit.disc(ctx, r * tx * side, r * ty, r * tr)
        ctx.restore()
        artkit.rgb(ctx, (235, 230, 250), alpha)
        ctx.fill()


def draw_twin_strike(ctx, cx, cy, r):
    """Twin Strike, a combo that strikes twice: two swords crossed over a burst."""
    skill_badge(ctx, cx, cy, r, (200, 70, 60))
    artkit.star(ctx, cx, cy, r * 0.55, 0.55, 8)
    artkit.rgb(ctx, (255, 210, 90))
    ctx.fill()
    for side in (1, -1):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(side, 1)
        draw_sword(ctx, 0, 0, r * 0.68)
        ctx.restore()


def draw_ticket(ctx, cx, cy, r):
    """A ticket: a gold slip with notched sides and a dashed tear line."""
    left, top, w, h = cx - r * 0.85, cy - r * 0.48, r * 1.7, r * 0.96
    ctx.move_to(left, top)
    ctx.line_to(left + w, top)
    ctx.line_to(left + w, cy - r * 0.16)
    ctx.arc_negative(left + w, cy, r * 0.16, -math.pi / 2, math.pi / 2)
    ctx.line_to(left + w, top + h)
    ctx.line_to(left, top + h)
    ctx.line_to(left, cy + r * 0.16)
    ctx.arc_negative(left, cy, r * 0.16, math.pi / 2, -math.pi / 2)
    ctx.close_path()
    shape = ctx.copy_path()
    artkit.shaded(ctx, lambda c: c.append_path(shape), (240, 170, 50), cx, cy, r * 0.8, gloss=False)
    ctx.move_to(left + w * 0.7, top + r * 0.1)
    ctx.line_to(left + w * 0.7, top + h - r * 0.1)
    ctx.set_dash([max(1.5, r * 0.1), max(1.5, r * 0.08)])
    artkit.stroke_path(ctx, (150, 90, 20), max(1.0, r * 0.06))
    ctx.set_dash([])
    artkit.star(ctx, left + w * 0.36, cy, r * 0.26, 0.5)
    artkit.rgb(ctx, (255, 246, 200))
    ctx.fill()


def draw_red_bag(ctx, cx, cy, r):
    """A red bag: a red envelope of money edged in gold, its flap folded down to a gold coin as its seal."""
    left, top, w, h = cx - r * 0.62, cy - r * 0.88, r * 1.24, r * 1.76
    red = (214, 46, 46)
    artkit.shaded(ctx, lambda c: artkit.rounded_rect(c, left, top, w, h, r * 0.12), red, cx, cy, r, gloss=False)
    artkit.rounded_rect(ctx, left + r * 0.08, top + r * 0.08, w - r * 0.16, h - r * 0.16, r * 0.08)
    artkit.stroke_path(ctx, (250, 200, 70), max(1.0, r * 0.06))
    ctx.move_to(left + r * 0.04, top + r * 0.1)
    ctx.curve_to(left + w * 0.3, top + h * 0.5, left + w * 0.7, top + h * 0.5, left + w - r * 0.04, top + r * 0.1)
    ctx.line_to(left + w - r * 0.04, top + r * 0.04)
    ctx.line_to(left + r * 0.04, top + r * 0.04)
    ctx.close_path()
    artkit.rgb(ctx, artkit.darker(red, 0.25))
    ctx.fill_preserve()
    artkit.stroke_path(ctx, artkit.darker(red, 0.5), max(1.0, r * 0.05))
    artkit.coin(ctx, cx, top + h * 0.4, r * 0.3)


def draw_plea(ctx, cx, cy, r):
    """A piece that pleads for help: a round pink face, brows raised in worry, a tear on its cheek and two
    small hands held up together under its open mouth."""
    pink = (246, 130, 170)
    fy = cy - r * 0.12
    artkit.shaded(ctx, lambda c: c.arc(cx, fy, r * 0.78, 0, 2 * math.pi), pink, cx, fy, r * 0.78)
    line = max(1.0, r * 0.06)
    dark = (70, 30, 50)
    for side in (-1, 1):
        ex = cx + side * r * 0.3
        artkit.disc(ctx, ex, fy - r * 0.08, r * 0.15)
        artkit.rgb(ctx, (255, 255, 255))
        ctx.fill()
        artkit.disc(ctx, ex, fy - r * 0.04, r * 0.08)
        artkit.rgb(ctx, dark)
        ctx.fill()
        # The brows rise towards the middle, as a worried face's do.
        ctx.move_to(cx + side * r * 0.46, fy - r * 0.28)
        ctx.line_to(cx + side * r * 0.14, fy - r * 0.4)
        artkit.stroke_path(ctx, dark, line)
    ctx.save()
    ctx.translate(cx, fy + r * 0.3)
    ctx.scale(1.0, 1.3)
    ctx.arc(0, 0, r * 0.11, 0, 2 * math.pi)
    ctx.restore()
    artkit.rgb(ctx, dark)
    ctx.fill()
    artkit.droplet(ctx, cx + r * 0.5, fy + r * 0.12, r * 0.13)
    artkit.rgb(ctx, (110, 190, 250))
    ctx.fill_preserve()
    artkit.stroke_path(ctx, (40, 110, 200), max(1.0, r * 0.03))
    for side in (-1, 1):
        hx = cx + side * r * 0.17
        artkit.shaded(ctx, lambda c, hx=hx: artkit.rounded_rect(c, hx - r * 0.16, cy + r * 0.55, r * 0.32, r * 0.4,
                                                                  r * 0.14), pink, hx, cy + r * 0.75, r * 0.2,
                      gloss=False)


def draw_pet_experience(ctx, cx, cy, r):
    """Pet experience: an amber paw print under a green arrow rising beside it."""
    colour = (236, 150, 50)
    pad = (cx - r * 0.12, cy + r * 0.3)
    artkit.shaded(ctx, lambda c: c.arc(pad[0], pad[1], r * 0.38, 0, 2 * math.pi), colour, pad[0], pad[1], r * 0.4,
                  gloss=False)
    for angle in (-2.35, -1.85, -1.3, -0.8):
        tx, ty = pad[0] + math.cos(angle) * r * 0.62, pad[1] + math.sin(angle) * r * 0.62
        artkit.shaded(ctx, lambda c, tx=tx, ty=ty: c.arc(tx, ty, r * 0.16, 0, 2 * math.pi), colour, tx, ty,
                      r * 0.17, gloss=False)
    ax = cx + r * 0.62
    ctx.move_to(ax, cy - r * 0.95)
    ctx.line_to(ax + r * 0.32, cy - r * 0.5)
    ctx.line_to(ax + r * 0.12, cy - r * 0.5)
    ctx.line_to(ax + r * 0.12, cy + r * 0.1)
    ctx.line_to(ax - r * 0.12, cy + r * 0.1)
    ctx.line_to(ax - r * 0.12, cy - r * 0.5)
    ctx.line_to(ax - r * 0.32, cy - r * 0.5)
    ctx.close_path()
    artkit.rgb(ctx, (70, 180, 80))
    ctx.fill_preserve()
    artkit.stroke_path(ctx, (30, 100, 40), max(1.0, r * 0.05))


def draw_column_blast(ctx, cx, cy, r):
    """A column blast: the row blast's striped piece and arrows stood upright."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.pi / 2)
    ctx.translate(-cx, -cy)
    draw_line_start(ctx, cx, cy, r)
    ctx.restore()


def draw_stars(ctx, cx, cy, r, lit):
    """The stars a stage was passed with: three in an arc, the middle one raised and larger, the first lit
    ones gold from the left and the rest dim."""
    for k, (dx, dy, size) in enumerate(((-0.56, 0.28, 0.42), (0.0, -0.2, 0.5), (0.56, 0.28, 0.42))):
        artkit.gold_star(ctx, cx + r * dx, cy + r * dy, r * size, lit=k < lit)


def draw_tag(ctx, cx, cy, r, colour, sign):
    """A goods slot's corner tag: a round badge of colour with a white pictogram: "new" a sparkle, "hot" a
    flame, "limited" an hourglass, "sale" a percent sign."""
    artkit.shaded(ctx, lambda c: artkit.star(c, cx, cy, r, 0.8, 12), colour, cx, cy, r * 0.95, gloss=False)
    ctx.set_source_rgb(1, 1, 1)
    if sign == "new":
        artkit.star(ctx, cx, cy, r * 0.55, 0.32, 4)
        ctx.fill()
    elif sign == "hot":
        ctx.move_to(cx, cy - r * 0.6)
        ctx.curve_to(cx + r * 0.55, cy - r * 0.1, cx + r * 0.45, cy + r * 0.5, cx, cy + r * 0.52)
        ctx.curve_to(cx - r * 0.45, cy + r * 0.5, cx - r * 0.5, cy, cx - r * 0.15, cy - r * 0.2)
        ctx.curve_to(cx - r * 0.1, cy, cx + r * 0.05, cy - r * 0.2, cx, cy - r * 0.6)
        ctx.close_path()
        ctx.fill()
    elif sign == "limited":
        w, h = r * 0.36, r * 0.5
        for side in (-1, 1):
            ctx.move_to(cx - w, cy + side * h)
            ctx.line_to(cx + w, cy + side * h)
            ctx.line_to(cx, cy)
            ctx.close_path()
        ctx.fill()
        ctx.set_line_width(max(1.0, r * 0.1))
        for side in (-1, 1):
            ctx.move_to(cx - w * 1.2, cy + side * h)
            ctx.line_to(cx + w * 1.2, cy + side * h)
        ctx.stroke()
    else:
        ctx.set_line_width(max(1.2, r * 0.13))
        ctx.move_to(cx + r * 0.38, cy - r * 0.42)
        ctx.line_to(cx - r * 0.38, cy + r * 0.42)
        ctx.stroke()
        for dx, dy in ((-0.26, -0.26), (0.26, 0.26)):
            artkit.disc(ctx, cx + r * dx, cy + r * dy, r * 0.15)
            ctx.stroke()


def draw_wand(colour):
    """A magic wand: the wand of the tool badges, on a badge of the colour."""
    return lambda ctx, cx, cy, r: artkit.tool_icon(ctx, cx, cy, r, "wand", colour)


def draw_golden_heart(ctx, cx, cy, r):
    """A golden heart: the heart drawn in gold."""
    artkit.heart_icon(ctx, cx, cy, r, (255, 190, 40))


def draw_gift_box(colour):
    """An activity gift box of a level: the gift drawn in the level's colour."""
    return lambda ctx, cx, cy, r: artkit.gift_icon(ctx, cx, cy, r, colour)


def draw_member_badge(colour, level):
    """A member badge of a level: a shield in the level's colour under a white crown, with as many white
    dots under the crown as the level, so that the levels differ by shape as well as by colour."""
    def draw(ctx, cx, cy, r):
        def shield(c):
            c.move_to(cx - r * 0.85, cy - r * 0.85)
            c.line_to(cx + r * 0.85, cy - r * 0.85)
            c.line_to(cx + r * 0.85, cy + r * 0.05)
            c.curve_to(cx + r * 0.85, cy + r * 0.6, cx + r * 0.3, cy + r * 0.85, cx, cy + r * 0.98)
            c.curve_to(cx - r * 0.3, cy + r * 0.85, cx - r * 0.85, cy + r * 0.6, cx - r * 0.85, cy + r * 0.05)
            c.close_path()

        artkit.shaded(ctx, shield, colour, cx, cy, r, gloss=False)
        ctx.move_to(cx - r * 0.55, cy - r * 0.05)
        ctx.line_to(cx - r * 0.6, cy - r * 0.6)
        ctx.line_to(cx - r * 0.28, cy - r * 0.32)
        ctx.line_to(cx, cy - r * 0.7)
        ctx.line_to(cx + r * 0.28, cy - r * 0.32)
        ctx.line_to(cx + r * 0.6, cy - r * 0.6)
        ctx.line_to(cx + r * 0.55, cy - r * 0.05)
        ctx.close_path()
        artkit.rgb(ctx, (255, 255, 255))
        ctx.fill()
        for k in range(level):
            dx = (k - (level - 1) / 2) * r * 0.42
            ctx.arc(cx + dx, cy + r * 0.38, max(1.0, r * 0.14), 0, 2 * math.pi)
            artkit.rgb(ctx, (255, 255, 255))
            ctx.fill()
    return draw


# What each art name of the icon table draws, centred on (cx, cy) within the radius r.
KIND_ART = {"extra_moves": draw_extra_moves, "color_bomb": draw_color_bomb, "striped_candy": draw_striped_candy,
            "hammer": draw_hammer, "shuffle": draw_shuffle, "extra_time": draw_extra_time, "bomb_start": draw_bomb,
            "line_start": draw_line_start, "score_boost": draw_score_boost, "super_start": draw_super_start,
            "shield": draw_shield, "sword": draw_sword, "swap": draw_swap, "special_piece": draw_special_piece,
            "rollback": draw_rollback, "boss_life": draw_boss_life, "pet_anger": draw_pet_anger,
            "gift": artkit.gift_icon, "stage_items": draw_stage_items, "diamonds": artkit.diamond_icon,
            "shop_points": artkit.points_icon, "gold": artkit.coin, "items": draw_items, "calendar": draw_calendar,
            "cup": artkit.cup_icon, "book": draw_book, "megaphone": draw_megaphone, "star": artkit.gold_star,
            "star_dim": lambda ctx, cx, cy, r: artkit.gold_star(ctx, cx, cy, r, lit=False),
            "timer": lambda ctx, cx, cy, r: artkit.tool_icon(ctx, cx, cy, r, "clock", (60, 140, 220)),
            "heart": artkit.heart_icon, "ticket": draw_ticket, "pet_experience": draw_pet_experience,
            "row_blast": draw_line_start, "column_blast": draw_column_blast,
            "second_wind": draw_second_wind, "gold_rush": draw_gold_rush, "slow_time": draw_slow_time,
            "shadow_step": draw_shadow_step, "twin_strike": draw_twin_strike,
            "tag_new": lambda ctx, cx, cy, r: draw_tag(ctx, cx, cy, r, (60, 170, 90), "new"),
            "tag_hot": lambda ctx, cx, cy, r: draw_tag(ctx, cx, cy, r, (220, 70, 50), "hot"),
            "tag_limited": lambda ctx, cx, cy, r: draw_tag(ctx, cx, cy, r, (60, 120, 210), "limited"),
            "tag_sale": lambda ctx, cx, cy, r: draw_tag(ctx, cx, cy, r, (240, 150, 30), "sale"),
            "empty": artkit.empty_slot_icon, "red_bag": draw_red_bag,
            "wand": draw_wand((220, 70, 150)), "golden_wand": draw_wand((230, 150, 30)),
            "pet_food": artkit.food_icon, "pet_egg": artkit.egg_icon, "golden_heart": draw_golden_heart,
            "medal": artkit.medal_icon, "gift_blue": draw_gift_box((90, 140, 220)),
            "gift_gold": draw_gift_box((230, 160, 30)), "gift_red": draw_gift_box((210, 60, 70)), "member_1": draw_member_badge((60, 130, 220), 1),
            "member_2": draw_member_badge((150, 80, 200), 2), "member_3": draw_member_badge((220, 150, 20), 3),
            "plea": draw_plea, "no_moves": lambda ctx, cx, cy, r: draw_extra_moves(ctx, cx, cy, r, "0"),
            "lucky_die": draw_lucky_die, "die_shadow": draw_die_shadow,
            "free_tag": draw_free_tag, "slot_free_tag": draw_slot_free_tag,
            "stage_shine": draw_stage_shine, "stage_shine_square": draw_stage_shine_square, "skill_shine": draw_skill_shine,
            "rank_badge": draw_rank_badge((70, 120, 200)), "rank_badge_own": draw_rank_badge((235, 130, 40)),
            "studio_logo": draw_studio_logo, "padlock": draw_padlock(False), "padlock_open": draw_padlock(True),
            "member_mark": artkit.member_mark,
            "super_member_mark": lambda ctx, cx, cy, r: artkit.member_mark(ctx, cx, cy, r, super_member=True)}
# The rank lists' gold, silver and bronze medals, and the same with a plain face for the place a list
# writes on it.
RANK_MEDAL_COLOURS = artkit.PLACE_COLOURS
KIND_ART.update({f"rank_medal_{n}": lambda ctx, cx, cy, r, n=n: artkit.medal_icon(ctx, cx, cy, r,
                                                                                 RANK_MEDAL_COLOURS[n - 1])
                 for n in range(1, 4)})
KIND_ART.update({f"place_medal_{n}": lambda ctx, cx, cy, r, n=n: artkit.medal_icon(
    ctx, cx, cy, r, RANK_MEDAL_COLOURS[n - 1], star_on_face=False) for n in range(1, 4)})
KIND_ART.update({f"board_style_{n + 1}": draw_board_style(n) for n in range(len(BOARD_STYLES))})
KIND_ART.update({"skill_socket": draw_skill_socket(False), "skill_socket_locked": draw_skill_socket(True)})
KIND_ART.update({"share_chat": draw_share_chat, "share_social": draw_share_social, "share_friends": draw_share_friends})
KIND_ART.update({f"stars_{n}": lambda ctx, cx, cy, r, n=n: draw_stars(ctx, cx, cy, r, n) for n in range(4)})


def draw_avatar_frame(colour):
    """A head picture's square rim in colour, as the level mode's rims draw it."""
    return lambda ctx, cx, cy, r: artkit.avatar_rim(ctx, cx - r, cy - r, 2 * r, colour)


# The default head picture and the rims of a friend's and a landlord's picture, as the first sheet's
# face and the level mode's rims draw them.
KIND_ART.update({"face": lambda ctx, cx, cy, r: artkit.avatar(ctx, cx - r, cy - r, 2 * r),
                 "avatar_frame_friend": draw_avatar_frame(artkit.AVATAR_RIMS[0]),
                 "avatar_frame_landlord": draw_avatar_frame(artkit.AVATAR_RIMS[1])})


def draw_peak_marker(ctx, cx, cy, r):
    """The traffic chart's mark over its busiest day: an orange pin pointing down at the bar's cap, apart
    from the chart's blue bars."""
    artkit.shaded(ctx, lambda c: (c.move_to(cx, cy + r), c.line_to(cx + r * 0.9, cy - r * 0.55),
                                  c.line_to(cx - r * 0.9, cy - r * 0.55), c.close_path()),
                  (245, 140, 40), cx, cy, r, gloss=False)
    artkit.disc(ctx, cx, cy - r * 0.2, r * 0.22)
    artkit.rgb(ctx, (255, 240, 200))
    ctx.fill()


KIND_ART["peak_marker"] = draw_peak_marker


def draw_envelope(ctx, cx, cy, r):
    """An empty mail: a paper envelope with its flap open upwards and nothing in it, its folds drawn in."""
    paper, rim = (250, 246, 236), (120, 140, 180)
    left, right, top, bottom = cx - r * 0.9, cx + r * 0.9, cy - r * 0.2, cy + r * 0.75
    line = max(1.0, r * 0.05)
    # The open flap behind the body, a shade darker: its inside shows.
    ctx.move_to(left, top)
    ctx.line_to(cx, cy - r * 0.9)
    ctx.line_to(right, top)
    ctx.close_path()
    artkit.rgb(ctx, artkit.darker(paper, 0.12))
    ctx.fill_preserve()
    artkit.stroke_path(ctx, rim, line)
    artkit.shaded(ctx, lambda c: artkit.rounded_rect(c, left, top, right - left, bottom - top, r * 0.08), paper, cx,
                  cy + r * 0.25, r, gloss=False)
    # The folds of its front: from the lower corners up to the middle, the side flaps under them.
    ctx.move_to(left + line, bottom - line)
    ctx.line_to(cx, cy + r * 0.2)
    ctx.line_to(right - line, bottom - line)
    ctx.move_to(left + line, top + line)
    ctx.line_to(cx - r * 0.25, cy + r * 0.3)
    ctx.move_to(right - line, top + line)
    ctx.line_to(cx + r * 0.25, cy + r * 0.3)
    artkit.stroke_path(ctx, rim, line)


KIND_ART["envelope"] = draw_envelope


def draw_wooden_box(lid_open):
    """The gift box of the level mode's sheet, its lid on or tipped up, drawn at the icon's size."""
    def draw(ctx, cx, cy, r):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(r / 14, r / 14)
        wooden_box(ctx, 0, lid_open)
        ctx.restore()
    return draw


KIND_ART.update({"wooden_box": draw_wooden_box(False), "wooden_box_open": draw_wooden_box(True)})


def draw_sex(kind):
    """The profile pages' sex mark (0 a man's, 1 a woman's), its badge as wide as the icon."""
    def draw(ctx, cx, cy, r):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(r / 12, r / 12)
        sex_mark(ctx, kind, 0)
        ctx.restore()
    return draw


KIND_ART.update({"sex_man": draw_sex(0), "sex_woman": draw_sex(1)})


def draw_landlord_crown(ctx, cx, cy, r):
    """The landlord's crown of the PvP pages' heads: a gold crown of three points, as wide as the icon."""
    artkit.crown(ctx, cx, cy, r, (250, 200, 40))


KIND_ART["landlord_crown"] = draw_landlord_crown


def draw_pet_figure(shadow):
    """The pet menus' first pet, or a pet's silhouette (a boss not yet met), ears and all, as tall as the
    icon."""
    def draw(ctx, cx, cy, r):
        from petmenugen import PET_COLOURS, pet, silhouette  # the pet menus draw on this module's sheets
        body = r * 0.95
        if shadow:
            silhouette(ctx, cx, cy + body * 0.085, body)
        else:
            pet(ctx, PET_COLOURS[0], cx, cy + body * 0.085, body)
    return draw


# The tutorial's speaker, and the boss of a map not yet reached.
KIND_ART.update({"guide_pet": draw_pet_figure(False), "pet_silhouette": draw_pet_figure(True)})


def draw_menu_cell(paint, cell):
    """Cell cell of a menu's sheet (paint draws it in a CELL x CELL box at the origin), drawn over the
    whole icon."""
    def draw(ctx, cx, cy, r):
        side = 2 * (r + 2)
        artkit.draw_in_box(ctx, cx - side / 2, cy - side / 2, side, side, CELL, lambda k: paint(k, cell))
    return draw


# The item page's lock of a slot without an item and the random draw's roll circle, as the lobby items'
# sheet draws them, and the flower's burst of the stage start's sheet.
KIND_ART.update({"item_lock": draw_menu_cell(lobbyitemgen.drawn_cell, lobbyitemgen.LOCK),
                 "roll_circle": draw_menu_cell(lobbyitemgen.drawn_cell, lobbyitemgen.CIRCLE),
                 "flower_burst": draw_menu_cell(levelstartgen.start_cell, levelstartgen.BURST)})
KIND_ART["no_score"] = artkit.no_score_mark
# A friend's heart button in its states, the super mode's lights, the "new" dot and the loading ring, as the
# small icons draw them (draw_icon), at any size.
KIND_ART.update({name: lambda ctx, cx, cy, r, name=name: draw_icon(ctx, name, cx - r - 2, cy - r - 2, 2 * r + 4, 2 * r + 4)
                 for name in ("heart_send", "heart_wait", "heart_on", "heart_off", "heart_none", "light_off",
                              "light_on", "new", "loading")})
# The rank rows' tick, as the marks draw it, at any size: the return gifts', the seven-day gifts' and the
# activity centre's mark of a gift taken.
KIND_ART["tick"] = lambda ctx, cx, cy, r: draw_mark(ctx, "tick", cx - r - 2, cy - r - 2, 2 * r + 4, 2 * r + 4)
# The board's gem piece (the cyan cut gem), as the board draws it, at any size: the opening's gem of the
# valley.
BOARD_GEM = next(k for k, (name, _colour, _path) in enumerate(artkit.PIECE_KINDS) if name == "gem")
KIND_ART["board_gem"] = lambda ctx, cx, cy, r: artkit.piece(ctx, BOARD_GEM, cx, cy, r)
# The list arrows across, as the small icons draw them, at any size.
KIND_ART.update({name: lambda ctx, cx, cy, r, name=name: draw_icon(ctx, name, cx - r - 2, cy - r - 2, 2 * r + 4,
                                                                   2 * r + 4)
                 for name in ("arrow_left", "arrow_right")})
# The pet skills' drawings by picture number, the first for picture 1, as the icon table's skill rows name
# them; the pet menus' skill page animates their 60-pixel icons.
SKILL_ARTS = ["second_wind", "gold_rush", "slow_time", "shadow_step", "twin_strike"]
SKILL_ICON_SIZE = 60
KIND_IMAGES, KIND_SECOND, PACKED_ON, PACKED_HEIGHTS, GOAL_PLACES = place_kinds(read_kinds())
IMAGES = [(image[0], *GOAL_PLACES[image[0]]) if image[0] in GOAL_PLACES else image for image in IMAGES]
IMAGES += KIND_IMAGES
SECOND |= KIND_SECOND
for _n, _height in PACKED_HEIGHTS.items():
    SHEETS[_n] = SHEETS[_n][:3] + (_height, SHEETS[_n][4])
KIND_NAMES = {image[0]: image[0][5:image[0].rindex("_")] for image in KIND_IMAGES}


def draw_kind(ctx, name, x, y, w, h):
    KIND_ART[KIND_NAMES[name]](ctx, x + w / 2, y + h / 2, w / 2 - 2)


def sheet_of(name):
    """The index into SHEETS of the sheet an image lies on."""
    for n in reversed(PACKED_SHEETS):
        if name in PACKED_ON[n]:
            return n
    return 1 if name in SECOND else 0


def sheet_images(n):
    """The images of sheet n, in frame order: image k of its image file is the k-th."""
    return [image for image in IMAGES if sheet_of(image[0]) == n]


def sheet(n=0):
    """The surface of sheet n, its images drawn in frame order."""
    _texture, _xml, width, height, _guid = SHEETS[n]
    surface, ctx = artkit.canvas(width, height)
    for name, x, y, w, h in sheet_images(n):
        if name == "title":
            draw_title(ctx, x, y, w, h)
        elif name == "face":
            artkit.avatar(ctx, x + 2, y + 2, w - 4)
        elif name.startswith("stars"):
            draw_rating(ctx, int(name[5:]), x, y, w, h)
        elif name in ("star", "star_dim"):
            artkit.gold_star(ctx, x + w / 2, y + h / 2, w / 2 - 2, lit=name == "star")
        elif name in PICTURE_NAMES:
            if name == "waiting":
                # The strip has always lain under the cloud, whose shadow reaches into its top row.
                ctx.save()
                ctx.rectangle(x, y, w, h)
                ctx.clip()
                draw_picture(ctx, "cloud", x, y - 60, 120, 60)
                ctx.restore()
            draw_picture(ctx, name, x, y, w, h)
        elif name in CONTROL_NAMES:
            draw_control(ctx, name, x, y, w, h)
        elif name in MARK_NAMES:
            draw_mark(ctx, name, x, y, w, h)
        elif name in KIND_NAMES:
            draw_kind(ctx, name, x, y, w, h)
        else:
            draw_icon(ctx, name, x, y, w, h)
    return surface


def image_file(n=0):
    return rect_image_file("UI/Image/Menu/", SHEETS[n][0], sheet_images(n))


def frames():
    """(name, image id, image file guid) of every frame, in frame order."""
    ids = [{image[0]: k for k, image in enumerate(sheet_images(n))} for n in range(len(SHEETS))]
    return [(name, ids[sheet_of(name)][name], SHEETS[sheet_of(name)][4]) for name, *_rest in IMAGES]


# The animations of icons of the icon table, in actor order: (name, icon's name, where its top-left corner
# rests from the control's, how it comes: "pop" grows out of its middle and settles, "stamp" comes down
# large onto its place and settles, "turn" turns it about its middle for as long as it shows). Only a
# turn loops (a page may loop another): each ends drawn 1:1 at rest, a turn after each whole turn.
ACTORS = [("gift_taken_stamp", "kIconGiftTaken100", (25, 10), "stamp"),
         ("task_taken_stamp", "kIconGiftTaken80", (0, 0), "stamp"),
         ("all_stars", "kIconTabStars", (0, 0), "pop"),
         ("mail_empty", "kIconMailEmpty", (0, 0), "pop")]
# (time, scale, alpha) of each way an icon comes; the last key is its rest.
ACTOR_WAYS = {"pop": [(0, 0.6, 0.0), (3, 1.08, 1.0), (6, 1.0, 1.0)],
              "stamp": [(0, 1.6, 0.0), (3, 0.94, 1.0), (5, 1.0, 1.0)]}
# A turn's frames (of the actors' 60 ms) and the angles it passes: a whole turn in about a second.
TURN = [(0, 0.0), (8, 180.0), (16, 360.0)]
# The network-loading indicator's spinner, which shows over every page: the loading ring as the icon table
# draws it (SPINNER_ICON), at its size, on a sheet of its own that the program loads once at its start and
# keeps, so that no page's sheet is loaded for it; SPINNER_PAD clear pixels round it, so that the turned
# ring's edge blends with nothing. Its actor "loading_turn" turns it about its middle as ACTORS' turns do.
SPINNER_ICON = "kIconLoadingSpinner"
SPINNER_SHEET = ("loading_ring", "LoadingRing", 64, 64)
SPINNER_PAD = 2
SPINNER_IMAGE_GUID, SPINNER_FRAMES_GUID = 1887, 2887


def actor_file():
    frame = {name: icon for icon, _size, _art, name in read_kinds()}
    size = {name: size for _icon, size, _art, name in read_kinds()}
    actors = []
    for name, icon, (left, top), way in ACTORS:
        half = size[icon] / 2
        if way == "turn":
            keys = [(time, frame[icon], left, top, 1.0, 1.0, angle, half, half) for time, angle in TURN]
            actors.append((name, True, [keys]))
            continue
        # Scaled about the icon's middle, so that it grows and shrinks in place.
        keys = [(time, frame[icon], left + half * (1 - scale), top + half * (1 - scale), scale, alpha)
                for time, scale, alpha in ACTOR_WAYS[way]]
        actors.append((name, False, [keys]))
    return layered_actor_file(actors, frames_guid=FRAMES_GUID)


def write_spinner(root):
    """The spinner's sheet, image file and frame file (write_menu_sheet), and its actor file
    UI/Action/Menu/LoadingRing.zoAction."""
    texture, name, width, height = SPINNER_SHEET
    size, art = next((row_size, row_art) for _icon, row_size, row_art, row_name in read_kinds()
                     if row_name == SPINNER_ICON)
    surface, ctx = artkit.canvas(width, height)
    # As the icon table draws its row (draw_kind).
    KIND_ART[art](ctx, SPINNER_PAD + size / 2, SPINNER_PAD + size / 2, size / 2 - 2)
    frames = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<FrameList>']
    frames += image_frame(0, "ring", SPINNER_IMAGE_GUID, 0) + ['</FrameList>']
    write_menu_sheet(root, texture, name, width, height, surface, [("ring", SPINNER_PAD, SPINNER_PAD, size, size)],
                     "\n".join(frames) + "\n")
    half = size / 2
    keys = [(time, 0, 0, 0, 1.0, 1.0, angle, half, half) for time, angle in TURN]
    write_text(os.path.join(root, "UI", "Action", "Menu", name + ".zoAction"),
               layered_actor_file([("loading_turn", True, [keys])], frames_guid=SPINNER_FRAMES_GUID))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    action = os.path.join(args.resources, "UI", "Action", "Menu")
    os.makedirs(action, exist_ok=True)
    write_text(os.path.join(action, "ThemeArt.zoAction"), actor_file())
    image = os.path.join(args.resources, "UI", "Image", "Menu")
    os.makedirs(image, exist_ok=True)
    for n, (texture, xml, width, height, _guid) in enumerate(SHEETS):
        write_pzd(image, texture, width, height, sheet(n))
        write_text(os.path.join(image, xml), image_file(n))
    write_text(os.path.join(args.resources, "UI", "Sprite", "Menu", "ThemeArt.zoSprite"),
               frame_file(frames(), centred=False, scale=1))
    write_spinner(args.resources)


if __name__ == "__main__":
    main()
