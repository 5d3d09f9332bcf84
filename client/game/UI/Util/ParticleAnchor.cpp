/*
 * Creates particle effects centred on a GUI control and draws them as part of a control's
 * rendering; the placing happens once, when the instance is made.
 */
#include "ParticleAnchor.h"

#include "ParticleConfig.h"
#include "ZoGUIControl.h"
#include "ZoParticleSFX.h"

namespace VeyGame {

ZoParticleSFX* MakeParticleAt(int templateId, const ZoGUIControl* anchor) {
    ZoParticleSFX* effect = ParticleConfig::GetTemplate(templateId);
    ZoParticleSFX* made = effect != nullptr ? effect->CreateInstance() : nullptr;
    if (made == nullptr || anchor == nullptr) return made;
    const ZoVector2& at = anchor->GetRenderRealPTAbs();
    const ZoVector2 size = anchor->mRenderSZ.ToReal(anchor->mAcceptSZLS);
    const ZoVector2 scale = anchor->GetRenderRealScale();
    // With x 100, a width of 80 and a scale of 1.5, the centre is 100 + 80 * 1.5 * 0.5 = 160.
    made->mLocalTransform.SetTranslation(
        ZoVector3(at.x + size.x * scale.x * 0.5f, at.y + size.y * scale.y * 0.5f, 0.0f));
    return made;
}

void DrawParticleIn(ZoParticleSFX* effect, ZoGUIControl* host) {
    if (effect == nullptr || host == nullptr) return;
    effect->Render();
    host->Redraw();
}

}  // namespace VeyGame
