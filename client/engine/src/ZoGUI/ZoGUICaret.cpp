/*
 * Times and draws a solid blue bar: Update flips mShow, which Render obeys, and Reset makes the
 * bar visible at once.
 */
#include "ZoGUICaret.h"

#include "Zo2DSRenderUtil.h"
#include "ZoColor.h"
#include "ZoMatrix4x4.h"
#include "ZoVector2.h"

ZoGUICaret::ZoGUICaret() : mCaretRT(ZoRect::Empty), mShow(true), mBlinkTime(0.0f) {}

void ZoGUICaret::Reset() {
    mShow = true;
    mBlinkTime = 0.0f;
}

void ZoGUICaret::Update(float seconds) {
    mBlinkTime += seconds;
    if (mBlinkTime > 0.5f) {
        mShow = !mShow;
        // The excess is dropped, so a 0.7 s frame flips once and the next phase starts from zero.
        mBlinkTime = 0.0f;
    }
}

void ZoGUICaret::Render() {
    Zo2DSRenderUtil* util = Zo2DSRenderUtil::sInstance;
    if (!mShow || !util) {
        return;
    }
    util->DrawRect(ZoVector2(float(mCaretRT.left), float(mCaretRT.top)),
                   ZoVector2(float(mCaretRT.right), float(mCaretRT.bottom)), ZoMatrix4x4::Identity, ZoColor::Blue);
}
