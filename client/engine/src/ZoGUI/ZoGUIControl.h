#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "ZoColor.h"
#include "ZoGUIActorKeyData.h"
#include "ZoGUIAnimKeySets.h"
#include "ZoGUIEvent.h"
#include "ZoGUIFrameRef.h"
#include "ZoGUIUnit.h"
#include "ZoMatrix4x4.h"
#include "ZoObjectNEK.h"
#include "ZoRectangle.h"
#include "ZoVector2.h"
#include "ZoVector3.h"

class TiXmlNode;
class ZoStream;
class ZoIDAllocator;
class ZoGUIWindow;
class ZoGUIActorRef;
class ZoGUIActorKeyCtrlMove;
class Zo2DSRenderPool;

// An animation reference of the old layout form, read only by Convert.
struct ZoOldActorRef {
    int32_t mFile = -1;
    int32_t mActor = -1;
    // 1: becomes a fire animation.
    int32_t mMode = 0;
    uint8_t mUsePosition = 0;
    uint8_t mUseColor = 0;
    uint8_t mUseAlpha = 0;
    uint8_t mDrawFrame = 0;
};

// The base of every GUI element: a node of the control tree (one parent, owned children; the
// front of the list is the topmost child), the common properties, fire animations and key sets,
// and the virtual interface through which the toolkit loads, saves, clones, lays out, updates,
// draws and notifies every control. Main thread only.
class ZoGUIControl : public ZoObjectNEK {
public:
    static const ZoRTTI sRTTI;

    using Creator = ZoGUIControl* (*)();
    using ControlList = std::list<ZoGUIControl*>;

    // Key sets, by index into mAnimData.
    enum AnimSlot { kAnimShow = 0, kAnimHide, kAnimDead, kAnimDown, kAnimRise, kAnimUser, kAnimCount };
    static_assert(kAnimCount == ZoGUIAnimKeySets::kCount, "a key set for every animation slot");
    // Sound files, by index into mSFXFile and mSFXID.
    enum SFXSlot { kSFXShow = 0, kSFXHide, kSFXDown, kSFXRise, kSFXCount };
    // Render caches, by index into mDirty.
    enum Cache {
        kCacheClip = 0,
        kCachePTAbs,
        kCacheSize,
        kCacheColor,
        kCacheScale,
        kCacheAngle,
        kCachePivot,
        kCacheCount
    };

    static constexpr uint16_t kNoSFX = 0xFFFF;
    // Pixels a touch must move past its down point before it counts as a drag.
    static constexpr float kDragThreshold = 8.0f;

    ZoGUIControl();
    // window: not owned; the window whose tree the control belongs to.
    explicit ZoGUIControl(ZoGUIWindow* window);
    // Pools, key controller, fire animations, then the children.
    ~ZoGUIControl() override;
    ZoGUIControl(const ZoGUIControl&) = delete;
    ZoGUIControl& operator=(const ZoGUIControl&) = delete;

    // Sets every default and creates the key controller; the render pools are made when first drawn.
    void Initialize(ZoGUIWindow* window);

    const ZoRTTI* GetRTTI() const override;

    // ---- Factory (class name -> creator) ----
    static void AddControlFactory(const char* name, Creator creator);
    // A new control of the class, or null when the name is unknown.
    static ZoGUIControl* NewControl(const char* name);
    static std::map<std::string, Creator>& ControlFactoryMap();

    // ---- Templates (the base keeps none) ----
    virtual ControlList GetTemplateList();
    virtual ZoGUIControl* AddTemplate();
    virtual void DelTemplate();
    virtual ZoGUIControl* GetTemplate(const std::string& name);

    // ---- Refresh ----
    virtual void Recalc();
    virtual void Redraw();
    virtual void Retext();
    // Turns a control of the old layout form into units, fire animations and key sets.
    virtual void Convert();

    // ---- Loading with an editor overlay ----
    virtual void LoadXmlPropertyEx(TiXmlNode* node, TiXmlNode* extra);
    virtual void LoadXmlChildrenEx(TiXmlNode* node, TiXmlNode* extra);

    // ---- Hit tests (absolute pixels) ----
    virtual bool HitTest(const ZoVector2& point) const;
    virtual bool HitMask(const ZoVector2& point) const;

