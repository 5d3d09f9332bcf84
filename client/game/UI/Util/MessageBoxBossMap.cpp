// The boss-map panels of the message box: the details of one boss map (type 14) and the rewards
// of the boss maps passed so far (type 20).

#include <cstdint>
#include <string>

#include "BossConfig.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "DecimalText.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "LabelText.h"
#include "MessageBoxGUIImpl.h"
#include "MonterAnimUtil.h"
#include "NewGUIActorRef.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "UserImageMgr.h"
#include "VeyRoundServices.h"
#include "ZoGUIActorRef.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoStringUtil.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr int kFriendPanels = 3;
constexpr int kResultPanels = 8;
constexpr int kSlots = 10;
// A title is at most this long once filled.
constexpr size_t kTitleMax = 255;
constexpr float kBossScale = 0.7f;
const char kBossEntrance[] = "Boss2_comeIn_Anim";

void SetFrame(ZoGUIPictureCondition* picture, unsigned long frame) {
    if (picture != nullptr) {
        picture->SetIndex(frame);
    }
}

BossConfig* Bosses() { return ConfigCenter::self != nullptr ? ConfigCenter::self->GetBossConfig() : nullptr; }

// The primitive boss of a 1-based boss-map id; null outside the list.
const BossInfo* PrimitiveBoss(int mapId) {
    BossConfig* bosses = Bosses();
    if (bosses == nullptr || mapId < 1 || size_t(mapId) > bosses->GetPrimitiveBosses().size()) {
        return nullptr;
    }
    return &bosses->GetPrimitiveBosses()[size_t(mapId - 1)];
}

// The map id carried in the request's pointer-sized user data.
int BossMapId(const MessageInfo& info) {
    const intptr_t raw = reinterpret_cast<intptr_t>(info.userData);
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
        slots[2] += 1;
    } else if (kind == 4 && count >= 1 && count <= 5) {
        slots[2 + count] += 1;
    } else if (kind == 5) {
        slots[8] += count;
    }
}

}  // namespace

void MessageBoxGUIImpl::InitPVEMonsterInfo(const MessageInfo& info) {
    Player* player = SignedInPlayer();
    ZoGUIPanel* panel = GetMessagePanel(kBossMapType);
    if (player == nullptr || player->GetBossMapSystem() == nullptr || panel == nullptr) {
        return;
    }
    const int id = BossMapId(info);
    const BossMapInfo& entry = player->GetBossMapSystem()->GetBossMapInfoById(id);

    if (ZoGUILabel* title = FindControl<ZoGUILabel>(panel, "lab_Title")) {
        // The layout's text is the format; kept in the user text so a later use fills it afresh.
        if (title->mUserText.empty()) {
            title->mUserText = title->GetTextA();
        }
        std::string text = SafeFormat(title->mUserText, {FormatArg::Integer(id)});
        if (text.size() > kTitleMax) {
            text.resize(kTitleMax);
        }
        title->SetTextA(text);
    }

    ZoGUIPictureCondition* prize = FindControl<ZoGUIPictureCondition>(panel, "pic_Prize");
    ZoGUIPictureCondition* goldOrDiamond = FindControl<ZoGUIPictureCondition>(panel, "pic_GoldOrDiamond");
    ZoGUILabel* number = FindControl<ZoGUILabel>(panel, "lab_Number");
    ZoGUILabel* prizeLabel = FindControl<ZoGUILabel>(panel, "lab_Prize");
    if (Bosses() != nullptr) {
        const BossInfo* boss = PrimitiveBoss(id);
        HideControl(FindControl<ZoGUIPictureCondition>(panel, "pic_Star"));
        if (boss == nullptr) {
            // A map id outside the boss list: no boss, name or reward rather than a stray read.
            ubxLog("message box: boss map %d is outside the boss list", id);
            SetLabelText(FindControl<ZoGUILabel>(panel, "lab_Name"), "");
            HideControl(FindControl<ZoGUIPicture>(panel, "pic_Anim"));
            HideControl(FindControl<ZoGUIPictureCondition>(panel, "picc_Anim"));
            HideControl(prize);
            HideControl(goldOrDiamond);
            HideControl(number);
            HideControl(prizeLabel);
        } else {
            SetLabelText(FindControl<ZoGUILabel>(panel, "lab_Name"), boss->name);
            InitPVEMonsterActor(panel, id);
            const bool ahead = uint32_t(id - 1) > uint32_t(player->GetBossProgress());
            if (ahead) {
                SetFrame(prize, 0);
                SetFrame(goldOrDiamond, static_cast<unsigned long>(uint32_t(boss->values[0])));
                SetLabelText(number, std::to_string(boss->values[1]));
            } else {
                SetFrame(prize, 1);
                SetFrame(goldOrDiamond, static_cast<unsigned long>(uint32_t(boss->curDropKind)));
                SetLabelText(number, std::to_string(boss->curDropCount));
            }
            ShowControlIf(prize, ahead);
            ShowControlIf(goldOrDiamond, ahead);
            ShowControlIf(number, ahead);
            ShowControlIf(prizeLabel, ahead);
        }
    }

    const bool friends = entry.count >= 1;
    ShowControlIf(FindControl<ZoGUIPanel>(panel, "pan_friend"), friends);
    ShowControlIf(FindControl<ZoGUIPanel>(panel, "pan_nofriend"), !friends);
    if (!friends) {
        return;
    }
    for (int i = 0; i < kFriendPanels; ++i) {
        ZoGUIPanel* friendPanel = FindControl<ZoGUIPanel>(panel, "pan_friend" + std::to_string(i + 1));
        HideControl(friendPanel);
        if (i >= entry.count || friendPanel == nullptr || size_t(i) >= entry.openIds.size()) {
            continue;
        }
        friendPanel->Show(false);
        const std::string& openId = entry.openIds[size_t(i)];
        LocalPlayerInfo* friendInfo = player->GetBossMapSystem()->GetPlayerInfoByOpenId(openId);
        ShowControlIf(FindControl<ZoGUIPicture>(friendPanel, "pic_RichIcon"),
                      player->IsLandLord(player->GetOtherPvpData(*friendInfo)) == 1);
        if (ZoGUILabel* name = FindControl<ZoGUILabel>(friendPanel, "lab_Name")) {
            const ZoVector2 size = name->mRenderSZ.ToReal(name->mAcceptSZLS);
            const std::wstring shown = AddDotStringSet(name, friendInfo->name, static_cast<unsigned int>(size.x), 3);
            if (shown != name->mText) {
                name->SetTextA(ZoStringUtil::UnicodeToUTF8(shown));
            }
        }
        ZoGUIRemotePicture* user = FindControl<ZoGUIRemotePicture>(friendPanel, "pic_User");
        ZoGUIPicture* placeholder = FindControl<ZoGUIPicture>(friendPanel, "pic_Defaule");
        if (user != nullptr && placeholder != nullptr && UserImageMgr::self != nullptr) {
            const bool cached = UserImageMgr::self->setPic(openId, user, placeholder);
            ShowControlIf(user, cached);
            ShowControlIf(placeholder, !cached);
        }
    }
}

