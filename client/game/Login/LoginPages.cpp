/*
 * Fills the page table for the log-in scene: one row per page, pairing a page class with its panel
 * type and name.
 */
#include "LoginPages.h"

#include "AndroidAppDownImpl.h"
#include "LoginGUIImpl.h"
#include "LogoUIImpl.h"
#include "PageTable.h"

namespace VeyGame {

namespace {

const PageRow kLoginRows[] = {
    Row<LogoUIImpl>(PanelType_Logo, "Logo"),
    Row<AndroidAppDownDesign>(PanelType_AppUpdate, "AppUpdate"),
    Row<LoginGUIDesign>(PanelType_Login, "Login"),
};

}  // namespace

void RegisterLoginPages() { PageTable::Register(kLoginRows); }

}  // namespace VeyGame
