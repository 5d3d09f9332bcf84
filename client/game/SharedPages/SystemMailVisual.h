#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "MailSystem.h"
#include "VeyUI_MailBoxBinder.h"
#include "ZoGUIListBoxBase.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPicture;
class ZoGUIPictureCondition;

namespace VeyGame {

// The label's text cut to its width with three trailing dots.
void FitLabelText(ZoGUILabel* label, const std::string& text);

// One row of the mailbox's system list: a copy of its mail with the attachment mask, title,
// content and key/value pairs of its texts. Made by the list through CreateItem and filled by
// InitVisual at every show; clicks on the row open the detail box, its button takes the
// attachments (or deletes a mail without). Main thread only.
class SystemMailVisual : public ZoGUIListBoxAdvItem {
public:
    static const ZoRTTI sRTTI;

    // The list's item factory: an empty row, bound when its template's children arrive.
    static ZoGUIListBoxAdvItem* CreateItem() { return new SystemMailVisual(); }

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void OnLoadChildren(ZoGUIEventArgs& args) override;
    // The row itself or its texts or icon: mark read, then the detail box.
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    // The row's button: take the attachments, or delete.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Fills the row from a mail; every member is set again.
    void InitVisual(const CSMailListInfoEx& mail);
    // key$value pairs joined by '#'; the first value of a key stays.
    void ParseKeyValue(const std::string& text);
    // "(" + the expiry words + ")" for the server time now.
    std::string GetSystemMailTimeStr() const;
    void SetNPCIcon();
    void SetMailRead();

    // The first attachment's checks and requests, on a mail and its attachment mask: whether the
    // client can show it, and taking it (after the holding checks) or deleting the mail.
    static bool IsUnknownMailType(const CSMailListInfoEx& mail, std::uint64_t mask);
    static void ShowUnknownMailTypeMessageBox();
    static void GetAccessory(const CSMailListInfoEx& mail, std::uint64_t mask);
    static void DeleteMail(const CSMailListInfoEx& mail);
    // The sender icon index of a first attachment without an "icon" key.
    static std::int32_t IconOfAttachment(const PkgCS::MailAccessoryElem& first);

    CSMailListInfoEx mMail{};
    std::uint64_t mAttachMask = 0;
    PkgCS::MailAccessoryElem mFirstAttach{};
    std::string mTitle;
    std::string mContent;
    std::map<std::string, std::string> mExtraValues;
    // The row's controls, bound from its template.
    MailSystemRowBinder mRow;

private:
    // Clones do not raise OnLoadChildren: the first fill binds. False when the row lacks one of
    // its template's controls.
    bool Bind();
    void ShowMailDetailInfoMessageBox();
    bool mBound = false;
};

}  // namespace VeyGame
