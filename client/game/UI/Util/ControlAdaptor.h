#pragma once

#include "ZoGUIActorKeyData.h"
#include "ZoRectangle.h"
#include "ZoVector2.h"

class Zo2DSActorRef;
class Zo2DSFrameRef;
class Zo2DSRenderPool;
class ZoGUIControl;
class ZoGUIListBoxBase;

namespace VeyGame {

class DeviceAdaptor;

// Fits controls designed for 640 x 960 onto the device screen through the device adaptation, and
// keeps the mask layer: four black bars over the screen outside the design area. Static only;
// main thread only. Rectangles are design pixels of the parent (left, top, right, bottom).
class ControlAdaptor {
public:
    static constexpr int kDesignWidth = 640;
    static constexpr int kDesignHeight = 960;

    ControlAdaptor() = delete;

    // Takes the adaptation of the configuration centre, fits the list-item and toggle templates
    // and records the mask layer over the whole screen (no bars).
    static void Initialize();
    // Drops the mask layer.
    static void Release();

    // Fit one control and its subtree; rect is the parent's design rectangle. Null is ignored.
    static void AdapotControl(ZoGUIControl* control, ZoRect rect);
    static void FullAdapotControl(ZoGUIControl* control, ZoRect rect);
    // The six animation key sets of a control.
    static void AdapotCtrlAnim(ZoGUIControl* control, const ZoRect& rect);
    static void FullAdapotCtrlAnim(ZoGUIControl* control, const ZoRect& rect);
    // One key set, rewritten in place.
    static void AdapotAnimData(ZoGUIControl* control, const ZoRect& rect, ZoGUIActorKeyData& keys);
    static void FullAdapotAnimData(ZoGUIControl* control, const ZoRect& rect, ZoGUIActorKeyData& keys);
    // Scale a sprite actor's frames once; later calls on the same actor or frame do nothing.
    static void AdapotActorRef(ZoGUIControl* control, Zo2DSActorRef* actorRef, const ZoVector2& unused);
    static void AdapotFrameRef(ZoGUIControl* control, Zo2DSFrameRef* frameRef, const ZoVector2& unused);
    // The aligned corner of a control of that size inside rect.
    static ZoVector2 GetAlginPT(ZoGUIControl* control, const ZoRect& rect, const ZoVector2& size);

    // Store a render position or size given in pixels (units under the control's flags), raising
    // the control's change notice when it differs.
    static void SetRenderPosition(ZoGUIControl* control, const ZoVector2& pixels);
    static void SetRenderSize(ZoGUIControl* control, const ZoVector2& pixels);
    // A list refilled with rows of its template: its client size becomes its own client width by the
    // row template's client height, in whole pixels, with the change notice when it differs. A list
    // without a row template is left alone.
    static void FitListClientToRow(ZoGUIListBoxBase* list);

    // Records the four bars: none with wholeScreen, else around the fitted design area.
    static void InitializeMaskLayer(bool wholeScreen);
    static void SetMaskLayerUsed(bool used) { sMaskLayerUsed = used; }
    // Hands the bars to this frame's drawing when the layer is used and exists.
    static void RenderMaskLayer();

    // The adaptation in use; not owned (the configuration centre owns it). Null before Initialize.
    static DeviceAdaptor* sAdaptor;
    // Owned; made on first use.
    static Zo2DSRenderPool* sMaskRenderPool;
    static bool sMaskLayerUsed;

private:
    static void Adapt(ZoGUIControl* control, ZoRect rect, bool full);
    static void AdaptAnimData(ZoGUIControl* control, const ZoRect& rect, ZoGUIActorKeyData& keys, bool full);
    static void AdaptCtrlAnim(ZoGUIControl* control, const ZoRect& rect, bool full);
};

}  // namespace VeyGame
