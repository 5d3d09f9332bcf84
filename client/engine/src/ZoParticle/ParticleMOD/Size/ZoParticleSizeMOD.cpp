/*
 * Scales particles, with one factor for both axes or one per axis. The seed modules multiply
 * mBaseSize once at birth; the over-life and curved modules multiply mSize in every tick, using
 * the normalised age in mLife. Since factors are multiplied in, modules in a chain combine, and
 * mSize has to be set afresh before each round of ticks to keep the growth from compounding.
 * Constructors hook the handlers into mBorn or mTick, and key tables pair with value lists by
 * position.
 */
#include "ZoParticleSizeMOD.h"

#include "ZoCommonParticle.h"
#include "ZoParticleMath.h"

const ZoRTTI ZoParticleUniformSeedSizeMOD::sRTTI("ZoParticleUniformSeedSizeMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleSeedSizeMOD::sRTTI("ZoParticleSeedSizeMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleUniformOverLifeSizeMOD::sRTTI("ZoParticleUniformOverLifeSizeMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleOverLifeSizeMOD::sRTTI("ZoParticleOverLifeSizeMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleCurvedUniformSizeMOD::sRTTI("ZoParticleCurvedUniformSizeMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleCurvedSizeMOD::sRTTI("ZoParticleCurvedSizeMOD", &ZoParticleMOD::sRTTI);

// Returns 0 before the fade starts, then rises linearly to 1 at the end of life. With a start of
// 0.2, a life of 0.6 gives 0.4 / 0.8 = 0.5. Both over-life modules below share it.
float ZoParticleFadeProgress(float life, float fadeBegin) {
    return fadeBegin > life ? 0.0f : (life - fadeBegin) / (1.0f - fadeBegin);
}

ZoParticleUniformSeedSizeMOD::ZoParticleUniformSeedSizeMOD() : mMinBaseSize(5.0f), mMaxBaseSize(5.0f) {
    // The defaults are equal, so a new module multiplies the base size by 5 instead of leaving it
    // unchanged.
    mBorn = static_cast<BornFn>(&ZoParticleUniformSeedSizeMOD::Born);
}

static const char* const kUniformSeedSizeKeys[] = {"MinBaseSize", "MaxBaseSize"};

void ZoParticleUniformSeedSizeMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kUniformSeedSizeKeys, {mMinBaseSize, mMaxBaseSize});
}

void ZoParticleUniformSeedSizeMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, kUniformSeedSizeKeys, {&mMinBaseSize, &mMaxBaseSize});
}

void ZoParticleUniformSeedSizeMOD::Born(ZoCommonParticle* p, ZoParticleCommonSRC*) {
    // One draw scales both axes, which keeps the particle's proportions.
    p->mBaseSize *= ZoParticleDraw(mMinBaseSize, mMaxBaseSize);
}

ZoParticleSeedSizeMOD::ZoParticleSeedSizeMOD() : mMinX(5.0f), mMinY(5.0f), mMaxX(5.0f), mMaxY(5.0f) {
    mBorn = static_cast<BornFn>(&ZoParticleSeedSizeMOD::Born);
}

// Grouped by bound and then by axis, so both minimums come before the maximums; the lists below
// have to follow.
static const char* const kSeedSizeKeys[] = {"MinBaseSizeX", "MinBaseSizeY", "MaxBaseSizeX", "MaxBaseSizeY"};

void ZoParticleSeedSizeMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kSeedSizeKeys, {mMinX, mMinY, mMaxX, mMaxY});
}

void ZoParticleSeedSizeMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, kSeedSizeKeys, {&mMinX, &mMinY, &mMaxX, &mMaxY});
}

void ZoParticleSeedSizeMOD::Born(ZoCommonParticle* p, ZoParticleCommonSRC*) {
    // Two separate draws let the proportions vary: with a range of 1 to 3 on both axes, a square
    // particle can come out three times as wide as it is tall.
    const float sx = ZoParticleDraw(mMinX, mMaxX);
    const float sy = ZoParticleDraw(mMinY, mMaxY);
    p->mBaseSize.x *= sx;
    p->mBaseSize.y *= sy;
}

ZoParticleUniformOverLifeSizeMOD::ZoParticleUniformOverLifeSizeMOD()
    : mMinBaseSize(5.0f), mMaxBaseSize(15.0f), mFadeBeginTime(0.0f) {
    mTick = static_cast<TickFn>(&ZoParticleUniformOverLifeSizeMOD::Tick);
}

static const char* const kUniformOverLifeSizeKeys[] = {"MinBaseSize", "MaxBaseSize", "FadeBeginTime"};

void ZoParticleUniformOverLifeSizeMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kUniformOverLifeSizeKeys, {mMinBaseSize, mMaxBaseSize, mFadeBeginTime});
}

void ZoParticleUniformOverLifeSizeMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, kUniformOverLifeSizeKeys, {&mMinBaseSize, &mMaxBaseSize, &mFadeBeginTime});
}

void ZoParticleUniformOverLifeSizeMOD::Tick(ZoCommonParticle* p, ZoParticleCommonSRC*, ZoVector2&) {
    const float t = ZoParticleFadeProgress(p->mLife, mFadeBeginTime);
    // Grows from the minimum at the start to the maximum at the end of life. With the defaults and
    // t = 0.5 the factor is 5 + 0.5 * 10 = 10, so a size of 2 becomes 20. A minimum above the
    // maximum makes the particle shrink.
    p->mSize *= mMinBaseSize + t * (mMaxBaseSize - mMinBaseSize);
}

ZoParticleOverLifeSizeMOD::ZoParticleOverLifeSizeMOD()
    : mMinX(5.0f), mMinY(5.0f), mMaxX(15.0f), mMaxY(15.0f), mFadeBeginTime(0.0f) {
    mTick = static_cast<TickFn>(&ZoParticleOverLifeSizeMOD::Tick);
}

static const char* const kOverLifeSizeKeys[] = {"MinBaseSizeX", "MinBaseSizeY", "MaxBaseSizeX", "MaxBaseSizeY",
                                                "FadeBeginTime"};

void ZoParticleOverLifeSizeMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kOverLifeSizeKeys, {mMinX, mMinY, mMaxX, mMaxY, mFadeBeginTime});
}

void ZoParticleOverLifeSizeMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, kOverLifeSizeKeys, {&mMinX, &mMinY, &mMaxX, &mMaxY, &mFadeBeginTime});
}

void ZoParticleOverLifeSizeMOD::Tick(ZoCommonParticle* p, ZoParticleCommonSRC*, ZoVector2&) {
    // Both axes use the same progress, so they start and finish changing together even when their
    // ranges differ. With X from 5 to 15, t = 0.25 gives a factor of 7.5.
    const float t = ZoParticleFadeProgress(p->mLife, mFadeBeginTime);
    p->mSize.x *= mMinX + t * (mMaxX - mMinX);
    p->mSize.y *= mMinY + t * (mMaxY - mMinY);
}

ZoParticleCurvedUniformSizeMOD::ZoParticleCurvedUniformSizeMOD() {
    mTick = static_cast<TickFn>(&ZoParticleCurvedUniformSizeMOD::Tick);
    // A flat curve at 1 is neutral, unlike the ranges of the modules above, whose defaults enlarge
    // the particle.
    ZoParticleFlatCurve(mCurveSize, 1.0f);
}

void ZoParticleCurvedUniformSizeMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    SaveCurveChannel(node, mCurveSize, "CurveSize");
}

void ZoParticleCurvedUniformSizeMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    LoadCurveChannel(node, mCurveSize, "CurveSize");
}

void ZoParticleCurvedUniformSizeMOD::Tick(ZoCommonParticle* p, ZoParticleCommonSRC*, ZoVector2&) {
    // Sampled once and applied to both axes, so the curve changes the size but not the
    // proportions.
    p->mSize *= ZoParticleSample(mCurveSize, p->mLife, 1.0f);
}

ZoParticleCurvedSizeMOD::ZoParticleCurvedSizeMOD() {
    mTick = static_cast<TickFn>(&ZoParticleCurvedSizeMOD::Tick);
    // Each axis has its own curve, and both start neutral, so editing one of them stretches the
    // particle along that axis alone.
    ZoParticleFlatCurve(mCurveX, 1.0f);
    ZoParticleFlatCurve(mCurveY, 1.0f);
}

void ZoParticleCurvedSizeMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    SaveCurveChannel(node, mCurveX, "CurveX");
    SaveCurveChannel(node, mCurveY, "CurveY");
}

void ZoParticleCurvedSizeMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    LoadCurveChannel(node, mCurveX, "CurveX");
    LoadCurveChannel(node, mCurveY, "CurveY");
}

void ZoParticleCurvedSizeMOD::Tick(ZoCommonParticle* p, ZoParticleCommonSRC*, ZoVector2&) {
    // The curve value is a factor on the current size, not a size itself: 0.5 in X and 1 in Y
    // halves the width and keeps the height.
    p->mSize.x *= ZoParticleSample(mCurveX, p->mLife, 1.0f);
    p->mSize.y *= ZoParticleSample(mCurveY, p->mLife, 1.0f);
}
