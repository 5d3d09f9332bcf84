/*
 * Plays an actor. Update turns elapsed seconds into a millisecond clock and a frame number, tweens
 * one frame reference per layer, fires the key frames passed in the step and then loops or stops.
 * SubRender draws the frames Update left behind and also advances the particle effects. Synch
 * sizes the per-layer lists, so it has to run when the actor or its layer count changes; loops
 * over layers are bounded by the shorter list in case it has not.
 */
#include "Zo2DSActorRef.h"

#include <algorithm>
#include <climits>

#include "Zo2DSActor.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSFrameRef.h"
#include "Zo2DSLayer.h"
#include "ZoAudioManager.h"
#include "ZoConfig.h"
#include "ZoMathWrap.h"
#include "ZoParticleSFX.h"
#include "ZoSFXManagerNew.h"
#include "ZoTransform.h"

const ZoRTTI Zo2DSActorRef::sRTTI("Zo2DSActorRef", &Zo2DSTransRef::sRTTI);

Zo2DSActorRef::Zo2DSActorRef(Zo2DSAssetFile* file)
    : Zo2DSTransRef(file),
      mActorFile(kNone),
      mActorID(kNone),
      mFrameTime(ZoConfig::mActionTime),
      mDeltaTime(0.0f),
      mPlay(false),
      mCurFrame(0),
      mLastTime(0),
      mCurTime(0) {}

Zo2DSActorRef::Zo2DSActorRef(uint32_t actorFile, uint32_t actorID, Zo2DSAssetFile* file) : Zo2DSActorRef(file) {
    mActorFile = actorFile;
    mActorID = actorID;
    // Only sizes the lists; the layer frames are not set to a key frame until Update or SetActor
    // calls CalTempFrameRef.
    Synch();
}

Zo2DSActorRef::~Zo2DSActorRef() {
    for (Zo2DSFrameRef* frame : mLayerFrames) {
        delete frame;
    }
    mLayerFrames.clear();
    DeleteSparks();
}

const ZoRTTI* Zo2DSActorRef::GetRTTI() const { return &sRTTI; }

void Zo2DSActorRef::DeleteSparks() {
    for (ZoParticleSFX* spark : mSparks) {
        delete spark;
    }
    mSparks.clear();
}

// Ends the effects but keeps the instances in mSparks, where Collect finds them by file name and
// can start them again.
void Zo2DSActorRef::FinishSparks() {
    for (ZoParticleSFX* spark : mSparks) {
        spark->Finish(true);
    }
}

Zo2DSActorFile* Zo2DSActorRef::GetActorFile() const {
    if (mActorFile == kNone || !Zo2DSActorFileMgr::sInstance) {
        return nullptr;
    }
    return Zo2DSActorFileMgr::sInstance->GetFile(mActorFile);
}

Zo2DSActor* Zo2DSActorRef::GetActor() const {
    if (mActorFile == kNone || mActorID == kNone) {
        return nullptr;
    }
    Zo2DSActorFile* file = GetActorFile();
    return file ? file->GetActor(mActorID) : nullptr;
}

void Zo2DSActorRef::Synch() {
    Zo2DSActor* actor = GetActor();
    const size_t n = actor ? actor->mLayers.size() : 0;
    // Both lists grow and shrink together, so that index i means the same layer in each. Without
    // an actor n is 0 and both end up empty. Going from 5 layers to 3 removes entries 0 and 1, and
    // former entry 2 becomes entry 0.
    while (mLayerFrames.size() < n) {
        mLayerShow.push_back(true);
        mLayerFrames.push_back(new Zo2DSFrameRef(nullptr));
    }
    while (mLayerFrames.size() > n) {
        delete mLayerFrames.front();
        mLayerFrames.erase(mLayerFrames.begin());
        mLayerShow.erase(mLayerShow.begin());
    }
}

void Zo2DSActorRef::SetActor(uint32_t actorFile, uint32_t actorID) {
    if (actorFile == mActorFile && actorID == mActorID) {
        return;
    }
    mActorFile = actorFile;
    mActorID = actorID;
    Synch();
    DeleteSparks();
    // A lead layer of the former actor may have written its pose and colour into these fields
    // during Update, so they go back to neutral for the new actor.
    LocalScale = ZoVector3(1.0f, 1.0f, 1.0f);
    LocalAngle = 0.0f;
    LocalTrans = ZoVector3(0.0f, 0.0f, 0.0f);
    mLocalChanged = true;
    BColor = ZoColor::White;
    // Computed at once for the current frame, because Update returns early while stopped and would
    // leave the former actor's frames on show.
    for (uint32_t i = 0; i < mLayerFrames.size(); ++i) {
        CalTempFrameRef(i);
    }
}

