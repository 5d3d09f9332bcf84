// The boss-map panels of the message box: the details of one boss map (type 14) and the rewards
// of the boss maps passed so far (type 20).

#include <cstdint>
#include <string>

#include "BossConfig.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "DecimalText.h"
#include "LabelText.h"
#include "MessageBoxGUIImpl.h"
#include "MonterAnimUtil.h"
#include "NewGUIActorRef.h"
#include "Player.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "UserImageMgr.h"
#include "ZoGUIActorRef.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoStringUtil.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Also the least length of the binder's friend arrays, which the loop indexes without a size test.
constexpr int kFriendPanels = 3;
// Reward slots, whose index is also the picture index: 0 and 1 hold the totals of drop kinds 1 and
// 0, 2 counts kinds 2 and 3, 3 to 7 hold the kind 4 items, and 8 totals kind 5 plus the gold
// increase. Nothing writes slot 9.
constexpr int kSlots = 10;
// A title is at most this long once filled.
constexpr size_t kTitleMax = 255;
constexpr float kBossScale = 0.7f;
const char kBossEntrance[] = "Boss2_comeIn_Anim";

BossConfig* Bosses() { return ConfigCenter::self != nullptr ? ConfigCenter::self->GetBossConfig() : nullptr; }

// The primitive boss of a 1-based boss-map id; null outside the list.
const BossInfo* PrimitiveBoss(int mapId) {
    // Id 1 is entry 0. The test for ids below 1 comes before the cast, which would turn a negative
    // id into a huge index.
    BossConfig* bosses = Bosses();
    if (bosses == nullptr || mapId < 1 || size_t(mapId) > bosses->GetPrimitiveBosses().size()) {
        return nullptr;
    }
    return &bosses->GetPrimitiveBosses()[size_t(mapId - 1)];
}

// The map id carried in the request's pointer-sized user data.
int BossMapId(const MessageInfo& info) {
    const intptr_t raw = reinterpret_cast<intptr_t>(info.userData);
    // A value that does not fit an int becomes 0, an id PrimitiveBoss answers with null.
    return raw >= INT32_MIN && raw <= INT32_MAX ? int(raw) : 0;
}

// Adds battle boss drops to the result slots: slot by drop kind as the reward table says.
void AddDrop(const BossInfo& boss, int32_t* slots) {
    const int32_t kind = boss.curDropKind;
    const int32_t count = boss.curDropCount;
    if (kind == 0) {
        slots[1] += count;
    } else if (kind == 1) {
        slots[0] += count;
    } else if (kind == 2 || kind == 3) {
        // Counts one per drop, whatever the drop's own count says.
        slots[2] += 1;
    } else if (kind == 4 && count >= 1 && count <= 5) {
        // For kind 4 the count selects the item instead of an amount: count 3 adds one to slot 5.
        slots[2 + count] += 1;
    } else if (kind == 5) {
        slots[8] += count;
    }
}

}  // namespace

