#include "LoginPages.h"

#include "AndroidAppDownImpl.h"
#include "LoginGUIImpl.h"
#include "LogoUIImpl.h"
#include "PageTable.h"

namespace VeyGame {

namespace {

const PageRow kLoginRows[] = {
    Row<LogoUIImpl>(PanelType_Logo, "Logo"),
    Row<AndroidAppDownImpl>(PanelType_AppUpdate, "AppUpdate"),
    Row<LoginGUIImpl>(PanelType_Login, "Login"),
};

}  // namespace

void RegisterLoginPages() { PageTable::Register(kLoginRows); }

}  // namespace VeyGame
