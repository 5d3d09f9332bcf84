/*
 * Draws the camera manager's current picture inside a control and turns touches into panning and
 * zooming. Update polls the gesture state and asks for a redraw while the manager's mImageSerial
 * differs from mLastSerial, which RenderBack copies when it draws the picture. Drawing goes
 * through GetCameraTransform, which also stores the cover scale that ProcessBoundingLimitNew uses
 * to size the picture, so the limits follow the last drawing.
 */
#include "ZoGUICamera.h"

#include <algorithm>
#include <string>

#include "Zo2DSImage.h"
#include "Zo2DSRenderUtil.h"
#include "Zo2DSTextureCache.h"
#include "ZoGUIDesktop.h"
#include "ZoGUITemplateStore.h"
#include "ZoTouchManager.h"
#include "ubxDebug.h"

const ZoRTTI ZoGUICamera::sRTTI("ZoGUICamera", &ZoGUIControl::sRTTI);

ZoGUICamera::ZoGUICamera()
    : mOffset(0.0f, 0.0f),
      mBaseScale(0.0f, 0.0f),
      mZoom(0.0f, 0.0f),
      mMinZoom(0.5f),
      mMaxZoom(5.0f),
      mBoundRatio(0.5f),
      mFingerMode(0),
      mLastDistance(1.0f),
      mLastSerial(-1) {
    // Replaces the zero scales above with 1 and sets mLastPoint, which the list leaves out. Reset
    // does not touch the zoom limits or mBoundRatio.
    Reset();
    if (ZoGUICameraManager::sInstance) {
        ZoGUICameraManager::sInstance->RegisterCamera(this);
    } else {
        ubxLog("ZoGUICamera: made before the camera manager; it will never show a picture");
    }
}

ZoGUICamera::~ZoGUICamera() {
    // The manager's list holds plain pointers, so this one must leave it. After the manager's
    // ShutDown sInstance is null and there is no list to leave.
    if (ZoGUICameraManager::sInstance) ZoGUICameraManager::sInstance->UnregisterCamera(this);
}

const ZoRTTI* ZoGUICamera::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUICamera::NewControl() { return new ZoGUICamera(); }

ZoGUITemplateStore& ZoGUICamera::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUICamera", &ZoGUICamera::NewControl);
    return store;
}

void ZoGUICamera::Reset() {
    mOffset = ZoVector2(0.0f, 0.0f);
    mBaseScale = ZoVector2(1.0f, 1.0f);
    mZoom = ZoVector2(1.0f, 1.0f);
    mFingerMode = 0;
    mLastPoint = ZoVector2(0.0f, 0.0f);
    mLastDistance = 1.0f;
    mLastSerial = -1;
    Redraw();
}

void ZoGUICamera::OnCameraDone(ZoGUICameraManager::CamErrCode code) {
    // A hidden control or ancestor suppresses the redraw as well as the event.
    for (const ZoGUIControl* c = this; c; c = c->mParent) {
        if (!c->mVisible) return;
    }
    ZoGUICameraEventArgs args(this, code);
    HandleEvent(ZoGUIEvent_CameraDone, args);
    Redraw();
}

void ZoGUICamera::Update(float seconds) {
    ZoGUIControl::Update(seconds);
    ZoGUICameraManager* manager = ZoGUICameraManager::sInstance;
    // Gestures go on working on a kept picture after its source has closed.
    if (!manager || (manager->mCameraEnv == ZoGUICameraManager::kEnvNone && !manager->mKeepImage)) return;
    if (mAcceptHits) ProcessFingerAction();
    if (manager->mImageSerial != mLastSerial) Redraw();
}

