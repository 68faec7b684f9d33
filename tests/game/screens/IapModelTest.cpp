/*
 * Checks how the list of bought products passes between the model and its save file. Two of the
 * tests put a save in place by hand before Start, so that the model made there reads it; the first
 * goes the other way, calls OnSave and reads the file.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/game/screens/IapFixture.h"

namespace {

using nlohmann::json;

class IapModelTest : public game_tests::IapGameTest {
protected:
    static void WriteSave(const std::string& text) {
        framework::EncryptedFileStore::SaveLocalDataFile("IapModel", text, true);
    }
};

TEST_F(IapModelTest, ANewPlayerStartsWithAnEmptyListWrittenAsJson) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Iap().data);
    Iap().OnSave();
    EXPECT_EQ(framework::EncryptedFileStore::ReadLocalDataFile("IapModel", true), R"({"buyProductList":[]})");
    EXPECT_EQ(Iap().DataKey(), "IapModel");
}

TEST_F(IapModelTest, TheSavedListIsReadBack) {
    struct Case {
        const char* name;
        std::string save;
        bool hasList;
        bool bought;
    };
    // A null list is kept as absent, while a missing key gives a list that is present and empty.
    // Neither counts as a purchase.
    const std::vector<Case> cases = {
        {"a list", R"({"buyProductList":["orvandel.removeads"]})", true, true},
        {"null", R"({"buyProductList":null})", false, false},
        {"no key", R"({})", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSave(c.save);
        ASSERT_NO_FATAL_FAILURE(Start());
        EXPECT_EQ(Iap().data->buyProductList.has_value(), c.hasList);
        EXPECT_EQ(Iap().HasBuyProduct("orvandel.removeads"), c.bought);
        EXPECT_FALSE(Iap().HasBuyProduct("quellmoor.goldpack"));
        // The next round's Start has to build a new model from the next save.
        Release();
    }
}

TEST_F(IapModelTest, ADamagedSaveIsKeptAsideAndTheModelStartsAfresh) {
    WriteSave("{not json");
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Iap().data);
    // An absent list would not compare equal to an empty one.
    EXPECT_EQ(Iap().data->buyProductList, std::vector<std::string>{});
    EXPECT_TRUE(Logged("存档[IapModel]无法读取:"));
}

}  // namespace
