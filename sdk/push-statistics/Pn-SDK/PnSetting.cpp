#include "PnSetting.h"

PnSetting* PnSetting::getInstance() {
    static PnSetting instance;
    return &instance;
}
