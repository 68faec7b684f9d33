/*
 * Checks which host DebuggerHostLink::Live answers: the one set last, and null once that host is
 * destroyed or the process state is reset.
 */
#include <gtest/gtest.h>

#include <memory>

#include "debugger/DebuggerHostLink.h"
#include "platform/ProcessState.h"

namespace {

class Host : public debugger::DebuggerHostLink {
public:
    void RegisterDebuggerWindow(const std::string&, std::shared_ptr<debugger::IDebuggerWindow>,
                                const std::vector<std::any>&) override {}
    bool UnregisterDebuggerWindow(const std::string&) override { return false; }
};

TEST(DebuggerHostLink, AHostThatIsGoneIsNeverAnswered) {
    auto host = std::make_unique<Host>();
    debugger::DebuggerHostLink::SetLive(host.get());
    EXPECT_EQ(debugger::DebuggerHostLink::Live(), host.get());
    // Live is asked after the host is destroyed, so a link that merely kept the raw pointer would
    // still answer the old address.
    host.reset();
    EXPECT_EQ(debugger::DebuggerHostLink::Live(), nullptr);
}

TEST(DebuggerHostLink, TheLatestHostIsLiveUntilTheProcessStateIsReset) {
    Host first;
    Host second;
    debugger::DebuggerHostLink::SetLive(&first);
    debugger::DebuggerHostLink::SetLive(&second);
    EXPECT_EQ(debugger::DebuggerHostLink::Live(), &second);
    // Both hosts are still alive here, so only the reset can make Live answer null.
    platform::ProcessState::ResetAll();
    EXPECT_EQ(debugger::DebuggerHostLink::Live(), nullptr);
}

}  // namespace
