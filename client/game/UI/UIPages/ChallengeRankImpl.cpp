/*
 * Handles the rank page's events and runs its chat phrase panel, where the player edits a winner
 * line, a loser line and a list of common phrases. The list asks for a row's text when the row is
 * about to show. Gaining focus notes a box's text in its mUserText, and losing focus compares
 * against that note and saves a changed text to PVPChatManager. Phrases not saved yet fall back to
 * the tables behind ConfigCenter. Rank list events are tested first and handed to the rank methods
 * of the same class.
 */
#include "ChallengeRankImpl.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "PVPChatManager.h"
#include "PvpConfigTables.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUIEditBox.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"

namespace VeyGame {

namespace {

// Both the lookup of a row's box and the name tests in the two focus handlers rely on this name,
// so it must match the layout.
constexpr const char* kPhraseBoxName = "eb_ChatText";

// The text of a translation id; empty for none (-1 from an empty conversation table).
std::string PhraseTextOf(std::int32_t id) { return id >= 0 ? UIText(id) : std::string(); }

// A default phrase of the conversation kind (won, mine).
std::string PhraseConversationText(bool won, bool mine) {
    // Without a ConfigCenter or its conversation table the phrase is empty, and the page still
    // shows.
    const PVPConversationCfg* talk =
        ConfigCenter::self != nullptr ? ConfigCenter::self->GetPVPConversationCfg() : nullptr;
    return talk != nullptr ? PhraseTextOf(talk->GetMessageId(won, mine)) : std::string();
}

const PVPPredefineChat* PhraseLines() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetPVPPredefineChat() : nullptr;
}

// Climbs the mParent chain starting at control itself, so a control counts as inside itself; a
// null control gives false.
bool PhraseInside(const ZoGUIControl* control, const ZoGUIControl* ancestor) {
    for (; control != nullptr; control = control->mParent) {
        if (control == ancestor) return true;
    }
    return false;
}

}  // namespace

void ChallengeRankImpl::ShowAnim() {
    RecordCall("ShowAnim");
    Show(true);
}

void ChallengeRankImpl::OnEventShow(ZoGUIEventArgs& args) {
    ChallengeRank::OnEventShow(args);
    // The page covers the lobby's pages, whichever way it was opened.
    if (args.mSender == this) {
        BringToFront();
        RefreshRankInfo();
    }
    // The sender tells the page's own show event from the panel's, so the two boxes are refilled
    // whenever the panel's event arrives.
    if (m_pan_chat != nullptr && args.mSender == m_pan_chat) RefreshPVPPhraseBoxes();
}

void ChallengeRankImpl::OnEventHide(ZoGUIEventArgs& args) {
    ChallengeRank::OnEventHide(args);
    // Hiding the page also closes the phrase panel, so the panel is not left open for the next
    // visit.
    if (args.mSender == this) HideControl(m_pan_chat);
}

void ChallengeRankImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    ChallengeRank::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    // The first handler that claims the click ends it: paging buttons, then rank rows, then phrase
    // rows. An unclaimed click goes on to the two chat buttons.
    if (sender == nullptr || RankPageButtonClick(sender)) return;
    if (RankListButtonClick(args) || ChatMsgItemClick(args)) return;
    if (sender == m_btn_SetChat) {
        RefreshPVPChat();
        ShowControlIf(m_pan_chat, true, true);
    } else if (sender == m_btn_ChatBack) {
        ShowControlIf(m_pan_chat, false, true);
    }
}

// ---- Chat phrase panel ----

std::string ChallengeRankImpl::PhraseRowText(int index) {
    // Rows count from 0 and predefined messages from 1, so row 0 shows message 1. Once the store
    // reports common phrases it answers for every index and the defaults are no longer consulted,
    // which is why the first save has to write the whole list.
    PVPChatManager* saved = PVPChatManager::GetInstance();
    if (saved->IsCommonTextSaved()) return saved->GetCommonText(index);
    const PVPPredefineChat* lines = PhraseLines();
    const PVPPredefineData* line = lines != nullptr ? lines->GetMessage(index + 1) : nullptr;
    return line != nullptr ? PhraseTextOf(line->translationId) : std::string();
}

