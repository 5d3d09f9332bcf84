#include "BuyShopImpl.h"

namespace VeyGame {

const ZoRTTI BuyShopImpl::sRTTI("BuyShopImpl", &KestrelWindow::sRTTI);

}  // namespace VeyGame
