#include "ChatAppStandIn.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "MainQueue.h"
#include "NamedNotificationCenter.h"
#include "Pasteboard.h"
#include "UrlOpener.h"

namespace {

// The chat app's schemes: its own, and the one whose presence says it takes the SDK's messages.
const std::vector<std::string> kSchemes = {"chirpix", "chirpy"};
constexpr const char* kHandOffPrefix = "chirpix://app/";
constexpr const char* kShareCommand = "sendreq/";
// The exchange: every item a binary property list of this type, keyed by app id.
constexpr const char* kContentType = "content";
constexpr const char* kDataBoard = "chirpy_data";
constexpr const char* kFileBoard = "chirpy_file";
// The message commands of a share, and the command of the answer.
constexpr const char* kMediaMessage = "1010";
constexpr const char* kTextMessage = "1020";
constexpr const char* kShareResponse = "2020";

// An app id is letters and digits: the answer's URL is built from it.
bool PlainId(const std::string& id) {
    if (id.empty()) return false;
    for (char c : id) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!plain) return false;
    }
    return true;
}

PlistValue RootOf(const Pasteboard* board) {
    PlistValue root;
    if (board == nullptr || !PlistValue::FromBytes(board->dataForPasteboardType(kContentType), &root)) return {};
    return root.isDictionary() ? root : PlistValue();
}

// The player comes back to the game by himself, in the next turn of the main queue.
void ComeBack() {
    MainQueue::Get()->post(
        [] { NamedNotificationCenter::defaultCenter()->postNotification(NamedNotificationCenter::kDidBecomeActive); });
}

}  // namespace

bool ChatAppStandIn::ParseAnswers(const std::string& setting, std::vector<Reply>* out) {
    std::vector<Reply> answers;
    std::stringstream words(setting);
    std::string word;
    while (std::getline(words, word, ',')) {
        if (word == "accept") {
            answers.push_back(Reply::kAccept);
        } else if (word == "refuse") {
            answers.push_back(Reply::kRefuse);
        } else if (word == "silent") {
            answers.push_back(Reply::kSilent);
        } else {
            return false;
        }
    }
    if (answers.empty()) return false;
    *out = std::move(answers);
    return true;
}

ChatAppStandIn::ChatAppStandIn(std::vector<Reply> answers) : mAnswers(std::move(answers)) {
    UrlOpener::Get()->registerApp(kBundleId, kSchemes,
                                  [this](const std::string& url, const std::string&) { return TakeHandOff(url); });
}

ChatAppStandIn::~ChatAppStandIn() { UrlOpener::Get()->unregisterApp(kBundleId); }

bool ChatAppStandIn::TakeHandOff(const std::string& url) {
    const std::string prefix = kHandOffPrefix;
    const std::string::size_type slash = url.find('/', prefix.size());
    if (url.compare(0, prefix.size(), prefix) != 0 || slash == std::string::npos ||
        url.compare(slash + 1, std::string(kShareCommand).size(), kShareCommand) != 0) {
        ComeBack();
        return true;
    }
    const std::string appId = url.substr(prefix.size(), slash - prefix.size());
    // The message is alone on the general pasteboard, or beside the other apps' on the data board.
    Pasteboard* general = Pasteboard::generalPasteboard();
    PlistValue root = RootOf(general);
    const bool alone = root[appId].isDictionary();
    Pasteboard* data = alone ? general : Pasteboard::pasteboardWithName(kDataBoard, false);
    if (!alone) root = RootOf(data);
    const PlistValue message = root[appId];
    const std::string command = message["command"].string();
    if (!PlainId(appId) || !message.isDictionary() || (command != kMediaMessage && command != kTextMessage)) {
        ComeBack();
        return true;
    }
    const Reply answer = mAnswers[std::min(mShares, mAnswers.size() - 1)];
    ++mShares;
    mLastMessage = message;
    mLastPictureBytes = message["fileData"].data().size();
    Pasteboard* file = alone ? nullptr : Pasteboard::pasteboardWithName(kFileBoard, false);
    if (file != nullptr) {
        mLastPictureBytes = std::max(mLastPictureBytes, file->dataForPasteboardType(kContentType).size());
        file->setData({}, kContentType);
    }
    if (answer == Reply::kSilent) {
        // The message is taken; nothing comes back.
        PlistValue rest = PlistValue::NewDictionary();
        for (const auto& entry : root.entries()) {
            if (entry.first != appId) rest.set(entry.first, entry.second);
        }
        data->setData(alone ? std::vector<uint8_t>() : rest.toBinary(), kContentType);
        ComeBack();
        return true;
    }
    PlistValue response = PlistValue::NewDictionary();
    response.set("command", PlistValue::String(kShareResponse));
    response.set("returnFromApp", PlistValue::String("1"));
    response.set("result", PlistValue::String(answer == Reply::kAccept ? "0" : std::to_string(kRefusedResult)));
    if (alone) root = PlistValue::NewDictionary();
    root.set(appId, response);
    data->setData(root.toBinary(), kContentType);
    // The game comes back to the front with the answer, in the next turn of the main queue.
    MainQueue::Get()->post([appId] { UrlOpener::Get()->openURL(appId + "://platformId=chirpy", kBundleId); });
    return true;
}
