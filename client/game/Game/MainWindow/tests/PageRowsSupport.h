#pragma once

// Helpers of the lobby's page tests: a fixed time zone for local-time texts, and reading list rows.

#include <cstdlib>
#include <ctime>
#include <string>

#include "ControlLookup.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"

namespace PageRows {

// Sets TZ for its lifetime, so that local-time texts read the same on every machine.
class FixedTimeZone {
public:
    explicit FixedTimeZone(const char* zone) {
        const char* former = std::getenv("TZ");
        mHad = former != nullptr;
        if (mHad) mFormer = former;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~FixedTimeZone() {
        if (mHad) {
            setenv("TZ", mFormer.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    FixedTimeZone(const FixedTimeZone&) = delete;
    FixedTimeZone& operator=(const FixedTimeZone&) = delete;

private:
    std::string mFormer;
    bool mHad = false;
};

// The list's row showing index i; null when none does.
inline ZoGUIListBoxAdvItem* Row(ZoGUIListBoxBase* list, int i) {
    for (unsigned long k = 0; k < list->GetItemCount(); ++k) {
        ZoGUIListBoxAdvItem* row = list->GetItem(k);
        if (row != nullptr && row->GetIndex() == i) return row;
    }
    return nullptr;
}

inline std::string RowText(ZoGUIControl* row, const std::string& name) {
    auto* label = VeyGame::FindControl<ZoGUILabel>(row, name);
    return label != nullptr ? label->GetTextA() : "(none)";
}

inline bool RowShown(ZoGUIControl* row, const std::string& name) {
    ZoGUIControl* control = row != nullptr ? row->RecChildByName(name) : nullptr;
    return control != nullptr && control->mVisible;
}

}  // namespace PageRows
