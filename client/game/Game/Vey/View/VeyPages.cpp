/*
 * Binds each panel type of the round to the class of its page and to its name, and registers the
 * rows in one call.
 */
#include "VeyPages.h"

#include "DebugArchivesUIImpl.h"
#include "DebugRecordUIImpl.h"
#include "PageTable.h"
#include "VeyGameUIImp.h"

namespace VeyGame {

namespace {

const PageRow kVeyRows[] = {
    Row<VeyGameUIDesign>(PanelType_VeyGameUI, "VeyGameUI"),
    Row<DebugRecordUIImpl>(PanelType_DebugRecord, "DebugRecord"),
    Row<DebugArchivesUIImpl>(PanelType_DebugArchives, "DebugArchives"),
};

}  // namespace

void RegisterVeyPages() { PageTable::Register(kVeyRows); }

}  // namespace VeyGame
