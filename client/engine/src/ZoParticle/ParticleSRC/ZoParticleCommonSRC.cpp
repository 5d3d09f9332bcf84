/*
 * Runs one particle emitter: it owns a pool of equally sized records, the modules that shape them
 * and an optional child effect per record. Active prepares a run, then each Update ages, ticks and
 * moves the living particles, retires the dead ones and finally spawns new ones. mOrder lists the
 * record numbers with the living ones first, mAliveCount of them, so birth and death only move
 * that border and never the records. Modules run in list order, Born once per particle and Tick
 * once per step. Settings, modules and child effect come from XML or from another source through
 * Clone.
 */
#include "ZoParticleCommonSRC.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <tinyxml.h>

#include "ZoMathWrap.h"
#include "ZoParticleMOD.h"
#include "ZoParticleMath.h"
#include "ZoParticleSFX.h"
#include "ZoStringUtil.h"
#include "ZoXmlHelper.h"
#include "ubxDebug.h"

const ZoRTTI ZoParticleCommonSRC::sRTTI("ZoParticleCommonSRC", nullptr);

ZoParticleCommonSRC::ZoParticleCommonSRC()
    : mOwner(nullptr),
      mParticles(nullptr),
      mParticleSize(sizeof(ZoCommonParticle)),
      mOrder(nullptr),
      mElapsed(0.0f),
      mSpawnCredit(0.0f),
      mFlags(0),
      mLoopIndex(0),
      mAliveCount(0),
      mStepTime(0.0f),
      mSkipStep(false),
      mBurstPending(false),
      mChildTemplate(nullptr),
      mSpawnRate(25.0f),
      mMaxAmount(200),
      mXFormMode(0),
      mBoundMode(0),
      mAutoUpDir(false),
      mMaxExtraBurst(0),
      mMinExtraBurst(0),
      mScale(1.0f),
      mInitDelayTime(0.0f),
      mLoopDelayTime(0.0f),
      mDuration(0.0f),
      mTimeScale(1.0f),
      mRepeatTimes(1),
      mWaitChildFX(false),
      mPassOnColor(false) {}

ZoParticleCommonSRC::~ZoParticleCommonSRC() {
    // The child instances go before the template they were made from. Modules are owned and
    // deleted here; observers are only borrowed.
    DeleteParticles();
    ReleaseChildTemplate();
    for (ZoParticleMOD* mod : mModules) {
        delete mod;
    }
    mModules.clear();
}

const ZoRTTI* ZoParticleCommonSRC::GetRTTI() const { return &sRTTI; }

// An exact type match that is false without an owner; PostUpdate relies on it for its cast of
// mOwner.
bool ZoParticleCommonSRC::OwnerIsSub() const { return mOwner && mOwner->GetRTTI() == &ZoParticleSubSFX::sRTTI; }

void ZoParticleCommonSRC::ReleaseChildTemplate() {
    if (!mChildTemplate) {
        return;
    }
    // Instances made from a template share its child template; the last holder frees it, so a
    // template deleted or reloaded under running instances leaves them a live child template.
    if (--mChildTemplate->mRefCount <= 0) {
        mChildTemplate->DeleteThis();
    }
    mChildTemplate = nullptr;
}

// Starts or restarts from an empty pool. The pool itself is built on first use and kept across
// restarts, so a loop allocates nothing. With MaxAmount 0 nothing happens.
void ZoParticleCommonSRC::Active() {
    if (mMaxAmount == 0) {
        return;
    }
    Finish(true);
    if (!mParticles) {
        DeleteParticles();
        CreateParticles();
        InvalidGraphics();
    }
    mLoopIndex = 1;
    mElapsed = 0.0f;
    mSpawnCredit = 0.0f;
    // The first Update then runs with a step of 0, so the frame time in which the source was
    // started doesn't count.
    mSkipStep = true;
    mBurstPending = true;
    for (ZoParticleMOD* mod : mModules) {
        mod->Reset();
    }
    // Finishing and run-over marks of the previous run have to go, or the new run would not spawn.
    mFlags = (mFlags & ~(kActive | kFinishing | kRunOver)) | kActive;
}

