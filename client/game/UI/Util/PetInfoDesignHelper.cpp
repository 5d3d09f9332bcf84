/*
 * Fills the pet panel of a profile page and slides the controls below it when the panel folds or
 * unfolds. RefreshPetInfo first gathers type, level, name, attack and skills, from the live pet
 * system for the player or from the rank entry for others, and then writes them through one common
 * path into the template's controls. FindEntry and HasPet decide whether there is a pet to show.
 * Folding works by relative moves, so m_bShown has to match what is on screen. Nothing is filled
 * until SetTemplate has been called.
 */
#include "PetInfoDesignHelper.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "ConfigCenter.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "IconPicture.h"
#include "PetInfoDesignTemplate.h"
#include "PetSkillSystem.h"
#include "PetSystem.h"
#include "Player.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "TranslationConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace VeyGame {

namespace {

constexpr int kSkillPictures = 3;

std::string Translation(int id) {
    const TranslationConfig* texts =
        ConfigCenter::self != nullptr ? ConfigCenter::self->GetTranslationConfig() : nullptr;
    return texts != nullptr ? texts->GetTranslation(id) : std::string();
}

// A bonus in tenths: a whole value by the whole format (the tenths follow, unused by the
// format), else one decimal by the decimal format.
std::string BonusText(int caption, int tenths) {
    // For example, 50 tenths give the whole format 5 (with 50 behind it), while 55 give the
    // decimal format 5.5.
    std::string number;
    if (tenths % 10 == 0) {
        number =
            SafeFormat(Translation(kTextBonusWhole), {FormatArg::Integer(tenths / 10), FormatArg::Integer(tenths)});
    } else {
        number = SafeFormat(Translation(kTextBonusTenths), {FormatArg::Floating(tenths / 10.0)});
    }
    return Translation(caption) + number;
}

void SetProgress(ZoGUIProgressBar* bar, int value, int top) {
    if (bar == nullptr) {
        return;
    }
    // A species without a bonus at its top level counts as full rather than dividing by zero.
    const float progress = top != 0 ? float(value) / float(top) : 1.0f;
    // The bar is called only when its value changes, so refilling the panel with the same pet
    // leaves it alone. A value of 30 with a top of 120 gives 0.25.
    if (progress != bar->mProgress) {
        bar->SetProgress(progress);
    }
}

// Hides the picture for an empty slot. The picture index counts from 0 and displayValue from 1, so
// a displayValue of 3 selects index 2, while the icon lookup takes the 3 itself.
void SetSkillPicture(ZoGUIPictureCondition* picture, const PetSkill* skill) {
    if (picture == nullptr) {
        return;
    }
    ShowControlIf(picture, skill != nullptr);
    if (skill != nullptr) {
        picture->SetIndex(static_cast<unsigned long>(uint32_t(skill->displayValue - 1)));
        ShowIcon(picture, SkillIcon(skill->displayValue, SkillIconSize::kRow));
    }
}

// Moves control by dy pixels and grows it by dh, with the toolkit's change notifications.
void MoveAndGrow(ZoGUIControl* control, float dy, float dh) {
    // Positions and sizes are stored in units, so they are turned into pixels, changed, and set
    // again through ControlAdaptor. A zero amount skips its part, and with it the notification.
    if (control == nullptr) {
        return;
    }
    if (dy != 0.0f) {
        ZoVector2 position = control->mRenderPT.ToReal(control->mAcceptPTLS);
        position.y += dy;
        ControlAdaptor::SetRenderPosition(control, position);
    }
    if (dh != 0.0f) {
        ZoVector2 size = control->mRenderSZ.ToReal(control->mAcceptSZLS);
        size.y += dh;
        ControlAdaptor::SetRenderSize(control, size);
    }
}

}  // namespace

// Starts as unfolded: the first ShowPlayerPetInfo does nothing and the first HidePlayerPetInfo
// folds, so the page's layout must have the pet panel open.
PetInfoDesignHelper::PetInfoDesignHelper() : m_pTemplate(nullptr), m_bShown(true) {}

