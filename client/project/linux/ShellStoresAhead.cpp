#include "ShellStoresAhead.h"

#include "PnPush.h"
#include "Ybs.h"

void ShellStoresAhead::Start(const std::string& statAppKey) {
    if (mWorker.joinable()) return;
    // In the order the launch used them in: the push client's first.
    mWorker = std::thread([statAppKey]() {
        PnPush::openStore();
        Ybs::openStore(statAppKey);
    });
}

void ShellStoresAhead::Wait() {
    if (mWorker.joinable()) mWorker.join();
}
