/*
 * Reads the base settings into memory, splits the comma-separated waiting times into numbers and
 * passes the avatar cache lifetime on to the image manager. The getters answer out-of-range
 * requests with a default or the nearest entry, so callers need no bounds checks.
 */
#include "GameBaseConfig.h"

#include <algorithm>

#include "ConfigTableRecords.h"
#include "ConfigText.h"
#include "DecimalText.h"
#include "UserImageMgr.h"
#include "XpkBinLoader.h"

namespace VeyGame {

GameBaseConfig::GameBaseConfig() : mAvatarLifetime(0.0f), mUnused(0), mTutorialValue(0.8f) {}

bool GameBaseConfig::LoadCfg(const char* path) {
    ReadTableRecords<GameConfigData>(path, [this](const GameConfigData& r) {
        // The table's figure is multiplied by 60 to give seconds: 30 is kept as 1800.
        mAvatarLifetime = static_cast<float>(r.avatarLifetime) * 60.0f;
        const char(*texts[kTextCount])[64] = {&r.text1, &r.text2, &r.text3, &r.text4, &r.text5,
                                              &r.text6, &r.text7, &r.text8, &r.text9, &r.text10};
        for (int i = 0; i < kTextCount; ++i) {
            mTexts[i] = FixedText(*texts[i]);
        }
        mTutorialValue = r.tutorialValue;
        mWaitingTimes.clear();
        const std::string list = FixedText(r.waitingTimes);
        std::size_t start = 0;
        // An empty list adds no entry, but an empty piece does: "5," gives two entries, the second
        // from converting an empty text.
        while (!list.empty()) {
            const std::size_t comma = list.find(',', start);
            const std::string piece =
                list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            mWaitingTimes.push_back(DecimalToInt(piece.c_str()));
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
    });
    if (UserImageMgr::self != nullptr) {
        // Saturated: a lifetime from the table may exceed what the manager's seconds can hold.
        const float limit = 2147483520.0f;  // the largest float below 2^31
        UserImageMgr::self->SetCacheLifetime(
            static_cast<std::int32_t>(std::max(-limit, std::min(limit, mAvatarLifetime))));
    }
    return true;
}

std::int32_t GameBaseConfig::GetWaitingTime(std::int32_t n) const {
    if (n <= 0 || mWaitingTimes.empty()) {
        return 0;
    }
    // Attempts past the end keep the last entry: with times 5,10,30, n = 2 gives 10 and n = 7
    // gives 30.
    const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(n), mWaitingTimes.size()) - 1;
    return mWaitingTimes[index];
}

const std::string& GameBaseConfig::GetText(int n) const {
    static const std::string empty;
    return n >= 1 && n <= kTextCount ? mTexts[n - 1] : empty;
}

}  // namespace VeyGame
