/*
 * Links one edit box to the platform keyboard. Attaching sends the box's text, limits and caret
 * out; the keyboard's answers return through the listener registered in the constructor and are
 * written into the box. The attached box pointer is the shared state, and while it is null the
 * keyboard's calls do nothing.
 */
#include "ZoGUIImeManager.h"

#include <algorithm>

#include "ZoGUIEditBox.h"
#include "ZoGUIEvent.h"
#include "ZoGUIImeManagerLinux.h"

const ZoRTTI ZoGUIImeManager::sRTTI("ZoGUIImeManager", &ZoObjectRef::sRTTI);
const ZoRTTI ZoGUIImeManagerLinux::sRTTI("ZoGUIImeManagerLinux", &ZoGUIImeManager::sRTTI);

ZoGUIImeManager* ZoGUIImeManager::sInstance = nullptr;

void ZoGUIImeManager::Init() {
    if (!sInstance) {
        sInstance = new ZoGUIImeManagerLinux();
    }
}

void ZoGUIImeManager::ShutDown() {
    ZoDeleteThis(sInstance);
    sInstance = nullptr;
}

const ZoRTTI* ZoGUIImeManager::GetRTTI() const { return &sRTTI; }

ZoGUIImeManagerLinux::ZoGUIImeManagerLinux() : mListener(this) {
    ubxImeController::sharedInstance()->SetListener(&mListener);
}

// The listener is a member of this object, so the bridge must let go of it before it is destroyed.
ZoGUIImeManagerLinux::~ZoGUIImeManagerLinux() { ubxImeController::sharedInstance()->SetListener(nullptr); }

const ZoRTTI* ZoGUIImeManagerLinux::GetRTTI() const { return &sRTTI; }

void ZoGUIImeManagerLinux::AttachWithIME(ZoGUIEditBox* box) {
    mEditBox = box;
    if (!box) return;
    _ImeStartInput(box->mText, static_cast<int>(box->mMaxLength), box->mPassword, box->mNumberOnly,
                   static_cast<int>(box->mCaretIndex));
}

void ZoGUIImeManagerLinux::DetachWithIME(ZoGUIEditBox*) {
    if (!mEditBox) return;
    // Input ends while the box is still attached, so text handed over during closing reaches it;
    // ForgetEditBox uses the reverse order.
    _ImeEndedInput();
    mEditBox = nullptr;
}

void ZoGUIImeManagerLinux::ForgetEditBox(ZoGUIEditBox* box) {
    if (!box || mEditBox != box) return;
    mEditBox = nullptr;
    _ImeEndedInput();
}

void ZoGUIImeManagerLinux::SetText(const std::wstring& text) {
    if (!mEditBox) return;
    if (text != mEditBox->mText) {
        mEditBox->mText = text;
        mEditBox->mTextKey.clear();
        ZoGUIEventArgs changed(mEditBox, 0, 0);
        mEditBox->OnTextChanged(changed);
    }
    // The text-changed hook may have detached the box.
    if (mEditBox) {
        ZoGUIEventArgs enter(mEditBox, 0, 0);
        // Raised even when the text was unchanged.
        mEditBox->HandleEvent(ZoGUIEvent_EditBoxEnter, enter);
    }
}

void ZoGUIImeManagerLinux::SetCaretIndex(uint32_t index) {
    if (!mEditBox) return;
    // A caret past the end is cut to the text length: index 9 in a 5-character text becomes 5.
    mEditBox->mCaretIndex = std::min<uint32_t>(index, static_cast<uint32_t>(mEditBox->mText.size()));
    mEditBox->SetCaretVisible();
    mEditBox->SetCaretRT();
}
