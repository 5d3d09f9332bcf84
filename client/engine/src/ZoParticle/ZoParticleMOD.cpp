/*
 * Gives the particle modules their common base and the helpers with which concrete classes read
 * and write their parameters. The constructors here point birth and step at empty bodies, so Born
 * and Tick can call through the pointers even in a class that sets neither. In XML the base
 * handles only the identity attributes, while curves and lists of floats go through the free
 * functions. Those come in pairs: what a save function writes under a key, its load function reads
 * back under the same key.
 */
#include "ZoParticleMOD.h"

#include <cmath>

#include <tinyxml.h>

#include "ZoMathWrap.h"
#include "ZoStringUtil.h"
#include "ZoXmlHelper.h"

const ZoRTTI ZoParticleMOD::sRTTI("ZoParticleMOD", nullptr);

ZoParticleMOD::ZoParticleMOD() : mBorn(&ZoParticleMOD::NoBorn), mTick(&ZoParticleMOD::NoTick) {}

// Both pointers have to be copied: left uninitialised, they would be called by the first Born or
// Tick of the copy.
ZoParticleMOD::ZoParticleMOD(const ZoParticleMOD& other) : mBorn(other.mBorn), mTick(other.mTick) {}

ZoParticleMOD::~ZoParticleMOD() = default;

const ZoRTTI* ZoParticleMOD::GetRTTI() const { return &sRTTI; }

void ZoParticleMOD::Reset() {}

void ZoParticleMOD::SaveIntoXML(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    element->SetAttribute("Type", GetRTTI()->GetName());
    ZoXmlHelper::ExportAttri(element, "Hash", GetTypeHash());
    if (!mName.empty()) {
        ZoXmlHelper::ExportAttri(element, "Name", mName);
    }
}

void ZoParticleMOD::LoadFromXML(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (element) {
        ZoXmlHelper::ImportAttri(element, "Name", mName);
    }
}

void SaveCurveChannel(TiXmlNode* node, const ZoCurveChannel& curve, const std::string& key) {
    TiXmlElement* holder = ZoXmlHelper::ExportValue(node, key);
    if (!holder) {
        return;
    }
    for (const ZoCurveControlPoint& p : curve.GetPoints()) {
        TiXmlElement point("CurveKey");
        ZoXmlHelper::ExportAttri(&point, "Mode", p.mMode);
        ZoXmlHelper::ExportAttri(&point, "Key", p.mTime);
        ZoXmlHelper::ExportAttri(&point, "Ret", p.mValue);
        // A slope of -1 gives atan(-1) = -0.785, which is -45 degrees.
        ZoXmlHelper::ExportAttri(&point, "Enter", std::atan(p.mEnter) / ZoMathWrap::PI * 180.0f);
        ZoXmlHelper::ExportAttri(&point, "Leave", std::atan(p.mLeave) / ZoMathWrap::PI * 180.0f);
        // InsertEndChild stores a copy, so the element built on the stack may end with each turn
        // of the loop.
        holder->InsertEndChild(point);
    }
}

bool LoadCurveChannel(TiXmlNode* node, ZoCurveChannel& curve, const std::string& key) {
    TiXmlElement* holder = ZoXmlHelper::ImportValue(node, key);
    if (!holder) {
        return false;
    }
    // Cleared only once the element is found. An element with no CurveKey children leaves the
    // curve empty, the case ZoParticleSample answers with its fallback.
    curve.Delete();
    for (TiXmlElement* e = holder->FirstChildElement("CurveKey"); e; e = e->NextSiblingElement("CurveKey")) {
        ZoCurveControlPoint p = {ZoCurveControlPoint::kLinear, 0.0f, 0.0f, 0.0f, 0.0f};
        float enter = 0.0f;
        float leave = 0.0f;
        ZoXmlHelper::ImportAttri(e, "Mode", p.mMode);
        ZoXmlHelper::ImportAttri(e, "Key", p.mTime);
        ZoXmlHelper::ImportAttri(e, "Ret", p.mValue);
        ZoXmlHelper::ImportAttri(e, "Enter", enter);
        ZoXmlHelper::ImportAttri(e, "Leave", leave);
        // Undoes the atan of SaveCurveChannel: 45 degrees becomes the slope 1 again.
        p.mEnter = std::tan(ZoMathWrap::PI * (enter / 180.0f));
        p.mLeave = std::tan(ZoMathWrap::PI * (leave / 180.0f));
        curve.Append(p);
    }
    return true;
}

float ZoParticleSample(ZoCurveChannel& curve, float t, float fallback) {
    return curve.mPoints.empty() ? fallback : curve.Sample(t);
}

void ZoParticleFlatCurve(ZoCurveChannel& curve, float value) {
    curve.Delete();
    curve.Append({ZoCurveControlPoint::kLinear, 0.0f, value, 0.0f, 0.0f});
    curve.Append({ZoCurveControlPoint::kLinear, 1.0f, value, 0.0f, 0.0f});
}

void ZoParticleSaveFloats(TiXmlNode* node, const char* const* keys, std::initializer_list<float> values) {
    for (float value : values) {
        ZoXmlHelper::ExportValue(node, *keys++, value);
    }
}

void ZoParticleLoadFloats(TiXmlNode* node, const char* const* keys, std::initializer_list<float*> values) {
    for (float* value : values) {
        ZoXmlHelper::ImportValue(node, *keys++, *value);
    }
}
