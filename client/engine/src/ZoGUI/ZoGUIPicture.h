#pragma once

#include <string>
#include <vector>

#include "ZoGUIControl.h"

class ZoGUITemplateStore;

// A control that exists to be a picture: it shows the control's own background frames.
class ZoGUIPicture : public ZoGUIControl {
public:
    static const ZoRTTI sRTTI;

    ZoGUIPicture();
    ~ZoGUIPicture() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    ControlList GetTemplateList() override;
    ZoGUIControl* AddTemplate() override;
    void DelTemplate() override;
    ZoGUIControl* GetTemplate(const std::string& name) override;
    static ZoGUITemplateStore& sTemplateStore();
    static ZoGUIControl* sGetTemplate(const std::string& name);
    static void sDelTemplateList();
    static void sAllTemplateLoad();
    static bool sBinTemplateLoad(ZoStream* stream);
};

// A picture with alternative frames, each in its own colour, of which the one an index chooses is
// drawn over the background.
class ZoGUIPictureCondition : public ZoGUIPicture {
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

    ControlList GetTemplateList() override;
    ZoGUIControl* AddTemplate() override;
    void DelTemplate() override;
    ZoGUIControl* GetTemplate(const std::string& name) override;
    static ZoGUITemplateStore& sTemplateStore();
    static ZoGUIControl* sGetTemplate(const std::string& name);
    static void sDelTemplateList();
    static void sAllTemplateLoad();
    static bool sBinTemplateLoad(ZoStream* stream);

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
