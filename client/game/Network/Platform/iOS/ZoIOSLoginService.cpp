#include "ZoIOSLoginService.h"

ZoIOSLoginService* ZoIOSLoginService::GetInstance() {
    // Lives for the whole run, as the socket manager that pumps it does.
    static ZoIOSLoginService instance;
    return &instance;
}
