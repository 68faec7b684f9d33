#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/InputScript.h"
#include "tests/support/CaseName.h"

namespace {

using platform::InputScript;
using platform::InputScriptError;
using Action = InputScript::Step::Action;

std::string ErrorOf(const std::string& script) {
    try {
        InputScript::Parse(script, "play.txt");
    } catch (const InputScriptError& e) {
        return e.what();
    }
    return "no error";
}

struct BadLine {
    const char* script;
    const char* error;
};

void PrintTo(const BadLine& c, std::ostream* out) {
    *out << c.script;
}

class BadScriptLines : public testing::TestWithParam<BadLine> {};

TEST_P(BadScriptLines, NameTheFileTheLineAndTheProblem) {
    EXPECT_EQ(ErrorOf(GetParam().script), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    InputScript, BadScriptLines,
    testing::Values(
        BadLine{"# taps\n\ntap 1 2", "play.txt:3: expected 'at <seconds> <action> ...'"},
        BadLine{"at 1", "play.txt:1: expected 'at <seconds> <action> ...'"},
        BadLine{"at soon tap 1 2", "play.txt:1: bad time 'soon'"},
        BadLine{"at -1 tap 1 2", "play.txt:1: the time must not be negative, not '-1'"},
        BadLine{"at inf tap 1 2", "play.txt:1: bad time 'inf'"},
        BadLine{"at 1 jump 1 2", "play.txt:1: unknown action 'jump'"},
        BadLine{"at 1 tap 1", "play.txt:1: usage: at <seconds> tap <x> <y>"},
        BadLine{"at 1 tap 1 2 3", "play.txt:1: usage: at <seconds> tap <x> <y>"},
        BadLine{"at 1 tap 1 nan", "play.txt:1: bad y 'nan'"},
        BadLine{"at 1 tap 1,5 2", "play.txt:1: bad x '1,5'"},
        BadLine{"at 1 drag 0 0 1 1 0", "play.txt:1: duration must be more than 0, not '0'"},
        BadLine{"at 1 down -1 0 0", "play.txt:1: bad finger '-1' (0 to 99)"},
        BadLine{"at 1 mousedown 3 0 0", "play.txt:1: bad button '3' (0 to 2)"},
        BadLine{"at 1 key Foo", "play.txt:1: unknown key 'Foo'"},
        BadLine{"at 1 key A hold", "play.txt:1: usage: at <seconds> key <name> [hold <seconds>]"},
        BadLine{"at 1 key A for 2", "play.txt:1: usage: at <seconds> key <name> [hold <seconds>]"},
        BadLine{"at 1 focus maybe", "play.txt:1: expected true or false, not 'maybe'"},
        BadLine{"at 1 quit now", "play.txt:1: usage: at <seconds> quit"},
        BadLine{"at 1 text", "play.txt:1: usage: at <seconds> text <characters>"},
        BadLine{"at 1 up 2", "play.txt:1: finger 2 is not down"},
        BadLine{"at 1 down 0 1 1\nat 2 down 0 2 2", "play.txt:2: finger 0 is already down"},
        BadLine{"at 2 up 0\nat 1 down 0 1 1\nat 3 move 0 1 1", "play.txt:3: finger 0 is not down"},
        BadLine{"at 1 keyup Space", "play.txt:1: key Space is not down"},
        BadLine{"at 0 key A hold 2\nat 1 keydown A", "play.txt:2: key A is already down"},
        BadLine{"at 1 mouseup 0 1 1", "play.txt:1: mouse button 0 is not down"}),
    testing_support::PrintedCaseName());

TEST(InputScript, OrdersStepsByTimeAndExpandsHeldKeys) {
    const auto script = InputScript::Parse(
        "at 2 quit\n"
        "at 0 key Return hold 1\n"
        "at 1 keydown Return\n"  // the hold's release comes first at 1 s
        "at 1 text  hello world  \n"
        "at 1.5 keyup RETURN\n",
        "play.txt");
    const auto& steps = script.steps();
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].action, Action::KeyDown);
    EXPECT_EQ(steps[1].action, Action::KeyUp);
    EXPECT_DOUBLE_EQ(steps[1].at, 1.0);
    EXPECT_EQ(steps[1].line, 2);
    EXPECT_EQ(steps[2].action, Action::KeyDown);
    EXPECT_EQ(steps[3].text, "hello world");
    EXPECT_EQ(steps[4].key, platform::KeyCode::Return);
    EXPECT_EQ(steps[5].action, Action::Quit);
}

TEST(InputScript, MissingFileIsNamed) {
    const std::string path = (std::filesystem::temp_directory_path() / "no-such-input-script.txt").string();
    try {
        InputScript::Load(path);
        FAIL() << "no error";
    } catch (const InputScriptError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
}

TEST(KeyCode, NamesReadBack) {
    for (int code = 0; code < platform::kKeyCodeCount; ++code) {
        const auto key = static_cast<platform::KeyCode>(code);
        const std::string name = platform::KeyCodeName(key);
        if (name.empty()) continue;
        EXPECT_EQ(platform::KeyCodeFromName(name), key) << name;
    }
    EXPECT_EQ(platform::KeyCodeName(platform::KeyCode::Alpha7), "Alpha7");
    EXPECT_EQ(platform::KeyCodeName(platform::KeyCode::F12), "F12");
    EXPECT_EQ(platform::KeyCodeFromName("uparrow"), platform::KeyCode::UpArrow);
    EXPECT_EQ(platform::KeyCodeFromName("Alpha10"), std::nullopt);
}

}  // namespace
