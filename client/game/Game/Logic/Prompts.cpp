/*
 * Builds a one-button MessageInfo for the short form of ShowMessage and keeps the single
 * registered Prompts pointer, unowned, for Get.
 */
#include "Prompts.h"

#include <utility>

namespace VeyGame {

namespace {
Prompts* sPrompts = nullptr;
}  // namespace

void Prompts::ShowMessage(uint32_t type, std::vector<std::string> texts, int32_t kind1) {
    MessageInfo info;
    info.type = type;
    info.texts = std::move(texts);
    info.kind1 = kind1;
    ShowMessage(info);
}

void Prompts::Register(Prompts* prompts) { sPrompts = prompts; }

Prompts* Prompts::Get() { return sPrompts; }

}  // namespace VeyGame