// An immediate finish drops the living particles at once but keeps the pool. Otherwise spawning
// stops and Update clears kActive when the last particle is gone.
void ZoParticleCommonSRC::Finish(bool immediate) {
    if (immediate) {
        mAliveCount = 0;
        mFlags &= ~kActive;
    } else {
        mFlags |= kFinishing;
    }
}

// Starting and stopping at once is done for its side effect of building the pool, so a running
// source is left stopped. The loop then covers dead records too, as every record may hold a child
// instance.
void ZoParticleCommonSRC::Prefetch() {
    Active();
    Finish(true);
    if (!mChildTemplate || !mParticles) {
        return;
    }
    for (uint32_t i = 0; i < mMaxAmount; ++i) {
        if (ZoParticleSFX* child = GetParticle(i)->mChildFX) {
            child->Prefetch();
        }
    }
}

void ZoParticleCommonSRC::Render() {
    for (uint32_t i = 0; i < mAliveCount; ++i) {
        if (ZoParticleSFX* child = GetAlive(i)->mChildFX) {
            child->Render();
        }
    }
}

void ZoParticleCommonSRC::Update() {
    if (!(mFlags & kActive)) {
        return;
    }
    const float dt = (mSkipStep || !mOwner) ? 0.0f : mOwner->mTimeStep;
    // TimeScale stretches delays and duration as well as motion: at 2, a Duration of 3 passes in
    // 1.5 s.
    mStepTime = dt * mTimeScale;
    mSkipStep = false;
    mElapsed += mStepTime;
    const float delay = mLoopIndex > 1 ? mLoopDelayTime : mInitDelayTime;
    // Nothing is alive during a delay, since Active emptied the pool, so no particle is held up by
    // this return.
    if (mElapsed < delay) {
        return;
    }
    PrepUpdate();
    UpdateParticle(mStepTime);
    // With a delay of 1 and a Duration of 3 the run ends at 4. Duration 0 means it has no end of
    // its own. Particles still alive then play out without new ones, and the next loop waits for
    // them.
    if (mDuration > 0.0f && mElapsed >= delay + mDuration) {
        const bool finishing = (mFlags & kFinishing) != 0;
        if (mAliveCount > 0) {
            mFlags |= kRunOver;
        } else if (!finishing && mRepeatTimes == 0) {
            Active();
            // Set after Active, which puts the index back to 1. Any value above 1 selects
            // LoopDelayTime instead of InitDelayTime.
            mLoopIndex = 2;
        } else if (!finishing && mLoopIndex < mRepeatTimes) {
            // Saved first because Active resets the index. With RepeatTimes 3 the runs are 1, 2
            // and 3; then 3 < 3 fails and the source goes inactive.
            const uint32_t next = mLoopIndex + 1;
            Active();
            mLoopIndex = next;
        } else {
            mFlags &= ~kActive;
        }
        return;
    }
    if (!(mFlags & (kFinishing | kRunOver))) {
        // Spawning after UpdateParticle means a new particle stays at its birth position and age
        // until the next update.
        SpawnParticles(mStepTime);
    } else if (mAliveCount == 0) {
        mFlags &= ~kActive;
    }
}

// Takes ownership of the module. A duplicate is refused, as the destructor would delete it twice.
// The position decides when it runs; -1 or an index past the end appends.
void ZoParticleCommonSRC::Attach(ZoParticleMOD* mod, long index) {
    if (!mod || std::find(mModules.begin(), mModules.end(), mod) != mModules.end()) {
        return;
    }
    if (index == -1 || static_cast<unsigned long>(index) >= mModules.size()) {
        mModules.push_back(mod);
    } else {
        auto at = mModules.begin();
        std::advance(at, index);
        mModules.insert(at, mod);
    }
    // Living particles never went through this module's Born, so a running source starts over from
    // empty.
    if (IsActive()) {
        Active();
    }
}

