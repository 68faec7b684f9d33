/*
 * Turns script text into steps in playing order, or throws an InputScriptError at the first
 * problem found. Line splits and checks the text of one line, ReadLine makes one or two steps from
 * it, and Parse sorts the steps of the whole script by time. Only then does PressChecker match
 * presses with releases, because the lines may stand in any order in the text. A malformed line is
 * therefore reported before a press that does not match, even when the malformed line comes later.
 */
#include "platform/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "platform/File.h"

namespace platform {
namespace {

using Action = InputScript::Step::Action;

struct Token {
    std::string text;
    // Index of the token's first character in the line; RestFrom uses it to cut the original text,
    // inner blanks included.
    std::size_t offset;
};

// Splits at runs of whitespace: "at 1  tap" gives "at" at offset 0, "1" at 3 and "tap" at 6. A
// carriage return left at the end of a line counts as whitespace, so it never becomes part of a
// token.
std::vector<Token> Tokenise(const std::string& line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // Trailing blanks leave start at the end of the line. Without this test they would add an
        // empty token, and Line::empty reads the first character of a token.
        if (i > start) tokens.push_back({line.substr(start, i - start), start});
    }
    return tokens;
}

// Serves as the list of known actions as well as the source of the usage messages. A new action
// needs an entry here and a branch in ReadLine: without the entry it is rejected as unknown,
// without the branch it is read as quit.
const std::map<std::string, std::string, std::less<>>& Usages() {
    static const std::map<std::string, std::string, std::less<>> usages{
        {"tap", "<x> <y>"},
        {"drag", "<x0> <y0> <x1> <y1> <seconds>"},
        {"down", "<finger> <x> <y>"},
        {"move", "<finger> <x> <y>"},
        {"up", "<finger>"},
        {"cancel", "<finger>"},
        {"key", "<name> [hold <seconds>]"},
        {"keydown", "<name>"},
        {"keyup", "<name>"},
        {"mousedown", "<button> <x> <y>"},
        {"mouseup", "<button> <x> <y>"},
        {"mousemove", "<x> <y>"},
        {"scroll", "<dy>"},
        {"text", "<characters>"},
        {"focus", "true|false"},
        {"pause", "true|false"},
        {"quit", ""},
    };
    return usages;
}

// One line being read: its tokens ("at", time, action, arguments) and where to report problems.
class Line {
public:
    Line(const std::string& file, int number, std::string text)
        : file_(file), number_(number), text_(std::move(text)), tokens_(Tokenise(text_)) {}

    // Only the first token is tested, so a "#" further along the line is an ordinary argument.
    bool empty() const { return tokens_.empty() || tokens_[0].text[0] == '#'; }
    int number() const { return number_; }
    std::size_t size() const { return tokens_.size(); }
    const std::string& operator[](std::size_t i) const { return tokens_[i].text; }
    // The rest of the line from token i on, without trailing blanks.
    std::string RestFrom(std::size_t i) const {
        std::string rest = text_.substr(tokens_[i].offset);
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
        return rest;
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw InputScriptError(file_ + ":" + std::to_string(number_) + ": " + problem);
    }

    // The 3 stands for "at", the time and the action: a tap with its 2 arguments has 5 tokens.
    void ExpectArguments(std::size_t count) const {
        if (size() != 3 + count) FailUsage();
    }
    // The action must already be known to be in Usages, since the result of find is used without a
    // test. ReadLine checks this before it reads any arguments.
    [[noreturn]] void FailUsage() const {
        const std::string& usage = Usages().find(tokens_[2].text)->second;
        Fail("usage: at <seconds> " + tokens_[2].text + (usage.empty() ? "" : " " + usage));
    }

