/*
 * Calls static Java methods from C++ against a simulated device and checks the answers. A
 * JavaClass is fetched by name, CallStatic derives a JNI signature from the C++ result and
 * argument types, and the device answers if it has a method with exactly that signature. Calls
 * that reach a method are kept in the device's call log. A failed lookup is logged as an error and
 * answers the result type's default value, so the tests look at both the answers and the logs.
 */
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/android/JavaClass.h"
#include "tests/platform/DeviceFixture.h"

namespace android_tests {
namespace {

using platform::android::JavaClass;
using platform::android::JavaString;

class JavaClassTest : public DeviceTest {};

// Addresses are compared: asking again for a name must give the same object, not an equal one.
TEST_F(JavaClassTest, OneObjectPerClassNameKeptForTheRun) {
    JavaClass& first = JavaClass::Get(platform::android::kGameActHelper);
    EXPECT_EQ(&first, &JavaClass::Get(platform::android::kGameActHelper));
    EXPECT_NE(&first, &JavaClass::Get(platform::android::kBaseActivityHelper));
    EXPECT_EQ(first.className(), "com.tirvane.game.GameActHelper");
}

TEST_F(JavaClassTest, ResolvesOverloadsByTheirArgumentSignature) {
    ASSERT_TRUE(device().SetAnswer("getDaysByFirstLaunch", 7));
    EXPECT_EQ(GameActHelper().CallStatic<std::int32_t>("getDaysByFirstLaunch"), 7);

    // The C++ argument types pick the overload: text and bool for the short form, three more
    // floats for the long one. The results 1 and 2 number the sounds in the order played, and the
    // last float, 0.5, arrives as the gain of sound 2.
    const int shortForm =
        GameActHelper().CallStatic<std::int32_t>("playEffect", "Android/k/audio/once/Hit", false);
    const int longForm = GameActHelper().CallStatic<std::int32_t>(
        "playEffect", std::string("Android/k/audio/once/Hit"), true, 1.0f, 0.0f, 0.5f);
    EXPECT_EQ(shortForm, 1);
    EXPECT_EQ(longForm, 2);
    EXPECT_FLOAT_EQ(device().soundPool().sounds().at(2).gain, 0.5f);

    auto& report = Class(platform::android::kBaseActivityHelper);
    report.CallStatic("onEvent", "starttimes", "Quellmoor");
    report.CallStatic("onEvent", "starttimes", "Quellmoor", 3);
    ASSERT_EQ(device().CallsTo("onEvent").size(), 2u);
    EXPECT_EQ(device().CallsTo("onEvent")[0].descriptor, "(Ljava/lang/String;Ljava/lang/String;)V");
    EXPECT_EQ(device().CallsTo("onEvent")[1].descriptor, "(Ljava/lang/String;Ljava/lang/String;I)V");
    EXPECT_FALSE(LoggedError("NoSuchMethodError"));
}

TEST_F(JavaClassTest, WrongSignatureLogsMethodNotFoundAndAnswersTheDefault) {
    ASSERT_TRUE(device().SetAnswer("getDaysByFirstLaunch", 7));
    ASSERT_TRUE(device().SetAnswer("getPackageName", "com.example"));
    struct Case {
        const char* what;
        std::string expectedSignature;
        // Calls without a result have no default to compare and return true, which leaves the
        // decision to the log checks.
        std::function<bool()> callAnswersDefault;
    };
    const std::vector<Case> cases = {
        {"result kind differs", "()Ljava/lang/String;",
         [] { return GameActHelper().CallStatic<std::string>("getDaysByFirstLaunch").empty(); }},
        {"extra argument", "(I)I",
         [] { return GameActHelper().CallStatic<std::int32_t>("getDaysByFirstLaunch", 1) == 0; }},
        {"long where int is declared", "(J)V",
         [] {
             // JNI signatures must match exactly: a 64-bit integer is J and isn't narrowed to a
             // declared int, I.
             GameActHelper().CallStatic("openApp", std::int64_t{3});
             return true;
         }},
        {"missing argument", "()Z",
         [] { return !GameActHelper().CallStatic<bool>("hasUnFinishOrderStatic"); }},
        {"text query called for a truth value", "()Z",
         [] { return !GameActHelper().CallStatic<bool>("getPackageName"); }},
        {"unknown method", "()V",
         [] {
             GameActHelper().CallStatic("noSuchMethod");
             return true;
         }},
        {"method of another class", "()F",
         [] { return Class(platform::android::kAdsManager).CallStatic<float>("getEffectsVolume") == 0.0f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, or an error logged by an earlier one could satisfy the checks
        // below.
        logLines.clear();
        logTypes.clear();
        device().ClearCallLog();
        EXPECT_TRUE(c.callAnswersDefault());
        EXPECT_TRUE(LoggedError("java.lang.NoSuchMethodError"));
        EXPECT_TRUE(LoggedError("signature='" + c.expectedSignature + "'"));
        EXPECT_TRUE(device().callLog().empty());
    }
    // The wrong calls left the right ones working.
    EXPECT_EQ(GameActHelper().CallStatic<std::int32_t>("getDaysByFirstLaunch"), 7);
}

TEST_F(JavaClassTest, ErrorNamesTheMethodAndTheClass) {
    GameActHelper().CallStatic<std::int32_t>("getDaysByFirstLaunch", std::string("x"));
    EXPECT_TRUE(
        LoggedError("no static method with name='getDaysByFirstLaunch' signature='(Ljava/lang/String;)I' in "
                    "class Lcom/tirvane/game/GameActHelper;"));
}

TEST_F(JavaClassTest, UnknownClassIsReportedOnFirstUseAndItsCallsFail) {
    static int run = 0;  // a name never asked for before, also when the test is repeated
    const std::string name = "com.tirvane.nothing.Here" + std::to_string(++run);
    JavaClass& missing = JavaClass::Get(name);
    EXPECT_TRUE(LoggedError("java.lang.ClassNotFoundException: " + name));
    // The object exists although its class doesn't, so a call on it fails like a wrong signature:
    // a method error in the log and 0 as the answer.
    EXPECT_EQ(missing.CallStatic<std::int32_t>("getDaysByFirstLaunch"), 0);
    EXPECT_TRUE(LoggedError("NoSuchMethodError"));
}

// JavaString() is Java's null and JavaString("") the empty text. Reading as JavaString keeps the
// two apart, while reading a null as std::string gives "" and loses the difference.
TEST_F(JavaClassTest, NullTextIsNotTheEmptyText) {
    GameActHelper().CallStatic("copyMsgToClipboard", JavaString());
    EXPECT_EQ(GameActHelper().CallStatic<JavaString>("getClipboardMsg"), std::nullopt);
    EXPECT_EQ(GameActHelper().CallStatic<std::string>("getClipboardMsg"), "");
    GameActHelper().CallStatic("copyMsgToClipboard", "");
    EXPECT_EQ(GameActHelper().CallStatic<JavaString>("getClipboardMsg"), JavaString(""));
    EXPECT_EQ(device().CallsTo("copyMsgToClipboard")[0].arguments, std::vector<std::string>{"null"});
}

TEST_F(JavaClassTest, ArraysAndLongsCrossTheBridge) {
    const std::vector<std::int32_t> rect = {10, 20, 300, 100};
    const int widget = Class(platform::android::kCocos2dxAdsViewHelper)
                           .CallStatic<std::int32_t>(
                               "showAdsStatic", 2, 99, rect, rect, rect, std::vector<std::int32_t>{0, 0, 0},
                               std::vector<std::int32_t>{0, 0, 0}, std::vector<std::int32_t>{255, 255, 255});
    // A failed call would answer 0 too, so the recorded call checked below is what shows that this
    // one arrived.
    EXPECT_EQ(widget, 0);
    Class(platform::android::kShareHelper)
        .CallStatic("shareApp", 1, "title", "content", "", std::vector<std::string>{"a", "b"}, 0);
    GameActHelper().CallStatic("vibrateStatic", std::int64_t{30}, 2);

    const auto ads = device().CallsTo("showAdsStatic");
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].descriptor, "(II[I[I[I[I[I[I)I");
    EXPECT_EQ(ads[0].arguments[2], "[10,20,300,100]");
    EXPECT_EQ(device().CallsTo("shareApp").at(0).arguments[4], "[a,b]");
    EXPECT_EQ(device().CallsTo("vibrateStatic").at(0).descriptor, "(JI)V");
}

TEST_F(JavaClassTest, ExceptionOnTheJavaSideIsLoggedAndAnswersTheDefault) {
    // The exception must stop at the bridge: CallStatic answers 0 instead of letting it through.
    device().Define<std::int32_t()>("test.Thrower", "fail",
                                    []() -> std::int32_t { throw std::runtime_error("simulated failure"); });
    EXPECT_EQ(JavaClass::Get("test.Thrower").CallStatic<std::int32_t>("fail"), 0);
    bool logged = false;
    // logLines and logTypes share their index, so type and text are matched within one entry.
    for (std::size_t i = 0; i < logLines.size(); ++i)
        logged |= logTypes[i] == platform::LogType::Exception &&
                  logLines[i].find("simulated failure") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace android_tests
