#include "ResContainer.h"

#include <cstring>
#include <vector>

#include "PanelCenter.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSTextureCache.h"
#include "ZoConfig.h"
#include "ZoImageLoader.h"
#include "ZoSourceTexture.h"
#include "ZoTexture.h"

namespace VeyGame {

namespace ResContainerKey {
const char* const GLOBAL = "Global";
const char* const LOGIN = "Login";
const char* const LOGIN_Festival = "Login_Festival";
const char* const MAINWINDOW = "MainWindow";
const char* const PUZZLEWINDOW = "PuzzleWindow";
const char* const GAME = "Game";
const char* const ACCOUNT = "Account";
const char* const WORLDINTRUD = "WorldIntrud";
const char* const PUZZLEACCOUNT = "PuzzleAccounts";
const char* const PUZZLEGAME = "PuzzleGame";
const char* const WEEKGAME = "WeekGame";
}  // namespace ResContainerKey

namespace {

// The highest page type the registry knows.
constexpr std::int32_t kLastPanelType = PanelType_Last;

struct FileEntry {
    const char* folder;
    const char* file;
};

struct FileList {
    const char* key;
    std::vector<FileEntry> files;
};

// How a world's load treats a page it lists: kept if built, built, or its window place kept.
enum class PanelLoad { kListed, kCreate, kHoldPlace };

constexpr PanelLoad kListed = PanelLoad::kListed;
constexpr PanelLoad kCreate = PanelLoad::kCreate;
constexpr PanelLoad kHoldPlace = PanelLoad::kHoldPlace;

struct PanelEntry {
    PanelType type;
    PanelLoad load;
};

struct PanelList {
    const char* key;
    std::vector<PanelEntry> panels;
};

constexpr const char* kMenuActions = "UI/Action/Menu/";
constexpr const char* kGameActions = "Game/Action/";
constexpr const char* kSpriteActors = "Sprite/Actor/";
constexpr const char* kMenuTextures = "UI/Texture/Menu/";
constexpr const char* kGameTextures = "Game/Texture/";
constexpr const char* kUIGameTextures = "UI/Texture/Game/";
constexpr const char* kParticleTextures = "Game/Particle/";
constexpr const char* kMenuImages = "UI/Image/Menu/";
constexpr const char* kSpriteImages = "Sprite/Image/";
constexpr const char* kGameImages = "Game/Image/";

// The network-loading indicator's spinner's own small sheet, which it may draw over any page.
constexpr const char* kSpinnerSheet = "loading_ring";

const std::vector<FileList>& ActorLists() {
    static const std::vector<FileList> lists = {
        {ResContainerKey::GLOBAL,
         {{kMenuActions, "loadingdonghua.zoAction"},
          {kMenuActions, "gouxiong.zoAction"},
          {kMenuActions, "huli.zoAction"}}},
        {ResContainerKey::LOGIN,
         {{kMenuActions, "game_out_bg_cao.zoAction"},
          {kMenuActions, "gouxiong.zoAction"},
          {kMenuActions, "huli.zoAction"},
          {kMenuActions, "laoshu.zoAction"},
          {kMenuActions, "mao.zoAction"},
          {kMenuActions, "tuzi.zoAction"},
          {kMenuActions, "xiaonvhai.zoAction"},
          {kMenuActions, "xiongmao.zoAction"},
          {kMenuActions, "beijing_yanjing.zoAction"},
          {kMenuActions, "orvo_logo.zoAction"}}},
        {ResContainerKey::MAINWINDOW,
         {{kMenuActions, "cat_2.zoAction"},
          {kMenuActions, "effect_supermode.zoAction"},
          {kMenuActions, "heart.zoAction"},
          {kMenuActions, "Luckydice.zoAction"},
          {kMenuActions, "ani_mail.zoAction"},
          {kMenuActions, "ani_qa.zoAction"},
          {kMenuActions, "PVP.zoAction"}}},
        {ResContainerKey::GAME,
         {{kGameActions, "effect_supermode.zoAction"},
          {kGameActions, "Effect.zoAction"},
          {kGameActions, "effect_bomb.zoAction"},
          {kGameActions, "special_item.zoAction"},
          {kGameActions, "test_blik_box1.zoAction"},
          {kGameActions, "test_blik_box2.zoAction"},
          {kGameActions, "test_blik_box3.zoAction"},
          {kGameActions, "test_blik_box4.zoAction"},
          {kGameActions, "test_blik_box5.zoAction"},
          {kGameActions, "test_blik_box6.zoAction"},
          {kGameActions, "test_blik_box7.zoAction"},
          {kMenuActions, "UI_icon_ingame.zoAction"},
          {kMenuActions, "UI_effect.zoAction"},
          {kMenuActions, "shou.zoAction"}}},
        {ResContainerKey::ACCOUNT,
         {{kMenuActions, "box.zoAction"},
          {kMenuActions, "girl_jiesuan.zoAction"},
          {kMenuActions, "cat_0.zoAction"},
          {kMenuActions, "cat_2.zoAction"},
          {kMenuActions, "Star.zoAction"},
          {kMenuActions, "heart.zoAction"}}},
        {ResContainerKey::PUZZLEGAME,
         {{kGameActions, "pveEff_1.zoAction"},
          {kGameActions, "puzzle_blik_box1.zoAction"},
          {kGameActions, "puzzle_blik_box2.zoAction"},
          {kGameActions, "puzzle_blik_box3.zoAction"},
          {kGameActions, "puzzle_blik_box4.zoAction"},
          {kGameActions, "puzzle_blik_box5.zoAction"},
          {kGameActions, "puzzle_blik_box6.zoAction"},
          {kMenuActions, "pveUI_Eff.zoAction"}}},
        // The level map's first window plays, on the roads of its first map, the actor of this file
        // (the road table's): listed, the file and the particle texture its sparkle draws are loaded
        // behind the cover, not by the frame that shows the map.
        {ResContainerKey::PUZZLEWINDOW, {{kSpriteActors, "Gems.xml"}}},
    };
    return lists;
}

const std::vector<FileList>& TextureLists() {
    static const std::vector<FileList> lists = {
        // Loaded at the start and kept for the program's life; the network-loading indicator's spinner, which
        // may show over any page, draws its own small sheet, so that no world loads a page's sheet for it.
        {ResContainerKey::GLOBAL,
         {{kMenuTextures, "loading"},
          {kMenuImages, kSpinnerSheet},
          {kMenuTextures, "out_no_00"},
          {kMenuTextures, "xinshou"},
          {kMenuTextures, "game_in_ui"}}},
        // The log-in page's sky is the lobby's backdrop, drawn from its two parts at once: listed, both are
        // loaded before the page's first frame (decoded on demand, one part showed a frame before the other).
        {ResContainerKey::LOGIN,
         {{kMenuTextures, "splash_bg"},
          {kMenuTextures, "splash_0"},
          {kMenuTextures, "Orvo_LOGO"},
          {kMenuTextures, "out_ui_01"},
          {kMenuTextures, "game_out_bg"},
          {kMenuTextures, "game_out_bg_edge"}}},
        {ResContainerKey::LOGIN_Festival,
         {{kMenuTextures, "splash_bg2"},
          {kMenuTextures, "splash_bg3"},
          {kMenuTextures, "lihua"},
          {kMenuTextures, "orvo"},
          {kMenuTextures, "out_ui_01"}}},
        {ResContainerKey::MAINWINDOW,
         {{kMenuTextures, "public_0"},
          {kMenuTextures, "boomm"},
          {kMenuTextures, "loading xiaotu"},
          {kMenuTextures, "UIMenu_effect2"},
          {kMenuTextures, "cat_2"},
          {kMenuTextures, "lottery"},
          {kMenuTextures, "game_out_bg"},
          {kMenuTextures, "game_out_bg_edge"},
          {kMenuTextures, "PET07"},
          {kMenuTextures, "tools"},
          {kMenuTextures, "out_ui_01"}}},
        // The level map's first window, its scroll map and bars, draws these sheets at once when the
        // cover has gone: listed, they are loaded behind the cover, and those the world before it
        // drew (the lobby's backdrop, theme sheet and bars' sheets) are kept through the switch. Its
        // stages' stars and its level card's draw from the map's small theme sheet, the card's item
        // page's lucky die from the lobby's and the card's goals from the goals' sheet.
        {ResContainerKey::PUZZLEWINDOW,
         {{kMenuTextures, "public_0"},
          {kMenuTextures, "out_ui_01"},
          {kMenuTextures, "game_out_bg"},
          {kMenuTextures, "game_out_bg_edge"},
          {kMenuImages, "adventure_map"},
          {kMenuImages, "adventure_road"},
          {kMenuImages, "level_mode"},
          {kMenuImages, "theme_map"},
          {kMenuImages, "theme_lobby"},
          {kMenuImages, "theme_goals"},
          {kSpriteImages, "controls"},
          {kSpriteImages, "panel"}}},
        {ResContainerKey::GAME,
         {{kGameTextures, "bg_bang2"},
          {kGameTextures, "effect"},
          {kGameTextures, "effect_bomb"},
          {kGameTextures, "effect_bomb_B"},
          {kGameTextures, "effect_bomb_C"},
          {kGameTextures, "effect2"},
          {kUIGameTextures, "UI_effect"},
          {kUIGameTextures, "effect_supermode"},
          {kUIGameTextures, "UI_icon_Ingame"},
          {kUIGameTextures, "UI_icon_Ingame2"},
          {kParticleTextures, "bullet"},
          {kParticleTextures, "Victory"},
          {kMenuTextures, "UIMenu_effect2"},
          {kMenuTextures, "out_ui_01"}}},
        // The round's result draws its figures' icons from the theme sheets and its cards from the notice
        // panels' sheet at once when the cover has gone: listed, they are loaded behind the cover.
        {ResContainerKey::ACCOUNT,
         {{kMenuTextures, "public_0"},
          {kMenuTextures, "out_ui_01"},
          {kMenuImages, "theme_art"},
          {kMenuImages, "theme_art3"},
          {kMenuImages, "notice_panels"}}},
        {ResContainerKey::PUZZLEACCOUNT,
         {{kMenuTextures, "PET"},
          {kMenuTextures, "adventure_special"},
          {kMenuTextures, "adventure"},
          {kMenuTextures, "out_ui_01"}}},
        {ResContainerKey::PUZZLEGAME,
         {{kGameTextures, "bg_bang3"},
          {kGameTextures, "pveEff_1"},
          {kGameTextures, "effect"},
          {kGameTextures, "effect2"},
          {kGameTextures, "PetSkill_2"},
          {kGameTextures, "Pet_effect"},
          {kUIGameTextures, "UI_icon_Puzzle"},
          {kMenuTextures, "UIMenu_effect2"},
          // The offer of more moves draws its pleas and prices from a small sheet of its own, which
          // is loaded behind the cover, not by the frame whose moves run out.
          {kMenuImages, "theme_offer"},
          // And the goals it shows from the goals' sheet, which the top bar's goals and star draw
          // too: loaded behind the cover, not by the frame that shows the offer.
          {kMenuImages, "theme_goals"}}},
    };
    return lists;
}

// The sheets a world reads from its load to its first frame when it is built in one frame (a level
// started straight away), in the order they are read: the texture list's first, then what the
// first frame draws, the board's backdrop and pieces and the bar's, goal and buttons' sheets.
const std::vector<FileList>& FirstFrameSheetLists() {
    static const std::vector<FileList> lists = {
        {ResContainerKey::PUZZLEGAME,
         {{kMenuImages, "theme_offer"},
          {kGameImages, "puzzle_backdrop"},
          {kGameImages, "puzzle_sample"},
          {kGameImages, "puzzle_sample2"},
          {kMenuImages, "progress_fill"},
          {kMenuImages, "theme_goals"},
          {kSpriteImages, "controls"},
          {kMenuImages, "theme_art7"}}},
    };
    return lists;
}

const std::vector<PanelList>& PanelLists() {
    static const std::vector<PanelEntry> login = {
        {PanelType_Logo, kCreate}, {PanelType_Login, kCreate}, {PanelType_AppUpdate, kListed}};
    static const std::vector<PanelList> lists = {
        {ResContainerKey::GLOBAL, {{PanelType_NetworkLoad, kCreate}, {PanelType_Tutorial, kCreate}}},
        {ResContainerKey::LOGIN, login},
        {ResContainerKey::LOGIN_Festival, login},
        // The lobby shows no currency bar of type 21 by itself: its load keeps only its place.
        {ResContainerKey::MAINWINDOW, {{PanelType_MainWindow, kCreate},
                                       {PanelType_Setting, kListed},
                                       {PanelType_Achievement, kListed},
                                       {PanelType_AchievementLBS, kListed},
                                       {PanelType_AchievementUnlock, kListed},
                                       {PanelType_GetMedal, kListed},
                                       {PanelType_MailBox, kListed},
                                       {PanelType_BuyShop, kListed},
                                       {PanelType_EveryDayAward, kListed},
                                       {PanelType_CommonHeart, kHoldPlace},
                                       {PanelType_MainWindowBG, kCreate},
                                       {PanelType_QAGuide, kListed},
                                       {PanelType_StyleSelection, kListed},
                                       {PanelType_Statistic, kListed},
                                       {PanelType_WeekRank, kListed},
                                       {PanelType_About, kListed},
                                       {PanelType_PuzzleFeedBack, kListed},
                                       {PanelType_LBSRank, kListed},
                                       {PanelType_LBSCallYou, kListed},
                                       {PanelType_BoardCast, kListed},
                                       {PanelType_Share, kListed},
                                       {PanelType_KoVip, kListed},
                                       {PanelType_MasterWindow, kListed},
                                       {PanelType_SpecialShow, kListed},
                                       {PanelType_ChallengeRank, kListed},
                                       {PanelType_CpCardGift, kListed},
                                       {PanelType_PvpNewMatch, kListed},
                                       {PanelType_PVPPlayerInfo, kListed},
                                       {PanelType_Bulletin, kListed}}},
        {ResContainerKey::PUZZLEWINDOW,
         {{PanelType_LevelMap, kListed},
          {PanelType_PuzzleScrollMap, kListed},
          {PanelType_PuzzleCommonHead, kCreate},
          {PanelType_CommonGiftBox, kCreate},
          {PanelType_PuzzleCommonDown, kCreate},
          {PanelType_PuzzleSendHeart, kListed},
          {PanelType_PuzzleBigMap, kListed},
          {PanelType_PuzzleMapUnlock, kListed}}},
        {ResContainerKey::GAME,
         {{PanelType_VeyGameUI, kCreate}, {PanelType_InGameEffect, kCreate}, {PanelType_BuyShop, kListed}}},
        {ResContainerKey::ACCOUNT,
         {{PanelType_LevelUp, kListed},
          {PanelType_ScoreAccounts, kCreate},
          {PanelType_PosUp, kListed},
          {PanelType_CommonHeart, kCreate},
          {PanelType_PVPScoreAccounts, kListed}}},
        {ResContainerKey::PUZZLEACCOUNT, {{PanelType_PuzzleAccount, kCreate}}},
        {ResContainerKey::PUZZLEGAME, {{PanelType_PuzzleGameUI, kCreate}}},
    };
    return lists;
}

template <class List>
const List* FindList(const std::vector<List>& lists, const std::string& key) {
    for (const List& list : lists) {
        if (key == list.key) return &list;
    }
    return nullptr;
}

}  // namespace

void ActorContainer::InitContainer(const std::string& key) {
    mKey = key;
    mIds.clear();
    const FileList* list = FindList(ActorLists(), key);
    if (!list) return;
    Zo2DSActorFileMgr* actors = Zo2DSActorFileMgr::sInstance;
    for (const FileEntry& entry : list->files) {
        const std::uint32_t id = actors ? actors->GetFileID(entry.folder, entry.file, false) : kInvalidResId;
        mIds.emplace(id, false);
    }
}

void ActorContainer::Load() {
    ZoConfig::mTexLoadFobbiden = true;
    if (Zo2DSActorFileMgr* actors = Zo2DSActorFileMgr::sInstance) {
        for (const auto& entry : mIds) {
            if (entry.first != kInvalidResId) actors->ResFile(entry.first);
        }
    }
    ZoConfig::mTexLoadFobbiden = false;
}

void ActorContainer::RemoveOther(const ActorContainer* other) {
    Zo2DSActorFileMgr* actors = Zo2DSActorFileMgr::sInstance;
    if (!actors) return;
    const std::uint32_t count = actors->GetFileCount();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!actors->Exsit(i, false)) continue;
        if (Holds(i) || (other && other->Holds(i))) continue;
        actors->DelFile(i);
    }
}

