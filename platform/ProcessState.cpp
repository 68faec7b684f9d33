#include "platform/ProcessState.h"

#include <utility>

namespace platform {
namespace {

struct Entry {
    std::string name;
    ProcessState::Reset reset;
};

// Made on first use, so that holders registering during static initialisation find it, whatever the order.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

bool ProcessState::Register(std::string name, Reset reset) {
    Entries().push_back({std::move(name), std::move(reset)});
    return true;
}

void ProcessState::ResetAll() {
    const std::size_t count = Entries().size();
    for (std::size_t i = 0; i < count; ++i) {
        const Reset reset = Entries()[i].reset;  // a reset may register and so move the list
        if (reset) reset();
    }
}

std::vector<std::string> ProcessState::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Entries()) names.push_back(entry.name);
    return names;
}

}  // namespace platform
