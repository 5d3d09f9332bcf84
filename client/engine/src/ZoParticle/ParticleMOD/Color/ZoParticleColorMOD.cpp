/*
 * Tints particles by multiplying colour factors into their packed colours. The fixed and seed
 * modules run once through mBorn and change mBaseColor, while the over-life and curved modules run
 * through mTick and change mColor according to the normalised age in mLife. Each constructor hooks
 * its handler into the inherited slot. Because the tick handlers multiply into whatever mColor
 * holds, it has to start afresh before each round of ticks, or the factors would compound from one
 * round to the next.
 */
#include "ZoParticleColorMOD.h"

#include "ZoCommonParticle.h"
#include "ZoParticleMath.h"

// Each entry links to its parent by address, which is a valid constant even if the parent object
// in another translation unit has not been constructed yet.
const ZoRTTI ZoParticleFixedColorMOD::sRTTI("ZoParticleFixedColorMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleSeedColorMOD::sRTTI("ZoParticleSeedColorMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleOverLifeColorMOD::sRTTI("ZoParticleOverLifeColorMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleCurvedColorMOD::sRTTI("ZoParticleCurvedColorMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleCurvedAlphaMOD::sRTTI("ZoParticleCurvedAlphaMOD", &ZoParticleMOD::sRTTI);

// Fixed colour.

ZoParticleFixedColorMOD::ZoParticleFixedColorMOD() : mA(1.0f), mR(1.0f), mG(1.0f), mB(1.0f) {
    // Born is not a virtual override here, so this assignment is what connects it. The cast turns
    // a pointer to a member of this class into one typed on the base; calling it is valid only on
    // an object that really is of this class.
    mBorn = static_cast<BornFn>(&ZoParticleFixedColorMOD::Born);
}

// The order must match the value lists in SaveIntoXML and LoadFromXML, because keys and values are
// paired by position.
static const char* const kFixedColorKeys[] = {"BaseColorA", "BaseColorR", "BaseColorG", "BaseColorB"};

void ZoParticleFixedColorMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kFixedColorKeys, {mA, mR, mG, mB});
}

void ZoParticleFixedColorMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, kFixedColorKeys, {&mA, &mR, &mG, &mB});
}

void ZoParticleFixedColorMOD::Born(ZoCommonParticle* p, ZoParticleCommonSRC*) {
    // The stored order is A, R, G, B, but ZoParticleMulColor takes alpha last.
    p->mBaseColor = ZoParticleMulColor(p->mBaseColor, mR, mG, mB, mA);
}

// Seed colour.

ZoParticleSeedColorMOD::ZoParticleSeedColorMOD()
    : mMinA(0.0f), mMinR(1.0f), mMinG(1.0f), mMinB(1.0f), mMaxA(1.0f), mMaxR(1.0f), mMaxG(1.0f), mMaxB(1.0f) {
    // With these defaults red, green and blue stay at 1 while alpha can land anywhere from 0 to 1,
    // so particles differ in opacity until the range is changed.
    mBorn = static_cast<BornFn>(&ZoParticleSeedColorMOD::Born);
}

static const char* const kSeedColorKeys[] = {"MinBaseColorA", "MinBaseColorR", "MinBaseColorG", "MinBaseColorB",
                                             "MaxBaseColorA", "MaxBaseColorR", "MaxBaseColorG", "MaxBaseColorB"};

void ZoParticleSeedColorMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kSeedColorKeys, {mMinA, mMinR, mMinG, mMinB, mMaxA, mMaxR, mMaxG, mMaxB});
}

void ZoParticleSeedColorMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, kSeedColorKeys, {&mMinA, &mMinR, &mMinG, &mMinB, &mMaxA, &mMaxR, &mMaxG, &mMaxB});
}

void ZoParticleSeedColorMOD::Born(ZoCommonParticle* p, ZoParticleCommonSRC*) {
    // Each channel is drawn on its own, so the result need not lie on a line between the two
    // colours: a minimum of red 1, blue 0 and a maximum of red 0, blue 1 can give red 1 with blue
    // 1. Separate statements also fix the order of the draws, which function arguments would leave
    // open.
    const float a = ZoParticleDraw(mMinA, mMaxA);
    const float r = ZoParticleDraw(mMinR, mMaxR);
    const float g = ZoParticleDraw(mMinG, mMaxG);
    const float b = ZoParticleDraw(mMinB, mMaxB);
    p->mBaseColor = ZoParticleMulColor(p->mBaseColor, r, g, b, a);
}

// Over-life colour.

ZoParticleOverLifeColorMOD::ZoParticleOverLifeColorMOD()
    : mMinA(0.0f),
      mMinR(1.0f),
      mMinG(1.0f),
      mMinB(1.0f),
      mMaxA(1.0f),
      mMaxR(1.0f),
      mMaxG(1.0f),
      mMaxB(1.0f),
      mFadeBeginTime(0.0f) {
    mTick = static_cast<TickFn>(&ZoParticleOverLifeColorMOD::Tick);
}

