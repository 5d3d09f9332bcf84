/*
 * Runs a particle effect as a scene node that owns a list of emitter sources and passes each
 * frame's work on to them. A template is filled by LoadFromXML, CreateInstance copies its sprite
 * sources into a new effect, and Active starts that copy. From then on Update steps the sources
 * and Render draws those still active. The bits of mFlags steer this: kLoaded permits copying,
 * kActive permits stepping and drawing, and Update drops kActive once no source is active any
 * more.
 */
#include "ZoParticleSFX.h"

#include <algorithm>
#include <cmath>

#include <tinyxml.h>

#include "ZoMathWrap.h"
#include "ZoParticleCommonSRC.h"
#include "ZoParticleSpriteSRC.h"
#include "ZoTransform.h"
#include "ZoXmlFile.h"

const ZoRTTI ZoParticleSFX::sRTTI("ZoParticleSFX", &ZoNode::sRTTI);
const ZoRTTI ZoParticleSubSFX::sRTTI("ZoParticleSubSFX", &ZoParticleSFX::sRTTI);

ZoParticleSFX::ZoParticleSFX() : mTimeStep(0.0f), mFlags(0), mSpawnAngle(0.0f) {}

ZoParticleSFX::~ZoParticleSFX() { Delete(); }

const ZoRTTI* ZoParticleSFX::GetRTTI() const { return &sRTTI; }

void ZoParticleSFX::Update(float dt) {
    ZoRenderObject::Update(dt);
    // The matrix and angle are rebuilt before the active test, so they also follow the node while
    // the effect is idle.
    const ZoVector3 position(mFinalMatrix.m[12], mFinalMatrix.m[13], mFinalMatrix.m[14]);
    mSpawnMatrix = ZoTransform(ZoVector3(1.0f, 1.0f, 1.0f), mFinalRotation, position).GetMatrix();
    const float sign = mFinalRotation.y > 0.0f ? 1.0f : -1.0f;
    // The w of a unit quaternion is the cosine of half the angle: w = 0.7071 gives 45 degrees,
    // doubled to 90. The sign comes from y, and y = 0 counts as negative, which yields -90.
    mSpawnAngle = sign * 2.0f * ZoMathWrap::ACos(mFinalRotation.w) * 180.0f / ZoMathWrap::PI;
    mTimeStep = dt;
    if (!(mFlags & kActive)) {
        return;
    }
    // Each source is stepped before it is asked, so the effect goes inactive in the same frame as
    // its last source. An active effect without sources stops at its first Update.
    bool any = false;
    for (ZoParticleCommonSRC* src : mSources) {
        src->Update();
        any = any || src->IsActive();
    }
    if (!any) {
        mFlags &= ~kActive;
    }
}

void ZoParticleSFX::Render() {
    if (!(mFlags & kActive)) {
        return;
    }
    for (ZoParticleCommonSRC* src : mSources) {
        if (src->IsActive()) {
            src->Render();
        }
    }
}

void ZoParticleSFX::Finish(bool immediate) {
    if (!(mFlags & kActive)) {
        return;
    }
    for (ZoParticleCommonSRC* src : mSources) {
        src->Finish(immediate);
    }
    if (immediate) {
        mFlags &= ~(kActive | kFinishing);
    } else {
        mFlags |= kActive | kFinishing;
    }
}

void ZoParticleSFX::Active() {
    for (ZoParticleCommonSRC* src : mSources) {
        src->Active();
    }
    mTimeStep = 0.0f;
    mFlags = (mFlags & ~kFinishing) | kActive;
}

void ZoParticleSFX::Attach(ZoParticleCommonSRC* src, int index) {
    if (!src || std::find(mSources.begin(), mSources.end(), src) != mSources.end()) {
        return;
    }
    const int count = static_cast<int>(mSources.size());
    int at = index;
    // With three sources, -4 gives 3 - 4 + 1 = 0, the front, while -5 gives -1, which the test
    // below turns into an append.
    if (index < -1) {
        at = count + index + 1;  // -2 inserts before the last source
    }
    if (index == -1 || at < 0 || at >= count) {
        // Past either end: appended, like -1.
        mSources.push_back(src);
    } else {
        auto where = mSources.begin();
        std::advance(where, at);
        mSources.insert(where, src);
    }
    src->mOwner = this;
}

void ZoParticleSFX::Detach(ZoParticleCommonSRC* src) {
    auto found = std::find(mSources.begin(), mSources.end(), src);
    if (found == mSources.end()) {
        return;
    }
    mSources.erase(found);
    src->mOwner = nullptr;
}

void ZoParticleSFX::Delete() {
    mFlags = 0;
    for (ZoParticleCommonSRC* src : mSources) {
        delete src;
    }
    mSources.clear();
}

bool ZoParticleSFX::SaveIntoXML(const std::string& path) {
    TiXmlDocument document;
    document.InsertEndChild(TiXmlDeclaration("1.0", "UTF8", ""));
    for (ZoParticleCommonSRC* src : mSources) {
        TiXmlElement element(src->GetRTTI()->GetName());
        // The returned node is the copy inside the document; anything written to the local element
        // from here on would not reach the file.
        TiXmlNode* added = document.InsertEndChild(element);
        src->SaveIntoXML(added);
    }
    return ZoXmlSaveFile(document, path);
}

bool ZoParticleSFX::LoadFromXML(const std::string& path) {
    Delete();
    TiXmlDocument document;
    if (!ZoXmlLoadFile(document, path)) {
        return false;
    }
    for (TiXmlElement* e = document.FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (e->ValueStr() != ZoParticleSpriteSRC::sRTTI.GetName()) {
            continue;
        }
        ZoParticleSpriteSRC* src = new ZoParticleSpriteSRC();
        // Attached before loading, so that the source has its owner during the load and Delete
        // also frees it when the load fails.
        Attach(src, -1);
        if (!src->LoadFromXML(e)) {
            Delete();
            return false;
        }
    }
    mFlags |= kLoaded;
    mFileName = path;
    return true;
}

ZoParticleSFX* ZoParticleSFX::CreateInstance() const {
    if (!(mFlags & kLoaded)) {
        return nullptr;
    }
    ZoParticleSFX* instance = GetRTTI() == &ZoParticleSubSFX::sRTTI ? new ZoParticleSubSFX() : new ZoParticleSFX();
    // The flags of the new effect stay 0, so an instance is not itself a template and cannot be
    // copied further.
    instance->mFileName = mFileName;
    for (ZoParticleCommonSRC* src : mSources) {
        if (src->GetRTTI() != &ZoParticleSpriteSRC::sRTTI) {
            continue;
        }
        ZoParticleSpriteSRC* copy = new ZoParticleSpriteSRC();
        instance->Attach(copy, -1);
        copy->Clone(src);
    }
    return instance;
}

void ZoParticleSFX::Prefetch() {
    for (ZoParticleCommonSRC* src : mSources) {
        src->Prefetch();
    }
}

ZoParticleSubSFX::ZoParticleSubSFX() : mTint(ZoColor::White) {}

ZoParticleSubSFX::~ZoParticleSubSFX() = default;

const ZoRTTI* ZoParticleSubSFX::GetRTTI() const { return &sRTTI; }