// Ownership goes back to the caller; the module is not deleted.
void ZoParticleCommonSRC::Detach(ZoParticleMOD* mod) {
    auto found = std::find(mModules.begin(), mModules.end(), mod);
    if (found == mModules.end()) {
        return;
    }
    mModules.erase(found);
    if (IsActive()) {
        Active();
    }
}

void ZoParticleCommonSRC::AppendObserver(ZoParticleEventObserver* observer) {
    if (observer && std::find(mObservers.begin(), mObservers.end(), observer) == mObservers.end()) {
        mObservers.push_back(observer);
    }
}

void ZoParticleCommonSRC::RemoveObserver(ZoParticleEventObserver* observer) { mObservers.remove(observer); }

void ZoParticleCommonSRC::SetMaxAmount(unsigned long amount) {
    if (amount == mMaxAmount) {
        return;
    }
    // Must come before the new amount is stored, because DeleteParticles walks mMaxAmount records
    // of the old pool.
    DeleteParticles();
    mMaxAmount = static_cast<uint32_t>(amount);
    if (IsActive()) {
        Active();
    }
}

// Modules are added to those already here, so cloning into a source that has modules keeps both
// sets.
void ZoParticleCommonSRC::Clone(ZoParticleCommonSRC* from) {
    if (!from || from == this) {
        return;
    }
    mSpawnRate = from->mSpawnRate;
    mMaxAmount = from->mMaxAmount;
    mXFormMode = from->mXFormMode;
    mBoundMode = from->mBoundMode;
    mRepeatTimes = from->mRepeatTimes;
    mInitDelayTime = from->mInitDelayTime;
    mLoopDelayTime = from->mLoopDelayTime;
    mDuration = from->mDuration;
    mTimeScale = from->mTimeScale;
    mMinExtraBurst = from->mMinExtraBurst;
    mMaxExtraBurst = from->mMaxExtraBurst;
    mAutoUpDir = from->mAutoUpDir;
    // The child template is shared and counted, not copied. If both sources already hold the same
    // one, this source's reference has been counted.
    if (mChildTemplate != from->mChildTemplate) {
        ReleaseChildTemplate();
        mChildTemplate = from->mChildTemplate;
        if (mChildTemplate) {
            ++mChildTemplate->mRefCount;
        }
    }
    mWaitChildFX = from->mWaitChildFX;
    mPassOnColor = from->mPassOnColor;
    for (ZoParticleMOD* mod : from->mModules) {
        // Each source gets its own module objects, so running state such as a spawn angle isn't
        // shared.
        Attach(mod->Clone(), -1);
    }
}

// Overwrites the pool pointers without freeing them, so DeleteParticles has to run first, as
// Active does.
void ZoParticleCommonSRC::CreateParticles() {
    const uint32_t n = mMaxAmount;
    mOrder = new uint32_t[n];
    for (uint32_t i = 0; i < n; ++i) {
        mOrder[i] = i;
    }
    // Widening n first keeps the product from overflowing 32 bits. The empty parentheses zero the
    // block, so mChildFX is null in each record until it is filled below.
    mParticles = new uint8_t[size_t(n) * mParticleSize]();
    mAliveCount = 0;
    if (mChildTemplate) {
        // Instances are made for the whole pool up front; a birth only activates the one its
        // record already has.
        for (uint32_t i = 0; i < n; ++i) {
            GetParticle(i)->mChildFX = mChildTemplate->CreateInstance();
        }
    }
}

void ZoParticleCommonSRC::DeleteParticles() {
    if (mParticles) {
        // Covers dead records too, since a child instance outlives its particle. Resetting the
        // pointers below makes a second call do nothing.
        for (uint32_t i = 0; i < mMaxAmount; ++i) {
            ZoDeleteThis(GetParticle(i)->mChildFX);
        }
    }
    delete[] mParticles;
    mParticles = nullptr;
    delete[] mOrder;
    mOrder = nullptr;
    mAliveCount = 0;
}