// FadeBeginTime comes last, after both colours, and has to keep that place in the save and load
// lists below.
static const char* const kOverLifeColorKeys[] = {"MinBaseColorA", "MinBaseColorR", "MinBaseColorG",
                                                 "MinBaseColorB", "MaxBaseColorA", "MaxBaseColorR",
                                                 "MaxBaseColorG", "MaxBaseColorB", "FadeBeginTime"};

void ZoParticleOverLifeColorMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kOverLifeColorKeys,
                         {mMinA, mMinR, mMinG, mMinB, mMaxA, mMaxR, mMaxG, mMaxB, mFadeBeginTime});
}

void ZoParticleOverLifeColorMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, kOverLifeColorKeys,
                         {&mMinA, &mMinR, &mMinG, &mMinB, &mMaxA, &mMaxR, &mMaxG, &mMaxB, &mFadeBeginTime});
}

void ZoParticleOverLifeColorMOD::Tick(ZoCommonParticle* p, ZoParticleCommonSRC*, ZoVector2&) {
    // Progress t stays 0 until the fade starts, then covers the remaining share of life evenly and
    // reaches 1 at life 1. With a start of 0.5, a life of 0.75 gives 0.25 / 0.5 = 0.5.
    const float t = p->mLife < mFadeBeginTime ? 0.0f : (p->mLife - mFadeBeginTime) / (1.0f - mFadeBeginTime);
    // The blend starts at the maximum and moves to the minimum as t grows. With the default alpha
    // of 1 down to 0 and no delay, a particle at life 0.25 gets an alpha factor of 0.75.
    p->mColor = ZoParticleMulColor(p->mColor, mMaxR + t * (mMinR - mMaxR), mMaxG + t * (mMinG - mMaxG),
                                   mMaxB + t * (mMinB - mMaxB), mMaxA + t * (mMinA - mMaxA));
}

// Curved colour.

ZoParticleCurvedColorMOD::ZoParticleCurvedColorMOD() {
    mTick = static_cast<TickFn>(&ZoParticleCurvedColorMOD::Tick);
    // Flat curves at 1 make a new module neutral, since multiplying by 1 changes nothing.
    for (ZoCurveChannel* c : {&mCurveR, &mCurveG, &mCurveB, &mCurveA}) {
        ZoParticleFlatCurve(*c, 1.0f);
    }
}

void ZoParticleCurvedColorMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    // Each channel is stored under its own name, so the names here and in LoadFromXML have to stay
    // identical for a saved curve to be found again.
    SaveCurveChannel(node, mCurveR, "CurveR");
    SaveCurveChannel(node, mCurveG, "CurveG");
    SaveCurveChannel(node, mCurveB, "CurveB");
    SaveCurveChannel(node, mCurveA, "CurveA");
}

void ZoParticleCurvedColorMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    LoadCurveChannel(node, mCurveR, "CurveR");
    LoadCurveChannel(node, mCurveG, "CurveG");
    LoadCurveChannel(node, mCurveB, "CurveB");
    LoadCurveChannel(node, mCurveA, "CurveA");
}

void ZoParticleCurvedColorMOD::Tick(ZoCommonParticle* p, ZoParticleCommonSRC*, ZoVector2&) {
    const float r = ZoParticleSample(mCurveR, p->mLife, 1.0f);
    const float g = ZoParticleSample(mCurveG, p->mLife, 1.0f);
    const float b = ZoParticleSample(mCurveB, p->mLife, 1.0f);
    const float a = ZoParticleSample(mCurveA, p->mLife, 1.0f);
    // Opaque white is the neutral element of the multiplication, so in that case the sampled
    // values are packed directly. Note the differing argument order: alpha goes first when packing
    // and last when multiplying.
    p->mColor = p->mColor == 0xFFFFFFFFu ? ZoParticlePackColor(a, r, g, b) : ZoParticleMulColor(p->mColor, r, g, b, a);
}

// Curved alpha.

ZoParticleCurvedAlphaMOD::ZoParticleCurvedAlphaMOD() {
    mTick = static_cast<TickFn>(&ZoParticleCurvedAlphaMOD::Tick);
    ZoParticleFlatCurve(mCurveA, 1.0f);
}

void ZoParticleCurvedAlphaMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    SaveCurveChannel(node, mCurveA, "CurveA");
}

void ZoParticleCurvedAlphaMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    LoadCurveChannel(node, mCurveA, "CurveA");
}

void ZoParticleCurvedAlphaMOD::Tick(ZoCommonParticle* p, ZoParticleCommonSRC*, ZoVector2&) {
    const float a = ZoParticleSample(mCurveA, p->mLife, 1.0f);
    // Red, green and blue factors of 1 leave the hue to other modules. The shortcut applies to
    // fully opaque white alone; a white already faded by an earlier module takes the multiplying
    // path, so both alphas count.
    p->mColor = p->mColor == 0xFFFFFFFFu ? ZoParticlePackColor(a, 1.0f, 1.0f, 1.0f)
                                         : ZoParticleMulColor(p->mColor, 1.0f, 1.0f, 1.0f, a);
}