void PanelContainer::InitContainer(const std::string& key) {
    mKey = key;
    mPanels.clear();
    const PanelList* list = FindList(PanelLists(), key);
    if (!list) return;
    mHeldPlaces.clear();
    for (const PanelEntry& entry : list->panels) {
        mPanels.emplace(entry.type, entry.load == PanelLoad::kCreate);
        if (entry.load == PanelLoad::kHoldPlace) mHeldPlaces.insert(entry.type);
    }
}

void PanelContainer::Load() {
    ZoConfig::mTexLoadFobbiden = true;
    PanelCenter* pages = PanelCenter::self;
    for (const auto& entry : mPanels) {
        if (pages == nullptr) break;
        if (entry.second) {
            pages->GetPanel(entry.first, true);
        } else if (HoldsPlaceOf(entry.first)) {
            pages->HoldPlace(entry.first);
        }
    }
    ZoConfig::mTexLoadFobbiden = false;
}

void PanelContainer::RemoveOther(const PanelContainer* other) {
    PanelCenter* pages = PanelCenter::self;
    if (!pages) return;
    for (std::int32_t number = 1; number <= kLastPanelType; ++number) {
        const PanelType type = PanelType(number);
        if (Holds(type) || (other && other->Holds(type))) continue;
        pages->DelPanel(type);
    }
}