// Time is saved up as credit and each particle costs 1 / SpawnRate seconds. At rate 25 and a step
// of 0.1 the cost is 0.04, so two particles are born and 0.02 stays for the next update. A pending
// burst follows in the same call, limited by the room left in the pool.
void ZoParticleCommonSRC::SpawnParticles(float dt) {
    mSpawnCredit += dt;
    float interval = 0.0f;
    if (mSpawnRate == 0.0f) {
        // With rate 0 credit and interval are both 0. The strict comparison below then fails and
        // only a burst spawns; with >= the loop would fill the pool.
        mSpawnCredit = 0.0f;
    } else {
        interval = 1.0f / mSpawnRate;
    }
    uint32_t burst = 0;
    if (mBurstPending) {
        // Active sets this flag, so the burst comes once per run and again in each loop.
        mBurstPending = false;
        const float r = ZoParticleRandom();
        const double drawn = static_cast<double>(static_cast<float>(mMinExtraBurst) +
                                                 static_cast<float>(mMaxExtraBurst - mMinExtraBurst) * r);
        // Min 5, max 15 and r 0.5 give 10 extra particles; fractions are cut off. The limit is
        // there because a larger value has no defined conversion to uint32_t.
        burst = drawn >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(drawn);
    }
    float scale = mScale;
    if (IsWorldSpace() && mOwner) {
        // World-space particles take on the owner's scale here, at birth.
        scale *= mOwner->mFinalScale.x;
    }
    while (mAliveCount < mMaxAmount) {
        if (!(mSpawnCredit > interval)) {
            if (burst < 1) {
                return;
            }
            burst -= 1;
        }
        // The first entry past the living ones is a free record; raising the count makes it the
        // last living one.
        ZoCommonParticle* p = GetParticle(mOrder[mAliveCount]);
        ++mAliveCount;
        // The child instance belongs to the record, not to the particle, and would leak if the
        // clearing wiped its pointer.
        ZoParticleSFX* child = p->mChildFX;
        // Clears the full record size, including fields a derived record adds. It also leaves
        // mLifeRate at 0, so a particle lives on until something sets a rate.
        std::memset(reinterpret_cast<uint8_t*>(p), 0, mParticleSize);
        p->mChildFX = child;
        // These defaults have to be in place before the Born calls, as modules multiply the size
        // and read mScale.
        p->mBaseColor = 0xFFFFFFFFu;
        p->mBaseSize = ZoVector2(1.0f, 1.0f);
        p->mScale = scale;
        for (ZoParticleMOD* mod : mModules) {
            mod->Born(p, this);
        }
        // The same test as at the top of the loop: a particle taken from the burst costs no
        // credit.
        if (mSpawnCredit > interval) {
            mSpawnCredit -= interval;
        }
        // Modules work in local space, so the change to world space waits until they are done.
        // Only the position gets the translation m[12], m[13]; velocity and acceleration are
        // directions and are just turned and scaled.
        if (IsWorldSpace() && mOwner) {
            const float* m = mOwner->mSpawnMatrix.m;
            const ZoVector2 pos = p->mPos;
            const ZoVector2 vel = p->mVelocity;
            const ZoVector2 acc = p->mAccel;
            p->mPos = ZoVector2(m[12] + m[0] * pos.x + m[4] * pos.y, m[13] + m[1] * pos.x + m[5] * pos.y);
            p->mVelocity = ZoVector2(m[0] * vel.x + m[4] * vel.y, m[1] * vel.x + m[5] * vel.y);
            p->mAccel = ZoVector2(m[0] * acc.x + m[4] * acc.y, m[1] * acc.x + m[5] * acc.y);
        }
        // Comes after the matrix, so the velocity already contains the owner's rotation; adding
        // mSpawnAngle on top would count it twice.
        if (mAutoUpDir) {
            ComputeParticleDirUp(p);
        } else if (IsWorldSpace() && OwnerIsSub()) {
            p->mRotation += mOwner->mSpawnAngle;
        }
        if (mChildTemplate && p->mChildFX) {
            // Placed before it is activated, so the child starts at its particle and not where the
            // record's previous particle ended.
            UpdateChildFX(p);
            p->mChildFX->Active();
        }
    }
}

