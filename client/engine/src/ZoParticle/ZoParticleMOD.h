#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "ZoCurve.h"
#include "ZoRTTI.h"
#include "ZoVector2.h"

class TiXmlNode;
class ZoParticleCommonSRC;
struct ZoCommonParticle;

// A parameter block of an emitter's chain. Born sets values of a new particle, Tick changes a
// live particle every step; both are stored member functions of the concrete class, set by its
// constructors (an empty body where it has nothing to do), so the source calls them without tests.
// A module belongs to the source whose chain holds it.
class ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;

    using BornFn = void (ZoParticleMOD::*)(ZoCommonParticle*, ZoParticleCommonSRC*);
    // accel is the step's acceleration, started from the particle's mAccel.
    using TickFn = void (ZoParticleMOD::*)(ZoCommonParticle*, ZoParticleCommonSRC*, ZoVector2& accel);

    ZoParticleMOD();
    // A copy starts with an empty name.
    ZoParticleMOD(const ZoParticleMOD& other);
    ZoParticleMOD& operator=(const ZoParticleMOD&) = delete;

    virtual const ZoRTTI* GetRTTI() const;
    virtual ~ZoParticleMOD();
    // The class's 32-bit constant, stored in effect files.
    virtual uint32_t GetTypeHash() const = 0;
    // Hook for an editing tool; empty in every module.
    virtual void DrawWidget() = 0;
    // A new module of the same class and parameters with an empty name; owned by the caller.
    virtual ZoParticleMOD* Clone() const = 0;
    // Called by the source for every module at each activation.
    virtual void Reset();
    // Writes "Type", "Hash" and (when not empty) "Name"; classes append their parameters.
    virtual void SaveIntoXML(TiXmlNode* node);
    // Reads "Name"; classes read their parameters, keeping defaults for missing keys.
    virtual void LoadFromXML(TiXmlNode* node);

    void Born(ZoCommonParticle* particle, ZoParticleCommonSRC* source) { (this->*mBorn)(particle, source); }
    void Tick(ZoCommonParticle* particle, ZoParticleCommonSRC* source, ZoVector2& accel) {
        (this->*mTick)(particle, source, accel);
    }

    // A new default module of the class whose type hash is hash; null for any other value.
    static ZoParticleMOD* CreateByTypeHash(unsigned long hash);

    // The empty operations of classes that do nothing at birth or in a step.
    void NoBorn(ZoCommonParticle*, ZoParticleCommonSRC*) {}
    void NoTick(ZoCommonParticle*, ZoParticleCommonSRC*, ZoVector2&) {}

    std::wstring mName;
    BornFn mBorn;
    TickFn mTick;
};

// Appends the element key to node with one "CurveKey" per point; slopes are stored as angles in
// degrees (atan(slope) / pi * 180).
void SaveCurveChannel(TiXmlNode* node, const ZoCurveChannel& curve, const std::string& key);
// Replaces the curve by the points under the element key of node (node itself for an empty key).
// Without that element the curve is left as it is (the module keeps its default) and false comes
// back. Missing "CurveKey" attributes read as 0.
bool LoadCurveChannel(TiXmlNode* node, ZoCurveChannel& curve, const std::string& key);
// The curve's value at t, or fallback when the file gave it no points.
float ZoParticleSample(ZoCurveChannel& curve, float t, float fallback);
// The two-point constant curve (0, value) - (1, value), linear, flat.
void ZoParticleFlatCurve(ZoCurveChannel& curve, float value);

// Parameter lists of the modules' XML forms: values[i] is one child element named keys[i], written
// in list order; reading keeps the value of a missing key. keys holds at least as many names as
// there are values.
void ZoParticleSaveFloats(TiXmlNode* node, const char* const* keys, std::initializer_list<float> values);
void ZoParticleLoadFloats(TiXmlNode* node, const char* const* keys, std::initializer_list<float*> values);
