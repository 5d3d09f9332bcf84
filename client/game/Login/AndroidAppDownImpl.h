#pragma once

#include <cstdint>

#include "AndroidAppDownDesign.h"

namespace VeyGame {

class LoginUIComp;

// The application-update prompt: the forced or the optional variant of the choice, and the
// player's answer to the log-in component.
class AndroidAppDownImpl : public AndroidAppDownDesign {
public:
    static const ZoRTTI sRTTI;

    AndroidAppDownImpl();
    ~AndroidAppDownImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Shows the variant that fits the forced flag, without the progress.
    void OnEventShow(ZoGUIEventArgs& args) override;
    // Passes the choice to the log-in component.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    // The answer of the save-update question; ignored.
    void StartSaveUpdate(int result, void* data);

    // Non-zero shows the forced variant.
    std::int32_t mForced;
    // Set by whoever shows the page; not owned, may be null.
    LoginUIComp* mLoginComp;

protected:
    // The progress starts at 0 with the text "0%".
    void OnBound() override;

private:
    std::int32_t mReserved0;
    std::int32_t mReserved1;
};

}  // namespace VeyGame