LocalPlayerInfo* PetInfoDesignHelper::FindEntry(const std::string& openId, UIStatus status) const {
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        return nullptr;
    }
    LocalPlayerInfo* entry = nullptr;
    if (status == kUIStatusFriendRank) {
        entry = player->GetPlayerBaseInfoByUin(openId);
    } else if (status == kUIStatusNearby) {
        entry = player->GetLBSSystem().GetPlayerBaseInfoByUin(openId);
    }
    // A copy of the shared empty entry has another address, so its open id is compared as well. A
    // status other than the two above also ends here with null.
    if (entry == nullptr || entry == &LocalPlayerInfoLBS::NullLBSPlayerInfo ||
        entry->openId == LocalPlayerInfoLBS::NullLBSPlayerInfo.openId) {
        return nullptr;
    }
    return entry;
}

bool PetInfoDesignHelper::HasPet(const std::string& openId, UIStatus status) const {
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        return false;
    }
    // The player's own pet is read from the attack queue whatever the status; -1 in slot 0 means
    // that no pet is equipped.
    if (openId == player->GetOpenId()) {
        return player->GetPetSystem() != nullptr && player->GetPetSystem()->GetAttackQueue().GetEquiptPet(0) != -1;
    }
    const LocalPlayerInfo* entry = FindEntry(openId, status);
    return entry != nullptr && !entry->rankPets.empty();
}

void PetInfoDesignHelper::RefreshPetInfo(bool self, const std::string& openId, UIStatus status) {
    Player* player = SignedInPlayer();
    PetInfoDesignTemplate* t = m_pTemplate;
    if (player == nullptr || t == nullptr) {
        return;
    }
    // The entry is required for the player too, although the self branch below reads only the pet
    // and skill systems.
    LocalPlayerInfo* entry = FindEntry(openId, status);
    if (entry == nullptr || !HasPet(openId, status) || player->GetPetSystem() == nullptr) {
        return;
    }
    PetSystem* pets = player->GetPetSystem();

    PetTypeID type = 0;
    int level = 0;
    std::string name;
    int attack = 0;
    const PetSkill* skills[kSkillPictures] = {nullptr, nullptr, nullptr};
    // Pictures past the player's own skill slots are left as they are.
    int pictures = kSkillPictures;
    if (self) {
        const PetInfo* pet = pets->FindPetInfo(pets->GetAttackQueue().GetEquiptPet(0));
        if (pet == nullptr) {
            return;
        }
        type = pet->typeId;
        level = pet->level;
        name = pet->name;
        attack = pet->GetAttackPower();
        // Without a skill system no picture is touched. With two slots, pictures 0 and 1 are set
        // or hidden and picture 2 keeps its state.
        pictures = 0;
        if (const PetSkillSystem* skillSystem = player->GetPetSkillSystem()) {
            pictures = std::min(kSkillPictures, skillSystem->GetPetSkillGridCount());
            for (int n = 0; n < pictures; ++n) {
                const PetSkillGrid* grid = skillSystem->GetPetSkillGridByIndex(n);
                skills[n] = grid != nullptr && grid->HasPetSkill() ? grid->GetPetSkill() : nullptr;
            }
        }
    } else {
        // HasPet answers for the player's own open id from the attack queue, not from the entry,
        // so the list can still be empty here and front() would be undefined.
        if (entry->rankPets.empty()) {
            return;
        }
        const PkgCS::RankPetInfo& pet = entry->rankPets.front();
        type = pet.petType;
        level = pet.level;
        // The name is a fixed-size array that may be filled to its end without a terminating zero,
        // so the length is bounded by the array.
        name.assign(pet.name, strnlen(pet.name, sizeof pet.name));
        attack = pets->GetPetAttackPower(type, level);
        const PetSkillSystem* skillSystem = player->GetPetSkillSystem();
        // Skills go to pictures by position. With one ranked skill, the other two stay null and
        // their pictures are hidden, unlike the player's pictures past the slot count.
        for (int n = 0; n < kSkillPictures && size_t(n) < entry->rankPetSkills.size(); ++n) {
            skills[n] = skillSystem != nullptr
                            ? skillSystem->GetPetSkillById(int(entry->rankPetSkills[size_t(n)].skillId))
                            : nullptr;
        }
    }
    // Skills and name are written before the species is looked up, since a pet of unknown kind
    // shows them too.
    for (int n = 0; n < pictures; ++n) {
        SetSkillPicture(t->picc_Skill[n], skills[n]);
    }
    if (t->lab_PetName != nullptr) {
        t->lab_PetName->SetTextA(name);
    }
    const PetSpecies* species = pets->FindPetSpecies(type);
    if (species == nullptr) {
        // A pet of no known kind: the unknown pet's silhouette under its name, and none of what its kind
        // would give (its stars, its top level, its bonuses and attack), so that nothing of a pet shown
        // before stays.
        ShowControlIf(t->lab_MaxLV, false);
        if (t->picc_Star != nullptr) {
            t->picc_Star->Show(false);
        }
        ShowIcon(t->pic_pethead, kIconPetUnknown100);
        for (ZoGUILabel* label : {t->lab_ScoreUP, t->lab_MoneyUP, t->lab_Attack}) {
            if (label != nullptr) {
                label->SetTextA("");
            }
        }
        // 0 of 1 empties the bar; 0 of 0 would count as full in SetProgress.
        SetProgress(t->PB_ScorePro, 0, 1);
        SetProgress(t->PB_MoneyPro, 0, 1);
        return;
    }
    const int top = species->maxLevel;
    // Each bonus is read twice, at the pet's level and at the species' top level; the bar shows
    // the first as a share of the second.
    const int score = pets->GetSpeciesLevelScoreAdd(type, level);
    const int scoreTop = pets->GetSpeciesLevelScoreAdd(type, top);
    const int gold = pets->GetSpeciesLevelMoneyAdd(type, level);
    const int goldTop = pets->GetSpeciesLevelMoneyAdd(type, top);

    // The label needs both a level of at least top and a feedKind other than 1. With a top of 10,
    // a level 10 pet of feedKind 0 shows it, and one of feedKind 1 does not at any level.
    ShowControlIf(t->lab_MaxLV, !(level < top || species->feedKind == 1));
    if (t->picc_Star != nullptr) {
        t->picc_Star->Show(false);
        t->picc_Star->SetIndex(static_cast<unsigned long>(uint32_t(pets->GetPetStarLevel(type) - 1)));
    }
    pets->SetPicWithPetAvatar(t->pic_pethead, type);
    if (t->lab_ScoreUP != nullptr) {
        t->lab_ScoreUP->SetTextA(BonusText(kTextScorePlus, score));
    }
    SetProgress(t->PB_ScorePro, score, scoreTop);
    if (t->lab_MoneyUP != nullptr) {
        t->lab_MoneyUP->SetTextA(BonusText(kTextGoldPlus, gold));
    }
    SetProgress(t->PB_MoneyPro, gold, goldTop);
    if (t->lab_Attack != nullptr) {
        t->lab_Attack->SetTextA(std::to_string(attack));
    }
    if (t->lab_petmapnum != nullptr) {
        t->lab_petmapnum->SetTextA("0");
    }
}