void ZoParticleCommonSRC::UpdateParticle(float dt) {
    uint32_t i = 0;
    while (i < mAliveCount) {
        ZoCommonParticle* p = GetAlive(i);
        p->mLife += p->mLifeRate * dt;
        if (Dead(p) == 1) {
            Kill(i);
            // Kill has moved another living particle into slot i, so i must not advance or that
            // one would miss this step.
            continue;
        }
        // Fails only for a particle kept at the end of its life by its child effect. It no longer
        // moves, but PostUpdate still drives the child.
        if (p->mLife < 1.0f) {
            p->mLastPos = p->mPos;
            p->mColor = p->mBaseColor;
            p->mSize = p->mBaseSize;
            // Modules change this copy, so a force lasts one step and doesn't pile up in mAccel.
            ZoVector2 accel = p->mAccel;
            for (ZoParticleMOD* mod : mModules) {
                mod->Tick(p, this, accel);
            }
            // Velocity first, then position with the new velocity: from rest, acceleration 10 and
            // a step of 0.1 give velocity 1 and a move of 0.1. Swapping the lines changes the
            // paths.
            p->mVelocity += accel * dt;
            p->mPos += p->mVelocity * dt;
            if (mAutoUpDir && p->mSpin == 0.0f) {
                ComputeParticleDirUp(p);
            }
        }
        PostUpdate(p, dt);
        ++i;
    }
}

int ZoParticleCommonSRC::Dead(ZoCommonParticle* p) {
    if (p->mLife < 1.0f) {
        return 0;
    }
    // Holds the age at exactly 1 while the particle waits, so curves and Age don't run past the
    // end of life.
    p->mLife = 1.0f;
    ZoParticleSFX* child = p->mChildFX;
    if (!child || !child->IsActive()) {
        return 1;
    }
    if (!child->IsFinishing()) {
        // With WaitChildFX the child may fade out and the particle stays until it is inactive;
        // without it the child stops at once and the particle dies now.
        child->Finish(!mWaitChildFX);
    }
    return mWaitChildFX ? 0 : 1;
}

void ZoParticleCommonSRC::Kill(unsigned long i) {
    if (i >= mAliveCount) {
        return;
    }
    const uint32_t last = mAliveCount - 1;
    // Swapping keeps each record number in mOrder exactly once, so none is lost. With four alive,
    // killing slot 1 turns 0 1 2 3 into 0 3 2 1 and leaves three. The order of the living
    // particles can therefore change.
    std::swap(mOrder[i], mOrder[last]);
    mAliveCount = last;
}

void ZoParticleCommonSRC::PrepUpdate() {}

void ZoParticleCommonSRC::PostUpdate(ZoCommonParticle* p, float dt) {
    for (ZoParticleEventObserver* observer : mObservers) {
        if (observer->IsTriggered(p, this) == 1) {
            observer->OnTrigger(p, this);
        }
    }
    if (mChildTemplate) {
        if (p->mChildFX) {
            // The child gets its new place before it steps, so what it spawns now starts from
            // there.
            UpdateChildFX(p);
            p->mChildFX->Update(dt);
        }
        return;
    }
    if (OwnerIsSub()) {
        const ZoColor& tint = static_cast<ZoParticleSubSFX*>(mOwner)->mTint;
        // UpdateParticle resets mColor from mBaseColor in each step, so the tint doesn't build up.
        p->mColor = ZoParticleMulColor(p->mColor, tint.r, tint.g, tint.b, tint.a);
    }
}

