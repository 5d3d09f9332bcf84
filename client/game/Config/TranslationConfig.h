#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace VeyGame {

// Every visible text of the game by its six-digit translation id ("TextConfig.bin"). The ids
// 300001 to 400000 are not looked up: they are the help page's texts, kept in file order.
class TranslationConfig {
public:
    static constexpr std::int32_t kHelpFirst = 300001;
    static constexpr std::int32_t kHelpLast = 400000;

    // Replaces the texts by the file's; always true. Records whose selector is neither 0 nor -1
    // are skipped; a later text of an id replaces an earlier one.
    bool LoadCfg(const char* path);
    // The text of the id, or a shared empty text (also for every id of the help range). The
    // reference stays valid until the next LoadCfg. An id outside the help range that the table
    // lacks is logged once ("text id N is missing").
    const std::string& GetTranslation(std::int32_t id) const;
    // The help page's texts in file order.
    const std::vector<std::string>& GetHelpTexts() const { return mHelpTexts; }

private:
    std::map<std::int32_t, std::string> mTexts;
    std::vector<std::string> mHelpTexts;
    // The ids asked for and missing, logged already.
    mutable std::set<std::int32_t> mMissing;
};

}  // namespace VeyGame