    // The whole token has to be a number: for "1.5s" from_chars stops at the "s", so end is not
    // the end of the token and the line fails. from_chars also accepts "inf" and "nan", which
    // isfinite then refuses.
    double Number(std::size_t i, const char* what) const {
        const std::string& t = tokens_[i].text;
        double value = 0.0;
        const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
        if (error != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
            Fail(std::string("bad ") + what + " '" + t + "'");
        return value;
    }
    double Positive(std::size_t i, const char* what) const {
        const double value = Number(i, what);
        if (value <= 0.0) Fail(std::string(what) + " must be more than 0, not '" + tokens_[i].text + "'");
        return value;
    }
    // Accepts 0 to maximum, both included. "2.0" fails because parsing stops at the point.
    int Integer(std::size_t i, const char* what, int maximum) const {
        const std::string& t = tokens_[i].text;
        int value = -1;
        const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
        if (error != std::errc() || end != t.data() + t.size() || value < 0 || value > maximum)
            Fail(std::string("bad ") + what + " '" + t + "' (0 to " + std::to_string(maximum) + ")");
        return value;
    }
    // Reads tokens i and i + 1, so the caller checks the argument count first. Braces evaluate
    // from left to right, which means a bad x is reported before a bad y.
    glm::vec2 Point(std::size_t i) const {
        return {static_cast<float>(Number(i, "x")), static_cast<float>(Number(i + 1, "y"))};
    }
    KeyCode Key(std::size_t i) const {
        const auto key = KeyCodeFromName(tokens_[i].text);
        if (!key) Fail("unknown key '" + tokens_[i].text + "'");
        return *key;
    }
    bool Flag(std::size_t i) const {
        std::string t = tokens_[i].text;
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
        if (t != "true" && t != "false") Fail("expected true or false, not '" + tokens_[i].text + "'");
        return t == "true";
    }

private:
    // Refers to the name passed to Parse, so a Line must not outlive that call.
    const std::string& file_;
    int number_;
    // Has to be declared before tokens_: members are initialised in this order, and the
    // constructor splits this member because its parameter has been moved from by then.
    std::string text_;
    std::vector<Token> tokens_;
};

constexpr int kMaxFinger = 99;
constexpr int kMaxButton = 2;

// A step with its sort key: time, then line order; a hold's release goes before the lines of its time.
struct Ordered {
    InputScript::Step step;
    // The line number, or -1 for the release that ends a hold.
    int sequence;
    // Orders the steps made from one line at the same time.
    int sub;
    auto Key() const { return std::tuple(step.at, sequence, sub); }
};

// Expects a line that is not empty, as Parse ensures; line[0] would otherwise not exist.
void ReadLine(const Line& line, int sequence, std::vector<Ordered>& out) {
    if (line[0] != "at" || line.size() < 3) line.Fail("expected 'at <seconds> <action> ...'");
    InputScript::Step step;
    step.line = line.number();
    step.at = line.Number(1, "time");
    if (step.at < 0.0) line.Fail("the time must not be negative, not '" + line[1] + "'");
    const std::string& action = line[2];
    if (!Usages().contains(action)) line.Fail("unknown action '" + action + "'");
    // Copies step as it stands at the call, so its fields have to be filled in first. Afterwards
    // step can be changed and added again, as the key action does for its release.
    auto add = [&](Action a, int sub = 0) {
        step.action = a;
        out.push_back({step, sequence, sub});
    };
    if (action == "tap") {
        line.ExpectArguments(2);
        step.from = line.Point(3);
        add(Action::Tap);
    } else if (action == "drag") {
        line.ExpectArguments(5);
        step.from = line.Point(3);
        step.to = line.Point(5);
        step.duration = line.Positive(7, "duration");
        add(Action::Drag);
    } else if (action == "down" || action == "move") {
        line.ExpectArguments(3);
        step.id = line.Integer(3, "finger", kMaxFinger);
        step.from = line.Point(4);
        add(action == "down" ? Action::FingerDown : Action::FingerMove);
    } else if (action == "up" || action == "cancel") {
        line.ExpectArguments(1);
        step.id = line.Integer(3, "finger", kMaxFinger);
        add(action == "up" ? Action::FingerUp : Action::FingerCancel);
    } else if (action == "key") {
        // Either 4 tokens ("at 2 key A") or 6 ("at 2 key A hold 0.5").
        if (line.size() != 4 && (line.size() != 6 || line[4] != "hold")) line.FailUsage();
        step.key = line.Key(3);
        // Positive refuses 0, so 0 can stand for "no hold" below.
        const double hold = line.size() == 6 ? line.Positive(5, "hold") : 0.0;
        add(Action::KeyDown);
        step.at += hold;
        if (hold > 0.0) {
            step.action = Action::KeyUp;
            out.push_back({step, -1, 0});
        } else {
            // Same time and line as the press; sub 1 puts the release right behind it.
            add(Action::KeyUp, 1);
        }
    } else if (action == "keydown" || action == "keyup") {
        line.ExpectArguments(1);
        step.key = line.Key(3);
        add(action == "keydown" ? Action::KeyDown : Action::KeyUp);
    } else if (action == "mousedown" || action == "mouseup") {
        line.ExpectArguments(3);
        step.id = line.Integer(3, "button", kMaxButton);
        step.from = line.Point(4);
        add(action == "mousedown" ? Action::MouseDown : Action::MouseUp);
    } else if (action == "mousemove") {
        line.ExpectArguments(2);
        step.from = line.Point(3);
        add(Action::MouseMove);
    } else if (action == "scroll") {
        line.ExpectArguments(1);
        step.amount = static_cast<float>(line.Number(3, "scroll amount"));
        add(Action::Scroll);
    } else if (action == "text") {
        if (line.size() < 4) line.FailUsage();
        // Taken from the raw line, not joined from tokens, so several blanks between words
        // survive.
        step.text = line.RestFrom(3);
        add(Action::Text);
    } else if (action == "focus" || action == "pause") {
        line.ExpectArguments(1);
        step.flag = line.Flag(3);
        add(action == "focus" ? Action::Focus : Action::Pause);
    } else {
        // Only quit is left here, as unknown actions were refused above.
        line.ExpectArguments(0);
        add(Action::Quit);
    }
}

// Presses and releases must alternate for each named finger, key and mouse button.
class PressChecker {
public:
    explicit PressChecker(const std::string& file) : file_(file) {}

