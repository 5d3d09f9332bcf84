/*
 * Turns a system mail into a mailbox row and carries out what the player does with it. InitVisual
 * copies the mail and derives from it the attachment mask, the texts and the key/value pairs,
 * which the icon, the detail box and the button handler then read. A click on the row marks the
 * mail read and opens a box, while the button takes the attachments or deletes a mail that has
 * none. The static helpers work on a mail and a mask passed in, so they need no row. Requests for
 * taking and deleting go out only while the player's mail system still has the mail.
 */
#include "SystemMailVisual.h"

#include <cstdlib>
#include <vector>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "IconPicture.h"
#include "LabelText.h"
#include "MailBoxWnd.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "PetSystem.h"
#include "Player.h"
#include "PopupGUI.h"
#include "SafeFormat.h"
#include "ScoreRecords.h"
#include "Services/MailService.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPicture.h"
#include "ZoStringUtil.h"

namespace VeyGame {

namespace {

constexpr std::uint32_t kDots = 3;
// Attachment kinds and the kind-0 types the client can show.
constexpr std::uint32_t kKindItem = 0;
constexpr std::uint32_t kKindPet = 2;
constexpr std::uint32_t kKindOther = 3;
constexpr std::uint32_t kTypeProp = 3;
constexpr std::uint32_t kTypeStageItem = 24;
constexpr std::uint32_t kTypeTicket = 41;

VeyGameConfig* Config() { return ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr; }

// Reads element 0 without looking at the count, so callers must know that the mail has an
// attachment; IsUnknownMailType makes sure of it by returning on an empty mask first.
const PkgCS::MailAccessoryElem& FirstOf(const CSMailListInfoEx& mail) {
    return mail.decodedUserData.content.MailAccessory.accessories[0];
}

}  // namespace

// Measures the label's width in real units, lets AddDotStringSet shorten the text to it, and
// converts the result back to UTF-8 for the label. A null label is ignored.
void FitLabelText(ZoGUILabel* label, const std::string& text) {
    if (label == nullptr) return;
    const ZoVector2 size = label->mRenderSZ.ToReal(label->mAcceptSZLS);
    label->SetTextA(ZoStringUtil::UnicodeToUTF8(AddDotStringSet(label, text, static_cast<unsigned>(size.x), kDots)));
}

namespace {

void Say(std::vector<std::string> texts) {
    if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(kMessageTypePopUpQu, std::move(texts), kMessageButtonOk);
}

// A row works on a copy, so its mail may have left the player's mail system in the meantime. No
// signed-in player or no mail system counts as not held.
bool StillHeld(std::uint64_t id) {
    Player* player = SignedInPlayer();
    return player != nullptr && player->GetMailSystem() != nullptr &&
           player->GetMailSystem()->GetMailInfo(id) != nullptr;
}

// The prop's name for a text of the form "... %s ...".
std::string PropText(std::int32_t textId, std::uint32_t id) {
    // Attachments number props from 0 and the config from 1: id 2 in a mail is looked up as prop
    // 3. Without a config the name stays empty and the sentence is still built.
    VeyGameConfig* config = Config();
    const std::string name = config != nullptr ? config->GetPropName(static_cast<int>(id) + 1) : std::string();
    return SafeFormat(UIText(textId), {FormatArg::Text(name)});
}

}  // namespace

const ZoRTTI SystemMailVisual::sRTTI("SystemMailVisual", &ZoGUIListBoxAdvItem::sRTTI);

void SystemMailVisual::OnLoadChildren(ZoGUIEventArgs& args) {
    ZoGUIListBoxAdvItem::OnLoadChildren(args);
    Bind();
}

// Can run more than once: OnLoadChildren calls it, and InitVisual tries again as long as mBound is
// false. The unread mark starts hidden until a fill decides on it.
bool SystemMailVisual::Bind() {
    mBound = mRow.Bind(this);
    if (mBound) HideControl(mRow.pic_unRead);
    return mBound;
}

void SystemMailVisual::InitVisual(const CSMailListInfoEx& mail) {
    if (!mBound && !Bind()) return;
    mMail = mail;
    mAttachMask = 0;
    mFirstAttach = PkgCS::MailAccessoryElem{};
    mTitle.clear();
    mContent.clear();
    mExtraValues.clear();
    const PkgCS::MailAccessory& accessory = mail.decodedUserData.content.MailAccessory;
    // Only mails of type 0 are taken to have attachments. The count comes with the mail, so it is
    // capped at 20 before the mask is built from it.
    const std::uint32_t count =
        mail.decodedUserData.mailType == 0 ? std::min<std::uint32_t>(accessory.accessoriesCount, 20) : 0;
    if (count >= 1) {
        // One bit for each attachment, from bit 0 up: a count of 3 gives (1 << 3) - 1 = 7. A shift
        // by 64 would be undefined for this type, hence the separate case.
        mAttachMask = count >= 64 ? ~0ull : (1ull << count) - 1;
        mFirstAttach = accessory.accessories[0];
    }
    SetVisibleAtOnce(mRow.btn_ReceiveMailBtn, count >= 1);
    // The length is bounded by the array, so a title that fills it without a terminating zero is
    // not read past its end.
    const std::string text(mail.title, strnlen(mail.title, sizeof mail.title));
    // The title field holds both texts: "Gift#For you" gives the title "Gift" and the content "For
    // you". Pieces after the second are dropped.
    const std::vector<std::string> parts = ZoStringUtil::Split(text, '#');
    if (!parts.empty()) mTitle = parts[0];
    if (parts.size() >= 2) mContent = parts[1];
    // The sender field supplies the key/value pairs. They must be parsed before SetNPCIcon below,
    // which looks for the "icon" key.
    ParseKeyValue(std::string(mail.senderName, strnlen(mail.senderName, sizeof mail.senderName)));
    FitLabelText(mRow.lab_ItemName, mTitle);
    FitLabelText(mRow.lab_ItemText, mContent);
    mRow.lab_lefttime->SetTextA(GetSystemMailTimeStr());
    SetNPCIcon();
    ShowControlIf(mRow.pic_unRead, mail.status == 0);
}

void SystemMailVisual::ParseKeyValue(const std::string& text) {
    mExtraValues.clear();
    for (const std::string& pair : ZoStringUtil::Split(text, '#')) {
        const std::vector<std::string> pieces = ZoStringUtil::Split(pair, '$');
        if (pieces.empty()) continue;
        // emplace leaves an existing key alone, so "icon$3#icon$5" keeps 3. A key without a value
        // is stored with an empty one.
        mExtraValues.emplace(pieces[0], pieces.size() >= 2 ? pieces[1] : std::string());
    }
}

std::string SystemMailVisual::GetSystemMailTimeStr() const {
    Player* player = SignedInPlayer();
    const std::int64_t now = player != nullptr ? static_cast<std::int64_t>(player->GetServerMoniTime()) : 0;
    const std::int64_t left = static_cast<std::int64_t>(mMail.value3) - now;
    struct Step {
        std::int64_t unit;
        std::int32_t text;
        std::int32_t textOfOne;
    };
    // Ordered from the largest unit down, because the loop takes the first that fits. A month
    // counts as 31 days, so 30 days left are still shown in days.
    static constexpr Step kSteps[] = {{2678400, kTextMonths, kTextOneMonth},
                                      {86400, kTextDays, kTextOneDay},
                                      {3600, kTextHours, kTextOneHour},
                                      {60, kTextMinutes, kTextOneMinute}};
    for (const Step& step : kSteps) {
        if (left >= step.unit) {
            // Whole units only, the rest is cut off: 200000 seconds give 200000 / 86400 = 2 days.
            const std::int64_t count = left / step.unit;
            std::string format = count == 1 ? UIText(step.textOfOne) : std::string();
            // A count of 1 prefers its own wording; when that text is empty, the general one is
            // used as for other counts.
            if (format.empty()) format = UIText(step.text);
            return "(" + UIText(kTextExpiresIn) + SafeFormat(format, {FormatArg::Integer(count)}) + ")";
        }
    }
    // Under a minute left, or gone: the server takes such mail away soon.
    return "(" + UIText(kTextExpiresIn) + "Unknown)";
}

// Attachments of another kind than 0 and types not listed here share icon 0.
std::int32_t SystemMailVisual::IconOfAttachment(const PkgCS::MailAccessoryElem& first) {
    if (first.value1 != kKindItem) return 0;
    switch (first.value2) {
        case 1:
            return 4;
        case 3:
            return 5;
        case 8:
            return 2;
        case 24:
            return 1;
        case 27:
        case 41:
            return 3;
        default:
            return 0;
    }
}

void SystemMailVisual::SetNPCIcon() {
    if (!mBound) return;
    auto icon = mExtraValues.find("icon");
    // An "icon" value from the mail wins over the attachment's icon. strtol returns 0 for text
    // that does not start with a number, so such a value selects icon 0.
    const long index =
        icon != mExtraValues.end() ? std::strtol(icon->second.c_str(), nullptr, 10) : IconOfAttachment(mFirstAttach);
    mRow.pc_SystemPic->SetIndex(static_cast<unsigned long>(index));
    ShowIcon(mRow.pc_SystemPic, MailIcon(static_cast<int>(index)));
}

void SystemMailVisual::SetMailRead() {
    // Changing the local copy below makes this check hold on later clicks, so the status is sent
    // once per unread mail.
    if (mMail.status != 0) return;
    HubMail(PanelType_MailBox)->SetMailStatus(mMail.mailId, 1);
    mMail.status = 1;
    HideControl(mRow.pic_unRead);
}

void SystemMailVisual::OnEventMouseClick(ZoGUIEventArgs& args) {
    ZoGUIListBoxAdvItem::OnEventMouseClick(args);
    ZoGUIControl* sender = args.mSender;
    // The row's own button is missing from this list on purpose of the split: its presses belong
    // to OnEventButtonClick and must not open the detail box as well.
    if (sender == nullptr || !(sender == this || sender == mRow.lab_lefttime || sender == mRow.lab_ItemName ||
                               sender == mRow.lab_ItemText || sender == mRow.pc_SystemPic))
        return;
    PostPetEntityEvent(GameEvent_GiveHeartSound);
    SetMailRead();
    if (IsUnknownMailType(mMail, mAttachMask)) {
        ShowUnknownMailTypeMessageBox();
    } else {
        ShowMailDetailInfoMessageBox();
    }
}

void SystemMailVisual::ShowMailDetailInfoMessageBox() {
    // The box outlives a recycled row: the page answers it with a copy of the mail.
    auto* page = PanelCenter::self != nullptr
                     ? ZoDynamicCast<MailBoxWnd>(PanelCenter::self->GetPanel(PanelType_MailBox, false))
                     : nullptr;
    if (page != nullptr) page->ShowMailDetail(mMail, mAttachMask, mTitle, mContent);
}

void SystemMailVisual::OnEventButtonClick(ZoGUIEventArgs& args) {
    ZoGUIListBoxAdvItem::OnEventButtonClick(args);
    PostPetEntityEvent(GameEvent_GiveHeartSound);
    if (args.mSender == nullptr || args.mSender != mRow.btn_ReceiveMailBtn) return;
    // A mail the client cannot show is marked read but neither taken nor deleted, so it stays in
    // the box for a client that knows its type.
    if (IsUnknownMailType(mMail, mAttachMask)) {
        SetMailRead();
        ShowUnknownMailTypeMessageBox();
        return;
    }
    SetControlActive(mRow.btn_ReceiveMailBtn, false);
    if (mAttachMask != 0) {
        GetAccessory(mMail, mAttachMask);
    } else {
        DeleteMail(mMail);
    }
    SetControlActive(mRow.btn_ReceiveMailBtn, true);
}

// Only the first attachment decides. An empty mask means there is nothing to recognise, so a plain
// text mail is never unknown.
bool SystemMailVisual::IsUnknownMailType(const CSMailListInfoEx& mail, std::uint64_t mask) {
    if (mask == 0) return false;
    const PkgCS::MailAccessoryElem& first = FirstOf(mail);
    if (first.value1 == kKindOther) return false;
    if (first.value1 == kKindPet) {
        Player* player = SignedInPlayer();
        PetSystem* pets = player != nullptr ? player->GetPetSystem() : nullptr;
        // A pet is known when its species is found; without a player or pet system it cannot be
        // looked up and counts as unknown.
        return pets == nullptr || pets->FindPetSpecies(static_cast<PetTypeID>(first.value2)) == nullptr;
    }
    if (first.value1 != kKindItem) return true;
    switch (first.value2) {
        case 0:
        case 1:
        case 8:
        case 27:
        case kTypeTicket:
            return false;
        case kTypeProp:
            // Prop ids start at 0 here, so 0 to 6 are accepted and 7 is unknown, whereas the stage
            // items below run from 1 to 9.
            return first.value3 > 6;
        case kTypeStageItem:
            return first.value3 < 1 || first.value3 > 9;
        default:
            return true;
    }
}

void SystemMailVisual::ShowUnknownMailTypeMessageBox() { Say({UIText(kTextUnknownMail), UIText(kTextNeedUpdate)}); }

// Checks whether the player can hold the first attachment and either explains the refusal in a box
// or sends the request. The mask must not be 0, since the first attachment is read at once.
void SystemMailVisual::GetAccessory(const CSMailListInfoEx& mail, std::uint64_t mask) {
    const PkgCS::MailAccessoryElem& first = FirstOf(mail);
    Player* player = SignedInPlayer();
    VeyGameConfig* config = Config();
    const int id = static_cast<int>(first.value3);
    const int count = static_cast<int>(first.value4);
    if (first.value2 == kTypeStageItem) {
        const VeyGameConfig::PuzzlePropData* item = config != nullptr ? config->GetPuzzlePropDataByPropID(id) : nullptr;
        // The config takes the id as it is, the player's stock is indexed from 0. With a limit of
        // 10, holding 8 and receiving 3 makes 11 and is refused; reaching exactly 10 is allowed.
        if (item != nullptr && (player == nullptr || player->GetStageItemData(id - 1) + count > item->maxHold)) {
            Say({SafeFormat(UIText(kTextTooMany), {FormatArg::Text(UIText(item->nameText))})});
            return;
        }
    } else if (first.value2 == kTypeProp) {
        // A missing player or config counts as locked. That return is also what lets the stock
        // check below use both pointers without testing them again.
        const bool locked = player == nullptr || config == nullptr ||
                            static_cast<int>(player->GetLevel()) < config->GetPropUnlockValue(id + 1, 0);
        if (locked) {
            Say({PropText(kTextItemLocked, first.value3)});
            return;
        }
        if (player->GetItemStockNum(id + 1) + count > config->GetPropMaxNum(id + 1)) {
            Say({PropText(kTextTooMany, first.value3)});
            return;
        }
    } else if (first.value1 == kKindPet) {
        PetSystem* pets = player != nullptr ? player->GetPetSystem() : nullptr;
        // One free place is needed, so a pack of 20 with 20 pets is full. A missing pet system
        // gives the same message.
        if (pets == nullptr || static_cast<std::uint32_t>(pets->GetPetCount()) >= pets->mPackCapacity) {
            Say({UIText(kTextPetPackFull)});
            return;
        }
    }
    if (StillHeld(mail.mailId)) HubMail(PanelType_MailBox)->ReqOpenSystemMail(mail.mailId, mask);
}

void SystemMailVisual::DeleteMail(const CSMailListInfoEx& mail) {
    if (StillHeld(mail.mailId)) HubMail(PanelType_MailBox)->DeleteMail({mail.mailId});
}

}  // namespace VeyGame
