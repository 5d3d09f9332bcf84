#pragma once

#include <cstdint>

#include "Zo2DSActorRef.h"

class TiXmlNode;
class ZoStream;

// A fire animation: a sprite actor attached to a control, started when the control raises the
// event it is bound to, and drawn over the control while it plays.
class ZoGUIActorRef : public Zo2DSActorRef {
public:
    static const ZoRTTI sRTTI;

    ZoGUIActorRef();
    // Bound to actor actorID of the actor file at index actorFile.
    ZoGUIActorRef(uint32_t actorFile, uint32_t actorID, uint32_t fireEvent, bool drawFrame);
    ~ZoGUIActorRef() override;

    const ZoRTTI* GetRTTI() const override;

    // Attributes "Resfile", "Actorid", "FireEvent", "DrawFrame" (older layouts: the element value
    // "FrameUse" and the attributes "Path", "File", "ID"); absent ones leave the value read before.
    void LoadXml(TiXmlNode* node) override;
    void SaveXml(TiXmlNode* node) override;
    // Actor file, actor index, fire event, DrawFrame.
    void SaveBin(ZoStream* stream) override;
    void LoadBin(ZoStream* stream) override;
    // LoadBin that tells whether every byte arrived; nothing is bound after a short read.
    bool LoadBinChecked(ZoStream* stream);

    // The GUI event id that starts it; Show by default.
    uint32_t mFireEvent;
    // While it plays, the control's own DrawFrame takes this value.
    bool mDrawFrame;
};
