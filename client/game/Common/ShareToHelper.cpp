/*
 * Sends a share message to one of two platforms, with the text taken from the share table and the
 * picture from the photo creator. The direct routes look up the message first and give up when
 * there is none, then send and report the event through the net handler. Share2Ko picks between
 * three routes: a photo where the platform supports it, otherwise a link message to a friend,
 * otherwise the game's own share page.
 */
#include "ShareToHelper.h"

#include "ConfigCenter.h"
#include "CvPlatformUtil.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerSession.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "PhotoCreator.h"
#include "ShareConfig.h"
#include "ShareUIImpl.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {
// The target numbers differ by platform: a friend is 0 for Chirpy but 2 for Ko, so the two sets
// cannot be exchanged.
constexpr int kChirpyFriend = 0;
constexpr int kChirpyFeed = 1;
constexpr int kKoFeed = 1;
constexpr int kKoFriend = 2;

// The message of shareId; null, logged, when the share table has none, so nothing is sent.
const ShareMsg* FindMsg(int shareId) {
    ShareConfig* shares = ConfigCenter::self ? ConfigCenter::self->GetShareConfig() : nullptr;
    const ShareMsg* msg = shares ? shares->GetMsg(shareId) : nullptr;
    if (msg == nullptr) {
        ubxLog("ShareToHelper: no share message %d; nothing is shared\n", shareId);
    }
    return msg;
}

// The photo creator's last JPEG; null and 0 when there is none.
const std::uint8_t* PhotoBytes(int& length) {
    // length is set on both paths, so callers can pass it on as it comes.
    if (PhotoCreator::sInstance == nullptr) {
        length = 0;
        return nullptr;
    }
    const DataContainer& photo = PhotoCreator::sInstance->GetPhoto();
    length = photo.GetLength();
    return photo.GetData();
}
}  // namespace

std::string ShareToHelper::MessageText(int shareId) {
    const ShareMsg* msg = FindMsg(shareId);
    return msg != nullptr ? msg->Content() : std::string();
}

void ShareToHelper::Share2Chirpy(int shareId, bool toFriend) {
    const ShareMsg* msg = FindMsg(shareId);
    if (msg == nullptr) {
        return;
    }
    int length = 0;
    const std::uint8_t* photo = PhotoBytes(length);
    // tag goes with a friend message and spare with a feed post.
    CvPlatformUtil::GetIns()->SendPhoto2Chirpy(toFriend ? kChirpyFriend : kChirpyFeed, toFriend ? msg->tag : msg->spare,
                                               photo, length);
    GameNetHandler::GetInstance()->ReportShareEvent(shareId, toFriend);
}

void ShareToHelper::Share2Ko(int shareId, bool flag, const std::string& description) {
    CvPlatformUtil* platform = CvPlatformUtil::GetIns();
    // description is not used on this route; the photo goes out with the table's tag or spare
    // alone.
    if (platform->SupportPhotoMsg()) {
        const ShareMsg* msg = FindMsg(shareId);
        if (msg == nullptr) {
            return;
        }
        int length = 0;
        const std::uint8_t* photo = PhotoBytes(length);
        platform->SendPhoto2Ko(flag ? kKoFriend : kKoFeed, flag ? msg->tag : msg->spare, photo, length);
        GameNetHandler::GetInstance()->ReportShareEvent(shareId, flag);
        return;
    }
    if (flag) {
        const ShareMsg* msg = FindMsg(shareId);
        if (msg == nullptr) {
            return;
        }
        // The IM service takes the picture's address as its thumbnail bytes.
        const int length = int(msg->pictureUrl.size());
        platform->SendMsg2Ko(kKoFriend, msg->Title(), description, msg->imLink, msg->tag,
                             reinterpret_cast<const std::uint8_t*>(msg->pictureUrl.data()), length);
        GameNetHandler::GetInstance()->ReportShareEvent(shareId, true);
        return;
    }
    // What is left is a feed post without photo support. No message lookup or report happens here;
    // the page takes over with shareId and description.
    if (PanelCenter::self == nullptr) {
        return;
    }
    ShareUIImpl* page = ZoDynamicCast<ShareUIImpl>(PanelCenter::self->GetPanel(PanelType_Share, true));
    if (page == nullptr) {
        ubxLog("ShareToHelper: the share page cannot be had\n");
        return;
    }
    // The page gets its content before it is shown.
    page->Share(shareId, description, false);
    page->Show(true);
    page->BringToFront();
}

void ShareToHelper::Send2Server(int shareId, const std::string& text) {
    GameNetHandler::GetInstance()->ReqShareToLumeoMsg(shareId, text);
}

}  // namespace VeyGame