void ZoParticleCommonSRC::UpdateChildFX(ZoCommonParticle* p) {
    ZoParticleSFX* child = p->mChildFX;
    if (!child) {
        return;
    }
    ZoTransform& t = child->mLocalTransform;
    const ZoVector3 position(p->mPos.x, p->mPos.y, 0.0f);
    if (t.mTranslation != position) {
        t.SetTranslation(position);
    }
    // A quaternion about z takes half the angle, in radians: 90 degrees gives half = 0.785 and
    // (0.707, 0, 0, 0.707) in w, x, y, z order.
    const float half = (p->mRotation + p->mSpin * p->Age()) / 180.0f * ZoMathWrap::PI * 0.5f;
    const ZoQuaternion rotation(std::cos(half), 0.0f, 0.0f, std::sin(half));
    if (t.mRotation != rotation) {
        t.SetRotation(rotation);
    }
    const ZoVector3 scale(p->mScale, p->mScale, p->mScale);
    if (t.mScale != scale) {
        t.SetScale(scale);
    }
    if (child->GetRTTI() != &ZoParticleSubSFX::sRTTI) {
        return;
    }
    ZoParticleSubSFX* sub = static_cast<ZoParticleSubSFX*>(child);
    if (mPassOnColor) {
        ZoParticleUnpackColor(p->mColor, sub->mTint.a, sub->mTint.r, sub->mTint.g, sub->mTint.b);
    } else {
        // Written each time, because an instance is reused and may still carry an earlier tint.
        sub->mTint = ZoColor::White;
    }
    // Local positions still need the owner's matrix. World-space particles had it applied at
    // birth, so using it here would move them twice.
    sub->mParentMatrix = (!IsWorldSpace() && mOwner) ? mOwner->mFinalMatrix : ZoMatrix4x4::Identity;
}

void ZoParticleCommonSRC::ComputeParticleDirUp(ZoCommonParticle* p) {
    const float len = ZoMathWrap::Sqrt(p->mVelocity.x * p->mVelocity.x + p->mVelocity.y * p->mVelocity.y);
    // Without velocity there is no direction, so the particle keeps its rotation.
    if (!(len > 0.0f)) {
        return;
    }
    const float s = p->mVelocity.x >= 0.0f ? 1.0f : -1.0f;
    // Rotation 0 means moving towards -y. ACos gives 0 to 180 and the sign of x picks the side:
    // (100, 0) turns to 90, (-100, 0) to -90 and (0, 100) to 180.
    p->mRotation = s * ZoMathWrap::ACos(-p->mVelocity.y / len) * 180.0f / ZoMathWrap::PI;
}

// Set the owner first, as it decides whether a child effect is loaded. Modules are appended, so a
// second load adds to the first. False means that node is no element or that the child effect
// failed to load.
bool ZoParticleCommonSRC::LoadFromXML(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return false;
    }
    ZoXmlHelper::ImportAttri(element, "Name", mName);
    ZoXmlHelper::ImportValue(element, "XFormMode", mXFormMode);
    ZoXmlHelper::ImportValue(element, "BoundMode", mBoundMode);
    ZoXmlHelper::ImportValue(element, "SpawnRate", mSpawnRate);
    ZoXmlHelper::ImportValue(element, "MaxAmount", mMaxAmount);
    if (mMaxAmount > kMaxAmountCap) {
        ubxLog("Particle source: MaxAmount %u above %u, clamped\n", mMaxAmount, kMaxAmountCap);
        mMaxAmount = kMaxAmountCap;
    }
    ZoXmlHelper::ImportValue(element, "AutoUpDir", mAutoUpDir);
    ZoXmlHelper::ImportValue(element, "Scale", mScale);
    ZoXmlHelper::ImportValue(element, "InitDelayTime", mInitDelayTime);
    ZoXmlHelper::ImportValue(element, "LoopDelayTime", mLoopDelayTime);
    ZoXmlHelper::ImportValue(element, "Duration", mDuration);
    ZoXmlHelper::ImportValue(element, "TimeScale", mTimeScale);
    ZoXmlHelper::ImportValue(element, "RepeatTimes", mRepeatTimes);
    // The spelling of this key and the next is part of the file format and matches SaveIntoXML;
    // changing one side alone would lose the value.
    ZoXmlHelper::ImportValue(element, "MinExtraBrust", mMinExtraBurst);
    ZoXmlHelper::ImportValue(element, "MaxExtraBrust", mMaxExtraBurst);
    for (TiXmlElement* e = element->FirstChildElement("MOD"); e; e = e->NextSiblingElement("MOD")) {
        // A module element without a hash reads as hash 0, which names no module.
        uint32_t hash = 0;
        ZoXmlHelper::ImportAttri(e, "Hash", hash);
        if (ZoParticleMOD* mod = ZoParticleMOD::CreateByTypeHash(hash)) {
            mod->LoadFromXML(e);
            Attach(mod, -1);
        }
    }
    ZoXmlHelper::ImportValue(element, "WaitChildFX", mWaitChildFX);
    ZoXmlHelper::ImportValue(element, "PassOnColor", mPassOnColor);
    ZoXmlHelper::ImportValue(element, "ChildFxFile", mChildFxFile);
    // A source inside a child effect loads no child of its own. That ends nesting after one level
    // and keeps an effect that names itself from loading forever.
    if (!mChildFxFile.empty() && !OwnerIsSub()) {
        ReleaseChildTemplate();
        ZoParticleSubSFX* child = new ZoParticleSubSFX();
        if (!child->LoadFromXML(ZoStringUtil::UnicodeToUTF8(mChildFxFile))) {
            child->DeleteThis();
            return false;
        }
        mChildTemplate = child;
    }
    return true;
}

