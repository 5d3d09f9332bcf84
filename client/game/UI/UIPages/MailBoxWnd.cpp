#include "MailBoxWnd.h"

namespace VeyGame {

const ZoRTTI MailBoxWnd::sRTTI("MailBoxWnd", &MailBoxWindowUI::sRTTI);

}  // namespace VeyGame
