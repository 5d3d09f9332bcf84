#pragma once

#include <cstdint>
#include <map>

#include "EffectVisual.h"
#include "GameAssets.h"

namespace VeyGame {

struct ItemDetails;

// The crash effect of the timed round (entity "CrashEffectPlayer"): a burst on every cleared item,
// on erased time icons and on pieces changed into smiles; a smile burst marked for it reports its
// end to the round (CrashEffectOver). Main thread only.
class CrashEffectVisual : public EffectVisual {
public:
    static const Talum::RTTI sRTTI;
    static const char* const CRASH_EFFECT_ANIME;
    static const char* const SMILE_EFFECT_ANIME;
    static const char* const DIZZINESS_EFFECT_ANIME;
    static const char* const TIME_EFFECT_ANIME;

    CrashEffectVisual() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new CrashEffectVisual(); }
    void OnFinalize() override;
    void OnEffectAnimOver(Zo2DSActorRef* actor) override { (void)actor; }

    // A burst for a piece of special type at the cell.
    void SetActorType(int special, int row, int col);

private:
    void BurstAt(int special, float x, float y, int reportMark);

    std::uint32_t mEffectFile = 0xFFFFFFFFu;
    PetAssets mPetAssets;
    std::map<Zo2DSActorRef*, int> mReportMarks;
};

}  // namespace VeyGame
