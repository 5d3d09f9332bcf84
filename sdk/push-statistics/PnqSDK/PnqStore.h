#pragma once

#include "PnStore.h"

using PnqRegisterModel = PnRegisterModel;
using PnqKeyChain = PnKeyChain;

// The platform copy's keychain values: the "com.ko.Pnq.sdk.*" items.
class PnqStore : public PnStore {
public:
    static PnqStore* getInstance();

private:
    PnqStore() : PnStore(OqsCopy::kPlatform) {}
};

// The platform copy's table, in ".corvane_analysis_nexo.db".
class PnqSqlite : public PnSqlite {
public:
    static PnqSqlite* getInstance();

private:
    PnqSqlite() : PnSqlite(OqsCopy::kPlatform) {}
};
