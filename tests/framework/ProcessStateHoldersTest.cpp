#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/GlobalData.h"
#include "platform/ProcessState.h"

namespace {

// The holders of every system folder register when the system library loads, so the fixtures' one call
// reaches them all.
TEST(ProcessStateHolders, EachSystemFolderRegistersItsHolders) {
    const auto names = platform::ProcessState::Names();
    for (const char* holder :
         {"GlobalData", "KeywordEncryption", "LangModule", "ConfigMgr", "ReportManager", "DebuggerHostLink"})
        EXPECT_NE(std::find(names.begin(), names.end(), holder), names.end()) << holder;
}

TEST(ProcessStateHolders, OnePassBringsAHolderBackToItsStart) {
    framework::GlobalData::IsLookVideo = true;
    platform::ProcessState::ResetAll();
    EXPECT_FALSE(framework::GlobalData::IsLookVideo);
}

}  // namespace
