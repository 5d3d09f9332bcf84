#pragma once

#include <string>

#include "ZoColor.h"
#include "ZoGUIWindow.h"
#include "ZoVector2.h"

class ZoGUILabel;

namespace VeyGame {

class DeviceAdaptor;

// Names of the floating texts' label templates.
extern const char* const BOMB_TIME_ARRIVED_TEXT;
extern const char* const COMBO_TIMES_TEXT;
extern const char* const SCORE_COMPUTE_TEXT;
extern const char* const ATTACK_HITS_TEXT;
extern const char* const ATTACKEX_HITS_TEXT;

// One floating text to show.
struct VeyTextHUDData {
    // Empty keeps the template's text and colour.
    std::string text;
    // Screen pixels: the text is centred on x and placed at y.
    ZoVector2 position = ZoVector2(0.0f, 0.0f);
    // Seconds until the text removes itself.
    float lifeTime = 0.2f;
    ZoColor color = ZoColor(1.0f, 0.0f, 0.0f, 1.0f);
};

// A short-lived text over everything: a full-screen window that lets touches through and holds one
// label cloned from a label template; it plays the label's show animation at its point and has
// the desktop destroy it once its life time has passed. Main thread only.
class VeyTextHUD : public ZoGUIWindow {
public:
    static const ZoRTTI sRTTI;

    // Makes a text from the template of that name, shows data on it and puts it in front on the
    // desktop, which owns it from then on: callers must not keep the pointer. Null without a desktop.
    static VeyTextHUD* CreateInstance(const std::string& templateName, const VeyTextHUDData& data);

    explicit VeyTextHUD(const std::string& templateName);
    ~VeyTextHUD() override;
    VeyTextHUD(const VeyTextHUD&) = delete;
    VeyTextHUD& operator=(const VeyTextHUD&) = delete;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Shows text (when not empty, in color) centred on position (screen pixels) for lifeTime seconds.
    void SetText(const std::string& text, const ZoVector2& position, float lifeTime, ZoColor color);
    // Moves the label's show animation so that its first key lands on the text's position.
    void AdapotShowAnim();
    // After the window's own update: counts the life time and asks the desktop, once, to destroy it.
    void Update(float seconds) override;

    ZoGUILabel* GetLabel() const { return mLabel; }

private:
    ZoVector2 mPosition;
    float mLifeTime;
    float mElapsed;
    // A child of this window, which owns it.
    ZoGUILabel* mLabel;
    // Not owned: the configuration centre owns the adaptation. May be null.
    DeviceAdaptor* mAdaptor;
    bool mExpired;
};

}  // namespace VeyGame
