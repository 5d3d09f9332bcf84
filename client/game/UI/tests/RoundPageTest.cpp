/*
 * Checks that the round page's layout holds the named panels a round looks up, and that the fruit
 * area's corners are in the right order.
 */
#include <string>

#include <gtest/gtest.h>

#include "GameUITestSupport.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "VeyGameUIImp.h"

namespace {

using namespace VeyGame;

using RoundPageTest = PhoneScene;

TEST_F(RoundPageTest, TheSampleLayoutHoldsEveryPlaceTheRoundAsksFor) {
    // The cast gives null for a panel of another type, so the assertion ends the test before the
    // page is used.
    auto* page = ZoDynamicCast<VeyGameUIImp>(PanelCenter::self->GetPanel(PanelType_VeyGameUI, true));
    ASSERT_NE(nullptr, page);
    for (const char* name : {"pan_Pet", "pan_Boss", "pan_Block", "pan_Life", "pan_FruitLT", "pan_FruitRB",
                             "pan_SelfFruitLT", "pan_SelfFruitRB", "pan_OtherFruitLT", "pan_OtherFruitRB", "pan_Lock",
                             "pan_BossLock", "pan_Gun", "pan_BossGun"}) {
        // Printing the name lets one run report every missing panel.
        EXPECT_NE(nullptr, page->RecChildByName(name)) << name;
    }
    // The fruit area's corners lie apart, so that the layers' scatter has room.
    const ZoVector2 lt = page->RecChildByName("pan_FruitLT")->GetRenderRealPTAbs();
    const ZoVector2 rb = page->RecChildByName("pan_FruitRB")->GetRenderRealPTAbs();
    EXPECT_LT(lt.x, rb.x);
    EXPECT_LT(lt.y, rb.y);
}

}  // namespace
