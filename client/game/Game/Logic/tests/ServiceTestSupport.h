#pragma once

#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "ConfigCenter.h"
#include "PanelCenter.h"
#include "PopupGUI.h"
#include "SharedPages.h"

namespace HubTest {

// A page registry that holds pages a test gives it.
class HeldPanels : public VeyGame::PanelCenter {
public:
    // What the logic asks of the pages reaches the pages held here, as the app registers it.
    HeldPanels() { VeyGame::RegisterSharedPages(); }
    void Hold(VeyGame::PanelType type, ZoGUIControl* page) { mPanels[type] = page; }
};

// Enters a fixture folder below LOGIC_FIXTURES_DIR (its resources root), keeping the former
// working folder in former.
inline void EnterFixtureFolder(const std::string& folder, std::string& former) {
    char here[4096];
    ASSERT_NE(nullptr, getcwd(here, sizeof(here)));
    former = here;
    ASSERT_EQ(0, chdir((std::string(LOGIC_FIXTURES_DIR) + "/" + folder).c_str()));
}

// Deletes the page registry, the pop-up service and the configuration, and returns to the former
// working folder (when one was kept).
inline void ReleaseServices(const std::string& former) {
    delete VeyGame::PanelCenter::self;
    VeyGame::PanelCenter::self = nullptr;
    delete VeyGame::PopupGUI::self;
    VeyGame::PopupGUI::self = nullptr;
    delete VeyGame::ConfigCenter::self;
    VeyGame::ConfigCenter::self = nullptr;
    if (!former.empty()) {
        EXPECT_EQ(0, chdir(former.c_str()));
    }
}

}  // namespace HubTest