// Shifts by the pet panel's height relative to where the controls are now, so running it twice for
// the same state would shift them twice; ShowPlayerPetInfo and HidePlayerPetInfo guard against
// that through m_bShown. With a height of 200, unfolding moves the lower panel and the button down
// by 200 and makes the medal list and the lower panel 200 shorter; folding reverses each step.
void PetInfoDesignHelper::Fold(ZoGUIPanel* petPanel, ZoGUIPanel* lowerPanel, ZoGUIButton* button, bool unfold) {
    if (petPanel == nullptr) {
        return;
    }
    ShowControlIf(petPanel, unfold, true);
    const float h = petPanel->mRenderSZ.ToReal(petPanel->mAcceptSZLS).y;
    const float dy = unfold ? h : -h;
    MoveAndGrow(lowerPanel, dy, 0.0f);
    MoveAndGrow(m_pTemplate != nullptr ? m_pTemplate->list_medal : nullptr, 0.0f, -dy);
    MoveAndGrow(button, dy, 0.0f);
    // Shrinking by as much as the panel moved down keeps its bottom edge where it was.
    MoveAndGrow(lowerPanel, 0.0f, -dy);
    m_bShown = unfold;
}

void PetInfoDesignHelper::ShowPlayerPetInfo(ZoGUIPanel* petPanel, ZoGUIPanel* lowerPanel, ZoGUIButton* button) {
    if (!m_bShown) {
        Fold(petPanel, lowerPanel, button, true);
    }
}

void PetInfoDesignHelper::HidePlayerPetInfo(ZoGUIPanel* petPanel, ZoGUIPanel* lowerPanel, ZoGUIButton* button) {
    if (m_bShown) {
        Fold(petPanel, lowerPanel, button, false);
    }
}

void PetInfoDesignHelper::HideChangeNameBtn() {
    if (m_pTemplate != nullptr && m_pTemplate->btn_PetNameChange != nullptr) {
        m_pTemplate->btn_PetNameChange->Hide(true);
    }
}

}  // namespace VeyGame