// With both clock values at 0, the next playing step starts its interval at 0, so key frames at
// time 0 fire again.
void Zo2DSActorRef::Reset() {
    mCurFrame = 0;
    mLastTime = 0;
    mCurTime = 0;
    FinishSparks();
}

bool Zo2DSActorRef::WasPlayOver() const {
    Zo2DSActor* actor = GetActor();
    // Update stops only once the frame has gone past the length, so a finished actor of length 10
    // stands at 11 or later. A stopped actor of length 0 already counts as over at frame 0.
    return actor && !mPlay && mCurFrame >= actor->GetTimeTotal();
}

Zo2DSFrameRef* Zo2DSActorRef::GetFrameRef(uint32_t layer) const {
    return layer < mLayerFrames.size() ? mLayerFrames[layer] : nullptr;
}

Zo2DSFrameRef* Zo2DSActorRef::GetCurrFrameRef(uint32_t layer) const {
    Zo2DSActor* actor = GetActor();
    if (!actor || layer >= actor->mLayers.size()) {
        return nullptr;
    }
    const std::vector<Zo2DSFrameRef*>& keys = actor->mLayers[layer]->mKeyFrames;
    // Searched from the back, so the latest qualifying key wins: with keys at 0, 5 and 10, frame 7
    // gives the key at 5. Before the first key there is none.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        if ((*it)->mTime <= mCurFrame) {
            return *it;
        }
    }
    return nullptr;
}

Zo2DSFrameRef* Zo2DSActorRef::GetNextFrameRef(uint32_t layer) const {
    Zo2DSActor* actor = GetActor();
    if (!actor || layer >= actor->mLayers.size()) {
        return nullptr;
    }
    // Searched from the front for the first later key: with keys at 0, 5 and 10, frame 7 gives the
    // key at 10, and frame 10 gives null.
    for (Zo2DSFrameRef* key : actor->mLayers[layer]->mKeyFrames) {
        if (key->mTime > mCurFrame) {
            return key;
        }
    }
    return nullptr;
}

void Zo2DSActorRef::CalTempFrameRef(uint32_t layer) {
    if (layer >= mLayerFrames.size()) {
        return;
    }
    Zo2DSFrameRef* frame = mLayerFrames[layer];
    Zo2DSFrameRef* current = GetCurrFrameRef(layer);
    if (!current) {
        // Before its first key frame a layer has nothing to show, so a frame left from an earlier
        // time must be taken off.
        frame->SetFrame(kNone, kNone);
        return;
    }
    frame->Clone(current);
    Zo2DSFrameRef* next = GetNextFrameRef(layer);
    // Without mSmooth, or after the last key frame, the plain copy of the current key is held.
    if (!next || !current->mSmooth) {
        return;
    }
    // Fraction of the way to the next key: keys at 5 and 10 with frame 7 give 2 / 5 = 0.4. The
    // current key is at or before the frame and the next one after it, so the divisor is at least
    // 1 and t stays below 1.
    const float t =
        float(int32_t(mCurFrame) - int32_t(current->mTime)) / float(int32_t(next->mTime) - int32_t(current->mTime));
    frame->SetMorph(current, next, t);
    frame->LocalScale = ZoMathWrap::Lerp(current->LocalScale, next->LocalScale, t);
    frame->LocalAngle = current->LocalAngle + (next->LocalAngle - current->LocalAngle) * t;
    frame->LocalTrans = ZoMathWrap::Lerp(current->LocalTrans, next->LocalTrans, t);
    frame->mLocalChanged = true;
    // The world values are tweened as well, since Update reads them from the frame of a lead
    // layer.
    frame->WorldScale = ZoMathWrap::Lerp(current->WorldScale, next->WorldScale, t);
    frame->WorldAngle = current->WorldAngle + (next->WorldAngle - current->WorldAngle) * t;
    frame->WorldTrans = ZoMathWrap::Lerp(current->WorldTrans, next->WorldTrans, t);
    frame->mWorldChanged = true;
    frame->BColor = current->BColor + (next->BColor - current->BColor) * t;
}