void ChallengeRankImpl::RefreshPVPChat() {
    if (m_ListC_SetChat == nullptr) return;
    // The old rows go first, so without predefined lines the list ends up empty. New rows get
    // their text later, in OnEventListBoxItemShow.
    m_ListC_SetChat->DelItemAll();
    const PVPPredefineChat* lines = PhraseLines();
    if (lines != nullptr && lines->GetMessageCount() > 0) m_ListC_SetChat->AddItem(0, lines->GetMessageCount());
}

void ChallengeRankImpl::RefreshPVPPhraseBoxes() {
    PVPChatManager* saved = PVPChatManager::GetInstance();
    SetLabelText(m_edit_WinText, saved->IsWinnerTextSaved() ? saved->GetWinnerText()
                                                            : PhraseConversationText(true, true));
    SetLabelText(m_edit_LoseText, saved->IsLoserTextSaved() ? saved->GetLoserText()
                                                            : PhraseConversationText(false, true));
}

void ChallengeRankImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    ChallengeRank::OnEventListBoxItemShow(args);
    if (m_RankList != nullptr && args.mSender == m_RankList) {
        ShowPVPRankList(args);
        return;
    }
    if (m_ListC_SetChat == nullptr || args.mSender != m_ListC_SetChat) return;
    // For this event mParam1 carries the item index and mParam2 the row control as an integer,
    // which is cast back to a pointer here.
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    if (row == nullptr) return;
    const int index = static_cast<int>(args.mParam1);
    const PVPPredefineChat* lines = PhraseLines();
    if (lines == nullptr || lines->GetMessage(index + 1) == nullptr) return;
    SetLabelText(PhraseBoxOf(row), PhraseRowText(index));
    row->mUserText = std::to_string(index);
}

bool ChallengeRankImpl::ChatMsgItemClick(ZoGUIEventArgs& args) {
    ZoGUIListBoxAdvItem* row = PhraseRowOf(args.mSender);
    // Clicks in the head or tail item are not claimed. The list needs no null test here, because
    // PhraseRowOf returns a row only when the list exists.
    return row != nullptr && row != m_ListC_SetChat->mHeadItem && row != m_ListC_SetChat->mTailItem;
}

ZoGUIListBoxAdvItem* ChallengeRankImpl::PhraseRowOf(ZoGUIControl* control) const {
    // The list itself is turned away here, since PhraseInside would accept it although it is not a
    // row.
    if (m_ListC_SetChat == nullptr || control == nullptr || control == m_ListC_SetChat) return nullptr;
    if (!PhraseInside(control, m_ListC_SetChat)) return nullptr;
    return m_ListC_SetChat->GetItem(control);
}

ZoGUIEditBox* ChallengeRankImpl::PhraseBoxOf(const ZoGUIControl* row) {
    return FindControl<ZoGUIEditBox>(row, kPhraseBoxName);
}

void ChallengeRankImpl::LiftChatPanel(int sign) {
    if (m_pan_chat == nullptr || m_ListC_SetChat == nullptr) return;
    const ZoVector2 at = m_pan_chat->mRenderPT.ToReal(m_pan_chat->mAcceptPTLS);
    const float height = m_ListC_SetChat->mRenderSZ.ToReal(m_ListC_SetChat->mAcceptSZLS).y;
    ZoGUIUnitVec2 moved;
    // With the panel at y 600 and a list height of 200, sign 1 moves it to 400 and sign -1 back to
    // 600. The position is stored in the panel's own unit form, so the result is converted
    // relative to the same parent size it was read with.
    moved.ToUnit(m_pan_chat->mAcceptPTLS, ZoVector2(at.x, at.y - static_cast<float>(sign) * height));
    if (moved == m_pan_chat->mRenderPT) return;
    m_pan_chat->mRenderPT = moved;
    ZoGUIEventArgs changed(m_pan_chat, 0, 0);
    m_pan_chat->OnRenderPTChanged(changed);
}

void ChallengeRankImpl::CutToMaxLength(ZoGUIEditBox* box) {
    // A text of exactly mMaxLength stays as it is. The resize writes the field directly, so the
    // change notice has to be raised by hand.
    if (box == nullptr || box->mText.size() <= box->mMaxLength) return;
    box->mText.resize(box->mMaxLength);
    ZoGUIEventArgs changed(box, 0, 0);
    box->OnTextChanged(changed);
}

