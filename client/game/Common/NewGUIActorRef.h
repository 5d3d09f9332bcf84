#pragma once

#include <cstdint>
#include <map>

#include "ZoGUIActorRef.h"

class ZoGUIControl;

namespace VeyGame {

// A control's fire animation frozen on one frame of one layer: at every draw the layer is forced
// to the chosen frame, so the actor's clock cannot move it away.
class NewGUIActorRef : public ZoGUIActorRef {
public:
    static const ZoRTTI sRTTI;

    NewGUIActorRef(uint32_t actorFile, uint32_t actorID);
    ~NewGUIActorRef() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Replaces control's fire animation with a copy of the same actor frozen on frame of layer, at
    // scale; the control stops drawing its own frame. Nothing when the control has no fire animation.
    static void ReplaceAnmiWithFrame(ZoGUIControl* control, int layer, int frame, float scale);

    // Forces the frame before the actor draws; with more than 2 layers, layer 2 is not drawn.
    void SubRender(const ZoMatrix4x4& matrix, const RParam& parameters) override;
    // Playing, or held on its last frame by a page.
    bool WasPlay() const override;

    int32_t mLayer;
    int32_t mFrame;
    bool mFixed;
    bool mHold;

protected:
    // Shows frame on layer (of the layer's current frame file).
    void FixLayer(int32_t layer, int32_t frame);
    // The actor's layer count; 0 without an actor.
    size_t LayerCount() const;
    // Sets playing, the local scale and the transform mark.
    void Start(float scale);
};

// The same for several layers at once, each frozen on its own frame.
class NewMulGUIActorRef : public NewGUIActorRef {
public:
    static const ZoRTTI sRTTI;

    NewMulGUIActorRef(uint32_t actorFile, uint32_t actorID);
    ~NewMulGUIActorRef() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Freezes layer on frame; a control whose fire animation already is one keeps it and gains or
    // replaces that layer's entry. Nothing when the control has no fire animation.
    static void ReplaceAnmiWithFrame(ZoGUIControl* control, int layer, int frame, float scale);
    // frames[layer] = frame, and fixed; always true.
    bool ReplaceFrame(int layer, int frame);

    // Forces every frozen layer in ascending order; with more than 43 layers, layer 43 is not drawn.
    void SubRender(const ZoMatrix4x4& matrix, const RParam& parameters) override;
    bool WasPlay() const override;

    std::map<int32_t, int32_t> mFrames;
};

}  // namespace VeyGame
