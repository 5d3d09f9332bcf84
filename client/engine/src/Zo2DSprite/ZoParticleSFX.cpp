/*
 * Keeps the load and running state of a particle effect. A loaded effect serves as the template
 * for CreateInstance, and each copy is then started, advanced and finished on its own.
 */
#include "ZoParticleSFX.h"

#include <tinyxml.h>

#include "ZoXmlFile.h"

const ZoRTTI ZoParticleSFX::sRTTI("ZoParticleSFX", &ZoNode::sRTTI);
const char* const ZoParticleSFX::kEmitterName = "ZoSpriteEmitter";

ZoParticleSFX::ZoParticleSFX()
    : mLoaded(false), mActive(false), mFinishing(false), mRunTime(0.0f), mSourceCount(0) {}

ZoParticleSFX::~ZoParticleSFX() = default;

const ZoRTTI* ZoParticleSFX::GetRTTI() const { return &sRTTI; }

bool ZoParticleSFX::LoadFromXML(const std::string& path) {
    // Cleared before parsing, so a failed reload leaves the effect unloaded, though its earlier
    // path and name remain.
    mSourceCount = 0;
    mLoaded = false;
    TiXmlDocument document;
    if (!ZoXmlLoadFile(document, path)) {
        return false;
    }
    // Only top-level elements are counted; a document with no emitters still loads, with a count
    // of 0.
    for (TiXmlElement* e = document.FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (e->ValueStr() == kEmitterName) {
            ++mSourceCount;
        }
    }
    mLoaded = true;
    mPath = path;
    mName = path;
    return true;
}

ZoParticleSFX* ZoParticleSFX::CreateInstance() const {
    if (!mLoaded) {
        return nullptr;
    }
    // Running state is not copied: the new effect is inactive at time 0 until Active is called.
    ZoParticleSFX* copy = new ZoParticleSFX();
    copy->mName = mName;
    copy->mPath = mPath;
    copy->mSourceCount = mSourceCount;
    copy->mLoaded = true;
    return copy;
}

void ZoParticleSFX::Active() {
    mRunTime = 0.0f;
    mActive = true;
    mFinishing = false;
}

void ZoParticleSFX::Finish(bool immediately) {
    if (!mActive) {
        return;
    }
    if (immediately) {
        mActive = false;
        mFinishing = false;
    } else {
        mFinishing = true;
    }
}

void ZoParticleSFX::Update(float seconds) {
    ZoNode::Update(seconds);
    if (mActive) {
        // A finishing effect is still active, so its time keeps advancing.
        mRunTime += seconds;
    }
}

void ZoParticleSFX::Render() {
    // No sources to draw until the particle system supplies them.
}
