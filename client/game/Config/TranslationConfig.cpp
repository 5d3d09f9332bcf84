#include "TranslationConfig.h"

#include "ConfigTableRecords.h"
#include "ConfigText.h"
#include "XpkBinLoader.h"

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
    return found == mTexts.end() ? empty : found->second;
}

}  // namespace VeyGame
