#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ActivityRecords.h"
#include "BulletinUI.h"
#include "ControllerLinks.h"
#include "KestrelWebCallback.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIRichText;
class ZoGUIScrollPanel;

namespace VeyGame {

// The announcement page (page type 35): the server's announcements, at most three a run, shown last-first,
// each with its title and a coloured text or a web page, a close button that moves on and, with a detail
// address, a detail button opening it in the in-game browser. After the last it hides and hands on to the
// lobby's next start-up prompt. It sends nothing.
class BulletinImpl : public BulletinUI, public ControllerLinks, public KestrelWebCallback {
public:
    inline static const ZoRTTI sRTTI{"BulletinImpl", &VeyWindow::sRTTI};
    static constexpr std::size_t kMaxShown = 3;
    // While a message box is open the page moves on once every this many frames.
    static constexpr std::uint32_t kStepFrames = 8;

    ~BulletinImpl() override;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void Update(float seconds) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Copies the first three announcements of the signed-in player's notice system, last-first.
    void AddNotice();
    // Fills the page with the current announcement and shows it.
    void Display();

    void OnWebFailedLoaded(int code) override;
    void OnWebFinishLoaded() override;
    void OnWebAccessClient(const char* address) override;

    // Whether an address from the server may be opened: http or https only.
    static bool IsWebAddress(const std::string& address);

    const std::vector<PkgCS::Notice>& Notices() const { return mNotices; }
    std::uint32_t CurrentIndex() const { return mCurrent; }
    std::int32_t LoadingIndex() const { return mLoading; }

protected:
    // The notice text scrolls without easing.
    void OnBound() override;

private:
    void fillData(std::uint32_t index);
    void clickProcess();
    // Places the web view over pic_WebView; the view moves only when the rectangle changed.
    void PlaceWebView();

    std::vector<PkgCS::Notice> mNotices;
    std::uint32_t mCurrent = 0;
    std::int32_t mLoading = -1;
    std::uint32_t mFrames = 0;
};

}  // namespace VeyGame
