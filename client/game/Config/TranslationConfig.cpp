#include "TranslationConfig.h"

#include "ConfigTableRecords.h"
#include "ConfigText.h"
#include "XpkBinLoader.h"
#include "ubxDebug.h"

namespace VeyGame {

bool TranslationConfig::LoadCfg(const char* path) {
    mTexts.clear();
    mHelpTexts.clear();
    ReadTableRecords<TextConfigData>(path, [this](const TextConfigData& record) {
        if (record.selector != 0 && record.selector != -1) {
            return;
        }
        if (record.id >= kHelpFirst && record.id <= kHelpLast) {
            mHelpTexts.push_back(FixedText(record.text));
        } else {
            mTexts[record.id] = FixedText(record.text);
        }
    });
    return true;
}

const std::string& TranslationConfig::GetTranslation(std::int32_t id) const {
    static const std::string empty;
    const auto found = mTexts.find(id);
    if (found != mTexts.end()) return found->second;
    // A text the table lacks shows as nothing: said once per id, so that a run shows the gap.
    if ((id < kHelpFirst || id > kHelpLast) && mMissing.insert(id).second) ubxLog("text id %d is missing", int(id));
    return empty;
}

}  // namespace VeyGame