// For a 200x100 control and a 100x100 picture, sw is 2 and the scaled height 200 exceeds 100, so
// cover is 2. At zoom 1 and no pan the picture is 200x200, and m[13] starts it 50 pixels above the
// control's top. An empty source leaves cover at 1.
ZoMatrix4x4 ZoGUICamera::GetCameraTransform(const ZoRect& source) {
    const ZoRect rect = GetOwnRealRTAbs();
    const float width = float(rect.right - rect.left);
    const float height = float(rect.bottom - rect.top);
    const float sourceW = float(source.right - source.left);
    const float sourceH = float(source.bottom - source.top);
    float cover = 1.0f;
    if (sourceW > 0.0f && sourceH > 0.0f) {
        const float sw = width / sourceW;
        // The larger of the two fits: the picture covers the control and overflows on one axis.
        cover = uint32_t(sourceH * sw) > uint32_t(rect.bottom - rect.top) ? sw : height / sourceH;
    }
    mBaseScale = ZoVector2(cover, cover);
    ZoMatrix4x4 m;
    for (float& e : m.m) e = 0.0f;
    m.m[0] = cover * mZoom.x;
    m.m[5] = cover * mZoom.y;
    m.m[10] = 1.0f;
    m.m[15] = 1.0f;
    m.m[12] = mOffset.x + float(rect.left) + (width - mZoom.x * cover * sourceW) * 0.5f;
    m.m[13] = mOffset.y + float(rect.top) + (height - mZoom.y * cover * sourceH) * 0.5f;
    return m;
}

void ZoGUICamera::RenderBack() {
    ZoGUICameraManager* manager = ZoGUICameraManager::sInstance;
    ZoTexturePaletteEx* palette = Zo2DSTextureCache::sInstance;
    Zo2DSRenderUtil* util = Zo2DSRenderUtil::sInstance;
    const bool showing = manager && (manager->mCameraEnv != ZoGUICameraManager::kEnvNone || manager->mKeepImage) &&
                         manager->mImageSerial != -1 && manager->mTextureID != ZoGUICameraManager::kNoTexture &&
                         palette && palette->GetTexture(manager->mTextureID);
    if (!showing || !util) {
        ZoGUIControl::RenderBack();
        return;
    }
    mLastSerial = manager->mImageSerial;
    // The picture may fill only part of the texture, so the source rectangle takes the picture's
    // size, not the texture's.
    const ZoRect source(0, 0, int32_t(manager->mImageWidth), int32_t(manager->mImageHeight));
    Zo2DSImage image(manager->mTextureID, std::string(), ZoGUICameraManager::kNoTexture, 0, 0,
                     int16_t(manager->mImageWidth), int16_t(manager->mImageHeight), true, nullptr);
    // The covering picture can overflow the control, as can a panned or zoomed one, so drawing is
    // clipped to the control.
    util->SetClipRT(GetOwnRealRTAbs());
    util->DrawImage(&image, GetCameraTransform(source), GetRenderRealColor(), 1, 1, 0, 0, -1, -1, -1, -1, false,
                    manager->mTextureID);
}

