/*
 * Reports the accelerometer as three rows: the current reading, the number of events and one text
 * that joins them all.
 */
#include "debugger/InputAccelerationInformationWindow.h"

#include "debugger/InformationText.h"
#include "framework/Utility.h"
#include "platform/Accelerometer.h"

namespace debugger {

using platform::Accelerometer;
using T = InformationText;

std::vector<InformationRow> InputAccelerationInformationWindow::Rows() const {
    // One local list feeds both the count and the text, so the two rows agree.
    const std::vector<platform::AccelerationEvent> events = Accelerometer::events();
    std::string eventText;
    for (std::size_t i = 0; i < events.size(); ++i) {
        // The separator precedes each entry but the first; no events give an empty text.
        if (i > 0) eventText += "; ";
        eventText += framework::Utility::Text::Format("{0}, {1}", T::Vector(events[i].acceleration),
                                                      events[i].deltaTime);
    }
    return {
        {"Acceleration", T::Vector(Accelerometer::acceleration())},
        {"Acceleration Event Count", T::Int(static_cast<long long>(events.size()))},
        {"Acceleration Events", eventText},
    };
}

}  // namespace debugger