// Fills the title, then the boss and its reward, then up to three friends. Without a boss config
// the boss part is left as it was, but the friends are still filled.
void MessageBoxGUIImpl::InitPVEMonsterInfo(const MessageInfo& info) {
    Player* player = SignedInPlayer();
    if (player == nullptr || player->GetBossMapSystem() == nullptr) {
        return;
    }
    const Vey_PopUpBoxBinder& u = mUi;
    const int id = BossMapId(info);
    const BossMapInfo& entry = player->GetBossMapSystem()->GetBossMapInfoById(id);

    ZoGUILabel* title = u.lab_Title;
    // The layout's text is the format; kept in the user text so a later use fills it afresh.
    if (title->mUserText.empty()) {
        // Filled only once. Reading the label again on a later request would return a finished
        // title, with no place left for the id.
        title->mUserText = title->GetTextA();
    }
    std::string text = SafeFormat(title->mUserText, {FormatArg::Integer(id)});
    if (text.size() > kTitleMax) {
        text.resize(kTitleMax);
    }
    title->SetTextA(text);

    if (Bosses() != nullptr) {
        const BossInfo* boss = PrimitiveBoss(id);
        HideControl(u.pic_Star);
        if (boss == nullptr) {
            // A map id outside the boss list: no boss, name or reward rather than a stray read.
            ubxLog("message box: boss map %d is outside the boss list", id);
            SetLabelText(u.pan_PVENews_lab_Name, "");
            HideControl(u.pic_Anim);
            HideControl(u.picc_Anim);
            HideControl(u.pic_Prize);
            HideControl(u.pic_GoldOrDiamond);
            HideControl(u.lab_Number);
            HideControl(u.lab_Prize);
        } else {
            SetLabelText(u.pan_PVENews_lab_Name, boss->name);
            InitPVEMonsterActor(id);
            // With progress 4, map 5 is not ahead (4 > 4 fails) and map 6 is (5 > 4). Only maps
            // ahead show their reward; for the others the values set below stay hidden.
            const bool ahead = uint32_t(id - 1) > uint32_t(player->GetBossProgress());
            if (ahead) {
                u.pic_Prize->SetIndex(0);
                u.pic_GoldOrDiamond->SetIndex(static_cast<unsigned long>(uint32_t(boss->values[0])));
                SetLabelText(u.lab_Number, std::to_string(boss->values[1]));
            } else {
                u.pic_Prize->SetIndex(1);
                u.pic_GoldOrDiamond->SetIndex(static_cast<unsigned long>(uint32_t(boss->curDropKind)));
                SetLabelText(u.lab_Number, std::to_string(boss->curDropCount));
            }
            ShowControlIf(u.pic_Prize, ahead);
            ShowControlIf(u.pic_GoldOrDiamond, ahead);
            ShowControlIf(u.lab_Number, ahead);
            ShowControlIf(u.lab_Prize, ahead);
        }
    }

    const bool friends = entry.count >= 1;
    ShowControlIf(u.pan_PVENews_pan_friend, friends);
    ShowControlIf(u.pan_nofriend, !friends);
    if (!friends) {
        return;
    }
    for (int i = 0; i < kFriendPanels; ++i) {
        const size_t slot = size_t(i);
        ZoGUIPanel* friendPanel = u.pan_friend_pan_friend[slot];
        // Hidden first, so that a panel filled by an earlier request does not linger: with two
        // friends, panels 0 and 1 are shown again and panel 2 stays hidden.
        HideControl(friendPanel);
        if (i >= entry.count || slot >= entry.openIds.size()) {
            continue;
        }
        friendPanel->Show(false);
        const std::string& openId = entry.openIds[slot];
        LocalPlayerInfo* friendInfo = player->GetBossMapSystem()->GetPlayerInfoByOpenId(openId);
        ShowControlIf(u.pic_RichIcon[slot], player->IsLandLord(player->GetOtherPvpData(*friendInfo)) == 1);
        ZoGUILabel* name = u.pan_friend_lab_Name[slot];
        // The label's real width, worked out from its parent-relative size, is the limit for the
        // shortened name.
        const ZoVector2 size = name->mRenderSZ.ToReal(name->mAcceptSZLS);
        const std::wstring shown = AddDotStringSet(name, friendInfo->name, static_cast<unsigned int>(size.x), 3);
        // Compared as wide text, the form the label keeps, so an unchanged name is not converted
        // and set again.
        if (shown != name->mText) {
            name->SetTextA(ZoStringUtil::UnicodeToUTF8(shown));
        }
        ZoGUIRemotePicture* user = u.pan_friend_pic_User[slot];
        ZoGUIPicture* placeholder = u.pan_friend_pic_Defaule[slot];
        if (UserImageMgr::self != nullptr) {
            // The result decides between picture and placeholder, so exactly one of them is
            // visible. Without an image manager both stay as they were.
            const bool cached = UserImageMgr::self->setPic(openId, user, placeholder);
            ShowControlIf(user, cached);
            ShowControlIf(placeholder, !cached);
        }
    }
}

