#pragma once

class ZoGUIControl;
class ZoParticleSFX;

namespace VeyGame {

// A new instance of particle template templateId placed (depth 0) at the centre of anchor as the
// layout stands now: its absolute render position plus half its real size times its render scale.
// Null when the template is missing; a null anchor leaves the instance at the origin. The caller
// owns the instance.
ZoParticleSFX* MakeParticleAt(int templateId, const ZoGUIControl* anchor);
// Draws effect in host's layer (from host's render-back handler) and marks host for redraw, so
// that the effect moves on every frame; nothing when either is null.
void DrawParticleIn(ZoParticleSFX* effect, ZoGUIControl* host);

}  // namespace VeyGame
