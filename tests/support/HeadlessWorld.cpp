#include "tests/support/HeadlessWorld.h"

#include "platform/ProcessState.h"
#include "platform/Time.h"

namespace testing_support {

// Every test starts and ends with the process-wide state of a new process; the world's objects go first,
// since their teardown may still use that state.
void HeadlessWorld::SetUp() {
    platform::World::Reset();
    platform::ProcessState::ResetAll();
    platform::Time::SetTimeScale(1.0f);
    platform::Log::SetConsole(false);
    platform::Log::DrainMainThread();  // lines other threads wrote during an earlier test are not this test's
    subscription_ =
        platform::Log::Subscribe([this](const std::string& m, const std::string&, platform::LogType t) {
            logLines.push_back(m);
            logTypes.push_back(t);
        });
}

void HeadlessWorld::TearDown() {
    platform::World::Reset();
    platform::ProcessState::ResetAll();
    platform::Time::SetTimeScale(1.0f);
    platform::Log::Unsubscribe(subscription_);
    platform::Log::SetConsole(true);
}

void HeadlessWorld::RunFrames(int count, double dt) {
    for (int i = 0; i < count; ++i) platform::World::Get().Step(dt);
}

void HeadlessWorld::RunSeconds(double seconds, double dt) {
    RunFrames(static_cast<int>(seconds / dt + 0.5), dt);
}

bool HeadlessWorld::Logged(const std::string& fragment) const {
    for (const auto& line : logLines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace testing_support