void Zo2DSActorRef::Update(float seconds) {
    Zo2DSTransRef::Update(seconds);
    Zo2DSActor* actor = GetActor();
    if (!actor) {
        return;
    }
    // Emptied before the mPlay test, so a stopped reference does not offer the last step's events
    // again.
    mEvents.clear();
    mSounds.clear();
    if (!mPlay) {
        return;
    }
    mDeltaTime = seconds;
    mLastTime = mCurTime;
    const float step = seconds * 1000.0f;
    // Converting a float beyond the uint32_t range is undefined, so a huge step pins the clock to
    // its maximum instead. A negative or NaN step fails both tests and leaves the clock where it
    // is. Otherwise whole milliseconds are added: 0.0167 s adds 16.
    if (step >= 4294967295.0f) {
        mCurTime = UINT32_MAX;
    } else if (step > 0.0f) {
        mCurTime += uint32_t(step);
    }
    // A frame time of 0 is a configuration fault; it must not divide by zero.
    const uint32_t frameTime = mFrameTime ? mFrameTime : 1;
    // Integer division keeps a frame for its whole duration: at 100 ms per frame, clock values 200
    // to 299 give frame 2.
    mCurFrame = uint16_t(mCurTime / frameTime);

    const size_t layers = std::min(actor->mLayers.size(), mLayerFrames.size());
    for (uint32_t i = 0; i < layers; ++i) {
        CalTempFrameRef(i);
        // A lead layer steers the whole reference: its tweened world pose and colour become the
        // reference's local ones. With several lead layers the last one wins.
        if (actor->mLayers[i]->mLead) {
            const Zo2DSFrameRef* frame = mLayerFrames[i];
            LocalFlips = frame->WorldFlips;
            LocalAngle = frame->WorldAngle;
            LocalScale = frame->WorldScale;
            LocalTrans = frame->WorldTrans;
            mLocalChanged = true;
            BColor = frame->BColor;
        }
    }
    // Must run before the loop handling below, which sets both clock values to the same time and
    // so empties the interval Collect tests.
    Collect();
    PlaySound();

    // The strict comparison gives the last frame its full duration: with length 10 at 100 ms per
    // frame, frame 10 lasts from 1000 to 1099 and the end comes at 1100. By then the clock has
    // also passed the last key's time, so that key has fired.
    if (mCurFrame > actor->GetTimeTotal()) {
        mPlay = actor->mLoop;
        if (!mPlay) {
            return;
        }
        FinishSparks();
        mCurFrame = actor->mLoopStart;
        // Time beyond the end is dropped. A loop start of 4 at 100 ms per frame puts both values
        // at 400, so key frames at frame 4 fire in the next step.
        mLastTime = mCurTime = uint32_t(actor->mLoopStart) * mFrameTime;
    }
}

void Zo2DSActorRef::Collect() {
    Zo2DSActor* actor = GetActor();
    if (!actor) {
        return;
    }
    for (size_t i = 0; i < actor->mLayers.size() && i < mLayerShow.size(); ++i) {
        if (!mLayerShow[i]) {
            continue;
        }
        for (Zo2DSFrameRef* key : actor->mLayers[i]->mKeyFrames) {
            // The product of two 16-bit values fits in 32 bits, so it cannot wrap.
            const uint32_t k = uint32_t(mFrameTime) * key->mTime;
            // The interval includes its start but not its end, so successive steps fire a key
            // once: a key at 200 ms is left out of the step 184 to 200 and fires in 200 to 216.
            if (!(mLastTime <= k && k < mCurTime)) {
                continue;
            }
            if (!key->mEvent.empty()) {
                mEvents.push_back(key->mEvent);
            }
            if (!key->mSound.empty()) {
                mSounds.push_back(key->mSound);
            }
            if (!key->mSpark) {
                continue;
            }
            ZoParticleSFX* instance = nullptr;
            // Key frames naming the same effect file share one instance, so a repeated key starts
            // a finished effect again and leaves a running one alone.
            for (ZoParticleSFX* spark : mSparks) {
                if (spark->GetFileName() == key->mSpark->GetFileName()) {
                    instance = spark;
                    break;
                }
            }
            if (!instance) {
                instance = key->mSpark->CreateInstance();
                if (!instance) {
                    continue;
                }
                mSparks.push_back(instance);
            }
            if (!instance->IsActive()) {
                instance->Active();
            }
        }
    }
}

