/*
 * Checks the debugger's window tree without any GUI: how paths build groups, and how windows are
 * looked up, selected, updated, removed and shut down. The windows write the calls they get into
 * one journal shared by the whole test, so it shows the order of calls across windows as well as
 * which window was reached. Tests clear it after setting up, because registration itself writes an
 * Initialize entry.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debugger/DebuggerManager.h"
#include "framework/GameFrameworkException.h"

namespace {

using debugger::DebuggerManager;
using debugger::DebuggerWindowGroup;
using debugger::IDebuggerWindow;
using Names = std::vector<std::string>;

// A window that writes every call it gets into a shared journal, as "name.Call".
class JournalWindow : public IDebuggerWindow {
public:
    JournalWindow(std::string name, std::shared_ptr<Names> journal)
        : name_(std::move(name)), journal_(std::move(journal)) {}
    // Notes the number of arguments only, not their values.
    void Initialize(const std::vector<std::any>& args) override {
        Note("Initialize(" + std::to_string(args.size()) + ")");
    }
    void Shutdown() override { Note("Shutdown"); }
    void OnEnter() override { Note("OnEnter"); }
    void OnLeave() override { Note("OnLeave"); }
    // The times are written as whole tenths, so Update(0.5, 1.0) reads "OnUpdate(5,10)" and no
    // float formatting gets into the comparison.
    void OnUpdate(float elapse, float real) override {
        Note("OnUpdate(" + std::to_string(static_cast<int>(elapse * 10)) + "," +
             std::to_string(static_cast<int>(real * 10)) + ")");
    }
    void OnDraw() override { Note("OnDraw"); }

private:
    void Note(const std::string& call) { journal_->push_back(name_ + "." + call); }
    std::string name_;
    std::shared_ptr<Names> journal_;
};

class DebuggerWindowTree : public ::testing::Test {
protected:
    std::shared_ptr<JournalWindow> Window(const std::string& name) {
        return std::make_shared<JournalWindow>(name, journal);
    }
    // Registers a window named after the last part of each path.
    void Register(const std::vector<std::string>& paths) {
        // The whole path serves as the journal name, so "A/B" writes "A/B.Initialize(0)" and equal
        // last parts in different groups stay apart.
        for (const auto& path : paths) manager.RegisterDebuggerWindow(path, Window(path), {});
    }
    // For paths known to be groups: a missing path would dereference null, and a plain window
    // makes the cast throw std::bad_cast.
    DebuggerWindowGroup& Group(const std::string& path) {
        return dynamic_cast<DebuggerWindowGroup&>(*manager.GetDebuggerWindow(path));
    }
    DebuggerWindowGroup& root() { return manager.DebuggerWindowRoot(); }

    DebuggerManager manager;
    // Destroyed before the manager, being declared after it; the windows share ownership, so the
    // journal lives as long as any of them.
    std::shared_ptr<Names> journal = std::make_shared<Names>();
};

TEST_F(DebuggerWindowTree, PathsBuildGroupsWithChildrenInRegistrationOrder) {
    Register({"A/B", "A/C", "Tools/", "/X", "Information/Input/Touch"});
    // "A/B" and "A/C" share one group A. The trailing slash of "Tools/" stays part of a plain
    // window's name, while "/X" becomes X inside a group with an empty name.
    EXPECT_EQ(root().GetDebuggerWindowNames(), (Names{"A", "Tools/", "", "Information"}));
    EXPECT_EQ(Group("A").GetDebuggerWindowNames(), (Names{"B", "C"}));
    EXPECT_NE(manager.GetDebuggerWindow("/X"), nullptr) << "a leading '/' makes a group without a name";
    EXPECT_EQ(manager.GetDebuggerWindow(""), nullptr);
    EXPECT_EQ(Group("Information/Input").DebuggerWindowCount(), 1);
    EXPECT_EQ(root().DebuggerWindowCount(), 4);
    EXPECT_EQ(*journal, (Names{"A/B.Initialize(0)", "A/C.Initialize(0)", "Tools/.Initialize(0)",
                               "/X.Initialize(0)", "Information/Input/Touch.Initialize(0)"}));
}

TEST_F(DebuggerWindowTree, RegistrationPassesItsArgumentsToInitialize) {
    manager.RegisterDebuggerWindow("A", Window("A"), {std::any(1), std::any(std::string("two"))});
    EXPECT_EQ(*journal, (Names{"A.Initialize(2)"}));
}

TEST_F(DebuggerWindowTree, AFailedRegistrationThrowsItsMessageAndChangesNothing) {
    struct Case {
        std::string path;
        bool withWindow;
        std::string message;
    };
    // In order: a name taken at the root, a name taken inside a group, a path that needs a group
    // where the window A already stands, an empty path, and a null window.
    const std::vector<Case> cases{
        {"A", true, "Debugger window has been registered."},
        {"G/B", true, "Debugger window has been registered."},
        {"A/B", true, "Debugger window has been registered, can not create debugger window group."},
        {"", true, "Path is invalid."},
        {"C", false, "Debugger window is invalid."},
    };
    Register({"A", "G/B"});
    for (const Case& c : cases) {
        // Drops the Initialize entries of the registrations above, so that anything left
        // afterwards comes from the failed call.
        journal->clear();
        try {
            manager.RegisterDebuggerWindow(c.path, c.withWindow ? Window("new") : nullptr, {});
            ADD_FAILURE() << c.path << " registered";
        } catch (const framework::GameFrameworkException& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.path;
        }
        EXPECT_TRUE(journal->empty()) << c.path << ": nothing initialised";
        EXPECT_EQ(root().GetDebuggerWindowNames(), (Names{"A", "G"})) << c.path;
        EXPECT_EQ(Group("G").GetDebuggerWindowNames(), (Names{"B"})) << c.path;
    }
    // A group called directly refuses an empty name too, not just the manager with an empty path.
    EXPECT_THROW(root().RegisterDebuggerWindow("", Window("x")), framework::GameFrameworkException);
}

TEST_F(DebuggerWindowTree, LookupsFindWindowsAndGroupsOnlyAlongThePath) {
    Register({"A/B", "W", "Tools/"});
    struct Case {
        std::string path;
        bool found;
    };
    // The misses include a path that goes on below a plain window (W/B, A/B/C), a name without its
    // trailing slash (Tools) and a name in another case (a/B).
    const std::vector<Case> cases{{"A/B", true},    {"A", true},    {"W", true},    {"Tools/", true},
                                  {"", false},      {"A/X", false}, {"W/B", false}, {"A/B/C", false},
                                  {"Tools", false}, {"a/B", false}, {"X/B", false}};
    for (const Case& c : cases) EXPECT_EQ(manager.GetDebuggerWindow(c.path) != nullptr, c.found) << c.path;
    EXPECT_EQ(root().SelectedWindow(), manager.GetDebuggerWindow("A"))
        << "the first child is selected at start";
}

// Log, System and Summary each hold index 0 at their level, so an index of 1 at all three levels
// can only come from the selection. The journal stays empty because selecting merely sets indices.
TEST_F(DebuggerWindowTree, SelectingSetsTheIndexAtEveryLevelWithoutEnteringOrLeaving) {
    Register({"Log", "Information/System", "Information/Input/Summary", "Information/Input/Touch"});
    journal->clear();
    EXPECT_TRUE(manager.SelectDebuggerWindow("Information/Input/Touch"));
    EXPECT_EQ(root().SelectedIndex(), 1);
    EXPECT_EQ(Group("Information").SelectedIndex(), 1);
    EXPECT_EQ(Group("Information/Input").SelectedIndex(), 1);
    EXPECT_EQ(manager.GetDebuggerWindow("Information/Input/Touch"),
              Group("Information/Input").SelectedWindow());
    EXPECT_TRUE(journal->empty());
}

TEST_F(DebuggerWindowTree, SelectingAPathThatLeadsNowhereAnswersFalse) {
    Register({"Log", "Information/System", "Information/Input/Touch"});
    EXPECT_FALSE(manager.SelectDebuggerWindow(""));
    EXPECT_FALSE(manager.SelectDebuggerWindow("Missing"));
    EXPECT_FALSE(manager.SelectDebuggerWindow("Log/System"));
    // Log is child 0, and "Log/System" fails because a plain window has no children. None of the
    // three failed calls has moved the root's index.
    EXPECT_EQ(root().SelectedIndex(), 0);
    // The levels before the missing name are selected on the way.
    EXPECT_FALSE(manager.SelectDebuggerWindow("Information/Missing"));
    EXPECT_EQ(root().SelectedIndex(), 1);
    // The root has moved to Information, but Information has no child of the missing name and
    // keeps its own index.
    EXPECT_EQ(Group("Information").SelectedIndex(), 0);
}

TEST_F(DebuggerWindowTree, UnregisteringShutsTheWindowDownAndKeepsItsGroup) {
    Register({"A/B", "A/C"});
    journal->clear();
    // A missing child, a missing group and an empty path each answer false, and no window is shut
    // down.
    EXPECT_FALSE(manager.UnregisterDebuggerWindow("A/X"));
    EXPECT_FALSE(manager.UnregisterDebuggerWindow("X/B"));
    EXPECT_FALSE(manager.UnregisterDebuggerWindow(""));
    EXPECT_EQ(Group("A").GetDebuggerWindowNames(), (Names{"B", "C"}));
    EXPECT_TRUE(journal->empty());

    EXPECT_TRUE(manager.UnregisterDebuggerWindow("A/B"));
    EXPECT_EQ(*journal, (Names{"A/B.Shutdown"}));
    EXPECT_EQ(Group("A").GetDebuggerWindowNames(), (Names{"C"}));
    EXPECT_EQ(manager.GetDebuggerWindow("A/B"), nullptr);
    EXPECT_TRUE(manager.UnregisterDebuggerWindow("A/C"));
    EXPECT_EQ(Group("A").DebuggerWindowCount(), 0) << "the emptied group stays";
    EXPECT_EQ(root().GetDebuggerWindowNames(), (Names{"A"}));
}

TEST_F(DebuggerWindowTree, AfterTheSelectedLastChildIsRemovedTheGroupHasNoSelectedWindow) {
    Register({"G/A", "G/B"});
    ASSERT_TRUE(manager.SelectDebuggerWindow("G/B"));
    ASSERT_TRUE(manager.UnregisterDebuggerWindow("G/B"));
    // One child is left, so index 1 points past the end and SelectedWindow answers null; the test
    // then shows the same for -1. Setting 0 makes the group usable again.
    EXPECT_EQ(Group("G").SelectedIndex(), 1) << "the index is not adjusted";
    EXPECT_EQ(Group("G").SelectedWindow(), nullptr);
    Group("G").SetSelectedIndex(-1);
    EXPECT_EQ(Group("G").SelectedWindow(), nullptr);
    Group("G").SetSelectedIndex(0);
    EXPECT_EQ(Group("G").SelectedWindow(), manager.GetDebuggerWindow("G/A"));
}

// Calls made on the root travel through Info to Time alone, and neither Log nor System hears of
// them. Update goes through the manager and does nothing until SetActiveWindow(true).
TEST_F(DebuggerWindowTree, GroupsPassEnterLeaveAndUpdateToTheSelectedPathWhileTheDebuggerIsOn) {
    Register({"Log", "Info/System", "Info/Time"});
    manager.SelectDebuggerWindow("Info/Time");
    journal->clear();
    manager.Update(0.5f, 1.0f);
    EXPECT_TRUE(journal->empty()) << "the debugger starts off";
    manager.SetActiveWindow(true);
    manager.Update(0.5f, 1.0f);
    root().OnLeave();
    root().OnEnter();
    // Leaves no entry in the journal: a group does not pass drawing on to its selected window.
    root().OnDraw();
    EXPECT_EQ(*journal, (Names{"Info/Time.OnUpdate(5,10)", "Info/Time.OnLeave", "Info/Time.OnEnter"}));
}

TEST_F(DebuggerWindowTree, ShutdownSwitchesOffAndShutsEveryWindowDownInOrder) {
    Register({"A", "G/B", "G/H/C", "D"});
    manager.SetActiveWindow(true);
    journal->clear();
    manager.Shutdown();
    EXPECT_FALSE(manager.ActiveWindow());
    // Children go in registration order, and a group finishes its whole subtree before the next
    // sibling: C, two groups deep, is shut down ahead of D.
    EXPECT_EQ(*journal, (Names{"A.Shutdown", "G/B.Shutdown", "G/H/C.Shutdown", "D.Shutdown"}));
    EXPECT_EQ(root().DebuggerWindowCount(), 0);
    EXPECT_TRUE(root().GetDebuggerWindowNames().empty());
}

}  // namespace
