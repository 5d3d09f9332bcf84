#pragma once

#include <list>
#include <string>
#include <vector>

#include "ZoGUIPanel.h"

class ZoGUIWindow;

// The single root of the GUI: a screen-sized panel whose children are the windows of the open
// pages. It keeps the focus, catch and event controls, the stack of modal windows and a queue of
// deferred messages that runs after each update. It owns its windows.
class ZoGUIDesktop : public ZoGUIPanel {
public:
    static const ZoRTTI sRTTI;
    // Null before Init and after ShutDown.
    static ZoGUIDesktop* sInstance;

    using WindowFactory = ZoGUIWindow* (*)();

    static void Init();
    static int ShutDown();

    ZoGUIDesktop();
    ~ZoGUIDesktop() override;

    const ZoRTTI* GetRTTI() const override;

    // Loads a layout (its ".bin" twin when binary loading is on) into a new window made by factory
    // (a plain window without one), adds it at the back and names it after the file. Null when the
    // layout cannot be loaded or the window refused it while its children loaded (FailLoad).
    ZoGUIWindow* AddWindowFromFile(const std::string& path, WindowFactory factory = nullptr);

    ZoGUIControl* GetFocusCtrl() const { return mFocusCtrl; }
    ZoGUIControl* GetCatchCtrl() const { return mCatchCtrl; }
    ZoGUIControl* GetEventCtrl() const { return mEventCtrl; }
    // No notice is given.
    void SetEventCtrl(ZoGUIControl* control) { mEventCtrl = control; }
    void SetFocusCtrl(ZoGUIControl* control);
    void SetCatchCtrl(ZoGUIControl* control);

    ZoGUIWindow* GetModalTop() const;
    void AddModalWnd(ZoGUIWindow* window);
    void DelModalWnd(ZoGUIWindow* window);

    void PostGUIMsg(const ZoGUIMsg& msg);
    // Runs the queue, including messages posted while it runs, then empties it.
    void ProcGUIMsg();
    // Called by a control as it is destroyed: its queued messages are dropped and it leaves the
    // input roles and the modal stack.
    void ForgetControl(ZoGUIControl* control);

    // A place in the window order kept for a window not built yet: an empty, hidden control added
    // at the back, where AddWindowFromFile adds a window, always on top when the window will be.
    // It moves like that window (BringToFront, BringToBack) until TakePlace gives its place to the
    // window. Owned by the desktop.
    ZoGUIControl* AddPlaceHolder(bool alwaysTop);
    // Puts window, a child of the desktop, where holder stands and drops holder (DelPlaceHolder). A window whose
    // always-on-top flag differs from the holder's keeps the place its insertion gave it (false),
    // and holder goes all the same. False, and nothing changes, when holder is no place holder or
    // window is no child of the desktop.
    bool TakePlace(ZoGUIControl* holder, ZoGUIControl* window);
    // Takes holder out of the window order without giving its place to anyone, and deletes it once
    // the frame's update is over (or with the desktop); a control that is no holder is left alone.
    void DelPlaceHolder(ZoGUIControl* holder);
    bool IsPlaceHolder(const ZoGUIControl* control) const;
    // Deletes the holders DelPlaceHolder and TakePlace took out of the window order.
    void DeleteRetiredHolders();

    void Update(float seconds) override;
    void Render() override;
    void OnChildAdd(ZoGUIEventArgs& args) override;
    void OnChildDel(ZoGUIEventArgs& args) override;
    void OnEventChildDel(ZoGUIEventArgs& args) override;

    // Whether the drawing leaves out what lies wholly under an opaque control over the whole view
    // (FindViewCover); on by default, off to draw everything.
    bool mSkipCovered = true;
    ZoGUIControl* mFocusCtrl;            // not owned
    ZoGUIControl* mCatchCtrl;            // not owned
    ZoGUIControl* mEventCtrl;            // not owned
    std::list<ZoGUIWindow*> mModalList;  // not owned; back = top
    std::vector<ZoGUIMsg> mMsgList;
    std::vector<const ZoGUIControl*> mPlaceHolders;  // children of the desktop, in mChildren
    std::vector<ZoGUIControl*> mRetiredHolders;      // owned; out of mChildren, deleted after Update
};