    // Has to be given the steps in playing order, because the sets hold what is down after the
    // steps seen so far. Steps from key and keydown share one set: a keydown of A during a hold of
    // A fails. Whatever is still down at the end of the script is accepted.
    void Check(const InputScript::Step& s) {
        switch (s.action) {
            case Action::FingerDown:
                Press(fingers_, s.id, s, "finger " + std::to_string(s.id));
                break;
            case Action::FingerMove:
                Held(fingers_, s.id, s, "finger " + std::to_string(s.id));
                break;
            case Action::FingerUp:
            case Action::FingerCancel:
                Release(fingers_, s.id, s, "finger " + std::to_string(s.id));
                break;
            case Action::KeyDown:
                Press(keys_, static_cast<int>(s.key), s, "key " + KeyCodeName(s.key));
                break;
            case Action::KeyUp:
                Release(keys_, static_cast<int>(s.key), s, "key " + KeyCodeName(s.key));
                break;
            case Action::MouseDown:
                Press(buttons_, s.id, s, "mouse button " + std::to_string(s.id));
                break;
            case Action::MouseUp:
                Release(buttons_, s.id, s, "mouse button " + std::to_string(s.id));
                break;
            default:
                break;
        }
    }

private:
    [[noreturn]] void Fail(const InputScript::Step& s, const std::string& problem) const {
        throw InputScriptError(file_ + ":" + std::to_string(s.line) + ": " + problem);
    }
    void Press(std::set<int>& down, int id, const InputScript::Step& s, const std::string& what) {
        // insert reports false when the id was already in the set.
        if (!down.insert(id).second) Fail(s, what + " is already down");
    }
    void Held(const std::set<int>& down, int id, const InputScript::Step& s, const std::string& what) {
        if (!down.contains(id)) Fail(s, what + " is not down");
    }
    void Release(std::set<int>& down, int id, const InputScript::Step& s, const std::string& what) {
        if (down.erase(id) == 0) Fail(s, what + " is not down");
    }

    const std::string& file_;
    std::set<int> fingers_;
    std::set<int> keys_;
    std::set<int> buttons_;
};

}  // namespace

InputScript InputScript::Parse(const std::string& text, const std::string& fileName) {
    std::vector<Ordered> ordered;
    std::istringstream lines(text);
    std::string raw;
    // Counts blank and comment lines too, so the numbers in messages match the text.
    for (int number = 1; std::getline(lines, raw); ++number) {
        const Line line(fileName, number, raw);
        if (!line.empty()) ReadLine(line, number, ordered);
    }
    // Two holds that end at the same time have equal keys; the stable sort leaves their releases
    // in file order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Ordered& a, const Ordered& b) { return a.Key() < b.Key(); });

    InputScript script;
    PressChecker checker(fileName);
    // A set, so a finger pressed several times is listed once and the ids come out in ascending
    // order.
    std::set<int> named;
    for (const auto& o : ordered) {
        checker.Check(o.step);
        if (o.step.action == Action::FingerDown) named.insert(o.step.id);
        script.steps_.push_back(o.step);
    }
    script.namedFingers_.assign(named.begin(), named.end());
    return script;
}

// A file that cannot be read ends in the same exception type as a bad script, so callers have one
// error to handle.
InputScript InputScript::Load(const std::string& path) {
    std::string error;
    const auto text = File::ReadAll(path, &error, File::kSettingsLimit);
    if (!text) throw InputScriptError(error);
    return Parse(*text, path);
}

}  // namespace platform