bool ZoGUICamera::Inside(const ZoRect& rect, const ZoVector2& point) {
    const int32_t x = int32_t(point.x);
    const int32_t y = int32_t(point.y);
    // The right and bottom edges are outside: with left 10 and right 20, x 19 counts and 20 does
    // not.
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// A down state sets mFingerMode and the starting point or distance; a move state acts only in the
// matching mode. From idle, a touch that went down outside the control therefore has no effect
// when it slides in.
void ZoGUICamera::ProcessFingerAction() {
    ZoTouchManager* touches = ZoTouchManager::sInstance;
    if (!touches) return;
    const ZoRect rect = GetOwnRealRTAbs();
    const ZoVector2 touch0 = touches->GetTouchInfo(0).position;
    const ZoVector2 touch1 = touches->GetTouchInfo(1).position;
    switch (touches->mGestureState) {
        case ZoTouchManager::kNone:
            // Pinch moves leave the zoom unclamped, so it is brought into range when the pinch
            // ends.
            if (mFingerMode == 2) ProcessBoundingLimitNew();
            mFingerMode = 0;
            return;
        case ZoTouchManager::kOneDown:
            if (ZoGUIDesktop::sInstance && ZoGUIDesktop::sInstance->GetCatchCtrl() == this && Inside(rect, touch0)) {
                if (mFingerMode == 2) ProcessBoundingLimitNew();
                mFingerMode = 1;
                mLastPoint = touch0;
            }
            break;
        case ZoTouchManager::kTwoDown:
            if (Inside(rect, touch0) && Inside(rect, touch1)) {
                mFingerMode = 2;
                mLastDistance = touches->GetFingersDistance(0, 1);
            }
            break;
        case ZoTouchManager::kOneMove:
            if (mFingerMode != 1) break;
            if (Inside(rect, touch0)) {
                mOffset.x += touch0.x - mLastPoint.x;
                mOffset.y += touch0.y - mLastPoint.y;
                ProcessBoundingLimitNew();
                // Follows the finger even where the limit cut the offset, so dragging back moves
                // the picture at once.
                mLastPoint = touch0;
            } else {
                mFingerMode = 0;
            }
            break;
        case ZoTouchManager::kTwoMove:
            if (mFingerMode != 2) break;
            if (Inside(rect, touch0) && Inside(rect, touch1)) {
                const float distance = touches->GetFingersDistance(0, 1);
                const float side = float(std::min(rect.right - rect.left, rect.bottom - rect.top));
                if (side > 0.0f) {
                    // The change is measured against the control's shorter side: fingers going
                    // from 100 to 150 pixels apart on a 200 pixel side give 1.25. Each move
                    // multiplies the zoom reached so far.
                    const float factor = (distance - mLastDistance) / side + 1.0f;
                    mZoom.x *= factor;
                    mZoom.y *= factor;
                }
                mLastDistance = distance;
            } else {
                ProcessBoundingLimitNew();
                mFingerMode = 0;
            }
            break;
        default:
            break;
    }
    Redraw();
}

void ZoGUICamera::ProcessBoundingLimitNew() {
    mZoom.x = std::min(std::max(mZoom.x, mMinZoom), mMaxZoom);
    mZoom.y = std::min(std::max(mZoom.y, mMinZoom), mMaxZoom);
    const ZoGUICameraManager* manager = ZoGUICameraManager::sInstance;
    const float imageW = manager ? float(manager->mImageWidth) : 0.0f;
    const float imageH = manager ? float(manager->mImageHeight) : 0.0f;
    const ZoRect rect = GetOwnRealRTAbs();
    const float left = float(rect.left);
    const float top = float(rect.top);
    const float right = float(rect.right);
    const float bottom = float(rect.bottom);
    const float cx = left + (right - left) * 0.5f;
    const float cy = top + (bottom - top) * 0.5f;
    const float hw = mZoom.x * mBaseScale.x * imageW * 0.5f;
    const float hh = mZoom.y * mBaseScale.y * imageH * 0.5f;
    // With mBoundRatio 0.5 and a control from 0 to 200, the picture's left edge may not pass 100
    // nor its right edge fall below it. A 200 pixel wide picture at offset 130 has its left edge
    // at 130, so the offset goes back to 100.
    const float mx = mBoundRatio * (right - left);
    const float my = mBoundRatio * (bottom - top);
    const float pictureLeft = cx + mOffset.x - hw;
    const float pictureRight = cx + mOffset.x + hw;
    if (pictureLeft > left + mx) {
        mOffset.x -= pictureLeft - (left + mx);
    } else if (pictureRight < right - mx) {
        mOffset.x += (right - mx) - pictureRight;
    }
    const float pictureTop = cy + mOffset.y - hh;
    const float pictureBottom = cy + mOffset.y + hh;
    if (pictureTop > top + my) {
        mOffset.y -= pictureTop - (top + my);
    } else if (pictureBottom < bottom - my) {
        mOffset.y += (bottom - my) - pictureBottom;
    }
    Redraw();
}