void ChallengeRankImpl::OnEventGainFocus(ZoGUIEventArgs& args) {
    ChallengeRank::OnEventGainFocus(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (ZoGUIListBoxAdvItem* row = PhraseRowOf(sender)) {
        // The panel moves only when the focused control is the phrase box itself, and the
        // lost-focus handler applies the same test, so each lift is matched by one drop.
        if (sender->mName == kPhraseBoxName) LiftChatPanel(1);
        // This note of the text before editing is what OnEventLostFocus compares with to see
        // whether anything changed.
        if (ZoGUIEditBox* box = PhraseBoxOf(row)) box->mUserText = box->GetTextA();
    } else if (sender == m_edit_WinText || sender == m_edit_LoseText) {
        // The cast holds because sender equals one of two edit box members; a null member cannot
        // match, as sender is not null here.
        sender->mUserText = static_cast<ZoGUIEditBox*>(sender)->GetTextA();
    }
}

void ChallengeRankImpl::OnEventLostFocus(ZoGUIEventArgs& args) {
    ChallengeRank::OnEventLostFocus(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || SavePhraseBox(sender)) return;
    ZoGUIListBoxAdvItem* row = PhraseRowOf(sender);
    if (row == nullptr) return;
    if (sender->mName == kPhraseBoxName) LiftChatPanel(-1);
    ZoGUIEditBox* box = PhraseBoxOf(row);
    // An unchanged text ends here, so merely visiting a box does not turn the default phrases into
    // saved ones.
    if (box == nullptr || box->GetTextA() == box->mUserText) return;
    CutToMaxLength(box);
    PVPChatManager* saved = PVPChatManager::GetInstance();
    // With phrases already stored, one index is enough. Otherwise all rows are written, or the
    // others would lose their defaults once the store takes over.
    if (saved->IsCommonTextSaved()) {
        saved->SetCommonText(row->GetIndex(), box->GetTextA());
    } else {
        SaveAllCommonPhrases();
    }
    box->mUserText.clear();
}

// Returns true for the winner or loser box even when nothing changed, because the result says
// whose box it was, not whether it was saved. The text is cut before the comparison, so typing
// only beyond the limit saves nothing.
bool ChallengeRankImpl::SavePhraseBox(ZoGUIControl* sender) {
    const bool winner = m_edit_WinText != nullptr && sender == m_edit_WinText;
    const bool loser = m_edit_LoseText != nullptr && sender == m_edit_LoseText;
    if (!winner && !loser) return false;
    auto* box = static_cast<ZoGUIEditBox*>(sender);
    CutToMaxLength(box);
    const std::string text = box->GetTextA();
    if (text == box->mUserText) return true;
    if (winner) {
        PVPChatManager::GetInstance()->SetWinnerText(text);
    } else {
        PVPChatManager::GetInstance()->SetLoserText(text);
    }
    return true;
}

// Rows are recycled and only those in view exist (the head item is a child too), so each index
// is saved from its live row when it has one, else with the text its row would show.
void ChallengeRankImpl::SaveAllCommonPhrases() {
    const PVPPredefineChat* lines = PhraseLines();
    std::vector<std::pair<int, std::string>> texts;
    // The list must exist; the caller ensures this by having found a row in it. With 10 lines and
    // rows 0 to 3 live, those four come from their boxes, including the fresh edit, and 4 to 9
    // from the predefined texts.
    const unsigned long count = m_ListC_SetChat->GetItemCount();
    for (unsigned long index = 0; index < count; ++index) {
        const int i = static_cast<int>(index);
        if (ZoGUIListBoxAdvItem* row = m_ListC_SetChat->GetItem(index)) {
            if (const ZoGUIEditBox* box = PhraseBoxOf(row)) texts.emplace_back(i, box->GetTextA());
        } else if (lines != nullptr && lines->GetMessage(i + 1) != nullptr) {
            texts.emplace_back(i, PhraseRowText(i));
        }
    }
    // The texts are taken first: the store reports common phrases saved after the first one.
    PVPChatManager* saved = PVPChatManager::GetInstance();
    for (const auto& [index, text] : texts) saved->SetCommonText(index, text);
}

}  // namespace VeyGame