    // ---- XML and binary forms ----
    virtual void LoadXmlProperty(TiXmlNode* node);
    virtual void SaveXmlProperty(TiXmlNode* node);
    virtual void LoadXmlChildren(TiXmlNode* node);
    virtual void SaveXmlChildren(TiXmlNode* node);
    // The binary readers return false at the first short read, unknown class or control nested
    // deeper than kZoXmlMaxDepth below the one loading; what was read stays, the rest of the
    // stream is not to be trusted.
    virtual bool LoadBinProperty(ZoStream* stream);
    virtual void SaveBinProperty(ZoStream* stream);
    virtual bool LoadBinChildren(ZoStream* stream);
    virtual void SaveBinChildren(ZoStream* stream);

    // ---- Layout ----
    virtual void PerformLayout();
    virtual void LayoutAlignHorz();
    virtual void LayoutAlignVert();

    // ---- Cloning ----
    // A new control of the same class with this one's properties and children; no parent.
    virtual ZoGUIControl* Clone(ZoGUIWindow* window);
    virtual void CloneFrom(ZoGUIControl* control);
    virtual void CloningProperty(ZoGUIControl* control);
    virtual void CloningChildren(ZoGUIControl* control);

    // ---- Frame and events ----
    virtual void Update(float seconds);
    virtual void Render();
    // Starts the animations bound to id (when this control raised it), calls the hook, then
    // passes the event to the parent.
    virtual void HandleEvent(unsigned long id, ZoGUIEventArgs& args);

    // ---- Reactions: the control's own reaction, then the event ----
    virtual void OnLoadProperty(ZoGUIEventArgs& args);
    virtual void OnLoadChildren(ZoGUIEventArgs& args);
    virtual void OnChildAdd(ZoGUIEventArgs& args);
    virtual void OnChildDel(ZoGUIEventArgs& args);
    virtual void OnActivate(ZoGUIEventArgs& args);
    virtual void OnDeactive(ZoGUIEventArgs& args);
    virtual void OnShow(ZoGUIEventArgs& args);
    virtual void OnHide(ZoGUIEventArgs& args);
    virtual void OnRenderPTChanged(ZoGUIEventArgs& args);
    virtual void OnClientSZChanged(ZoGUIEventArgs& args);
    virtual void OnRenderSZChanged(ZoGUIEventArgs& args);
    virtual void OnClientPDChanged(ZoGUIEventArgs& args);
    virtual void OnGainFocus(ZoGUIEventArgs& args);
    virtual void OnLostFocus(ZoGUIEventArgs& args);
    virtual void OnGainCatch(ZoGUIEventArgs& args);
    virtual void OnLostCatch(ZoGUIEventArgs& args);
    virtual void OnMouseDown(ZoGUIMouseEventArgs& args);
    virtual void OnMouseRise(ZoGUIMouseEventArgs& args);
    virtual void OnMouseDrag(ZoGUIMouseEventArgs& args);
    virtual void OnMouseClick(ZoGUIMouseEventArgs& args);
    virtual void OnDragItem(ZoGUIEventArgs& args);
    virtual void OnDragOver(ZoGUIEventArgs& args);
    virtual void OnDragDrop(ZoGUIEventArgs& args);
    virtual void OnAnimPlay(ZoGUIAnimEventArgs& args);
    virtual void OnAnimStop(ZoGUIAnimEventArgs& args);
    virtual void OnAnimFire(ZoGUIAnimEventArgs& args);

    // ---- Update and drawing parts ----
    virtual void UpdateInvalid();
    virtual void UpdateSelf(float seconds);
    virtual void RenderBack();
    virtual void RenderFore();
    virtual void RenderTail();
    virtual void RenderList();
    virtual void RenderAnim();
    virtual void ZoomByGlobalCoef();

