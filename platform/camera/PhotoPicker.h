#pragma once

#include <string>

// Receives the photo picker's answer, on the main thread.
class PhotoPickerDelegate {
public:
    virtual ~PhotoPickerDelegate() = default;
    // path: the image file the player picked; reading it is the delegate's work.
    virtual void didFinishPickingImage(const std::string& path) = 0;
    virtual void didCancel() = 0;
};

// Stands in for the phone's photo library picker. The player's answer comes from the setting
// CameraSettings::photoPick: the file it names is "picked"; without one the player cancels. The
// answer is given at the first Poll after present, as the player needs at least a frame. Main
// thread only.
class PhotoPicker {
public:
    // delegate is not owned and must stay alive while the picker is presented. False when null.
    bool present(PhotoPickerDelegate* delegate);
    bool isPresented() const { return mDelegate != nullptr; }
    // Takes the picker away without an answer.
    void dismiss() { mDelegate = nullptr; }
    // Once a frame: a presented picker gives its answer and goes away. The delegate may destroy
    // the picker in its call.
    void Poll();

private:
    PhotoPickerDelegate* mDelegate = nullptr;
};
