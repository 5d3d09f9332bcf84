/*
 * Turns the ranking held by the player's PuzzleSystem into list rows, and taps on their heart
 * buttons into server requests. ControlShow asks for page 0 and builds the list at once from what
 * the model holds; the list then raises an item-show event for a row, which fills it and stores
 * the entry's openId in the row's mUserText. That text is the key by which the frame refresh,
 * clicks, heart results and finished avatars find the row again, since rows come and go while
 * scrolling. A tap marks the friend as sending until UpdateRankStatus or UpdateRankStatusError
 * releases the row.
 */
#include "PuzzleSendHeartImpl.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "LabelText.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "PopupGUI.h"
#include "PuzzleSystem.h"
#include "PuzzleWindowComp.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "UserImageMgr.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoMemberSlot.h"
#include "ZoStringUtil.h"

namespace VeyGame {

namespace {

// The cast to unsigned long means that index must not be negative: -1 would wrap to a huge picture
// index.
void SetIndex(ZoGUIPictureCondition* picture, int index) { picture->SetIndex(static_cast<unsigned long>(index)); }

// The name cut with three dots to the label's width; set as plain text, only when it changes.
void SetDottedName(ZoGUILabel* label, const std::string& text) {
    if (label == nullptr) return;
    const ZoVector2 size = label->mRenderSZ.ToReal(label->mAcceptSZLS);
    const std::wstring shown = AddDotStringSet(label, text, static_cast<unsigned int>(size.x), 3);
    if (shown != label->mText) label->SetTextA(ZoStringUtil::UnicodeToUTF8(shown));
}

// Shows or hides a control through its handlers, only when its visibility changes.
void ShowIfChanged(ZoGUIControl* control, bool show) {
    if (control != nullptr && control->mVisible != show) ShowControlIf(control, show);
}

}  // namespace

void PuzzleSendHeartImpl::OnBound() {
    // The list makes its paging rows from their templates at load; without the templates it has none.
    if (mUi.GiveHeartList->mHeadItem != nullptr) mHead.Bind(mUi.GiveHeartList->mHeadItem);
    if (mUi.GiveHeartList->mTailItem != nullptr) mTail.Bind(mUi.GiveHeartList->mTailItem);
    mUi.GiveHeartList->mTailShown = false;
}

void PuzzleSendHeartImpl::ControlShow() {
    if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->ReqAllFriendRank(0);
    Show(true);
    SetVisibleAtOnce(mUi.pan_GiveHeartList, false);
    mUi.pan_GiveHeartList->SetShowAnimPlay();
    RefreshRankList();
}

void PuzzleSendHeartImpl::ControlHide() { Hide(true); }

// Index counts from the top of the current page, not of the whole ranking: on page 2, index 0 is
// the 61st entry.
LocalPlayerInfo* PuzzleSendHeartImpl::RankEntry(unsigned long index) const {
    Player* player = SignedInPlayer();
    if (player == nullptr) return nullptr;
    const std::vector<LocalPlayerInfo*>& entries = player->GetPuzzleSystem().GetRankEntries();
    return index < entries.size() ? entries[index] : nullptr;
}

// Works in a fixed order: old rows out, scroll back to the top, head and tail rows set for the
// page, then the new rows. With no entries it returns before touching the list, so the rows shown
// so far stay.
void PuzzleSendHeartImpl::RefreshRankList() {
    Player* player = SignedInPlayer();
    ZoGUIListBoxCol* list = mUi.GiveHeartList;
    if (player == nullptr || list == nullptr) return;
    const PuzzleSystem& model = player->GetPuzzleSystem();
    const std::size_t n = model.GetRankEntries().size();
    if (n == 0) return;
    list->DelItemAll();
    list->SetVScrollValue(0);
    if (list->mVScrollCtrl != nullptr) list->mVScrollCtrl->Clear();
    list->mUserText = "-1";
    ShowControlIf(list->mHeadItem, true);
    list->mHeadShown = true;
    ShowControlIf(list->mTailItem, true);
    list->mTailShown = true;
    if (model.mRankPage == 0) {
        list->mHeadShown = false;
        HideControl(list->mHeadItem);
    }
    // The page count is rounded up, less one because pages count from 0: 61 entries give (61 + 29)
    // / 30 - 1 = 2, while 60 give 89 / 30 - 1 = 1, so a full last page adds no empty one.
    const int lastPage = (model.mRankTotal + kRowsPerPage - 1) / kRowsPerPage - 1;
    const bool last = model.mRankPage == lastPage;
    if (last) {
        list->mTailShown = false;
        HideControl(list->mTailItem);
    }
    const unsigned long rows = static_cast<unsigned long>(std::min<std::size_t>(n, kRowsPerPage));
    list->mUserText = std::to_string(rows);
    list->AddItem(0, rows);
    // A hidden tail row on the last page takes no scroll range.
    list->mTailShown = !last;
}

// Loading and the paging button exclude each other: while the picture and tip show, the button is
// hidden, so the same page step cannot be tapped twice. Other part values change nothing.
void PuzzleSendHeartImpl::SetRankLoad(int part, bool loading) {
    if ((part != 0 && part != 1)) return;
    ShowControlIf(part == 0 ? mHead.pic_Loading : mTail.pic_Loading, loading);
    ShowControlIf(part == 0 ? mHead.lab_Loadingtip : mTail.lab_Loadingtip, loading);
    ShowControlIf(part == 0 ? mHead.btn_Up : mTail.btn_Down, !loading);
}

// ---- Rows ----

void PuzzleSendHeartImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    VeyWindow::OnEventListBoxItemShow(args);
    if (args.mSender != mUi.GiveHeartList) return;
    ShowSendHeartList(static_cast<unsigned long>(args.mParam1), reinterpret_cast<ZoGUIControl*>(args.mParam2));
}

