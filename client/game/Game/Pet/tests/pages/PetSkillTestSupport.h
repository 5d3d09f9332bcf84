#pragma once

// The pet skill page in the whole game: the sample player signed in, the lobby's pet button
// pressed and the overview's skills button, driven through the page harness.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "PageTouch.h"
#include "PetPageModel.h"
#include "PetPagesTestSupport.h"
#include "PetSkillBinder.h"
#include "PetSkillSystem.h"
#include "PetSkillWindowImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoStringUtil.h"

namespace PetPagesTest {

// A sample pet skill: id, picture number, level and experience within it.
inline SamplePetSkill MakeSkill(std::uint32_t id, std::uint32_t display, std::uint32_t level, std::uint32_t exp = 0) {
    SamplePetSkill skill;
    skill.id = id;
    skill.display = display;
    skill.level = level;
    skill.exp = exp;
    return skill;
}

// A level row of the skill level table: the experience the level needs, no other words.
inline SampleSkillLevel MakeSkillLevel(std::uint32_t skill, std::uint32_t level, std::uint32_t need) {
    SampleSkillLevel row;
    row.skill = skill;
    row.level = level;
    row.need = need;
    return row;
}

class PetSkillPages : public PetPages {
protected:
    static constexpr std::uint32_t kLearnCmd = 662;
    static constexpr std::uint32_t kExchangeCmd = 668;
    static constexpr std::uint32_t kUpgradeCmd = 675;

    static VeyGame::PetSkillWindowImpl* SkillPage() {
        return PageOf<VeyGame::PetSkillWindowImpl>(VeyGame::PanelType_PetSkillWindow);
    }
    // Signs in, presses the lobby's pet button and the overview's skills button.
    ::testing::AssertionResult OpenSkills() {
        if (auto r = InLobby(); !r) return r;
        Post(420);
        if (auto r = Settle(); !r) return r;
        if (auto r = Press(VeyGame::PanelType_PetOverview, "btn_Skill"); !r) return r;
        if (auto r = Settle(); !r) return r;
        if (!PageShown(VeyGame::PanelType_PetSkillWindow)) return ::testing::AssertionFailure() << "no skill page";
        return PageTest::Binds<VeyGame::PetSkillBinder>(SkillPage());
    }
    // What the skill page shows, read through a binder of its own, bound afresh on each call;
    // OpenSkills asserts that it binds, so that a missing control stops a test by its name.
    static const VeyGame::PetSkillBinder& SkillUi() {
        static VeyGame::PetSkillBinder shown;
        shown = VeyGame::PetSkillBinder{};
        EXPECT_TRUE(PageTest::Binds(shown, SkillPage()));
        return shown;
    }
    // The cell panel of list index (row times 4 plus column) while its row is live, else null.
    static ZoGUIControl* SkillCell(int index) {
        ZoGUIListBoxCol* list = SkillUi().ListC_Petskill;
        ZoGUIControl* row = list != nullptr ? list->GetItem(static_cast<unsigned long>(index / 4)) : nullptr;
        return VeyGame::FindControl<ZoGUIControl>(row, "pan_Skill" + std::to_string(index % 4 + 1));
    }
    template <class Control>
    static Control* InSkillCell(int index, const std::string& name) {
        return VeyGame::FindControl<Control>(SkillCell(index), name);
    }
    static unsigned long CellPicture(int index) {
        auto* picture = InSkillCell<ZoGUIPictureCondition>(index, "picc_Skill");
        return picture != nullptr ? picture->mIndex : 9999;
    }
    // Entry n of the cell's level label.
    static std::string CellLevel(int index, unsigned long n) {
        auto* label = InSkillCell<ZoGUILabelCondition>(index, "labc_Skilllv");
        if (label == nullptr || n >= label->mRenderTextList.size()) return "<none>";
        return ZoStringUtil::UnicodeToUTF8(label->mRenderTextList[n].mText);
    }
    bool OnSkillPage(const std::string& name) const { return On(Find(VeyGame::PanelType_PetSkillWindow, name)); }
    std::string SkillLabel(const std::string& name) const {
        auto* label = ZoDynamicCast<ZoGUILabel>(Find(VeyGame::PanelType_PetSkillWindow, name));
        return label != nullptr ? label->GetTextA() : "<none>";
    }
    // Taps the cell of list index in the first row (the page's first match of its name).
    ::testing::AssertionResult TapCell(int index) {
        return Press(VeyGame::PanelType_PetSkillWindow, "pan_Skill" + std::to_string(index % 4 + 1));
    }
    static VeyGame::PetSkill* ModelSkill(int id) {
        VeyGame::Player* player = VeyGame::GameNetHandler::GetInstance()->GetPlayer();
        return player != nullptr ? player->GetPetSkillSystem()->GetPetSkillById(id) : nullptr;
    }
    static std::string InformKey() {
        VeyGame::Player* player = VeyGame::GameNetHandler::GetInstance()->GetPlayer();
        return player != nullptr ? player->GetPlayerPersistentInfoByKey(VeyGame::PetSkillWindowImpl::kUpgradeInformKey)
                                 : "<no player>";
    }
    static void SetInformKey(const std::string& value) {
        VeyGame::Player* player = VeyGame::GameNetHandler::GetInstance()->GetPlayer();
        if (player != nullptr) player->SavePlayerPersistentInfo(VeyGame::PetSkillWindowImpl::kUpgradeInformKey, value);
    }
    // Frames until the page's learn animation is back at rest (a few hundred at most).
    ::testing::AssertionResult UntilLearnEnds() {
        for (int i = 0; i < 400; ++i) {
            if (SkillPage()->mLearnPhase == 0) return ::testing::AssertionSuccess();
            Frames(1);
        }
        return ::testing::AssertionFailure()
               << "the learn animation does not end (phase " << SkillPage()->mLearnPhase << ")";
    }
};

}  // namespace PetPagesTest
