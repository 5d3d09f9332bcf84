#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ZoGUIPanel.h"

class ZoIDAllocator;
struct ubxFileStamp;

// The top-level control of every page: what a layout file describes and the desktop holds. It owns
// the id space of the controls beneath it, a modal flag and five named controls (okay, deny and
// hide buttons, head and text labels).
class ZoGUIWindow : public ZoGUIPanel {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kIDSlots = 1024;

    ZoGUIWindow();
    ~ZoGUIWindow() override;

    const ZoRTTI* GetRTTI() const override;

    // Each returns false when the file cannot be opened or does not parse; a document without a
    // "Window" element loads as an empty window. The binary path is given with ".bin" appended.
    virtual bool LoadXmlFile(const std::string& path);
    virtual bool SaveXmlFile(const std::string& path);
    // False also when the file names an unknown class or ends early, or when it is a stale twin
    // (made from another version of the XML beside it). The file is read through the layout
    // cache: once, in one read, and decoded from memory.
    virtual bool LoadBinFile(const std::string& path);
    // The twin begins with the stamp of the XML it is made from (source; null: none recorded).
    virtual bool SaveBinFile(const std::string& path, const ubxFileStamp* source = nullptr);
    // The window from a twin's body (its size bytes after the stamp).
    bool LoadBinBody(const std::uint8_t* body, std::size_t size);
    // The layout with its editor overlay (path + ".Editor").
    virtual bool LoadXmlFileEx(const std::string& path);
    // Called while the children load (OnLoadChildren) by a window that cannot work with what it
    // found, such as a page missing a control its code needs: the desktop then refuses the window
    // as it refuses a layout that cannot be read.
    void FailLoad() { mLoadFailed = true; }
    bool LoadFailed() const { return mLoadFailed; }

    void LoadXmlPropertyEx(TiXmlNode* node, TiXmlNode* extra) override;
    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void CloningProperty(ZoGUIControl* control) override;
    void OnLoadChildren(ZoGUIEventArgs& args) override;
    void OnShow(ZoGUIEventArgs& args) override;
    void OnHide(ZoGUIEventArgs& args) override;
    void OnEventChildDel(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // A control beneath this window, or null to clear; anything else changes nothing.
    void SetOkayCtrl(ZoGUIControl* button);
    void SetDenyCtrl(ZoGUIControl* button);
    void SetHideCtrl(ZoGUIControl* button);
    void SetHeadCtrl(ZoGUIControl* label);
    void SetTextCtrl(ZoGUIControl* label);

    ZoIDAllocator* mIDAllocator;  // owned
    // Resolved after the children load: buttons for okay, deny and hide, labels for head and text.
    ZoGUIControl* mOkayCtrl;  // not owned
    ZoGUIControl* mDenyCtrl;  // not owned
    ZoGUIControl* mHideCtrl;  // not owned
    ZoGUIControl* mHeadCtrl;  // not owned
    ZoGUIControl* mTextCtrl;  // not owned
    std::string mOkayCtrlName;
    std::string mDenyCtrlName;
    std::string mHideCtrlName;
    std::string mHeadCtrlName;
    std::string mTextCtrlName;
    bool mModal;
    // Layout-editor properties: read and written back, nothing acts on them.
    bool mStartVisible;
    std::string mClassName;
    bool mDialogTemplate;

private:
    bool mLoadFailed = false;
    // The keys of the five control names with the fields they fill, in file order.
    std::vector<std::pair<const std::string*, std::string*>> NamedKeys();
    bool SetNamed(ZoGUIControl*& pointer, std::string& name, ZoGUIControl* control);
};
