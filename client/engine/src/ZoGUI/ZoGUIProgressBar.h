#pragma once

#include <string>

#include "ZoGUILabel.h"
#include "ZoGUITemplated.h"

// A label whose back frames are a fill cut to the displayed fraction. The displayed fraction runs
// towards the target by mSpeed per update in the direction of the mode (and jumps the other way);
// the stretch between the two shows at half opacity.
class ZoGUIProgressBar : public ZoGUITemplated<ZoGUIProgressBar, ZoGUILabel> {
public:
    static const ZoRTTI sRTTI;

    ZoGUIProgressBar();
    ~ZoGUIProgressBar() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void CloningProperty(ZoGUIControl* control) override;
    // Ignores the elapsed time: one step per call.
    void UpdateSelf(float seconds) override;
    void RenderBack() override;

    // The new target; raises ProgressChanged when it changes.
    void SetProgress(float progress) {
        if (progress == mProgress) {
            return;
        }
        mProgress = progress;
        Redraw();
        if (mMode <= kLastMode) {
            if (Rising() ? mCurProgress > mProgress : mCurProgress < mProgress) {
                mCurProgress = mProgress;
            }
        }
        ZoGUIEventArgs args(this, 0, 0);
        HandleEvent(ZoGUIEvent_ProgressChanged, args);
    }

    // Draws the fill cut to fraction a at the given opacity.
    void RenderProgress(float a, float opacity);

    static constexpr uint8_t kLastMode = 7;

    uint8_t mType;
    uint8_t mMode;
    float mSpeed;
    float mProgress;
    float mCurProgress;

private:
    bool Rising() const { return (mMode & 2) == 0; }
};
