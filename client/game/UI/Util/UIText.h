#pragma once

#include <cstdint>
#include <string>

#include "ConfigCenter.h"
#include "TranslationConfig.h"

namespace VeyGame {

// The visible text of translation id; empty while no translation table is loaded.
inline std::string UIText(std::int32_t id) {
    TranslationConfig* texts = ConfigCenter::self ? ConfigCenter::self->GetTranslationConfig() : nullptr;
    return texts ? texts->GetTranslation(id) : std::string();
}

}  // namespace VeyGame
