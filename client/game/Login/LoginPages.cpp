#include "LoginPages.h"

#include "LoginGUIImpl.h"
#include "PageTable.h"

namespace VeyGame {

namespace {

const PageRow kLoginRows[] = {
    Row<LoginGUIImpl>(PanelType_Login, "Login"),
};

}  // namespace

void RegisterLoginPages() { PageTable::Register(kLoginRows); }

}  // namespace VeyGame