void Zo2DSActorRef::PlaySound() {
    ZoAudioManager* audio = ZoAudioManager::sInstance;
    if (!audio || !audio->mSFXManager) {
        return;
    }
    for (const std::string& name : mSounds) {
        // AddSFX is called even while effects are switched off; only Play depends on mSFXEnable.
        const int32_t id = audio->mSFXManager->AddSFX(name, 0);
        if (audio->mSFXEnable) {
            audio->mSFXManager->Play(id, false);
        }
    }
}

// Places the effects with the final matrix, rotation and scale, so SubRender calls it after
// CalFinalM.
void Zo2DSActorRef::PlaySpark() {
    const ZoVector3 translation(mFinalMatrix.m[12], mFinalMatrix.m[13], mFinalMatrix.m[14]);
    for (ZoParticleSFX* spark : mSparks) {
        ZoTransform& t = spark->mLocalTransform;
        if (t.mTranslation != translation) {
            t.SetTranslation(translation);
        }
        if (t.mRotation != mFinalRotation) {
            t.SetRotation(mFinalRotation);
        }
        if (t.mScale != mFinalScale) {
            t.SetScale(mFinalScale);
        }
        // Effects advance while drawing, by the last playing step. Update leaves mDeltaTime alone
        // when stopped, so they run on after the actor has ended.
        spark->Update(mDeltaTime);
        spark->Render();
    }
}

void Zo2DSActorRef::SubRender(const ZoMatrix4x4& matrix, const RParam& parameters) {
    CalFinalM(matrix);
    CalRParam(parameters);
    if (!GetActor()) {
        return;
    }
    const size_t layers = std::min(mLayerFrames.size(), mLayerShow.size());
    // An outline already switched on by the caller's parameters suppresses this one, so nested
    // references do not outline twice. The silhouettes of all shown layers are drawn before any
    // layer itself; otherwise an upper layer's outline would cover the layers below it.
    if (OLInfo.IsOn() && !parameters.mOLInfo.IsOn()) {
        RParam silhouette = mFinalRParam;
        silhouette.mTexEnv = 3;
        silhouette.mColor = mFinalRParam.mOLInfo.mColor;
        const auto offsets = Zo2DSOLInfo::Offsets(float(mFinalRParam.mOLInfo.mWidth));
        for (size_t i = 0; i < layers; ++i) {
            if (!mLayerShow[i]) {
                continue;
            }
            for (const ZoVector2& offset : offsets) {
                mLayerFrames[i]->SubRender(Zo2DSOLInfo::Shift(mFinalMatrix, offset), silhouette);
            }
        }
    }
    for (size_t i = 0; i < layers; ++i) {
        if (mLayerShow[i]) {
            mLayerFrames[i]->SubRender(mFinalMatrix, mFinalRParam);
        }
    }
    PlaySpark();
}

bool Zo2DSActorRef::WasPointInside(int32_t x, int32_t y) {
    for (Zo2DSFrameRef* frame : mLayerFrames) {
        // Each frame's matrix is rebuilt from mFinalMatrix before the test, so the result follows
        // the placement SubRender last computed.
        frame->CalFinalM(mFinalMatrix);
        if (frame->WasPointInside(x, y)) {
            return true;
        }
    }
    return false;
}

ZoRect Zo2DSActorRef::GetOrignBounding() {
    // Starts inverted, with right below left, to mean that nothing has been gathered yet; the
    // first layer's rectangle then replaces it instead of being merged. Without layers this
    // inverted rectangle is returned.
    ZoRect bound(INT32_MAX, INT32_MAX, 0, 0);
    for (Zo2DSFrameRef* frame : mLayerFrames) {
        const ZoRect r = frame->GetWorldBounding();
        if (bound.right > bound.left && bound.bottom > bound.top) {
            bound.left = std::min(bound.left, r.left);
            bound.top = std::min(bound.top, r.top);
            bound.right = std::max(bound.right, r.right);
            bound.bottom = std::max(bound.bottom, r.bottom);
        } else {
            bound = r;
        }
    }
    return bound;
}

void Zo2DSActorRef::Clone(ZoObjectRef* sourceObject) {
    Zo2DSTransRef::Clone(sourceObject);
    Zo2DSActorRef* source = ZoDynamicCast<Zo2DSActorRef>(sourceObject);
    if (source && source != this) {
        mActorFile = source->mActorFile;
        mActorID = source->mActorID;
        mFrameTime = source->mFrameTime;
    }
    // Runs whatever the source was, so the layer lists fit the actor now bound.
    Synch();
}
