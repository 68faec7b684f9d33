/*
 * Shows the state of the location service and, while it runs, the last position. The buttons start
 * and stop the service before the rows of the same draw are read.
 */
#include "debugger/InputLocationInformationWindow.h"

#include "debugger/InformationText.h"
#include "platform/LocationService.h"

namespace debugger {

using platform::LocationService;
using T = InformationText;

void InputLocationInformationWindow::DrawControls() {
    const int pressed = DrawEnableButtons();
    // The two tests exclude each other, and 0, for no press, reaches neither call.
    if (pressed > 0) LocationService::Start();
    if (pressed < 0) LocationService::Stop();
}

std::vector<InformationRow> InputLocationInformationWindow::Rows() const {
    // The status is read once, so the row shown and the test below use the same value.
    const platform::LocationServiceStatus status = LocationService::status();
    std::vector<InformationRow> rows{
        {"Is Enabled By User", T::Bool(LocationService::isEnabledByUser())},
        {"Status", platform::LocationServiceStatusName(status)},
    };
    // In states other than Running the page shows just the two rows above and does not ask for a
    // position.
    if (status != platform::LocationServiceStatus::Running) return rows;
    const platform::LocationInfo data = LocationService::lastData();
    rows.insert(rows.end(), {
                                {"Horizontal Accuracy", T::Float(data.horizontalAccuracy)},
                                {"Vertical Accuracy", T::Float(data.verticalAccuracy)},
                                {"Longitude", T::Float(data.longitude)},
                                {"Latitude", T::Float(data.latitude)},
                                {"Altitude", T::Float(data.altitude)},
                                {"Timestamp", T::Float(data.timestamp)},
                            });
    return rows;
}

}  // namespace debugger