void PuzzleSendHeartImpl::ShowSendHeartList(unsigned long index, ZoGUIControl* row) {
    ZoGUIListBoxCol* list = mUi.GiveHeartList;
    const unsigned long count = list->GetItemCount();
    // GetItem yields null for a row that has no control at the moment, so a missing first row
    // means there is more above and a missing last row more below. The empty list is tested ahead
    // of count - 1, which would wrap.
    ShowIfChanged(mUi.pic_UpArrow, list->GetItem(0ul) == nullptr);
    ShowIfChanged(mUi.pic_DownArrow, count == 0 || list->GetItem(count - 1) == nullptr);
    Player* player = SignedInPlayer();
    LocalPlayerInfo* e = RankEntry(index);
    tpl_GiveHeartRowBinder r;
    if (player == nullptr || e == nullptr || row == nullptr || !r.Bind(row)) return;
    const bool own = e->openId == player->GetOpenId();
    // Two records are in play: e is the ranking entry, base the player model's record for the same
    // openId, which may be missing. The heart picture takes its cooldown from base.
    const LocalPlayerInfo* base = player->GetPlayerBaseInfoByUin(e->openId);
    row->mUserText = e->openId;

    HideControl(r.pic_User);
    ShowControlIf(r.pic_Defaule, true);
    if (UserImageMgr::self != nullptr) {
        UserImageMgr::self->SetContent(&PuzzleSendHeartImpl::UserImage_CallBack, e->openId,
                                       PlayerUrlUtil::GetPlayerUrl(e->headUrl, e->IsNpc(), false));
    }
    SetDottedName(r.lab_name, e->name);
    r.lab_level->SetTextA(std::to_string(Player::GetBaseInfoLevel(*e)));
    ShowControlIf(r.Panel_LoadingHeart, e->sending);

    ShowControlIf(r.picc_bordercover, true);
    SetIndex(r.picc_bordercover, 0);
    HideControl(r.pic_RichIcon);
    const PkgCS::pvpdata& pvp = own ? player->GetPvpData() : player->GetOtherPvpData(*e);
    if (player->IsLandLord(pvp) == 1) {
        ShowControlIf(r.pic_RichIcon, true);
        SetIndex(r.picc_bordercover, 1);
    }

    CurPuzzleInfo progress;
    const bool known = player->GetPuzzleSystem().GetCurPuzzleInfo(e->openId, 0, progress);
    ShowControlIf(r.lab_levelpast, true);
    if (known) r.lab_levelpast->SetTextA(std::to_string(progress.maxStageId));
    ShowControlIf(r.lab_starnumber, true);
    r.lab_starnumber->SetTextA(std::to_string(known ? progress.extraValue : 0));

    ZoGUIPicture* pet = r.pic_petselected;
    PetSystem* pets = player->GetPetSystem();
    PetTypeID species = 0;
    // A friend's pet is the first one in the ranking entry, left out while bit 0 of status mark 6
    // is set; the own pet comes from slot 0 of the attack queue. Species 0 stands for no pet and
    // hides the picture.
    if (!own) {
        if ((player->GetStatusMarkFlag(e->openId, 6) & 1u) == 0 && !e->rankPets.empty())
            species = e->rankPets[0].petType;
    } else if (pets != nullptr) {
        const std::int32_t equipped = pets->GetAttackQueue().GetEquiptPet(0);
        if (const PetInfo* info = equipped != 0 ? pets->FindPetInfo(equipped) : nullptr) species = info->typeId;
    }
    if (species != 0 && pets != nullptr) {
        ShowControlIf(pet, true);
        pets->SetPicWithPetHeadAvatar(pet, species);
    } else {
        HideControl(pet);
    }

    const std::uint64_t now = player->GetServerMoniTime();
    int heart;
    // The order of the tests matters: an NPC gets 5 whatever else holds, and the own row is
    // settled before base is looked at, so a null base counts for friends alone. For a friend who
    // takes hearts, now = 100 with sendticketcd = 160 gives 1, while sendticketcd = 100 gives 0,
    // since the comparison is strict.
    if (e->IsNpc()) {
        heart = 5;
    } else if (own) {
        heart = player->GetHeartControl(e->openId) ? 2 : 3;
    } else if (base == nullptr) {
        // A ranked friend the player model does not know: no heart can go (its button does nothing).
        heart = 5;
    } else if (player->GetHeartControl(e->openId)) {
        heart = now < base->sendticketcd ? 1 : 0;
    } else {
        heart = 5;
    }
    SetIndex(r.PicCon_giveheart, heart);
    if (!own && now < e->sendticketcd) {
        r.lab_lefttime->SetTextA(std::to_string(e->sendticketcd - now));
        ShowControlIf(r.lab_lefttime, true);
    } else {
        HideControl(r.lab_lefttime);
    }
    SetIndex(r.PicCon_BG, own ? 1 : 0);
}

