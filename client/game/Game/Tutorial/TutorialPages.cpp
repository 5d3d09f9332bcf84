/*
 * Ties the tutorial overlay's panel type and name to its page class in one row.
 */
#include "TutorialPages.h"

#include "PageTable.h"
#include "TutorialUIImpl.h"

namespace VeyGame {

namespace {

const PageRow kTutorialRows[] = {
    Row<TutorialUIImpl>(PanelType_Tutorial, "Tutorial"),
};

}  // namespace

void RegisterTutorialPages() { PageTable::Register(kTutorialRows); }

}  // namespace VeyGame
