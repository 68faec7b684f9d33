#include <string>

#include <gtest/gtest.h>

#include "tests/app/QuellmoorProcess.h"
#include "tests/support/TempFolder.h"

namespace {

int Count(const std::string& text, const std::string& fragment) {
    int count = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
    return count;
}

// Without the game's purchase procedure every purchase would find no product; the start-up brings it up once,
// with the shipped product table.
TEST(PurchaseStartup, TheGamesStartUpLoadsTheProductTableOnce) {
    testing_support::TempFolder folder;
    const auto result =
        app_tests::RunQuellmoor({"--headless", "--frames", "400", "--data-dir", folder / "data",
                                 "--assets=" + app_tests::PackagedAssets(), "--device",
                                 std::string(QUELLMOOR_SOURCE_DIR) + "/content/device/debug.json"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    ASSERT_NE(result.output.find("显示主UI"), std::string::npos) << result.output;
    EXPECT_EQ(Count(result.output, "加载商品配置表="), 1) << result.output;
    EXPECT_EQ(Count(result.output, "IAP:内购初始化完成"), 1) << result.output;
    EXPECT_EQ(result.output.find("初始化商品列表错误"), std::string::npos);
}

}  // namespace
