/*
 * Freezes a control's fire animation by swapping it for an actor that resets its layers to chosen
 * frames each time it draws. A static ReplaceAnmiWithFrame reads the front animation, builds a
 * replacement from the same file and ID, starts it and makes it the control's single fire
 * animation. From then on SubRender does the work: it applies the stored frames through FixLayer,
 * hides one overlay layer and hands over to the base drawing. The single-layer class keeps one
 * layer and frame, the multi-layer class a map of them.
 */
#include "NewGUIActorRef.h"

#include "Zo2DSActor.h"
#include "Zo2DSFrameRef.h"
#include "ZoGUIControl.h"

namespace VeyGame {

namespace {
// The overlay layer that frozen icons never show.
constexpr size_t kSingleHiddenLayer = 2;
constexpr size_t kMultiHiddenLayer = 43;

ZoGUIActorRef* FirstFireAnim(ZoGUIControl* control) {
    if (control == nullptr || control->mFireAnimList.empty()) {
        return nullptr;
    }
    return control->mFireAnimList.front();
}

void TakeOnlyFireAnim(ZoGUIControl* control, ZoGUIActorRef* actor) {
    control->DelFireAnimList();
    control->AddFireAnim(actor);
}

// Only the actor shows: the control's own frame would be drawn under it.
void StopDrawingFrame(ZoGUIControl* control) {
    if (control->mDrawFrame) {
        control->mDrawFrame = false;
        control->Redraw();
    }
}
}  // namespace

const ZoRTTI NewGUIActorRef::sRTTI("NewGUIActorRef", &ZoGUIActorRef::sRTTI);
const ZoRTTI NewMulGUIActorRef::sRTTI("NewMulGUIActorRef", &NewGUIActorRef::sRTTI);

NewGUIActorRef::NewGUIActorRef(uint32_t actorFile, uint32_t actorID)
    : ZoGUIActorRef(actorFile, actorID, ZoGUIEvent_Show, true), mLayer(0), mFrame(0), mFixed(false), mHold(false) {}

NewGUIActorRef::~NewGUIActorRef() {}

void NewGUIActorRef::Start(float scale) {
    mPlay = true;
    LocalScale = ZoVector3(scale, scale, scale);
    mLocalChanged = true;
}

void NewGUIActorRef::ReplaceAnmiWithFrame(ZoGUIControl* control, int layer, int frame, float scale) {
    ZoGUIActorRef* current = FirstFireAnim(control);
    if (current == nullptr) {
        return;
    }
    // File and ID are copied out of current here, before TakeOnlyFireAnim empties the list it came
    // from.
    NewGUIActorRef* actor = new NewGUIActorRef(current->mActorFile, current->mActorID);
    actor->Start(scale);
    actor->mLayer = layer;
    actor->mFrame = frame;
    actor->mFixed = true;
    TakeOnlyFireAnim(control, actor);
    StopDrawingFrame(control);
}

size_t NewGUIActorRef::LayerCount() const {
    const Zo2DSActor* actor = GetActor();
    return actor != nullptr ? actor->mLayers.size() : 0;
}

void NewGUIActorRef::FixLayer(int32_t layer, int32_t frame) {
    if (layer < 0) {
        return;
    }
    // The layer index is a 16-bit value.
    if (Zo2DSFrameRef* ref = GetFrameRef(uint16_t(layer))) {
        // Passing the layer's own frame file back changes the frame alone.
        ref->SetFrame(ref->mFrameFile, uint32_t(frame));
    }
}

void NewGUIActorRef::SubRender(const ZoMatrix4x4& matrix, const RParam& parameters) {
    if (mFixed) {
        FixLayer(mLayer, mFrame);
        // Index 2 exists only from three entries on, and mLayerShow is checked as well because its
        // size is separate from the actor's layer count.
        if (LayerCount() > kSingleHiddenLayer && mLayerShow.size() > kSingleHiddenLayer) {
            mLayerShow[kSingleHiddenLayer] = false;
        }
    }
    // Naming Zo2DSActorRef calls its drawing directly, past any override in ZoGUIActorRef.
    Zo2DSActorRef::SubRender(matrix, parameters);
}

bool NewGUIActorRef::WasPlay() const { return mHold || mPlay; }

NewMulGUIActorRef::NewMulGUIActorRef(uint32_t actorFile, uint32_t actorID) : NewGUIActorRef(actorFile, actorID) {}

NewMulGUIActorRef::~NewMulGUIActorRef() {}

void NewMulGUIActorRef::ReplaceAnmiWithFrame(ZoGUIControl* control, int layer, int frame, float scale) {
    ZoGUIActorRef* current = FirstFireAnim(control);
    if (current == nullptr) {
        return;
    }
    // An actor that is already frozen is kept, so its earlier entries survive: layer 1 on frame 4,
    // then layer 3 on frame 7, leaves both in mFrames, while layer 1 again on frame 5 overwrites
    // the 4.
    if (NewMulGUIActorRef* frozen = ZoDynamicCast<NewMulGUIActorRef>(current)) {
        frozen->ReplaceFrame(layer, frame);
        frozen->Start(scale);
    } else {
        NewMulGUIActorRef* actor = new NewMulGUIActorRef(current->mActorFile, current->mActorID);
        actor->Start(scale);
        actor->ReplaceFrame(layer, frame);
        TakeOnlyFireAnim(control, actor);
    }
    StopDrawingFrame(control);
}

bool NewMulGUIActorRef::ReplaceFrame(int layer, int frame) {
    mFrames[layer] = frame;
    mFixed = true;
    return true;
}

void NewMulGUIActorRef::SubRender(const ZoMatrix4x4& matrix, const RParam& parameters) {
    if (mFixed) {
        for (const auto& entry : mFrames) {
            FixLayer(entry.first, entry.second);
        }
        if (LayerCount() > kMultiHiddenLayer && mLayerShow.size() > kMultiHiddenLayer) {
            mLayerShow[kMultiHiddenLayer] = false;
        }
    }
    Zo2DSActorRef::SubRender(matrix, parameters);
}

bool NewMulGUIActorRef::WasPlay() const { return mHold || mPlay; }

}  // namespace VeyGame
