#include "VeyGameUIImp.h"

#include "Entity/Component/AI/AIManager.h"
#include "Event/Event.h"

namespace VeyGame {

const ZoRTTI VeyGameUIImp::sRTTI("VeyGameUIImp", &VeyWindow::sRTTI);

void VeyGameUIImp::PostPageEvent(std::int32_t id, void* data) {
    if (Talum::AIManager::self == nullptr) return;
    Talum::Event event(10, id, data);
    Talum::AIManager::self->OnEvent(&event);
}

}  // namespace VeyGame
