// What the rank lists' rows share: scroll hints, avatars, score, progress and pet.

#include "RankRows.h"

#include <algorithm>
#include <string>

#include "ControlLookup.h"
#include "LocalPlayerInfo.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "PuzzleSystem.h"
#include "StringHelpers.h"
#include "UserImageMgr.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBoxBase.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRemotePicture.h"

namespace VeyGame {
namespace RankRows {

namespace {

constexpr int kRankKindWeek = 0;
// Element 6 of a player's status marks: bit 0 hides his pet.
constexpr int kStatusPetHidden = 6;

}  // namespace

bool Animating(const ZoGUIControl* control) {
    // A control that is null or has no animation controller counts as not animating.
    return control != nullptr && control->mAnimKeyCtrl != nullptr && control->mAnimKeyCtrl->mPlay;
}

void SetText(ZoGUIControl* control, const std::string& text) {
    // A control that is not a label is left alone, so callers can pass whatever control they found
    // by name.
    if (auto* label = ZoDynamicCast<ZoGUILabel>(control)) label->SetTextA(text);
}

void SetFrame(ZoGUIControl* control, unsigned long index) {
    if (auto* picture = ZoDynamicCast<ZoGUIPictureCondition>(control)) picture->SetIndex(index);
}

void ShowScrollHints(const ZoGUIListBoxBase* list, ZoGUIControl* up, ZoGUIControl* down) {
    // Both hints rest on GetItem giving null for a row that has no item at the moment: the up hint
    // looks at the first row, the down hint at the last. The test for zero rows must come first,
    // since rows is unsigned and rows - 1 would wrap round.
    const unsigned long rows = list->GetItemCount();
    SetVisibleAtOnce(up, list->GetItem(0ul) == nullptr);
    SetVisibleAtOnce(down, rows == 0 || list->GetItem(rows - 1) == nullptr);
}

void PutAvatar(const ZoGUIListBoxBase* list, const std::string& key, bool play) {
    if (list == nullptr || UserImageMgr::self == nullptr) return;
    // Goes through all rows without stopping at the first hit, so a player listed twice gets his
    // picture in both. Rows are matched by mUserText, which must hold the same key that is passed
    // in; rows without an item are skipped.
    for (unsigned long i = 0; i < list->GetItemCount(); ++i) {
        ZoGUIListBoxAdvItem* row = list->GetItem(i);
        if (row == nullptr || row->mUserText != key) continue;
        auto* avatar = FindControl<ZoGUIRemotePicture>(row, "pic_User");
        ShowControlIf(avatar, true, play);
        UserImageMgr::self->setPic(key, avatar, FindControl<ZoGUIPicture>(row, "pic_Defaule"));
    }
}

void AskAvatar(ZoGUIControl* row, void (*ready)(const char*, int), const std::string& openId, const std::string& url,
               bool asIs) {
    // The row returns to its placeholder before the request, so one filled again for another
    // player does not keep the previous picture.
    HideControl(FindControl<ZoGUIControl>(row, "pic_User"));
    ShowControlIf(FindControl<ZoGUIControl>(row, "pic_Defaule"), true);
    // A player without a picture address keeps the placeholder (no request for a bare size text).
    if (UserImageMgr::self != nullptr && !url.empty())
        UserImageMgr::self->SetContent(ready, openId, PlayerUrlUtil::GetPlayerUrl(url, asIs, false));
}

void FillScore(ZoGUIControl* row, const LocalPlayerInfo& entry, bool own, const Player& player) {
    // The row ends in one of three states: this week's score, an earlier score with its caption,
    // or the no-result picture. Everything optional is hidden or reset first, so a row filled
    // before shows nothing from its last entry.
    auto* last = FindControl<ZoGUILabelCondition>(row, "labc_last");
    auto* caption = FindControl<ZoGUILabelCondition>(row, "labc_lasttext");
    HideControl(last);
    HideControl(caption);
    ZoGUIControl* border = FindControl<ZoGUIControl>(row, "picc_bordercover");
    ShowControlIf(border, true);
    SetFrame(border, 0);
    ZoGUIControl* rich = FindControl<ZoGUIControl>(row, "pic_RichIcon");
    HideControl(rich);
    // The player's own mark is read from his own PvP data, anyone else's from the data kept for
    // the entry. A landlord gets the rich icon and border frame 1 instead of 0.
    if (player.IsLandLord(own ? player.GetPvpData() : player.GetOtherPvpData(entry)) != 0) {
        ShowControlIf(rich, true);
        SetFrame(border, 1);
    }
    ZoGUIControl* score = FindControl<ZoGUIControl>(row, "lab_Integration");
    ZoGUIControl* none = FindControl<ZoGUIControl>(row, "pic_NoResult");
    const std::int64_t week = Player::GetScoreByType(entry, kRankKindWeek);
    const std::int64_t history = Player::GetHistoryScoreByType(entry, kRankKindWeek);
    auto grouped = [](std::int64_t value) {
        // addSplit is given an int, so larger values are capped first: 3000000000 shows as
        // 2147483647, grouped by three digits, instead of wrapping to a negative number.
        return addSplit(static_cast<int>(std::min<std::int64_t>(value, 0x7FFFFFFF)), 3);
    };
    // This week's score takes precedence and returns early; the other two outcomes go on to the
    // last line, which hides the score label.
    if (week > 0) {
        HideControl(none);
        ShowControlIf(score, true);
        SetText(score, grouped(week));
        return;
    }
    if (history > 0) {
        // Entry 0 of both condition labels is for the player's own row, entry 1 for the others.
        // The same index must serve the text and both SetIndex calls, or the number would be
        // written to an entry that is not shown.
        const unsigned long k = own ? 0 : 1;
        ShowControlIf(caption, true);
        ShowControlIf(last, true);
        if (last != nullptr && k < last->mRenderTextList.size()) {
            // Keeps that entry's font and colours.
            ZoGUILabelCondition::RenderText text = last->mRenderTextList[k];
            const std::string value = grouped(history);
            text.mText.assign(value.begin(), value.end());
            // The old text key is dropped together with the old text, so the entry carries only
            // the new number. As text is a copy, the label changes only through SetRenderText.
            text.mTextKey.clear();
            last->SetRenderText(k, text);
        }
        if (last != nullptr) last->SetIndex(k);
        if (caption != nullptr) caption->SetIndex(k);
        HideControl(none);
    } else {
        ShowControlIf(none, true);
    }
    HideControl(score);
}

void FillProgress(ZoGUIControl* row, const LocalPlayerInfo& entry, Player& player) {
    ZoGUIControl* label = FindControl<ZoGUIControl>(row, "lab_passed");
    ShowControlIf(label, true);
    CurPuzzleInfo progress;
    // Without known progress the row keeps its panels as they were; only the label has been shown
    // by then.
    if (!player.GetPuzzleSystem().GetCurPuzzleInfo(entry.openId, 0, progress)) return;
    ZoGUIControl* none = FindControl<ZoGUIControl>(row, "pan_nopassed");
    ZoGUIControl* passed = FindControl<ZoGUIControl>(row, "pan_passed");
    // An NPC row shows neither panel, whatever progress was found. For players a highest stage
    // below 1 counts as nothing passed.
    if (entry.isNpc) {
        HideControl(none);
        HideControl(passed);
    } else if (progress.maxStageId < 1) {
        ShowControlIf(none, true);
        HideControl(passed);
    } else {
        HideControl(none);
        ShowControlIf(passed, true);
        SetText(label, std::to_string(progress.maxStageId));
        // The nearby rows' stage stands on a full bar, which a row's copy of its template starts empty.
        if (auto* fill = FindControl<ZoGUIProgressBar>(row, "pb_passedFill")) fill->SetProgress(1.0f);
    }
}

void FillPet(ZoGUIControl* row, const LocalPlayerInfo& entry, bool own, Player& player) {
    ZoGUIControl* pet = FindControl<ZoGUIControl>(row, "pic_petselected");
    PetSystem* pets = player.GetPetSystem();
    // Species 0 means no pet to show, and each case without a pet ends there, so the picture is
    // hidden in a single place.
    int species = 0;
    if (own) {
        species = pets != nullptr ? pets->GetFrontPetType() : 0;
    } else if ((player.GetStatusMarkFlag(entry.openId, kStatusPetHidden) & 1u) == 0 && !entry.rankPets.empty()) {
        species = entry.rankPets.front().petType;
    }
    if (species != 0 && pets != nullptr && pet != nullptr) {
        ShowControlIf(pet, true);
        pets->SetPicWithPetHeadAvatar(pet, species);
    } else {
        HideControl(pet);
    }
}

}  // namespace RankRows
}  // namespace VeyGame