    // ---- Drawing under a cover ----
    // The control of this subtree drawn last in the walk's order whose background covers the whole
    // view opaquely (CoversView); null when there is none. Only controls drawn as they stand are
    // searched: a turned or animated control, its subtree and the items of a list are not.
    ZoGUIControl* FindViewCover() const;
    // Whether the background kept from the last drawing holds one opaque quad (no blending, full
    // alpha, no clip box, axis-aligned) over the whole view, and is drawn as it stands this frame:
    // not to be rebuilt, the control not turned and its animations not playing.
    bool CoversView() const;
    // During the desktop's drawing, the cover found for the frame until the walk reaches it: what
    // the walk would draw before it lies wholly under it and is left out. Null otherwise.
    static const ZoGUIControl* sViewCover;
    // While set (a world built behind its loading cover, whose frames nobody sees), a hidden
    // control marked mShowsNext is drawn as if shown, so that the textures it will show are noted
    // and loaded before the frame that first shows it.
    static bool sDrawShownNext;

    // ---- Application hooks (empty here) ----
    virtual void OnEventChildAdd(ZoGUIEventArgs&) {}
    virtual void OnEventChildDel(ZoGUIEventArgs&) {}
    virtual void OnEventActivate(ZoGUIEventArgs&) {}
    virtual void OnEventDeactive(ZoGUIEventArgs&) {}
    virtual void OnEventShow(ZoGUIEventArgs&) {}
    virtual void OnEventHide(ZoGUIEventArgs&) {}
    virtual void OnEventRenderPTChanged(ZoGUIEventArgs&) {}
    virtual void OnEventRenderSZChanged(ZoGUIEventArgs&) {}
    virtual void OnEventClientSZChanged(ZoGUIEventArgs&) {}
    virtual void OnEventClientPDChanged(ZoGUIEventArgs&) {}
    virtual void OnEventRenderBack(ZoGUIEventArgs&) {}
    virtual void OnEventRenderFore(ZoGUIEventArgs&) {}
    virtual void OnEventRenderTail(ZoGUIEventArgs&) {}
    virtual void OnEventGainFocus(ZoGUIEventArgs&) {}
    virtual void OnEventLostFocus(ZoGUIEventArgs&) {}
    virtual void OnEventLostCatch(ZoGUIEventArgs&) {}
    virtual void OnEventGainCatch(ZoGUIEventArgs&) {}
    virtual void OnEventMouseDown(ZoGUIEventArgs&) {}
    virtual void OnEventMouseRise(ZoGUIEventArgs&) {}
    virtual void OnEventMouseDrag(ZoGUIEventArgs&) {}
    virtual void OnEventMouseClick(ZoGUIEventArgs&) {}
    virtual void OnEventDragItem(ZoGUIEventArgs&) {}
    virtual void OnEventDragOver(ZoGUIEventArgs&) {}
    virtual void OnEventDragDrop(ZoGUIEventArgs&) {}
    virtual void OnEventAnimPlay(ZoGUIEventArgs&) {}
    virtual void OnEventAnimStop(ZoGUIEventArgs&) {}
    virtual void OnEventAnimFire(ZoGUIEventArgs&) {}
    virtual void OnEventButtonClick(ZoGUIEventArgs&) {}
    virtual void OnEventToggleClick(ZoGUIEventArgs&) {}
    virtual void OnEventSwitchChanged(ZoGUIEventArgs&) {}
    virtual void OnEventSliderChanged(ZoGUIEventArgs&) {}
    virtual void OnEventSwiperChanged(ZoGUIEventArgs&) {}
    virtual void OnEventRadioBoxChanged(ZoGUIEventArgs&) {}
    virtual void OnEventCheckBoxChanged(ZoGUIEventArgs&) {}
    virtual void OnEventEditBoxTextChanged(ZoGUIEventArgs&) {}
    virtual void OnEventEditBoxEnter(ZoGUIEventArgs&) {}
    virtual void OnEventVScrollChanged(ZoGUIEventArgs&) {}
    virtual void OnEventHScrollChanged(ZoGUIEventArgs&) {}
    virtual void OnEventProgressChanged(ZoGUIEventArgs&) {}
    virtual void OnEventProgressDone(ZoGUIEventArgs&) {}
    virtual void OnEventListBoxSelection(ZoGUIEventArgs&) {}
    virtual void OnEventListBoxItemShow(ZoGUIEventArgs&) {}
    virtual void OnEventListBoxHeadShow(ZoGUIEventArgs&) {}
    virtual void OnEventListBoxTailShow(ZoGUIEventArgs&) {}
    virtual void OnEventCameraDone(ZoGUIEventArgs&) {}

