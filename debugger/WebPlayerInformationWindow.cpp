#include "debugger/WebPlayerInformationWindow.h"

namespace debugger {

// The game is started as an application, not from a web address.
std::vector<InformationRow> WebPlayerInformationWindow::Rows() const {
    return {{"Absolute URL", ""}};
}

}  // namespace debugger
