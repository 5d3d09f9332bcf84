#pragma once

#include <cstddef>
#include <string>

// What the keyboard bridge tells the GUI's text-input manager. The manager installs one with
// ubxImeController::SetListener; the bridge does not own it.
class ubxImeListener {
public:
    virtual ~ubxImeListener() = default;
    // The whole current text.
    virtual void SetText(const std::wstring& text) = 0;
    // The caret position in characters.
    virtual void SetCaretIndex(unsigned long index) = 0;
    // The keyboard has gone away: whichever box is attached is detached.
    virtual void DetachWithIME() = 0;
};

// Opens the keyboard for an edit box: its text, maximum length (UTF-16 units), password and
// numbers-only switches and caret index. Main thread only.
void _ImeStartInput(const std::wstring& text, int maxLength, bool password, bool numbersOnly, int caret);
// Closes the keyboard; the GUI receives the final text and the detach.
void _ImeEndedInput();

// The keyboard bridge: a hidden one-line text model standing for the system's text view. The shell
// feeds it the window's text input (ReplaceText, TypeText, Backspace, Return); tests type into it
// the same way. Closed or open; every accepted edit is sent to the listener with the caret.
class ubxImeController {
public:
    static constexpr int kKeyboardDefault = 0;
    static constexpr int kKeyboardNumbers = 2;  // numbers and punctuation

    // The one controller, made on first use and kept for the process.
    static ubxImeController* sharedInstance();

    // The listener is owned by the caller and must stay until it is replaced or cleared (null).
    void SetListener(ubxImeListener* listener) { mListener = listener; }

    // The text, maximum length and password switch the next opening uses.
    void SetInput(const std::wstring& text, int maxLength, bool password);
    void SetNumberOnly(bool flag);
    // Stores the caret and applies it to the selection now and when editing begins.
    void SetCaretIndex(int index);
    void UpdateCaretIndex();
    // Opens when closed: shows the start text without a trailing line feed, secure when a password.
    void callKeyBoard();
    // Closes when open: hands the final text to the GUI, then detaches its box.
    void hideKeyBoard();
    void closeKeyBoard();
    void sendInputText() { closeKeyBoard(); }
    void SetImeText(const std::wstring& text);

    // Offers replacing `length` characters at `start` (character indices) by text, as a keystroke
    // or a paste would. A lone line feed closes the keyboard instead. Returns whether the text
    // changed. Nothing happens while closed.
    bool ReplaceText(size_t start, size_t length, const std::wstring& text);
    // Replaces the selection by text.
    bool TypeText(const std::wstring& text);
    // Deletes the selection, or the character before the caret.
    bool Backspace();
    // The return key.
    void Return() { TypeText(L"\n"); }
    // Selection in character indices, clamped to the text.
    void SetSelection(size_t start, size_t length);

    bool IsOpen() const { return mShown; }
    const std::wstring& GetText() const { return mViewText; }
    size_t GetSelectionStart() const { return mSelStart; }
    size_t GetSelectionLength() const { return mSelLength; }
    int GetKeyboardType() const { return mKeyboardType; }
    bool IsSecure() const { return mSecure; }
    int GetMaxLength() const { return maxLength; }

    // Length of text in UTF-16 units: characters beyond U+FFFF count two.
    static size_t Utf16Length(const std::wstring& text);

private:
    ubxImeController();
    ubxImeController(const ubxImeController&) = delete;
    ubxImeController& operator=(const ubxImeController&) = delete;

    bool shouldChangeText(size_t start, size_t length, const std::wstring& text);
    void textViewDidBeginEditing();
    void textViewDidChange();
    void textViewDidEndEditing();
    void resignFirstResponder();

    int caretIndex = 0;
    bool caretChange = false;
    int maxLength = 0;
    bool bPassword = false;
    std::wstring inputedStr;

    // The hidden text view.
    bool mShown = false;
    bool mFirstResponder = false;
    std::wstring mViewText;
    size_t mSelStart = 0;
    size_t mSelLength = 0;
    int mKeyboardType = kKeyboardDefault;
    bool mSecure = false;
    ubxImeListener* mListener = nullptr;
};
