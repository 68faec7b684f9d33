#include "debugger/PathInformationWindow.h"

#include "platform/Application.h"

namespace debugger {

using platform::Application;

// The game keeps no cache folder of its own and its log file is chosen on the command line: both empty.
std::vector<InformationRow> PathInformationWindow::Rows() const {
    return {
        {"Data Path", Application::dataPath()},
        {"Persistent Data Path", Application::persistentDataPath()},
        {"Streaming Assets Path", Application::streamingAssetsPath()},
        {"Temporary Cache Path", ""},
        {"Console Log Path", ""},
    };
}

}  // namespace debugger
