/*
 * Exercises the module registry with modules that write their calls into one shared journal, then
 * compares that journal, the module list and the captured log with what is expected. A module is
 * created by GetModule, initialised by Initialize, which takes a completion callback, and then
 * driven by Start, Update and Shutdown. The registry, the journal and its started flag outlive a
 * single test, so the fixture shuts the registry down on both sides of each test and empties the
 * records before it. The check that needs an unset started flag runs in a child process instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "tests/support/HeadlessWorld.h"

namespace fwtest {

using framework::GameFrameEntry;
using framework::GameFrameModule;

// Shared by every Module<P>. An entry holds the call and the priority, not the class, so
// Module<60> and OtherSixty would leave the same text.
std::vector<std::string> journal;

// A module that records its calls; it calls back at once unless told to wait.
template <int P>
class Module : public GameFrameModule {
public:
    // One flag exists per priority: setting Module<60>::answerLater leaves Module<130> answering
    // at once, while classes derived from Module<60> share its flag.
    static inline bool answerLater = false;
    int Priority() const override { return P; }
    void Init() override {
        journal.push_back("init " + std::to_string(P));
        // When this is skipped, the module counts as uninitialised and its completion callback
        // stays pending until Finish() is called.
        if (!answerLater) FinishInit();
    }
    void Finish() { FinishInit(); }
    void Start() override { journal.push_back("start " + std::to_string(P)); }
    void Update(float, float) override { journal.push_back("update " + std::to_string(P)); }
    void Shutdown() override { journal.push_back("shutdown " + std::to_string(P)); }
};

// Same priority as Module<60>, a different class.
class OtherSixty : public Module<60> {};
class ThirdSixty : public Module<60> {};

// Throws before anything is journaled, so that a test can see where the exception ends up.
class FailingStart : public Module<5> {
public:
    void Start() override { throw std::runtime_error("start failed"); }
};

// Stands in for the asset layer's resources module, which the registry finds by its class name.
class ResourcesModule : public Module<119> {};

// Declaring the int constructor suppresses the implicit default one, which leaves the registry no
// way to make an instance.
class NotConstructible : public GameFrameModule {
public:
    explicit NotConstructible(int) {}
    void Init() override {}
    void Start() override {}
    void Update(float, float) override {}
    void Shutdown() override {}
};

// Priorities in list order, which is also the order in which Start and Update visit the modules.
std::vector<int> Priorities() {
    std::vector<int> result;
    for (const auto& module : GameFrameEntry::Modules()) result.push_back(module->Priority());
    return result;
}

class GameFrameEntryTest : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        // Modules left in the registry go first, and the records are cleared after that, because
        // shutting down can itself write to the journal and the log.
        GameFrameEntry::Shutdown();
        journal.clear();
        logLines.clear();
        logTypes.clear();
        Module<60>::answerLater = false;
    }
    void TearDown() override {
        Module<60>::answerLater = false;
        // Modules are shut down while the headless world is still up; the base class takes that
        // down last.
        GameFrameEntry::Shutdown();
        HeadlessWorld::TearDown();
    }
};

// Traced: 130 goes before 60, 119 before 60, 90 before 60, and 120 before 119. Equal priorities
// are not strictly lower, so OtherSixty and ThirdSixty find nothing to go before and land at the
// end in creation order.
TEST_F(GameFrameEntryTest, NewModulesGoBeforeTheFirstOfStrictlyLowerPriority) {
    GameFrameEntry::GetModule<Module<60>>();
    GameFrameEntry::GetModule<Module<130>>();
    GameFrameEntry::GetModule<Module<119>>();
    GameFrameEntry::GetModule<Module<90>>();
    GameFrameEntry::GetModule<Module<120>>();
    EXPECT_EQ(Priorities(), (std::vector<int>{130, 120, 119, 90, 60}));

    GameFrameEntry::GetModule<OtherSixty>();
    GameFrameEntry::GetModule<ThirdSixty>();
    const auto& list = GameFrameEntry::Modules();
    // typeid of a reference to a polymorphic object gives the class it was created as, which the
    // priority, 60 for all three, could not tell.
    const auto& fifth = **std::next(list.begin(), 4);
    const auto& sixth = **std::next(list.begin(), 5);
    const auto& seventh = **std::next(list.begin(), 6);
    EXPECT_EQ(typeid(fifth), typeid(Module<60>));
    EXPECT_EQ(typeid(sixth), typeid(OtherSixty));
    EXPECT_EQ(typeid(seventh), typeid(ThirdSixty));
}

TEST_F(GameFrameEntryTest, CreationIsLoggedWithTheShortName) {
    GameFrameEntry::GetModule<OtherSixty>();
    // The class name comes without its namespace, and the log's filter mark follows it directly.
    EXPECT_EQ(logLines.at(0), std::string("创建模块===OtherSixty") + framework::CLog::kCodeFilter);
}

TEST_F(GameFrameEntryTest, GetModuleAnswersOneModulePerClassUntilShutdown) {
    auto& first = GameFrameEntry::GetModule<Module<60>>();
    auto keep = first.shared_from_this();  // so that a new module cannot take the old one's address
    EXPECT_EQ(&GameFrameEntry::GetModule<Module<60>>(), &first);
    // GetModule creates and lists a module but does not run Init; that takes a call of Initialize.
    EXPECT_FALSE(first.IsInited);
    EXPECT_EQ(GameFrameEntry::Modules().size(), 1u);
    // The lookup goes by the exact class: OtherSixty derives from Module<60>, yet the two are
    // separate modules.
    EXPECT_EQ(GameFrameEntry::HaveModule<OtherSixty>(), nullptr);

    GameFrameEntry::Shutdown();
    EXPECT_TRUE(GameFrameEntry::Modules().empty());
    EXPECT_EQ(GameFrameEntry::HaveModule<Module<60>>(), nullptr);
    // Checked again because the lookup just before must answer null without creating the module.
    EXPECT_TRUE(GameFrameEntry::Modules().empty());
    EXPECT_NE(&GameFrameEntry::GetModule<Module<60>>(), &first);
}

TEST_F(GameFrameEntryTest, AClassWithoutParameterlessConstructorCannotBeCreated) {
    try {
        GameFrameEntry::GetModule<NotConstructible>();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // Unlike the creation log, this message carries the namespace, joined with a dot.
        EXPECT_EQ(std::string(e.what()), "Can not create module 'fwtest.NotConstructible'.");
    }
    // The failed creation leaves no entry behind in the list.
    EXPECT_TRUE(GameFrameEntry::Modules().empty());
}

TEST_F(GameFrameEntryTest, ShutdownGoesFromLastToFirstAndWarnsForModulesNeverInitialised) {
    // Only 130 and 12 are initialised. Module<60>, created afterwards, sits between them in the
    // list, so the walk from the back meets 12, 60 and 130, and 60 gets a warning in place of its
    // Shutdown call.
    for (GameFrameModule* m : std::vector<GameFrameModule*>{&GameFrameEntry::GetModule<Module<130>>(),
                                                            &GameFrameEntry::GetModule<Module<12>>()}) {
        GameFrameEntry::Initialize(*m, nullptr);
    }
    GameFrameEntry::GetModule<Module<60>>();
    int disposed = 0;
    auto dispose = platform::Delegate<void()>([&] { ++disposed; });
    GameFrameEntry::disposableActions += dispose;
    journal.clear();
    logLines.clear();
    logTypes.clear();
    framework::CLog::SetIsShowLog(false);  // the warning goes straight to the engine's log

    GameFrameEntry::Shutdown();

    framework::CLog::SetIsShowLog(true);
    // The lambda refers to the local counter, so it has to come off the shared delegate before the
    // test returns and TearDown shuts the registry down once more.
    GameFrameEntry::disposableActions -= dispose;
    EXPECT_EQ(journal, (std::vector<std::string>{"shutdown 12", "shutdown 130"}));
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0], "Module<60>模块没有初始化，不进行Shutdown操作");
    EXPECT_EQ(logTypes[0], platform::LogType::Warning);
    EXPECT_EQ(disposed, 1);
    EXPECT_TRUE(GameFrameEntry::Modules().empty());
}

TEST_F(GameFrameEntryTest, ModulesInitialiseOneAtATimeThroughTheirCallbacks) {
    Module<60>::answerLater = true;
    GameFrameEntry::GetModule<Module<12>>();
    auto& waiting = GameFrameEntry::GetModule<Module<60>>();
    GameFrameEntry::GetModule<Module<130>>();

    auto queue = GameFrameEntry::GetAllModule();
    GameFrameEntry::GetModule<Module<90>>();  // made after the snapshot: not in it
    // Captures itself by reference and hands itself on as the completion callback, so each module
    // that finishes pulls the next one from the queue. The variable must outlive the whole chain.
    std::function<void()> next = [&] {
        if (queue.empty()) {
            journal.push_back("all done");
            return;
        }
        auto module = queue.front();
        queue.pop();
        GameFrameEntry::Initialize(*module, next);
    };
    next();
    // 130 answered inside its Init, which led straight to 60; 60 is waiting, so 12 has not begun.
    EXPECT_EQ(journal, (std::vector<std::string>{"init 130", "init 60"}));
    // The late answer resumes the chain inside this call: 12 is initialised, answers at once, and
    // the empty queue ends the run.
    waiting.Finish();
    EXPECT_EQ(journal, (std::vector<std::string>{"init 130", "init 60", "init 12", "all done"}));
    EXPECT_TRUE(waiting.IsInited);
}

// Neither module has been initialised here: Start and Update go by the list and the started flag.
TEST_F(GameFrameEntryTest, StartAndUpdateWalkTheListInOrder) {
    GameFrameEntry::GetModule<Module<12>>();
    GameFrameEntry::GetModule<Module<130>>();
    GameFrameEntry::Start();
    GameFrameEntry::Update(0.1f, 0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start 130", "start 12", "update 130", "update 12"}));

    GameFrameEntry::Shutdown();
    journal.clear();
    GameFrameEntry::Update(0.1f, 0.1f);  // started stays set; the list is empty
    EXPECT_TRUE(journal.empty());
    GameFrameEntry::GetModule<Module<60>>();
    GameFrameEntry::Update(0.1f, 0.1f);
    // A module created after Start is updated without having had a start call of its own.
    EXPECT_EQ(journal, (std::vector<std::string>{"update 60"}));
}

TEST_F(GameFrameEntryTest, AFailingStartPassesToTheCaller) {
    GameFrameEntry::GetModule<FailingStart>();
    EXPECT_THROW(GameFrameEntry::Start(), std::runtime_error);
}

// Module<130> stands ahead of the resources module in the list and still gets no update.
TEST_F(GameFrameEntryTest, ResourcesModuleUpdateStepsOnlyTheResourcesModule) {
    GameFrameEntry::GetModule<Module<130>>();
    GameFrameEntry::GetModule<ResourcesModule>();
    GameFrameEntry::Start();
    journal.clear();
    GameFrameEntry::ResourcesModuleUpdate(0.1f, 0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"update 119"}));
}

// 130 was initialised, so it gets its Shutdown call; 60 was not, so it leaves with a warning. Both
// are gone from the list either way.
TEST_F(GameFrameEntryTest, ShutdownModuleTakesOneModuleOut) {
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<Module<130>>(), nullptr);
    GameFrameEntry::GetModule<Module<60>>();
    journal.clear();
    GameFrameEntry::ShutdownModule<Module<130>>();
    GameFrameEntry::ShutdownModule<Module<60>>();
    GameFrameEntry::ShutdownModule<Module<60>>();  // no longer there: nothing
    EXPECT_EQ(journal, (std::vector<std::string>{"shutdown 130"}));
    EXPECT_TRUE(Logged("Module<60>模块没有初始化，不进行Shutdown操作"));
    EXPECT_TRUE(GameFrameEntry::Modules().empty());
}

// The started flag lives for the process, so this runs in a process of its own.
TEST(GameFrameEntryFreshProcess, UpdateBeforeStartDoesNothing) {
    // In this style the child runs the test binary afresh instead of continuing from a fork, so a
    // started flag set by earlier tests does not carry over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code: 0 if the flag is still unset and no module was
    // updated, otherwise 1.
    EXPECT_EXIT(
        {
            GameFrameEntry::GetModule<Module<60>>();
            journal.clear();
            GameFrameEntry::Update(0.1f, 0.1f);
            GameFrameEntry::LateUpdate();
            GameFrameEntry::ResourcesModuleUpdate(0.1f, 0.1f);
            std::exit(!GameFrameEntry::IsStarted() && journal.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace fwtest