void TextureContainer::InitContainer(const std::string& key) {
    mKey = key;
    mIds.clear();
    const FileList* list = FindList(TextureLists(), key);
    if (!list) return;
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    for (const FileEntry& entry : list->files) {
        const std::uint32_t id = cache ? cache->GetTextureID(entry.folder, entry.file, false, false) : kInvalidResId;
        mIds.emplace(id, false);
    }
}

void TextureContainer::Load() {
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    if (!cache) return;
    for (const auto& entry : mIds) {
        if (entry.first != kInvalidResId) cache->ResTexture(entry.first);
    }
}

void TextureContainer::RemoveOther(const TextureContainer* other) {
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    if (!cache) return;
    // Walks the names by position, reading the count again after each step.
    for (std::size_t i = 0; i < cache->mNameMap.size(); ++i) {
        auto it = cache->mNameMap.begin();
        std::advance(it, static_cast<long>(i));
        const std::uint32_t id = it->second;
        ZoTexturePalette::TextureWrap* slot = cache->GetEntry(id);
        if (!slot || !slot->mTexture) continue;
        if (Holds(id) || (other && other->Holds(id))) continue;
        cache->DelTexture(id, true);
    }
}

void LoadSpinnerSheet() {
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    if (!cache) return;
    const std::uint32_t id = cache->GetTextureID(kMenuImages, kSpinnerSheet, false, false);
    if (id != kInvalidResId) cache->ResTexture(id);
}

std::string SpinnerSheet() { return std::string(kMenuImages) + kSpinnerSheet; }

void DecodeFirstFrameSheetsAhead(const std::string& key) {
    const FileList* list = FindList(FirstFrameSheetLists(), key);
    if (!list || !ZoImageLoader::sInstance) return;
    // The file a texture reads depends on the compressed formats the GL offers.
    ZoTexture::CheckSupportPVR();
    std::vector<std::string> paths;
    for (const FileEntry& entry : list->files) {
        paths.push_back(ZoSourceTexture::ChooseFileName(std::string(entry.folder) + entry.file));
    }
    ZoImageLoader::sInstance->DecodeAhead(paths);
}

std::vector<std::string> FirstFrameSheets(const std::string& key) {
    std::vector<std::string> sheets;
    if (const FileList* list = FindList(FirstFrameSheetLists(), key)) {
        for (const FileEntry& entry : list->files) sheets.push_back(std::string(entry.folder) + entry.file);
    }
    return sheets;
}

KeyContainers::KeyContainers(const std::string& key) : mKey(key) {
    mActors.InitContainer(key);
    mPanels.InitContainer(key);
    mTextures.InitContainer(key);
}

}  // namespace VeyGame