    // ---- Tree ----
    // Inserts child (see the .cpp for the order); null or an own child is ignored.
    void AddChild(ZoGUIControl* child, bool back = false);
    // Unlinks child; with destroy also deletes it, deferred to the desktop's queue when the
    // desktop's catch control is child or lies inside it.
    void DelChild(ZoGUIControl* child, bool destroy);
    void DelChildren();
    // Depth-first pre-order search of the descendants (not this control).
    ZoGUIControl* RecChildByName(const std::string& name) const;
    ZoGUIControl* RecChildByID(uint32_t id) const;
    bool WasDescendant(const ZoGUIControl* control) const;
    ZoGUIWindow* GetTopWindow() const;
    void BringToFront();
    void BringToBack();
    // Posts a focus message; the focus moves after the desktop's next update.
    void ReqFocus();

    // ---- Invalidation ----
    void RecalcRecur();
    void Invalid();
    void Refresh();

    // ---- Ids ----
    void SetIDRecur(ZoIDAllocator* allocator);
    void DelIDRecur(ZoIDAllocator* allocator);

    // ---- Back frames ----
    void AddBackFrame(const ZoGUIFrameRefWrap& frame);
    void SetBackFrame(uint32_t index, const ZoGUIFrameRefWrap& frame);
    void SetBackFrame(const ZoGUIFrameRef& frame);
    void DelBackFrameAll();
    ZoGUIFrameRef GetBackFrame() const;

    // ---- Template link ----
    void SetTemplateLink(bool link);
    void DelTemplateLink();

    // ---- Geometry (absolute pixels) ----
    const ZoVector2& GetRenderRealPTAbs() const;
    ZoVector2 GetRenderRealScale() const;
    ZoVector3 GetRenderRealAngle() const;
    ZoColor GetRenderRealColor() const;
    ZoVector2 GetRenderViewPivot() const;
    const ZoRect& GetClipedRealRTAbs() const;
    // The own rectangle: absolute position and scaled size, truncated to integers.
    ZoRect GetOwnRealRTAbs() const;
    // The topmost visible, enabled control that the point hits, searching the children first.
    ZoGUIControl* GetControlAtPosition(const ZoVector2& point);
    void SetAcceptSZLS(bool accept);
    // Intersection of two rectangles; ZoRect::Empty when they do not overlap.
    static ZoRect Intersect(const ZoRect& a, const ZoRect& b);

    // ---- Show, hide and animations ----
    void Show(bool play);
    void Hide(bool play);
    void SetShowAnimPlay();
    void SetHideAnimPlay();
    void SetDeadAnimPlay();
    void SetDownAnimPlay();
    void SetRiseAnimPlay();
    void SetUserAnimPlay();
    void OnPlayShowAnim(ZoGUIEventArgs& args);
    void OnStopShowAnim(ZoGUIEventArgs& args);
    void OnStopHideAnim(ZoGUIEventArgs& args);
    void OnStopDeadAnim(ZoGUIEventArgs& args);
    // Takes ownership unless the actor is null or already in the list.
    void AddFireAnim(ZoGUIActorRef* anim);
    void DelFireAnimList();

    // ---- Render pools ----
    // The back, fore and tail pools for recording, each made on its first call and owned by the
    // control: a control never drawn holds none, and most controls of a page's tree never are.
    Zo2DSRenderPool* BackPool();
    Zo2DSRenderPool* ForePool();
    Zo2DSRenderPool* TailPool();
    // What a pool holds, for reading and replaying; a pool not made yet reads as an empty one.
    const Zo2DSRenderPool& GetBackPool() const;
    const Zo2DSRenderPool& GetForePool() const;
    const Zo2DSRenderPool& GetTailPool() const;

    // ---- Drawing helpers (rect in local pixels, before scaling) ----
    void DrawColor(const ZoRect& rect, const ZoColor& color);
    void DrawFrame(const ZoRect& rect, const ZoColor& color, const ZoGUIFrameRef& frame, uint8_t align);

    // ---- Data ----
    ZoGUIControl* mParent;  // not owned
    ControlList mChildren;  // owned; front = topmost
    std::string mControl;
    bool mTemplate;
    bool mTemplateLink;
    std::string mTemplateLinkCtrl;
    uint8_t mAlignHorz;
    uint8_t mAlignVert;