// Hours are not wrapped into days and carry no leading zero: 3725 seconds read 1:02:05 and 90000
// read 25:00:00.
void PuzzleSendHeartImpl::ShowCountdown(ZoGUILabel* left, std::uint64_t r) {
    char text[32];
    std::snprintf(text, sizeof text, "%llu:%02llu:%02llu", static_cast<unsigned long long>(r / 3600),
                  static_cast<unsigned long long>((r % 3600) / 60), static_cast<unsigned long long>(r % 60));
    left->SetTextA(text);
    ShowControlIf(left, true);
}

void PuzzleSendHeartImpl::Update(float seconds) {
    VeyWindow::Update(seconds);
    UpdateSendHeartList();
}

void PuzzleSendHeartImpl::UpdateSendHeartList() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const std::uint64_t now = player->GetServerMoniTime();
    const unsigned long count = mUi.GiveHeartList->GetItemCount();
    for (unsigned long i = 0; i < count; ++i) {
        ZoGUIListBoxAdvItem* row = mUi.GiveHeartList->GetItem(i);
        tpl_GiveHeartRowBinder r;
        if (row == nullptr || !r.Bind(row)) continue;
        const LocalPlayerInfo* base = player->GetPlayerBaseInfoByUin(row->mUserText);
        if (base == nullptr) return;
        if (base->openId == player->GetOpenId()) continue;
        // The end of a cooldown is noticed here by comparing times, without a server message: the
        // heart turns back to ready on the first frame with now at or past sendticketcd.
        if (!base->IsNpc() && player->GetHeartControl(base->openId) && now >= base->sendticketcd) {
            SetIndex(r.PicCon_giveheart, 0);
        }
        // The countdown is shown on demand: a tap at now = 1000 sets displayStamp to 1003, so with
        // sendticketcd = 1500 the label reads 0:08:20 at first and disappears at 1003, though the
        // cooldown still runs.
        if (now < base->sendticketcd && now < base->displayStamp) {
            ShowCountdown(r.lab_lefttime, base->sendticketcd - now);
        } else {
            HideControl(r.lab_lefttime);
        }
    }
}

