/*
 * Holds the text being edited for a GUI field and passes it to a listener, with one shared
 * instance behind the two free functions. Starting input stores the text, limit and caret first,
 * and showing the keyboard then copies the text into the edited view. Typing and backspace both go
 * through one replace step, which checks the limit, changes the view, moves the caret and reports
 * the result. Closing sends the text a last time and detaches the listener.
 */
#include "ubxImeController.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr wchar_t kSixPerEmSpace = 0x2006;
}

void _ImeStartInput(const std::wstring& text, int maxLength, bool password, bool numbersOnly, int caret) {
    ubxImeController* c = ubxImeController::sharedInstance();
    c->SetInput(text, maxLength, password);
    c->SetNumberOnly(numbersOnly);
    c->SetCaretIndex(caret);
    c->callKeyBoard();
}

void _ImeEndedInput() { ubxImeController::sharedInstance()->closeKeyBoard(); }

ubxImeController* ubxImeController::sharedInstance() {
    static ubxImeController instance;
    return &instance;
}

ubxImeController::ubxImeController() {}

size_t ubxImeController::Utf16Length(const std::wstring& text) {
    size_t units = 0;
    // A character above 0xFFFF takes a surrogate pair in UTF-16, so "a" followed by U+1F600 counts
    // as 3 units.
    for (wchar_t ch : text) units += static_cast<uint32_t>(ch) > 0xFFFF ? 2 : 1;
    return units;
}

void ubxImeController::SetInput(const std::wstring& text, int length, bool password) {
    inputedStr = text;
    maxLength = length;
    bPassword = password;
}

void ubxImeController::SetNumberOnly(bool flag) { mKeyboardType = flag ? kKeyboardNumbers : kKeyboardDefault; }

void ubxImeController::SetCaretIndex(int index) {
    caretIndex = index;
    // At this point the view may still hold the previous text, which would clamp the index
    // wrongly. The flag makes textViewDidBeginEditing apply it again once callKeyBoard has loaded
    // the new text.
    caretChange = true;
    UpdateCaretIndex();
}

void ubxImeController::UpdateCaretIndex() { SetSelection(caretIndex < 0 ? 0 : static_cast<size_t>(caretIndex), 0); }

void ubxImeController::SetSelection(size_t start, size_t length) {
    mSelStart = std::min(start, mViewText.size());
    mSelLength = std::min(length, mViewText.size() - mSelStart);
}

void ubxImeController::callKeyBoard() {
    if (mShown) return;
    mShown = true;
    std::wstring text = inputedStr;
    if (!text.empty() && text.back() == L'\n') text.pop_back();
    mViewText = text;
    SetSelection(mViewText.size(), 0);
    mSecure = bPassword;
    mFirstResponder = true;
    textViewDidBeginEditing();
}

void ubxImeController::hideKeyBoard() {
    if (!mShown) return;
    // Cleared before the listener is called. Ending the edit also leads here, so closeKeyBoard
    // arrives twice, and the second pass must return without sending the text and detaching again.
    mShown = false;
    SetImeText(mViewText);
    if (mListener) mListener->DetachWithIME();
}

void ubxImeController::closeKeyBoard() {
    resignFirstResponder();
    hideKeyBoard();
}

void ubxImeController::resignFirstResponder() {
    if (!mFirstResponder) return;
    mFirstResponder = false;
    textViewDidEndEditing();
}

void ubxImeController::SetImeText(const std::wstring& text) {
    if (mListener) mListener->SetText(text);
}

void ubxImeController::textViewDidBeginEditing() {
    if (caretChange) {
        caretChange = false;
        UpdateCaretIndex();
    }
}

void ubxImeController::textViewDidChange() {
    // The keyboard's spacing character is not text the GUI can draw.
    size_t before = mViewText.size();
    size_t caret = mSelStart;
    std::wstring clean;
    for (size_t i = 0; i < before; ++i) {
        if (mViewText[i] == kSixPerEmSpace) {
            // Each dropped character before the caret pulls it back by one: with the spacing
            // character second of three and the caret at 3, the caret ends at 2.
            if (i < mSelStart) --caret;
            continue;
        }
        clean.push_back(mViewText[i]);
    }
    mViewText = clean;
    SetSelection(caret, 0);
    SetImeText(mViewText);
    if (mListener) mListener->SetCaretIndex(static_cast<unsigned long>(mSelStart));
}

void ubxImeController::textViewDidEndEditing() {
    resignFirstResponder();
    hideKeyBoard();
}

bool ubxImeController::shouldChangeText(size_t start, size_t length, const std::wstring& text) {
    if (text == L"\n") {
        resignFirstResponder();
        hideKeyBoard();
        return false;
    }
    size_t current = Utf16Length(mViewText);
    size_t added = Utf16Length(text);
    size_t removed = Utf16Length(mViewText.substr(start, length));
    // An edit that does not lengthen the text is always allowed, so a text set longer than the
    // limit by code can still be shortened.
    if (added <= removed) return true;
    // Adding before subtracting keeps the unsigned sum from wrapping. With a limit of 5 and 5
    // units present, replacing 1 unit with 2 gives 6 and is refused. A negative limit refuses
    // every lengthening edit.
    return maxLength >= 0 && current + added - removed <= static_cast<size_t>(maxLength);
}

bool ubxImeController::ReplaceText(size_t start, size_t length, const std::wstring& text) {
    if (!mShown || !mFirstResponder) return false;
    // Clamped before shouldChangeText, whose substr throws when start lies past the end.
    start = std::min(start, mViewText.size());
    length = std::min(length, mViewText.size() - start);
    if (!shouldChangeText(start, length, text)) return false;
    mViewText.replace(start, length, text);
    SetSelection(start + text.size(), 0);
    textViewDidChange();
    return true;
}

bool ubxImeController::TypeText(const std::wstring& text) { return ReplaceText(mSelStart, mSelLength, text); }

bool ubxImeController::Backspace() {
    if (mSelLength > 0) return ReplaceText(mSelStart, mSelLength, L"");
    if (mSelStart == 0) return false;
    return ReplaceText(mSelStart - 1, 1, L"");
}
