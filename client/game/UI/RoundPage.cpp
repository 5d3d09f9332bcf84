/*
 * Finds the round's page through the panel registry, giving null without a registry or a matching
 * type.
 */
#include "RoundPage.h"

#include "PanelCenter.h"
#include "PanelType.h"

namespace VeyGame {

RoundPage* RoundPage::Find() {
    PanelCenter* panels = PanelCenter::self;
    return panels != nullptr ? dynamic_cast<RoundPage*>(panels->GetPanel(PanelType_VeyGameUI, false)) : nullptr;
}

}  // namespace VeyGame