void MessageBoxGUIImpl::InitPVEMonsterActor(int mapId) {
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        return;
    }
    ZoGUIPicture* anim = mUi.pic_Anim;
    ZoGUIPictureCondition* still = mUi.picc_Anim;
    // With progress 4, map 5 still gets the moving boss (5 < 5 fails) while map 6 gets the still
    // picture. The sum is widened so that adding 1 cannot overflow.
    if (int64_t(player->GetBossProgress()) + 1 < int64_t(mapId)) {
        HideControl(anim);
        still->Show(false);
        if (const BossInfo* boss = PrimitiveBoss(mapId)) {
            // Boss ids count from 1 and the pictures from 0, so boss 3 takes picture 2.
            still->SetIndex(static_cast<unsigned long>(uint32_t(boss->bossId - 1)));
        }
        return;
    }
    HideControl(still);
    anim->Show(false);
    // Clears the actor of an earlier request; otherwise each opening would add another boss to the
    // same picture.
    anim->DelFireAnimList();
    if (ZoGUIActorRef* actor = MonterAnimUtil::AddAnimToPictureCtrl(anim, kBossEntrance, mapId, kMonsterMapBrowse)) {
        actor->LocalScale = ZoVector3(kBossScale, kBossScale, kBossScale);
        // The scale is written straight into the field, so the change has to be flagged by hand.
        actor->mLocalChanged = true;
    }
}

// Adds up the drops of the first n battle bosses, n being the request's first text, and packs the
// non-empty slots into the result pictures from the front.
void MessageBoxGUIImpl::InitNewPVEMonsterInfo(const MessageInfo& info) {
    if (SignedInPlayer() == nullptr) {
        return;
    }
    const Vey_PopUpBoxBinder& u = mUi;
    const std::string first = info.texts.empty() ? std::string() : info.texts[0];
    const int32_t n = DecimalToInt(first.c_str());

    int32_t slots[kSlots] = {};
    BossConfig* bosses = Bosses();
    if (bosses != nullptr && n >= 1) {
        const std::vector<BossInfo>& battle = bosses->GetBattleBosses();
        // A count beyond the boss list stops at its end.
        for (int32_t j = 0; j < n && size_t(j) < battle.size(); ++j) {
            AddDrop(battle[size_t(j)], slots);
        }
    }
    // Multiplied in 64 bits, so the product does not overflow before the final narrowing; 3 stages
    // at an increase of 50 add 150. This is added even when no boss config is loaded.
    slots[8] = int32_t(int64_t(slots[8]) + int64_t(n) * info.goldIncrease);

    // The first slot not yet handed out. If only slots 0 and 5 are filled, the first picture takes
    // 0, the second passes over 1 to 4 and takes 5, and the third finds nothing up to the end.
    // Because slot 9 stays zero, start never exceeds 9, so even a leftover picture enters the
    // inner loop and is reset.
    int start = 0;
    for (size_t k = 0; k < u.pan_Res.size(); ++k) {
        ZoGUIPictureCondition* picture = u.picc_Res[k];
        ZoGUILabel* number = u.lab_ResNumber[k];
        for (int j = start; j < kSlots; ++j) {
            if (slots[j] == 0) {
                // The last picture serves as the empty look. It stays only if no later slot is
                // filled; the size test keeps the subtraction from wrapping on an empty list.
                if (!picture->mRenderDataList.empty()) {
                    picture->SetIndex(picture->mRenderDataList.size() - 1);
                }
                SetLabelText(number, "0");
                HideControl(number);
                continue;
            }
            picture->SetIndex(static_cast<unsigned long>(j));
            // The items by prop id (slots 3 to 7) count one each.
            SetLabelText(number, j >= 3 && j <= 7 ? std::string("1") : std::to_string(slots[j]));
            ShowControlIf(number, true);
            start = j + 1;
            break;
        }
    }
    // Shows the text as it was received, not the parsed number; it is empty when the request
    // carries no texts.
    SetLabelText(u.lab_StageNumber, first);
    // The count of stages stands after its caption; the box's text, the same bare count, would lie over the slots.
    HideControl(u.pan_StageRes_lab_PopQu);
    ShowControlIf(u.lab_blackboard, true);
    ShowControlIf(u.lab_tips, true);
}

}  // namespace VeyGame
