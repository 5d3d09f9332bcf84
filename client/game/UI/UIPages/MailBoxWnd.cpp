#include "MailBoxWnd.h"

namespace VeyGame {

const ZoRTTI MailBoxWnd::sRTTI("MailBoxWnd", &KestrelWindow::sRTTI);

}  // namespace VeyGame
