#include "VeyGameUIImp.h"

#include "Entity/Component/AI/AIManager.h"
#include "Event/Event.h"

namespace VeyGame {

const ZoRTTI VeyGameUIImp::sRTTI("VeyGameUIImp", &VeyWindow::sRTTI);

ZoGUIWindow* VeyGameUIImp::CreateInstance() { return LoadTopWindow(kLayout, &VeyGameUIImp::Create); }

void VeyGameUIImp::PostPageEvent(std::int32_t id, void* data) {
    if (Talum::AIManager::self == nullptr) return;
    Talum::Event event(10, id, data);
    Talum::AIManager::self->OnEvent(&event);
}

void VeyGameUIImp::Update(float seconds) {
    VeyWindow::Update(seconds);
    // Taken first: an answer may make the round call the page again.
    std::vector<std::int32_t> answers;
    answers.swap(mAnswers);
    std::vector<FlyItemType> landings;
    landings.swap(mLandings);
    for (std::int32_t id : answers) {
        PostPageEvent(id);
    }
    auto* listener = dynamic_cast<FlyItemLandedListener*>(mRoundComponent);
    for (FlyItemType kind : landings) {
        if (listener != nullptr) {
            listener->OnFlyItemAnimOver(kind);
        }
    }
}

}  // namespace VeyGame
