#pragma once

#include <string>
#include <vector>

#include "ZoGUITemplated.h"

class ZoGUITemplateStore;

// A control that exists to be a picture: it shows the control's own background frames.
class ZoGUIPicture : public ZoGUITemplated<ZoGUIPicture, ZoGUIControl> {
public:
    static const ZoRTTI sRTTI;

    ZoGUIPicture();
    ~ZoGUIPicture() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();
};

// A picture with alternative frames, each in its own colour, of which the one an index chooses is
// drawn over the background.
class ZoGUIPictureCondition : public ZoGUITemplated<ZoGUIPictureCondition, ZoGUIPicture> {
public:
    static const ZoRTTI sRTTI;

    struct RenderData {
        ZoColor mColor = ZoColor::White;
        ZoGUIFrameRef mFrame;
    };

    static constexpr uint32_t kNoIndex = 0xFFFFFFFFu;

    ZoGUIPictureCondition();
    ~ZoGUIPictureCondition() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void CloningProperty(ZoGUIControl* control) override;
    void RenderBack() override;

    // Any value; one outside the list shows no entry.
    virtual void SetIndex(unsigned long index);

    uint32_t mIndex;
    std::vector<RenderData> mRenderDataList;
};
