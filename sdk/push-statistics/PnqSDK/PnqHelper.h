#pragma once

#include "PnHelper.h"

// The platform copy's utilities: its own device facts (sdk_version "1.0.0") and JSON texts.
class PnqHelper : public PnHelper {
public:
    static PnqHelper* getInstance();

private:
    PnqHelper() : PnHelper(OqsCopy::kPlatform) {}
};
