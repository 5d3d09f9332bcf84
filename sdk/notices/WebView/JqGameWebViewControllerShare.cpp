// The browser's share menu: the entries of the icon sheet, the page's share content (title,
// address without the log-in parameters, JPEG snapshot) and the address cleaning.
#include <cctype>

#include "JqAuthRecord.h"
#include "JqGameWebViewController.h"
#include "JqInterfaceImpl.h"
#include "JqPlatform.h"
#include "NexoLogger.h"
#include "Picture.h"
#include "ResourceUtils.h"
#include "UIViewSnapshot.h"
#include "UrlOpener.h"
#include "WebViewHost.h"

namespace {

constexpr auto Log = &NexoLogger::LogLine;
constexpr float kSnapshotQuality = 0.6f;
constexpr float kSmallerFactors[] = {0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
constexpr double kToolBarSeconds = 0.2;
constexpr const char kNoTitle[] = "分享链接";
constexpr const char kBadAddressTip[] = "网址解析失败，无法使用外部浏览器打开";

// A word character of the address cleaning: letters, digits, "_" and the bytes of non-ASCII letters.
bool IsWordByte(char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || std::isalnum(byte) || c == '_';
}

bool IsWordBoundary(const std::string& text, size_t at) {
    const bool before = at > 0 && IsWordByte(text[at - 1]);
    const bool after = at < text.size() && IsWordByte(text[at]);
    return before != after;
}

// Whether address parses as an absolute URL: a scheme and only the characters a URL may hold,
// with whole percent escapes.
bool IsWellFormedUrl(const std::string& address) {
    if (UrlOpener::SchemeOf(address).empty()) return false;
    static const std::string kAllowed = "-._~:/?#[]@!$&'()*+,;=";
    for (size_t i = 0; i < address.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(address[i]);
        if (c == '%') {
            if (i + 2 >= address.size() || !std::isxdigit(static_cast<unsigned char>(address[i + 1])) ||
                !std::isxdigit(static_cast<unsigned char>(address[i + 2]))) {
                return false;
            }
            i += 2;
        } else if (c >= 0x80 || (!std::isalnum(c) && kAllowed.find(char(c)) == std::string::npos)) {
            return false;
        }
    }
    return true;
}

// The text under key; empty when the content has none.
const std::string& Text(const ActionSheetItem::Content& content, const char* key) {
    static const std::string kNone;
    const auto found = content.find(key);
    return found == content.end() ? kNone : found->second;
}

}  // namespace

std::vector<std::string> JqGameWebViewController::paramKeyList() {
    return {"version", "appid", "openid", "timestamp", "sig", "encode", "algorithm", "nexoEncodeParam"};
}

std::string JqGameWebViewController::removeParamsFromUrl(const std::string& url,
                                                         const std::vector<std::string>& keyList) {
    if (url.empty()) return std::string();
    if (keyList.empty()) return url;
    std::string result = url;
    for (const std::string& key : keyList) {
        if (key.empty()) continue;
        // The first whole-word occurrence: from there to the end goes.
        for (size_t at = result.find(key); at != std::string::npos; at = result.find(key, at + 1)) {
            if (IsWordBoundary(result, at) && IsWordBoundary(result, at + key.size())) {
                result.erase(at);
                break;
            }
        }
    }
    if (!result.empty() && result.back() == '?') result.pop_back();
    return result;
}

std::vector<uint8_t> JqGameWebViewController::resizeWithImage(const Picture& image, float scale, float compression) {
    std::vector<uint8_t> bytes;
    const Picture drawn = image.Scaled(int32_t(float(image.width()) * scale), int32_t(float(image.height()) * scale));
    if (!drawn.empty()) drawn.EncodeJPEG(compression, &bytes);
    return bytes;
}

std::vector<uint8_t> JqGameWebViewController::PageSnapshot() {
    Picture snapshot;
    if (!mWebHost || !ui::RenderViewToPicture(*mWebHost, 1.0f, &snapshot)) return {};
    std::vector<uint8_t> bytes;
    snapshot.EncodeJPEG(kSnapshotQuality, &bytes);
    // Smaller and rougher until it fits; the last try stands whatever its size.
    for (float factor : kSmallerFactors) {
        if (bytes.size() <= kMaxSnapshotBytes) break;
        bytes = resizeWithImage(snapshot, factor, factor);
    }
    return bytes;
}

ActionSheetItem::Content JqGameWebViewController::shareContent() {
    WebView* page = webView();
    std::string address = page != nullptr ? page->url() : std::string();
    if (address.empty()) address = homeUrl;
    address = removeParamsFromUrl(address, paramKeyList());
    std::string title =
        page != nullptr ? page->stringByEvaluatingJavaScriptFromString("document.title") : std::string();
    if (title.empty()) title = kNoTitle;
    const std::vector<uint8_t> snapshot = PageSnapshot();
    ActionSheetItem::Content content;
    content["title"] = title;
    content["description"] = title;
    content["summary"] = title;
    content["url"] = address;
    content["share_url"] = address;
    content["data"] = std::string(snapshot.begin(), snapshot.end());
    content["mediaTag"] = "MSG_INVITE";
    return content;
}

void JqGameWebViewController::BuildMoreItems() {
    const std::string folder = ResourceUtils::webResourcePath() + "/";
    const auto toChat = [](int32_t scene) {
        return [scene](const ActionSheetItem::Content& c) {
            const std::string& data = Text(c, "data");
            JqInterfaceImpl::getLoginInstance(ePlatform_CpApp)
                ->sendShareUrlContent(scene, Text(c, "title"), Text(c, "description"), Text(c, "url"),
                                      Text(c, "mediaTag"), reinterpret_cast<const uint8_t*>(data.data()),
                                      int32_t(data.size()), std::string());
        };
    };
    const auto toIm = [](int32_t scene) {
        return [scene](const ActionSheetItem::Content& c) {
            const std::string& data = Text(c, "data");
            JqPlatform::GetInstance()->JqSendToKo(scene, Text(c, "title"), Text(c, "description"), Text(c, "url"),
                                                  reinterpret_cast<const uint8_t*>(data.data()), int32_t(data.size()));
        };
    };
    const bool chat = JqAuthRecord::CheckPermission("JqSendToChirpix");
    const bool im = JqAuthRecord::CheckPermission("JqSendToKo");
    if (chat) {
        moreItemList.push_back(
            ActionSheetItem::getItemByTitle("分享lunaring", folder + "share_lunaring.png", toChat(ChirpyScene_Feed)));
    }
    if (im) {
        moreItemList.push_back(
            ActionSheetItem::getItemByTitle("分享Lumeo", folder + "share_lumeo.png", toIm(KoScene_Space)));
    }
    if (chat) {
        moreItemList.push_back(
            ActionSheetItem::getItemByTitle("Chirpix好友", folder + "share_chirpix.png", toChat(ChirpyScene_Chat)));
    }
    if (im) {
        moreItemList.push_back(ActionSheetItem::getItemByTitle("Ko好友", folder + "share_ko.png", toIm(KoScene_Chat)));
    }
    moreItemList.push_back(ActionSheetItem::getItemByTitle("浏览器打开", folder + "share_safari.png",
                                                           [this](const ActionSheetItem::Content& c) {
                                                               const std::string& address = Text(c, "url");
                                                               if (!IsWellFormedUrl(address)) {
                                                                   showTips(kBadAddressTip);
                                                                   return;
                                                               }
                                                               UrlOpener::Get()->openURL(address, std::string());
                                                           }));
}

void JqGameWebViewController::showMore() {
    if (!canShowMore) return;
    canShowMore = false;
    std::weak_ptr<ViewController> weak = weak_from_this();
    mMoreTimer = MainQueue::Get()->addTimer(int64_t(kShowMoreDebounceSeconds * 1e6), 0, [weak]() {
        if (auto browser = std::static_pointer_cast<JqGameWebViewController>(weak.lock())) {
            browser->mMoreTimer = 0;
            browser->changeCanShowMore();
        }
    });
    if (moreItemList.empty()) BuildMoreItems();
    auto sheet = QdActionSheet::initwithIconSheetDelegate(this, int(moreItemList.size()));
    mSheet = sheet;
    sheet->showInView(view().get());
}

std::shared_ptr<QdActionSheetCell> JqGameWebViewController::cellForActionAtIndex(int index) {
    if (index < 0 || size_t(index) >= moreItemList.size()) return nullptr;
    auto cell = std::make_shared<QdActionSheetCell>();
    cell->titleLabel->text = moreItemList[size_t(index)]->title;
    cell->iconView->image = moreItemList[size_t(index)]->iconImg;
    cell->iconView->backgroundColor = ui::Color::Clear();
    cell->index = index;
    return cell;
}

void JqGameWebViewController::DidTapOnItemAtIndex(int index) {
    if (index < 0 || size_t(index) >= moreItemList.size()) return;
    const std::shared_ptr<ActionSheetItem> item = moreItemList[size_t(index)];
    if (!item->block) return;
    Log("JqGameWebViewController::DidTapOnItemAtIndex:", "share to " + item->title);
    item->block(shareContent());
}

void JqGameWebViewController::MoveToolBar(float top) {
    if (!toolBar) return;
    std::weak_ptr<ViewController> weak = weak_from_this();
    ui::View::animate(kToolBarSeconds, [weak, top]() {
        if (auto browser = std::static_pointer_cast<JqGameWebViewController>(weak.lock())) {
            const ui::Rect bar = browser->toolBar->frame();
            browser->toolBar->setFrame(ui::Rect{bar.x, top, bar.width, bar.height});
        }
    });
}

void JqGameWebViewController::sheetBeginPop() { MoveToolBar(view()->bounds().height); }

void JqGameWebViewController::sheetDidDismiss() {
    MoveToolBar(view()->bounds().height - (toolBar ? toolBar->frame().height : 0.0f));
}
