#include "MainWindow.h"

namespace VeyGame {

const ZoRTTI MainWindow::sRTTI("MainWindow", &KestrelWindow::sRTTI);

}  // namespace VeyGame
