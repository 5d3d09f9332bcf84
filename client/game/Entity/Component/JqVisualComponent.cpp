/*
 * Shows one sprite, a still frame or an animated actor, for an entity and translates between the
 * two. OnCreate builds the sprite from XML settings; transform and depth events then place it.
 * Touch events are hit-tested against the sprite and its child actors and go back to the entity as
 * sprite events. PlayAnim enters an actor in mWatch, and OnUpdate walks the actor tree to post the
 * end of watched animations and the key events. Changes to the sprite or its visibility or depth
 * mark the layer dirty in JqVisualManager.
 */
#include "JqVisualComponent.h"

#include <cstdio>
#include <vector>

#include <tinyxml.h>

#include "Entity/Component/InterAction/IAData.h"
#include "Entity/Component/Transform/Transform.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "JqVisualManager.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSFrameRef.h"
#include "ubxDebug.h"

namespace VeyGame {
namespace {

// File id for "no file"; ShowFrame and PlayAnim do nothing with it.
constexpr uint32_t kNoFile = 0xFFFFFFFFu;

// Checked cast: null for a null node or one of another kind, so callers can pass mSprite directly.
Zo2DSActorRef* AsActor(ZoNode* node) {
    return node != nullptr && node->GetRTTI()->IsKindOf(&Zo2DSActorRef::sRTTI) ? static_cast<Zo2DSActorRef*>(node)
                                                                               : nullptr;
}

Zo2DSFrameRef* AsFrame(ZoNode* node) {
    return node != nullptr && node->GetRTTI()->IsKindOf(&Zo2DSFrameRef::sRTTI) ? static_cast<Zo2DSFrameRef*>(node)
                                                                               : nullptr;
}

// Null when the node or the element is missing, and also when the element holds no text.
const char* ChildText(TiXmlNode* node, const char* name) {
    TiXmlElement* child = node != nullptr ? node->FirstChildElement(name) : nullptr;
    return child != nullptr ? child->GetText() : nullptr;
}

// The actor references among the node's children, copied so handlers may change the tree.
std::vector<Zo2DSActorRef*> ChildActors(ZoNode* node) {
    std::vector<Zo2DSActorRef*> actors;
    for (ZoRenderObject* child : node->mChildren) {
        ZoNode* childNode =
            child != nullptr && child->GetRTTI()->IsKindOf(&ZoNode::sRTTI) ? static_cast<ZoNode*>(child) : nullptr;
        if (Zo2DSActorRef* actor = AsActor(childNode)) {
            actors.push_back(actor);
        }
    }
    return actors;
}

}  // namespace

const Talum::RTTI JqVisualComponent::sRTTI("JqVisualComponent", &Talum::Component::sRTTI);

// The component owns its sprite. The parent's entry has to go before the deletion, or the parent
// would keep a pointer to a dead node.
JqVisualComponent::~JqVisualComponent() {
    if (mSprite != nullptr) {
        if (ZoNode* parent = mSprite->GetParent()) {
            parent->RemoveChildEntry(mSprite);
        }
        mSprite->SetParent(nullptr);
        mSprite->DeleteThis();
    }
}

// Takes ownership of the new sprite and deletes the old one. Passing the current sprite again only
// changes the file id and marks the layer.
void JqVisualComponent::SetSprite(ZoNode* sprite, uint32_t fileId) {
    if (mSprite != nullptr && mSprite != sprite) {
        if (ZoNode* parent = mSprite->GetParent()) {
            parent->RemoveChildEntry(mSprite);
        }
        mSprite->SetParent(nullptr);
        // mWatch is keyed by address, so a leftover entry could be taken for a later actor at the
        // same address. This has to come before DeleteThis because AsActor reads the node; for a
        // frame it yields null and nothing is erased.
        mWatch.erase(AsActor(mSprite));
        mSprite->DeleteThis();
    }
    mSprite = sprite;
    mFileID = fileId;
    MarkDirty();
}

// Clamps to the valid layers: -3 becomes 0, and kJqVisualLayerCount becomes the last layer.
void JqVisualComponent::SetLayer(int layer) {
    if (layer < 0 || layer >= kJqVisualLayerCount) {
        ubxDebug("Visual Actor Layer is out of range.\n");
        layer = layer < 0 ? 0 : kJqVisualLayerCount - 1;
    }
    mLayer = layer;
}

// Missing or unreadable numbers keep their defaults, which give layer 0 and a still frame.
void JqVisualComponent::OnCreate(TiXmlNode* settings) {
    int layer = 0;
    if (const char* text = ChildText(settings, "Layer")) {
        std::sscanf(text, "%d", &layer);
    }
    // Set before SetSprite, whose MarkDirty names the layer by mLayer.
    SetLayer(layer);
    int wasAnim = 0;
    if (const char* text = ChildText(settings, "WasAnim")) {
        std::sscanf(text, "%d", &wasAnim);
    }
    const char* pathText = ChildText(settings, "SpritePath");
    const char* nameText = ChildText(settings, "SpriteName");
    const std::string path = pathText != nullptr ? pathText : "";
    const std::string name = nameText != nullptr ? nameText : "";
    const char* startChild = ChildText(settings, "StartChild");
    if (wasAnim != 0) {
        const uint32_t file = Zo2DSActorFileMgr::sInstance != nullptr
                                  ? Zo2DSActorFileMgr::sInstance->GetFileID(path, name, true)
                                  : kNoFile;
        // The sprite and file id must be in place before PlayAnim, which works on both. Without
        // StartChild the actor is made but no animation is started.
        SetSprite(new Zo2DSActorRef(nullptr), file);
        if (startChild != nullptr) {
            PlayAnim(startChild, false);
        }
    } else {
        const uint32_t file = Zo2DSFrameFileMgr::sInstance != nullptr
                                  ? Zo2DSFrameFileMgr::sInstance->GetFileID(path, name, true)
                                  : kNoFile;
        SetSprite(new Zo2DSFrameRef(nullptr), file);
        // An empty name selects the file's frame 0, so a still sprite has a picture even without
        // StartChild.
        ShowFrame(startChild != nullptr ? startChild : "");
    }
}

void JqVisualComponent::OnFinalize() {
    if (JqVisualManager::self != nullptr) {
        JqVisualManager::self->AddComponent(this);
    }
}

// Hides the sprite but keeps it; the destructor deletes it.
void JqVisualComponent::OnRelease() {
    if (JqVisualManager::self != nullptr) {
        JqVisualManager::self->RemoveComponent(this);
    }
    SetVisible(false);
}

void JqVisualComponent::OnUpdate(float seconds) {
    (void)seconds;
    if (mSprite != nullptr) {
        CheckAnimEvents(mSprite);
    }
}

void JqVisualComponent::MarkDirty() {
    if (JqVisualManager::self != nullptr) {
        JqVisualManager::self->MarkLayerDirty(mLayer);
    }
}

// Sends an entity event and tells whether it may travel on; false means a handler stopped it.
// Without an entity nobody can stop it, hence true. The event lives on this stack frame, so
// handlers must not keep its address.
bool JqVisualComponent::Post(int32_t id, void* data) {
    if (mEntity == nullptr) {
        return true;
    }
    Talum::Event event(Talum::kEventTypeEntity, id, data);
    mEntity->OnEvent(&event);
    return event.mPropagate;
}

void JqVisualComponent::OnEvent(Talum::Event* event) {
    if (event == nullptr) {
        return;
    }
    // A range test: the touch ids from TouchDown to Tap are handled together.
    if (event->mType == Talum::kEventTypeEntity && event->mID >= Talum::kEntityEventTouchDown &&
        event->mID <= Talum::kEntityEventTap) {
        if (mSprite != nullptr && event->mData != nullptr) {
            const auto* touch = static_cast<const Talum::IATouchData*>(event->mData);
            // A result of 0 means a handler of the sprite event stopped it, so the original touch
            // stops here too.
            if (CheckEntityInput(event->mID, touch->mCurrent.x, touch->mCurrent.y, touch->mPrevious.x,
                                 touch->mPrevious.y, mSprite) == 0) {
                event->mPropagate = false;
            }
        }
        return;
    }
    if (event->mType == Talum::kEventTypeEntity && event->mID == Talum::kEntityEventDepthChanged) {
        if (event->mData != nullptr) {
            // The framework sends the depth as a float without its fraction.
            mDepth = static_cast<int>(*static_cast<const float*>(event->mData));
            MarkDirty();
        }
        return;
    }
    // Two event kinds carry the same TransformChangeData and are handled alike.
    const bool transformed =
        (event->mType == Talum::kEventTypeEntity && event->mID == Talum::kEntityEventTransformChanged) ||
        (event->mType == Talum::kEventTypeTransformCopy && event->mID == Talum::kTransformCopyEvent);
    if (transformed && event->mData != nullptr && mSprite != nullptr) {
        // The cast is unchecked, so a sprite given to SetSprite has to be a Zo2DSTransRef.
        Zo2DSTransRef* sprite = static_cast<Zo2DSTransRef*>(mSprite);
        const Talum::Transform& t = static_cast<const Talum::TransformChangeData*>(event->mData)->mNewWorld;
        // The entity places the sprite through its world placement: an actor's lead layer writes
        // the local one at every update, which would throw the entity's position away.
        sprite->WorldTrans = ZoVector3(t.mPosition.x, t.mPosition.y, 0.0f);
        sprite->WorldAngle = t.mRotation;
        sprite->WorldScale = ZoVector3(t.mScale.x, t.mScale.y, 1.0f);
        sprite->mWorldChanged = true;
    }
}

void JqVisualComponent::SetVisible(bool visible) {
    // Only a real change marks the layer, so repeated calls with the same value cost nothing
    // there.
    if (mSprite != nullptr && mSprite->IsVisible() != visible) {
        mSprite->SetVisible(visible);
        MarkDirty();
    }
}

bool JqVisualComponent::WasVisible() const { return mSprite != nullptr && mSprite->IsVisible(); }

void JqVisualComponent::ShowFrame(const std::string& name) { ShowFrame(AsFrame(mSprite), name); }

void JqVisualComponent::ShowFrame(Zo2DSFrameRef* frameRef, const std::string& name) {
    if (mFileID == kNoFile || frameRef == nullptr || Zo2DSFrameFileMgr::sInstance == nullptr) {
        return;
    }
    Zo2DSFrameFile* file = Zo2DSFrameFileMgr::sInstance->GetFile(mFileID);
    if (file == nullptr) {
        return;
    }
    // A name that yields a negative id leaves the present frame showing.
    const int32_t id = name.empty() ? 0 : file->GetAssetID(name);
    if (id >= 0) {
        frameRef->SetFrame(mFileID, static_cast<uint32_t>(id));
    }
}

void JqVisualComponent::PlayAnim(const std::string& name, bool loop) { PlayAnim(AsActor(mSprite), name, loop); }

void JqVisualComponent::PlayAnim(Zo2DSActorRef* actorRef, const std::string& name, bool loop) {
    PlayAnim(actorRef, mFileID, name, loop);
}

// The other looping overloads end here. Passing the actor and file explicitly lets a child actor,
// or one from another file, be played and watched too. If a lookup fails, the actor goes on as it
// was.
void JqVisualComponent::PlayAnim(Zo2DSActorRef* actorRef, unsigned long fileId, const std::string& name, bool loop) {
    if (fileId == kNoFile || actorRef == nullptr || Zo2DSActorFileMgr::sInstance == nullptr) {
        return;
    }
    Zo2DSActorFile* file = Zo2DSActorFileMgr::sInstance->GetFile(static_cast<uint32_t>(fileId));
    if (file == nullptr) {
        return;
    }
    const int32_t id = file->GetAssetID(name);
    if (id < 0) {
        return;
    }
    actorRef->SetActor(static_cast<uint32_t>(fileId), static_cast<uint32_t>(id));
    Zo2DSActor* actor = actorRef->GetActor();
    if (actor == nullptr) {
        return;
    }
    // The loop flag sits on the actor that SetActor has just selected, so it can only be set after
    // that call.
    actor->mLoop = loop;
    actorRef->Reset();
    actorRef->mPlay = true;
    // -1 means no stop frame: the watch ends when playback is over. It also replaces the stop
    // frame of an earlier PlayAnim on this actor, for which no end is posted.
    mWatch[actorRef] = -1;
}

// Plays once from startFrame until stopFrame, or to the end if stopFrame is -1. Only a missing
// file gives -1; the other failures return 0 just like success, so 0 does not prove that anything
// plays.
int JqVisualComponent::PlayAnim(const std::string& name, int startFrame, int stopFrame) {
    Zo2DSActorRef* actorRef = AsActor(mSprite);
    if (mFileID == kNoFile) {
        return -1;
    }
    if (actorRef == nullptr || Zo2DSActorFileMgr::sInstance == nullptr) {
        return 0;
    }
    Zo2DSActorFile* file = Zo2DSActorFileMgr::sInstance->GetFile(mFileID);
    const int32_t id = file != nullptr ? file->GetAssetID(name) : -1;
    if (id < 0) {
        return 0;
    }
    actorRef->SetActor(mFileID, static_cast<uint32_t>(id));
    Zo2DSActor* actor = actorRef->GetActor();
    if (actor == nullptr) {
        return 0;
    }
    actor->mLoop = false;
    actorRef->Reset();
    const int start = startFrame > 0 ? startFrame : 0;
    actorRef->mCurFrame = static_cast<uint16_t>(start);
    // The clock must match the frame: start 5 with a frame time of 40 puts both times at 200.
    // Written after Reset so that the start position is what remains.
    actorRef->mLastTime = actorRef->mCurTime = static_cast<uint32_t>(start) * actorRef->mFrameTime;
    actorRef->mPlay = true;
    mWatch[actorRef] = stopFrame;
    return 0;
}

void JqVisualComponent::StopAnim() {
    Zo2DSActorRef* actorRef = AsActor(mSprite);
    if (actorRef == nullptr) {
        return;
    }
    actorRef->mPlay = false;
    // Removed before the event goes out, so a handler that starts a new animation on this actor
    // keeps its new watch. The event is posted even if nothing was being watched.
    mWatch.erase(actorRef);
    Post(Talum::kEntityEventAnimDone, actorRef);
}

// Posts the sprite events for one touch on ref, then on its child actors, depth first. Returns 1
// to go on and 0 once a handler has stopped an event.
int JqVisualComponent::CheckEntityInput(int32_t input, int32_t x, int32_t y, int32_t prevX, int32_t prevY,
                                        ZoNode* ref) {
    Zo2DSTransRef* sprite = static_cast<Zo2DSTransRef*>(ref);
    JqTouchRecord record;
    record.x = x;
    record.y = y;
    record.prevX = prevX;
    record.prevY = prevY;
    record.ref = ref;
    int result = 1;
    const bool inside = sprite->WasPointInside(x, y);
    if (input == Talum::kEntityEventTouchMove) {
        const bool wasInside = sprite->WasPointInside(prevX, prevY);
        if (inside || wasInside) {
            // Move goes out first, and stopping it also suppresses Enter and Leave. A touch going
            // from outside to inside gives Move then Enter, the reverse gives Move then Leave, and
            // one staying inside gives Move alone.
            if (!Post(Talum::kEntityEventSpriteMove, &record)) {
                result = 0;
            } else if (wasInside && !inside) {
                result = Post(Talum::kEntityEventSpriteLeave, &record) ? 1 : 0;
            } else if (inside && !wasInside) {
                result = Post(Talum::kEntityEventSpriteEnter, &record) ? 1 : 0;
            }
        }
    } else if (inside) {
        const int32_t id = input == Talum::kEntityEventTouchDown ? Talum::kEntityEventSpriteDown
                           : input == Talum::kEntityEventTouchUp ? Talum::kEntityEventSpriteUp
                                                                 : Talum::kEntityEventSpriteTap;
        result = Post(id, &record) ? 1 : 0;
    }
    // Children are tested even when the touch misses the parent, since result is then still 1; a
    // child may reach beyond its parent. The first child to stop the event ends the search.
    if (result == 1) {
        for (Zo2DSActorRef* child : ChildActors(ref)) {
            if (CheckEntityInput(input, x, y, prevX, prevY, child) == 0) {
                return 0;
            }
        }
    }
    return result;
}

// Posts the end of a watched animation, then the actor's key events, then does the same for its
// child actors. An unwatched actor still posts its key events.
void JqVisualComponent::CheckAnimEvents(ZoNode* ref) {
    Zo2DSActorRef* actorRef = AsActor(ref);
    if (actorRef == nullptr) {
        return;
    }
    // Copied first: a handler of the events below may re-play or replace the actor.
    const std::vector<std::string> events = actorRef->mEvents;
    const std::vector<Zo2DSActorRef*> children = ChildActors(actorRef);
    auto watched = mWatch.find(actorRef);
    if (watched != mWatch.end()) {
        // Read now, because erasing the entry invalidates the iterator.
        const int stopFrame = watched->second;
        if (actorRef->WasPlayOver()) {
            if (stopFrame != -1) {
                actorRef->mPlay = false;
            }
            // Erased before posting, so that a handler may play the actor again and have the new
            // watch survive.
            mWatch.erase(watched);
            Post(Talum::kEntityEventAnimDone, actorRef);
        } else if (stopFrame != -1 && actorRef->mCurFrame >= stopFrame) {
            actorRef->mPlay = false;
            mWatch.erase(watched);
            Post(Talum::kEntityEventAnimDone, actorRef);
        }
    }
    for (const std::string& name : events) {
        // The handler gets a pointer into the local copy, valid only during this call.
        Post(Talum::kEntityEventAnimKey, const_cast<std::string*>(&name));
    }
    for (Zo2DSActorRef* child : children) {
        CheckAnimEvents(child);
    }
}

}  // namespace VeyGame
