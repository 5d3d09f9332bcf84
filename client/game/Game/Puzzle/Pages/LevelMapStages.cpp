/*
 * Puts the map pages' stage buttons, avatar panels and heart buttons into their states, and runs
 * the heart requests, map lock, key animations and timer cancelling behind them. The functions
 * keep no state of their own: they read the signed-in player and write to the controls, entries
 * and timer ids handed in. For hearts, HeartState picks the icon, HeartAction handles the press,
 * and AnswerHeartOption takes the reply to the question HeartAction may ask. SetStageUI shows the
 * avatar panel of an unlocked stage, so a SetAvatarPanel call meant to hide it has to come
 * afterwards.
 */
#include "LevelMapStages.h"

#include <utility>

#include "ControlLookup.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerSession.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleSystem.h"
#include "PuzzleWindowComp.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "TickManager.h"
#include "UIText.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"

namespace VeyGame {
namespace LevelMapStages {

namespace {

constexpr const char* kSpriteFolder = "UI/Sprite/Menu/";
constexpr const char* kMapSprite = "adventure_map.zoSprite";
constexpr const char* kActivitySprite = "adventure_huodong.zoSprite";

// The pressed-frame pairs (normal, current) and the sprite file each lies in.
struct FramePair {
    const char* file;
    const char* normal;
    const char* current;
};
// ChangePuzzleBtnBackFrame walks the rows in order and stops at the first match: a button pressed
// with Frame_4 passes the first row and takes its partner Frame_120 from the second.
constexpr FramePair kFramePairs[] = {
    {kMapSprite, "Frame_5", "Frame_114"},
    {kMapSprite, "Frame_4", "Frame_120"},
    {kActivitySprite, "RedPress", "PurplePress"},
};

// Turns a file and frame name into a (file index, frame id) reference. Each failed step gives
// Invalid, so callers have a single value to test.
ZoGUIFrameRef SpriteFrame(const char* file, const char* frame) {
    Zo2DSFrameFileMgr* files = Zo2DSFrameFileMgr::sInstance;
    if (files == nullptr) return ZoGUIFrameRef::Invalid;
    const std::uint32_t index = files->GetFileID(kSpriteFolder, file, true);
    if (index == Zo2DSAssetFileMgr::kInvalidIndex) return ZoGUIFrameRef::Invalid;
    Zo2DSFrameFile* frames = files->GetFile(index);
    if (frames == nullptr) return ZoGUIFrameRef::Invalid;
    const std::int32_t id = frames->GetAssetID(frame);
    // Must come before the cast below, where an id of -1 would turn into 4294967295 and look like
    // a real frame.
    if (id < 0) return ZoGUIFrameRef::Invalid;
    return ZoGUIFrameRef(index, static_cast<std::uint32_t>(id));
}

}  // namespace

PuzzleSystem* Model() {
    Player* player = SignedInPlayer();
    return player != nullptr ? &player->GetPuzzleSystem() : nullptr;
}

// The index must be zero or more, since a negative one would wrap to a huge value in the cast.
void SetIndex(ZoGUIPictureCondition* picture, int index) {
    if (picture != nullptr) picture->SetIndex(static_cast<unsigned long>(index));
}

// The order of the tests decides the icon: rival, own entry, refusal, then cool-down. Without
// rivalTest a computer rival is judged like a friend. With sendticketcd at 1000, server time 999
// gives 1 and 1000 gives 0.
int HeartState(Player& player, const LocalPlayerInfo& entry, bool rivalTest) {
    if (rivalTest && entry.IsNpc()) return 5;
    if (entry.openId == player.GetOpenId()) return player.GetHeartControl(entry.openId) ? 2 : 3;
    if (!player.GetHeartControl(entry.openId)) return 5;
    return entry.sendticketcd <= player.GetServerMoniTime() ? 0 : 1;
}

// For stage 8 this looks for the player whose top stage is 7. The map's record serves only for its
// openId; the entry returned is the player model's own, which HeartAction later writes to.
LocalPlayerInfo* FriendOn(int stage) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return nullptr;
    const LocalPlayerInfo* standing = player->GetPuzzleSystem().GetSmallMapPlayerInfoByStageID(stage - 1);
    return standing != nullptr ? player->GetPlayerBaseInfoByUin(standing->openId) : nullptr;
}

void ChangePuzzleBtnBackFrame(ZoGUIButton* button, bool current) {
    if (button == nullptr) return;
    const ZoGUIFrameRef present = button->GetDownFrame();
    for (const FramePair& pair : kFramePairs) {
        const ZoGUIFrameRef normal = SpriteFrame(pair.file, pair.normal);
        const ZoGUIFrameRef now = SpriteFrame(pair.file, pair.current);
        // A button without a pressed frame is skipped here, because a sprite that failed to load
        // also yields Invalid and would otherwise count as a match. Both halves of a pair are
        // accepted, so the call can be repeated or reversed.
        if (present == ZoGUIFrameRef::Invalid || (present != normal && present != now)) continue;
        button->SetDownFrame(current ? now : normal);
        return;
    }
    button->SetDownFrame(ZoGUIFrameRef::Invalid);
}

// True in just the cases where HeartState, with its rival test, gives 0; a change to one rule has
// to be made in the other too.
bool HeartReady(Player& player, const LocalPlayerInfo* entry) {
    // The own entry keeps its 2 or 3: no heart goes to oneself.
    return entry != nullptr && !entry->IsNpc() && entry->openId != player.GetOpenId() &&
           player.GetHeartControl(entry->openId) && entry->sendticketcd <= player.GetServerMoniTime();
}

void LockMap(ZoGUIControl* touchBlocker, PuzzleWindowComp* owner, bool lock) {
    if (touchBlocker != nullptr && touchBlocker->mVisible != lock) SetVisibleAtOnce(touchBlocker, lock);
    if (owner != nullptr) owner->SetCommonHeadEnable(!lock);
    // The event carries the address of this local, so a listener has to read the flag during
    // OnEvent and not keep the pointer.
    bool flag = lock;
    Talum::Event event(Talum::kEventTypeEntity, GameEvent_MapLock, &flag);
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
}

// Each branch sets the controls of the other states as well as its own, so a stage can go from any
// state to any other without a reset. The background index is 1 for locked, 2 for current and 0
// for any other unlocked stage.
void SetStageUI(StageUI& stage, bool locked, bool current, const std::string& number, int stars) {
    ShowControlIf(stage.m_pStagePanel, true);
    SetControlActive(stage.m_btn_puzzleft, !locked);
    ChangePuzzleBtnBackFrame(stage.m_btn_puzzleft, current);
    if (locked) {
        HideControl(stage.m_label_passnum);
        ShowControlIf(stage.m_label_notpassnum, true);
        SetLabelText(stage.m_label_notpassnum, number);
        HideControl(stage.m_label_selfnownum);
        HideControl(stage.m_picc_passstar);
        SetIndex(stage.m_picc_passstar, stars);
        ShowControlIf(stage.m_picc_starBG, true);
        SetIndex(stage.m_picc_starBG, 1);
        HideControl(stage.m_pan_pMapAvatar);
        HideControl(stage.m_lab_AniMyShine);
    } else {
        HideControl(stage.m_label_notpassnum);
        ShowControlIf(stage.m_picc_passstar, true);
        SetIndex(stage.m_picc_passstar, stars);
        ShowControlIf(stage.m_picc_starBG, true);
        ShowControlIf(stage.m_pan_pMapAvatar, true);
        HideControl(stage.m_lab_AniMyShine);
        if (current) {
            ShowControlIf(stage.m_lab_AniMyShine, true);
            HideControl(stage.m_label_passnum);
            ShowControlIf(stage.m_label_selfnownum, true);
            SetLabelText(stage.m_label_selfnownum, number);
            SetIndex(stage.m_picc_starBG, 2);
        } else {
            ShowControlIf(stage.m_label_passnum, true);
            SetLabelText(stage.m_label_passnum, number);
            HideControl(stage.m_label_selfnownum);
            SetIndex(stage.m_picc_starBG, 0);
        }
    }
    // Comes last because the unlocked branch has just shown the stars. A current stage with 0
    // stars loses the picture, while another unlocked stage with 0 stars keeps it at index 0.
    if (current && stars < 1) HideControl(stage.m_picc_passstar);
}

// For the own avatar heartState is not read, as the icon is hidden; the 2 and 3 of HeartState are
// therefore not drawn by this panel.
void SetAvatarPanel(StageUI& stage, bool show, bool own, int heartState) {
    if (!show) {
        HideControl(stage.m_pan_pMapAvatar);
        return;
    }
    ShowControlIf(stage.m_pan_pMapAvatar, true);
    ShowControlIf(stage.m_btn_giveheart, true);
    ShowControlIf(stage.m_pic_User, true);
    ShowControlIf(stage.m_pic_Defaule, true);
    SetControlActive(stage.m_btn_giveheart, !own);
    if (own) {
        HideControl(stage.m_PicCon_giveheart);
    } else {
        ShowControlIf(stage.m_PicCon_giveheart, true);
        SetIndex(stage.m_PicCon_giveheart, heartState);
    }
    SetIndex(stage.m_picc_AvatarBG, own ? 0 : 1);
    ShowControlIf(stage.m_picc_AvatarBG, true);
}

void HeartAction(LocalPlayerInfo* entry, ZoGUIButton* button, PanelType owner,
                 const std::function<ZoSlotBase2<int, void*>*()>& makeOptionAnswer) {
    Player* player = SignedInPlayer();
    if (entry == nullptr || player == nullptr) return;
    GameNetHandler* hub = GameNetHandler::GetInstance();
    // A named local, so that it lasts until the function returns and covers whichever request is
    // made below.
    const PageAsking asking(owner);
    if (entry->openId == player->GetOpenId()) {
        if (!player->GetHeartControl(entry->openId)) {
            hub->ReqControlHeartOp(true);
        } else if (PopupGUI::self != nullptr) {
            // makeOptionAnswer is called only once the popup is known to exist, so no answer slot
            // is made that nobody would take over.
            PopupGUI::self->ShowMessage(kMessageTypePopUpHeart,
                                        {UIText(kTextTurnOffQuestion), "", UIText(kTextTurnOnAgainTip)},
                                        kMessageButtonTurnOff, kMessageButtonLater, makeOptionAnswer());
        }
        return;
    }
    if (entry->IsNpc() || !player->GetHeartControl(entry->openId)) return;
    const std::uint64_t now = player->GetServerMoniTime();
    if (entry->sendticketcd <= now) {
        // The entry is marked and the button switched off before the requests go out, which keeps
        // a second press from sending twice. Nothing in this function undoes either.
        entry->sending = true;
        SetControlActive(button, false);
        hub->ReqHeartBeat();
        hub->ReqSendHeart(entry->openId, entry->name);
    } else {
        // At server time 500 the stamp becomes 503, and no request is sent.
        entry->displayStamp = now + 3;
    }
}

// Button 0 is the turn-off button of HeartAction's question; any other answer leaves receiving on.
// The reply arrives in a call of its own, so it needs its own PageAsking.
void AnswerHeartOption(int button, PanelType owner) {
    if (button != 0) return;
    const PageAsking asking(owner);
    GameNetHandler::GetInstance()->ReqControlHeartOp(false);
}

// The control is hidden first so that the animation starts from the hidden state even if it was
// already showing. On false no animation stop will follow, so a caller that waits for one has to
// carry on by itself.
bool ReplayShow(ZoGUIControl* control) {
    if (control == nullptr) return false;
    const bool keyed = !std::as_const(control->mAnimData)[ZoGUIControl::kAnimShow].mFrame.empty();
    SetVisibleAtOnce(control, false);
    control->SetShowAnimPlay();
    return keyed;
}

// On false the control is already hidden and no animation stop is to be expected; on true it is
// still on its way out when this returns.
bool PlayHide(ZoGUIControl* control) {
    if (control == nullptr) return false;
    if (std::as_const(control->mAnimData)[ZoGUIControl::kAnimHide].mFrame.empty()) {
        SetVisibleAtOnce(control, false);
        return false;
    }
    control->SetHideAnimPlay();
    return true;
}

// Zero means no timer, the same value StartTimer gives without the service, so cancelling twice or
// before any start does nothing.
void CancelTimer(unsigned& timer) {
    if (timer != 0 && TickManager::self != nullptr) TickManager::self->UnRegisterTimer(timer);
    timer = 0;
}

}  // namespace LevelMapStages
}  // namespace VeyGame