// ---- Buttons ----

void PuzzleSendHeartImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    VeyWindow::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    Player* player = SignedInPlayer();
    if (mPuzzleWindowComp == nullptr || player == nullptr || sender == nullptr) return;
    if (sender == mHead.btn_Up || sender == mTail.btn_Down) {
        const bool up = sender == mHead.btn_Up;
        PostPetEntityEvent(GameEvent_UiClickSound);
        mListReady = false;
        if (UserImageMgr::self != nullptr) UserImageMgr::self->ClearUserImageTexture();
        mPuzzleWindowComp->ReqAllFriendRank(player->GetPuzzleSystem().mRankPage + (up ? -1 : 1));
        SetRankLoad(up ? 0 : 1, true);
        return;
    }
    // Row buttons are recognised by name, since each row carries its own copy. This block picks a
    // sound and may stop the click; the request itself is made in RankListButtonClick at the end.
    if (sender->mName == "btn_giveheart") {
        if (!mListReady) return;
        ZoGUIListBoxAdvItem* row = mUi.GiveHeartList->GetItem(sender);
        const LocalPlayerInfo* base = row != nullptr ? player->GetPlayerBaseInfoByUin(row->mUserText) : nullptr;
        if (base == nullptr) return;
        if (base->openId == player->GetOpenId()) {
            PostPetEntityEvent(GameEvent_OwnHeartSound);
        } else if (player->GetHeartControl(base->openId) && base->sendticketcd == 0) {
            PostPetEntityEvent(GameEvent_GiveHeartSound);
        }
    }
    if (sender == mUi.btn_Back) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        mPuzzleWindowComp->RollBack();
        return;
    }
    RankListButtonClick(sender);
}

void PuzzleSendHeartImpl::RankListButtonClick(ZoGUIControl* sender) {
    Player* player = SignedInPlayer();
    if (player == nullptr || !mUi.GiveHeartList->WasDescendant(sender)) return;
    if (sender->mName != "btn_giveheart") return;
    ZoGUIListBoxAdvItem* row = mUi.GiveHeartList->GetItem(sender);
    if (row == nullptr) return;
    LocalPlayerInfo* base = player->GetPlayerBaseInfoByUin(row->mUserText);
    if (base == nullptr) return;
    GameNetHandler* hub = GameNetHandler::GetInstance();
    if (base->openId == player->GetOpenId()) {
        // Turning receiving off is put to the player first and happens in UnAcceptHeartConform;
        // turning it on needs no question and goes out at once.
        if (player->GetHeartControl(base->openId)) {
            if (PopupGUI::self != nullptr) {
                PopupGUI::self->ShowMessage(kMessageTypePopUpHeart,
                                            {UIText(kTextTurnOffQuestion), "", UIText(kTextTurnOnAgainTip)},
                                            kMessageButtonTurnOff, kMessageButtonLater,
                                            new ZoMemberSlot2<PuzzleSendHeartImpl, int, void*>(
                                                this, &PuzzleSendHeartImpl::UnAcceptHeartConform));
            }
        } else {
            // This has to be a named local, so that it still lives while the request is made; an
            // unnamed temporary would be gone before the next line.
            const PageAsking asking(PanelType_PuzzleSendHeart);
            hub->ReqControlHeartOp(true);
        }
        return;
    }
    if (base->IsNpc() || !player->GetHeartControl(base->openId)) return;
    const std::uint64_t now = player->GetServerMoniTime();
    if (now < base->sendticketcd) {
        // Nothing is sent during a cooldown; the stamp just lets UpdateSendHeartList show the time
        // left for the next 3 seconds.
        base->displayStamp = now + 3;
        return;
    }
    tpl_GiveHeartRowBinder r;
    if (r.Bind(row)) ShowControlIf(r.Panel_LoadingHeart, true);
    // The flag and the inactive button mark a heart on its way and bar a second tap until a result
    // comes back. Both are set before ReqSendHeart, so that an answer cannot arrive first and
    // leave the row locked.
    base->sending = true;
    SetControlActive(sender, false);
    hub->ReqHeartBeat();
    const PageAsking asking(PanelType_PuzzleSendHeart);
    hub->ReqSendHeart(base->openId, base->name);
    PostPetEntityEvent(GameEvent_UiClickSound);
}