void ZoParticleCommonSRC::SaveIntoXML(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    ZoXmlHelper::ExportValue(element, "SpawnRate", mSpawnRate);
    ZoXmlHelper::ExportValue(element, "MaxAmount", mMaxAmount);
    if (!mName.empty()) {
        ZoXmlHelper::ExportAttri(element, "Name", mName);
    }
    // Optional keys are left out when the value equals the constructor's default, so a missing key
    // stands for that default. Changing a default there also changes what such files mean.
    if (mXFormMode != 0) ZoXmlHelper::ExportValue(element, "XFormMode", mXFormMode);
    if (mBoundMode != 0) ZoXmlHelper::ExportValue(element, "BoundMode", mBoundMode);
    if (mAutoUpDir) ZoXmlHelper::ExportValue(element, "AutoUpDir", mAutoUpDir);
    if (mInitDelayTime != 0.0f) ZoXmlHelper::ExportValue(element, "InitDelayTime", mInitDelayTime);
    if (mLoopDelayTime != 0.0f) ZoXmlHelper::ExportValue(element, "LoopDelayTime", mLoopDelayTime);
    if (mDuration != 0.0f) ZoXmlHelper::ExportValue(element, "Duration", mDuration);
    if (mTimeScale != 1.0f) ZoXmlHelper::ExportValue(element, "TimeScale", mTimeScale);
    if (mRepeatTimes != 1) ZoXmlHelper::ExportValue(element, "RepeatTimes", mRepeatTimes);
    if (mMaxExtraBurst != 0) ZoXmlHelper::ExportValue(element, "MaxExtraBrust", mMaxExtraBurst);
    if (mMinExtraBurst != 0) ZoXmlHelper::ExportValue(element, "MinExtraBrust", mMinExtraBurst);
    if (mScale != 1.0f) ZoXmlHelper::ExportValue(element, "Scale", mScale);
    if (!mChildFxFile.empty()) ZoXmlHelper::ExportValue(element, "ChildFxFile", mChildFxFile);
    ZoXmlHelper::ExportValue(element, "WaitChildFX", mWaitChildFX);
    ZoXmlHelper::ExportValue(element, "PassOnColor", mPassOnColor);
    // Written in list order, which LoadFromXML restores by appending, so modules run in the same
    // order after a reload.
    for (ZoParticleMOD* mod : mModules) {
        mod->SaveIntoXML(ZoXmlHelper::ExportValue(element, "MOD"));
    }
}