void MessageBoxGUIImpl::InitPVEMonsterActor(ZoGUIPanel* panel, int mapId) {
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        return;
    }
    ZoGUIPicture* anim = FindControl<ZoGUIPicture>(panel, "pic_Anim");
    ZoGUIPictureCondition* still = FindControl<ZoGUIPictureCondition>(panel, "picc_Anim");
    if (int64_t(player->GetBossProgress()) + 1 < int64_t(mapId)) {
        HideControl(anim);
        if (still != nullptr) {
            still->Show(false);
            const BossInfo* boss = PrimitiveBoss(mapId);
            if (boss != nullptr) {
                still->SetIndex(static_cast<unsigned long>(uint32_t(boss->bossId - 1)));
            }
        }
        return;
    }
    HideControl(still);
    if (anim == nullptr) {
        return;
    }
    anim->Show(false);
    anim->DelFireAnimList();
    if (ZoGUIActorRef* actor = MonterAnimUtil::AddAnimToPictureCtrl(anim, kBossEntrance, mapId, kMonsterMapBrowse)) {
        actor->LocalScale = ZoVector3(kBossScale, kBossScale, kBossScale);
        actor->mLocalChanged = true;
    }
}

void MessageBoxGUIImpl::InitNewPVEMonsterInfo(const MessageInfo& info) {
    if (SignedInPlayer() == nullptr) {
        return;
    }
    ZoGUIPanel* panel = GetMessagePanel(kStageResType);
    const std::string first = info.texts.empty() ? std::string() : info.texts[0];
    const int32_t n = DecimalToInt(first.c_str());

    int32_t slots[kSlots] = {};
    BossConfig* bosses = Bosses();
    if (bosses != nullptr && n >= 1) {
        const std::vector<BossInfo>& battle = bosses->GetBattleBosses();
        for (int32_t j = 0; j < n && size_t(j) < battle.size(); ++j) {
            AddDrop(battle[size_t(j)], slots);
        }
    }
    const int32_t goldIncrease = SkillGlabolData::self != nullptr ? SkillGlabolData::self->mGoldIncrease : 0;
    slots[8] = int32_t(int64_t(slots[8]) + int64_t(n) * goldIncrease);

    int start = 0;
    for (int k = 1; k <= kResultPanels; ++k) {
        ZoGUIPanel* result = FindControl<ZoGUIPanel>(panel, "pan_Res" + std::to_string(k));
        ZoGUIPictureCondition* picture = FindControl<ZoGUIPictureCondition>(result, "picc_Res");
        ZoGUILabel* number = FindControl<ZoGUILabel>(result, "lab_ResNumber");
        for (int j = start; j < kSlots; ++j) {
            if (slots[j] == 0) {
                if (picture != nullptr && !picture->mRenderDataList.empty()) {
                    picture->SetIndex(picture->mRenderDataList.size() - 1);
                }
                SetLabelText(number, "0");
                HideControl(number);
                continue;
            }
            SetFrame(picture, static_cast<unsigned long>(j));
            // Pet eggs (slots 3 to 7) count one each.
            SetLabelText(number, j >= 3 && j <= 7 ? std::string("1") : std::to_string(slots[j]));
            ShowControlIf(number, true);
            start = j + 1;
            break;
        }
    }
    SetLabelText(FindControl<ZoGUILabel>(this, "lab_StageNumber"), first);
    ShowControlIf(FindControl<ZoGUILabel>(this, "lab_blackboard"), true);
    ShowControlIf(FindControl<ZoGUILabel>(this, "lab_tips"), true);
}

}  // namespace VeyGame
