#include "debugger/ProfilerInformationWindow.h"

#include <cstdint>

#include "debugger/InformationText.h"
#include "platform/LoadedObjects.h"

namespace debugger {

using T = InformationText;

// There is no profiler to switch on. The memory in use is what the loaded objects hold; the allocator's
// reserves, the graphics driver's memory and a managed heap are not known here and show 0.
std::vector<InformationRow> ProfilerInformationWindow::Rows() const {
    std::int64_t used = 0;
    for (const platform::LoadedObject& object :
         platform::LoadedObjects::Find(platform::LoadedObjectKind::All))
        used += object.size;
    const std::string none = GetByteLengthString(0);
    return {
        {"Supported", T::Bool(false)},
        {"Enabled", T::Bool(false)},
        {"Enable Binary Log", "False"},
        {"Area Count", T::Int(0)},
        {"Max Used Memory", GetByteLengthString(used)},
        {"Managed Used Size", none},
        {"Managed Heap Size", none},
        {"Used Heap Size", GetByteLengthString(used)},
        {"Total Allocated Memory", GetByteLengthString(used)},
        {"Total Reserved Memory", none},
        {"Total Unused Reserved Memory", none},
        {"Allocated Memory For Graphics Driver", none},
        {"Temp Allocator Size", none},
    };
}

}  // namespace debugger
