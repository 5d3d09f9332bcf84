// Battle pet, pet skills, time icons, wind, attachments and the events of skills and rival attacks.
#include "Board.h"
#include "VeyGameAI.h"

namespace VeyGame {

void VeyGameAI::InitBattlePet() {}

void VeyGameAI::InitSkillController() {}

int VeyGameAI::GetAddFruitPower() { return 0; }

void VeyGameAI::UpdateTimeIconAndWind() {}

void VeyGameAI::EraseAttach(const Board::GPosition& cell, bool notify) {
    (void)notify;
    BoardItem* item = board != nullptr ? board->GetItem(cell) : nullptr;
    if (item == nullptr) return;
    item->attach = BoardItem::None;
}

void VeyGameAI::GenerateAnotherWind() {}

bool VeyGameAI::OnAttachEvent(std::int32_t id, void* data) {
    (void)id;
    (void)data;
    return false;
}

}  // namespace VeyGame
