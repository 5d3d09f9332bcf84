#pragma once

// The pet pages in the whole game: the sample player signed in, the lobby entered, and the pet
// pages opened as the game opens them, driven through the page harness.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaseName.h"
#include "ControlLookup.h"
#include "PageHarness.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "PetHomeWindowImpl.h"
#include "PetSynthesisImpl.h"
#include "ZoGUIControl.h"
#include "ZoGUIListBox.h"

namespace PetPagesTest {

using TestSupport::CaseName;

// A sample pet: id, species, level, name; in the attack queue or not.
inline SamplePet MakePet(std::uint32_t id, std::uint32_t species, std::uint32_t level, const std::string& name,
                         bool attacking = false) {
    SamplePet pet;
    pet.id = id;
    pet.species = species;
    pet.level = level;
    pet.name = name;
    pet.attacking = attacking;
    return pet;
}

// Whether a control and all its parents are visible.
inline bool On(const ZoGUIControl* control) {
    for (const ZoGUIControl* c = control; c != nullptr; c = c->mParent) {
        if (!c->mVisible) return false;
    }
    return control != nullptr;
}

class PetPages : public PageTest::PageHarness {
protected:
    // Signs in, enters the lobby and lets its opening settle.
    ::testing::AssertionResult InLobby() {
        if (auto r = SignIn(); !r) return r;
        if (auto r = EnterWorld(6); !r) return r;
        return Settle();
    }
    // The result page's pet button for a pet that does not suit the stage (GameEvent_PetChangeFromLevelMode): the
    // overview with the pet home over it.
    ::testing::AssertionResult OpenHomeFromResult() {
        VeyGame::PostPetEntityEvent(425);
        Frames(1);
        if (Home() == nullptr || !Home()->mVisible) return ::testing::AssertionFailure() << "the pet home is not shown";
        return Settle();
    }

    // Signed in, in the lobby, and the level result's pet button for a pet that must grow (game
    // GameEvent_PetEvolutionFromLevelMode): the synthesis page over the overview, the attack queue's lead pet as host.
    VeyGame::PetSynthesisImpl* OpenSynthesisFromResult() {
        EXPECT_TRUE(InLobby());
        VeyGame::PostPetEntityEvent(426);
        EXPECT_TRUE(Settle());
        auto* page = PageOf<VeyGame::PetSynthesisImpl>(VeyGame::PanelType_PetSynthesis);
        EXPECT_TRUE(page != nullptr && page->mVisible);
        return page;
    }

    template <class Page>
    static Page* PageOf(VeyGame::PanelType type) {
        return ZoDynamicCast<Page>(VeyGame::PanelCenter::self->GetPanel(type, false));
    }
    // What a page shows, read through a binder of its own (one written for the page's layout).
    template <class Binder>
    static Binder ShownOn(ZoGUIControl* page) {
        return PageTest::ShownOn<Binder>(page);
    }
    static VeyGame::PetHomeWindowImpl* Home() { return PageOf<VeyGame::PetHomeWindowImpl>(VeyGame::PanelType_PetHome); }
    static bool PageShown(VeyGame::PanelType type) {
        ZoGUIControl* page = VeyGame::PanelCenter::self->GetPanel(type, false);
        return page != nullptr && page->mVisible;
    }
    // The cell panel of grid index (row times 4 plus column) while its row is live, else null.
    static ZoGUIControl* HomeCell(int index) { return GridCell(ShownOn<VeyGame::PetBinder>(Home()).ListC_Pet, index); }
    // The same for any grid of "pan_Pet1" to "pan_Pet4" rows.
    static ZoGUIControl* GridCell(ZoGUIListBoxCol* list, int index) {
        ZoGUIControl* row = list != nullptr ? list->GetItem(static_cast<unsigned long>(index / 4)) : nullptr;
        return VeyGame::FindControl<ZoGUIControl>(row, "pan_Pet" + std::to_string(index % 4 + 1));
    }
    template <class Control>
    static Control* InCell(int index, const std::string& name) {
        return VeyGame::FindControl<Control>(HomeCell(index), name);
    }
    bool Heard(std::int32_t id) const {
        const auto ids = EventIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // The position of the first id in the events heard, -1 when never heard.
    long HeardAt(std::int32_t id) const {
        const auto ids = EventIds();
        const auto at = std::find(ids.begin(), ids.end(), id);
        return at == ids.end() ? -1 : static_cast<long>(at - ids.begin());
    }
};

}  // namespace PetPagesTest
