#include "VeyRoundServices.h"

namespace VeyGame {

std::map<std::string, BaseFactory*> BaseFactory::s_Factorys;

void BaseFactory::Release() {
    for (auto& entry : s_Factorys) delete entry.second;
    s_Factorys.clear();
}

}  // namespace VeyGame
