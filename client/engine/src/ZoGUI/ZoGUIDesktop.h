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
};
