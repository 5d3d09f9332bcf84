/*
 * Ties the share page's type and name to its design class for PageTable.
 */
#include "SharePages.h"

#include "PageTable.h"
#include "ShareUIImpl.h"

namespace VeyGame {

namespace {

const PageRow kShareRows[] = {
    Row<ShareUIDesign>(PanelType_Share, "Share"),
};

}  // namespace

void RegisterSharePages() { PageTable::Register(kShareRows); }

}  // namespace VeyGame