void PuzzleSendHeartImpl::UnAcceptHeartConform(int button, void*) {
    const PageAsking asking(PanelType_PuzzleSendHeart);
    // Button 0 is the turn-off answer; any other button leaves receiving as it is and sends
    // nothing.
    if (button == 0) GameNetHandler::GetInstance()->ReqControlHeartOp(false);
}

// ---- Results ----

void PuzzleSendHeartImpl::UpdateRankStatus(const std::string& openId, int status) {
    Player* player = SignedInPlayer();
    if (status != 0 || player == nullptr) return;
    const std::uint64_t now = player->GetServerMoniTime();
    const unsigned long count = mUi.GiveHeartList->GetItemCount();
    for (unsigned long i = 0; i < count; ++i) {
        ZoGUIListBoxAdvItem* row = mUi.GiveHeartList->GetItem(i);
        tpl_GiveHeartRowBinder r;
        if (row == nullptr || row->mUserText != openId || !r.Bind(row)) continue;
        LocalPlayerInfo* base = player->GetPlayerBaseInfoByUin(openId);
        if (base == nullptr) continue;
        // The own row answers the receiving switch, not a sent heart, so it just swaps pictures 2
        // and 3 and skips the sending state below.
        if (openId == player->GetOpenId()) {
            SetIndex(r.PicCon_giveheart, player->GetHeartControl(openId) ? 2 : 3);
            continue;
        }
        if (player->GetHeartControl(openId)) {
            if (now < base->sendticketcd) {
                SetIndex(r.PicCon_giveheart, 1);
                ShowCountdown(r.lab_lefttime, base->sendticketcd - now);
                SetVisibleAtOnce(r.lab_Send, false);
                r.lab_Send->SetShowAnimPlay();
            } else {
                SetIndex(r.PicCon_giveheart, 0);
            }
        } else {
            SetIndex(r.PicCon_giveheart, 5);
        }
        // A friend's row gets here in each of the three outcomes above, so the loading panel and
        // the inactive button from RankListButtonClick end together.
        base->sending = false;
        HideControl(r.Panel_LoadingHeart);
        SetControlActive(r.btn_giveheart, true);
    }
}

void PuzzleSendHeartImpl::UpdateRankStatusError(const std::string& openId) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    // Cleared on the record ahead of the loop, because the row may have scrolled away and have no
    // control to be found by.
    if (LocalPlayerInfo* base = player->GetPlayerBaseInfoByUin(openId)) base->sending = false;
    const unsigned long count = mUi.GiveHeartList->GetItemCount();
    for (unsigned long i = 0; i < count; ++i) {
        ZoGUIListBoxAdvItem* row = mUi.GiveHeartList->GetItem(i);
        tpl_GiveHeartRowBinder r;
        if (row == nullptr || row->mUserText != openId || !r.Bind(row)) continue;
        HideControl(r.Panel_LoadingHeart);
        SetControlActive(r.btn_giveheart, true);
    }
}

// ---- Avatars ----

void PuzzleSendHeartImpl::UserImage_CallBack(const char* key, int) {
    // The image manager may call back long after the request, so the page is looked up anew and
    // checked by type; a page that is gone by then is not touched.
    if (PanelCenter::self == nullptr || key == nullptr) return;
    auto* page = ZoDynamicCast<PuzzleSendHeartImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleSendHeart, false));
    if (page != nullptr) page->SetRankImageContent(key);
}

void PuzzleSendHeartImpl::SetRankImageContent(const char* key) {
    if (UserImageMgr::self == nullptr) return;
    const unsigned long count = mUi.GiveHeartList->GetItemCount();
    for (unsigned long i = 0; i < count; ++i) {
        ZoGUIListBoxAdvItem* row = mUi.GiveHeartList->GetItem(i);
        tpl_GiveHeartRowBinder r;
        if (row == nullptr || row->mUserText != key || !r.Bind(row)) continue;
        ShowControlIf(r.pic_User, true);
        UserImageMgr::self->setPic(key, r.pic_User, r.pic_Defaule);
    }
}

}  // namespace VeyGame
