#include "PhotoPicker.h"

#include "CameraSettings.h"

bool PhotoPicker::present(PhotoPickerDelegate* delegate) {
    if (!delegate) return false;
    mDelegate = delegate;
    return true;
}

void PhotoPicker::Poll() {
    PhotoPickerDelegate* delegate = mDelegate;
    if (!delegate) return;
    mDelegate = nullptr;
    const std::string path = CameraSettings::Get()->photoPick();
    // Nothing of this object is touched after the answer: the delegate may have destroyed it.
    if (path.empty()) {
        delegate->didCancel();
    } else {
        delegate->didFinishPickingImage(path);
    }
}