    // Render caches; mutable because the getters refresh them lazily.
    mutable ZoRect mClipRT;
    mutable ZoVector2 mRealPTAbs;
    mutable ZoVector2 mRealSize;
    mutable ZoColor mRealColor;
    mutable ZoVector2 mRealScale;
    mutable ZoVector3 mRealAngle;
    mutable ZoVector2 mViewPivot;
    mutable bool mDirty[kCacheCount];

    ZoVector2 mScrollOffset;
    ZoGUIUnitVec2 mClientSZ;
    ZoGUIUnitVec2 mRenderPT;
    ZoGUIUnitVec2 mRenderSZ;
    ZoRect mClientPD;
    ZoVector2 mPivot;
    ZoVector2 mScale;
    ZoVector3 mAngle;
    float mAlpha;
    ZoColor mColor;
    uint8_t mDrawAlign;
    bool mDrawColor;
    bool mDrawFrame;
    bool mDrawInner;
    std::vector<ZoGUIFrameRefWrap> mBackFrames;
    bool mEnable;
    bool mVisible;
    // Hidden now and shown next (a page under a start-up prompt, a page its world shows once it is
    // loaded): drawn though hidden while sDrawShownNext is set; cleared when it is drawn shown.
    bool mShowsNext = false;
    bool mAlwaysTop;
    bool mAcceptPTLS;
    bool mAcceptSZLS;
    bool mAcceptMove;
    bool mAcceptClip;
    bool mParentClip;
    bool mAcceptHits;
    std::string mUserText;
    // Free for the application; not owned, never loaded or saved, null after loading.
    void* mUserPointer;
    // An integer free for the application (0 at construction); never loaded, saved or cloned.
    int32_t mUserValue;
    bool mRedraw;
    bool mInvalid;
    bool mAutoChildren;
    bool mNoClick;
    ZoVector2 mDownPoint;
    ZoVector2 mPrevPoint;
    ZoVector2 mCurrPoint;
    bool mDragHorz;
    bool mDragVert;
    bool mFireAnimClip;
    std::list<ZoGUIActorRef*> mFireAnimList;  // owned
    // Read the sets through a const reference (std::as_const) unless changing them: writing one
    // gives the control its block of sets.
    ZoGUIAnimKeySets mAnimData;
    std::string mSFXFile[kSFXCount];
    uint16_t mSFXID[kSFXCount];
    bool mGenerate;
    uint8_t mModifiers;
    std::string mMember;
    bool mMemberArray;
    uint8_t mMemberArrayIndex;
    // Owned; null until made by BackPool, ForePool and TailPool: go through those or the readers.
    Zo2DSRenderPool* mBackPool;
    Zo2DSRenderPool* mForePool;
    Zo2DSRenderPool* mTailPool;
    ZoGUIActorKeyCtrlMove* mAnimKeyCtrl;  // owned
    ZoGUIWindow* mWindow;                 // not owned
    ZoVector2 mOldPosition;
    ZoVector2 mOldSize;
    ZoOldActorRef mOldAnim[4];
    float mFireAnimScale;

protected:
    // The allocator of the top window, or null.
    ZoIDAllocator* GetTopAllocator() const;
    // Starts every fire animation bound to eventID through OnAnimPlay.
    void PlayBoundAnims(uint32_t eventID);
    // Stops running fire animations except those bound to keep (when keepRunning).
    void StopFireAnims(uint32_t keep, bool keepRunning);
    // Registers the sound files with the sound-effect manager.
    void RegisterSounds();
    // The transform from local pixels: effective scale, then the absolute position.
    ZoMatrix4x4 LocalMatrix() const;

private:
    void InsertChild(ZoGUIControl* child, bool back);
    // The children loaders of both XML forms; editor selects the Ex operations.
    void LoadXmlChildList(TiXmlNode* node, bool editor);
    // The binary children loader; depth counts this control (1 for the one loading).
    bool LoadBinChildList(ZoStream* stream, int depth);
    // Calls the hook of id; unknown ids call none.
    void CallHook(unsigned long id, ZoGUIEventArgs& args);
};
