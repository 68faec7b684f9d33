/*
 * Tests the task pool by stepping it by hand with fake tasks and agents, so that no network or
 * real clock takes part. A task waits in the pool until an Update offers it to a free agent's
 * Start; once a running task is marked done, the next Update collects it and frees the agent. The
 * fake agents write each start into one list owned by the fixture, which shows the order of starts
 * across agents. Update takes the scaled step first and the unscaled step second, and idle agents
 * age by the scaled one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/GameFrameworkException.h"
#include "resources/TaskPool.h"

namespace {

using resources::StartTaskStatus;
using resources::TaskStatus;

class FakeTask final : public resources::TaskBase {
public:
    // The name is both what Description returns and what an agent writes into the start list, so
    // one string identifies a task in either place.
    static std::shared_ptr<FakeTask> Make(int serialId, int priority, std::string name = "") {
        auto task = std::make_shared<FakeTask>();
        task->Initialize(serialId, priority, nullptr);
        task->name = std::move(name);
        return task;
    }
    std::optional<std::string> Description() const override { return name; }
    // The pool clears a task when it lets go of it, whether finished, refused for good or removed.
    // The flag lets a test that still holds the task see that this happened.
    void Clear() override {
        TaskBase::Clear();
        cleared = true;
    }
    std::string name;
    bool cleared = false;
};

// Records what the pool asks of it; Start answers what the test sets.
class FakeAgent final : public resources::ITaskAgent<FakeTask> {
public:
    float FreeWaitTimes() const override { return freeWaitTimes; }
    void SetFreeWaitTimes(float seconds) override { freeWaitTimes = seconds; }
    const std::shared_ptr<FakeTask>& Task() const override { return task; }
    void Initialize() override {
        ++initialized;
        freeWaitTimes = 0.0f;
    }
    // The task is stored and logged before the hook runs, so a hook that removes this very task
    // finds the agent holding it, and its start is still on record. The parameter keeps the task
    // alive for the hook even if Reset drops the member meanwhile.
    StartTaskStatus Start(std::shared_ptr<FakeTask> started) override {
        task = started;
        log->push_back(started->name);
        if (onStart) onStart(*started);
        return answer;
    }
    void Update(float elapse, float) override {
        ++updates;
        if (onUpdate) onUpdate(elapse);
    }
    // Drops the task only; the answer and the hooks stay, so the agent treats its next task the
    // same way.
    void Reset() override { task.reset(); }
    void Shutdown() override { ++shutdowns; }

    // Not owned. It must be set before the first Start, which writes through it.
    std::vector<std::string>* log = nullptr;
    StartTaskStatus answer = StartTaskStatus::CanResume;
    std::function<void(FakeTask&)> onStart;
    std::function<void(float)> onUpdate;
    std::shared_ptr<FakeTask> task;
    // Begins at a value other than the 0 set by Initialize, so an agent that was never initialised
    // can be told apart.
    float freeWaitTimes = -1.0f;
    int initialized = 0;
    int updates = 0;
    int shutdowns = 0;
};

class TaskPoolTest : public testing::Test {
protected:
    // The returned pointer shares ownership, so a test can still read the counters after the pool
    // has retired the agent.
    std::shared_ptr<FakeAgent> AddAgent() {
        auto agent = std::make_shared<FakeAgent>();
        agent->log = &started;
        pool.AddAgent(agent);
        return agent;
    }
    std::shared_ptr<FakeTask> AddTask(int serialId, int priority, std::string name) {
        auto task = FakeTask::Make(serialId, priority, std::move(name));
        pool.AddTask(task);
        return task;
    }
    // Gives the waiting tasks in queue order. The pool's infos also contain working tasks, which
    // the status check leaves out.
    std::vector<int> WaitingIds() const {
        std::vector<int> ids;
        for (const auto& info : pool.GetAllTaskInfos())
            if (info.Status() == TaskStatus::Todo) ids.push_back(info.SerialId());
        return ids;
    }

    resources::TaskPool<FakeTask> pool;
    std::vector<std::string> started;
};

// Adding yields 2, 3, 4, 1: the two tasks of priority 5 in order of arrival, then priority 1, then
// 0.
TEST_F(TaskPoolTest, WaitingTasksAreOrderedByPriorityThenArrival) {
    AddTask(1, 0, "a");
    AddTask(2, 5, "b");
    AddTask(3, 5, "c");
    AddTask(4, 1, "d");
    EXPECT_EQ(WaitingIds(), (std::vector<int>{2, 3, 4, 1}));

    // Raised to 5, task 1 goes behind 2 and 3, which already hold that priority, although its
    // serial number is lower.
    pool.ChangeTaskPriority(1, 5);
    EXPECT_EQ(WaitingIds(), (std::vector<int>{2, 3, 1, 4}));
    // An unknown serial number changes nothing and does not throw.
    pool.ChangeTaskPriority(99, 7);
    EXPECT_EQ(WaitingIds(), (std::vector<int>{2, 3, 1, 4}));
}

TEST_F(TaskPoolTest, ADoneTaskIsCollectedBeforeTheNextStartsInTheSameUpdate) {
    auto agent = AddAgent();
    EXPECT_EQ(agent->initialized, 1);
    auto first = AddTask(1, 0, "first");
    AddTask(2, 0, "second");
    AddTask(3, 0, "third");

    pool.Update(0.1f, 0.1f);
    EXPECT_EQ(started, (std::vector<std::string>{"first"}));
    EXPECT_EQ(pool.WorkingAgentCount(), 1);
    EXPECT_EQ(pool.WaitingTaskCount(), 2);

    // The update that starts a task does not step its agent yet, so after two updates the agent
    // has been stepped once.
    pool.Update(0.1f, 0.1f);
    EXPECT_EQ(agent->updates, 1);
    first->SetDone(true);
    // This single update clears the first task, frees the only agent and starts the second task on
    // it. If starting came before collecting, the second task would wait one more step.
    pool.Update(0.1f, 0.1f);
    EXPECT_TRUE(first->cleared);
    EXPECT_EQ(started, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(pool.WaitingTaskCount(), 1);
}

// Two tasks are queued for one agent. CanResume keeps the agent busy with the first, so 1 waits.
// HasToWait leaves the agent free and both tasks queued, so 2 wait. Done and UnknownError clear
// the first task and free the agent for the second within the same update, so 0 wait.
TEST_F(TaskPoolTest, StartAnswersDecideWhereTaskAndAgentGo) {
    struct Case {
        StartTaskStatus answer;
        int waitingAfter;
        bool cleared;
    };
    for (const Case& c :
         {Case{StartTaskStatus::CanResume, 1, false}, Case{StartTaskStatus::HasToWait, 2, false},
          Case{StartTaskStatus::Done, 0, true}, Case{StartTaskStatus::UnknownError, 0, true}}) {
        // Each case has its own pool, so an agent kept busy by one answer cannot influence the
        // next case.
        resources::TaskPool<FakeTask> local;
        auto agent = std::make_shared<FakeAgent>();
        agent->log = &started;
        agent->answer = c.answer;
        local.AddAgent(agent);
        auto task = FakeTask::Make(1, 0, "one");
        local.AddTask(task);
        local.AddTask(FakeTask::Make(2, 0, "two"));
        local.Update(0.0f, 0.0f);
        const bool working = c.answer == StartTaskStatus::CanResume;
        EXPECT_EQ(local.WorkingAgentCount(), working ? 1 : 0) << int(c.answer);
        EXPECT_EQ(local.FreeAgentCount(), working ? 0 : 1) << int(c.answer);
        EXPECT_EQ(local.WaitingTaskCount(), c.waitingAfter) << int(c.answer);
        EXPECT_EQ(task->cleared, c.cleared) << int(c.answer);
    }
}

// A task that has to wait does not block those behind it: the same update offers a, b and c to the
// one agent in turn. None of them loses its place, so the queue still reads 1, 2, 3 afterwards.
TEST_F(TaskPoolTest, ATaskThatHasToWaitKeepsItsPlace) {
    auto agent = AddAgent();
    agent->answer = StartTaskStatus::HasToWait;
    AddTask(1, 3, "a");
    AddTask(2, 2, "b");
    AddTask(3, 1, "c");
    pool.Update(0.0f, 0.0f);
    EXPECT_EQ(started, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(WaitingIds(), (std::vector<int>{1, 2, 3}));
}

TEST_F(TaskPoolTest, APausedPoolNeitherStartsNorCollectsNorAges) {
    auto agent = AddAgent();
    // The second agent stays idle. It would retire after 300 seconds, so its survival of 400
    // paused steps of one second shows that pausing stops ageing too.
    AddAgent();
    auto task = AddTask(1, 0, "a");
    pool.Update(1.0f, 1.0f);
    task->SetDone(true);
    pool.SetPaused(true);
    AddTask(2, 0, "b");
    for (int i = 0; i < 400; ++i) pool.Update(1.0f, 1.0f);
    EXPECT_FALSE(task->cleared);
    EXPECT_EQ(pool.WaitingTaskCount(), 1);
    EXPECT_EQ(pool.TotalAgentCount(), 2);
    pool.SetPaused(false);
    pool.Update(1.0f, 1.0f);
    EXPECT_TRUE(task->cleared);
    EXPECT_EQ(pool.WaitingTaskCount(), 0);
}

TEST_F(TaskPoolTest, AnIdleAgentRetiresWhenItsScaledIdleTimeReaches300Seconds) {
    auto agent = AddAgent();
    // The limit is inclusive: after 299 steps of one second the agent is still there with 299 on
    // its clock, and the step that brings it to exactly 300 shuts it down.
    for (int i = 0; i < 299; ++i) pool.Update(1.0f, 1.0f);
    EXPECT_EQ(agent->shutdowns, 0);
    EXPECT_FLOAT_EQ(agent->FreeWaitTimes(), 299.0f);
    pool.Update(1.0f, 1.0f);
    EXPECT_EQ(agent->shutdowns, 1);
    EXPECT_EQ(pool.TotalAgentCount(), 0);

    // At time scale 0 the scaled step is 0: the agent never retires.
    auto frozen = AddAgent();
    for (int i = 0; i < 1000; ++i) pool.Update(0.0f, 1.0f);
    EXPECT_EQ(frozen->shutdowns, 0);
}

TEST_F(TaskPoolTest, WorkResetsTheIdleTime) {
    auto agent = AddAgent();
    for (int i = 0; i < 200; ++i) pool.Update(1.0f, 1.0f);
    auto task = AddTask(1, 0, "a");
    pool.Update(1.0f, 1.0f);
    task->SetDone(true);
    pool.Update(1.0f, 1.0f);
    // The update that collects the task also ages the freed agent by its own step, so the clock
    // reads 1. It would read more than 200 if the idle time from before the task had been kept.
    EXPECT_FLOAT_EQ(agent->FreeWaitTimes(), 1.0f);
}

// Removal reaches queued and working tasks alike. Both are cleared at once, without an Update, and
// a working one also gives its agent back to the free ones.
TEST_F(TaskPoolTest, RemovingTasks) {
    auto agent = AddAgent();
    auto running = AddTask(1, 0, "running");
    pool.Update(0.0f, 0.0f);
    auto waiting = AddTask(2, 0, "waiting");

    EXPECT_TRUE(pool.HaveDownTask(1));
    EXPECT_TRUE(pool.HaveDownTask(2));
    EXPECT_FALSE(pool.HaveDownTask(3));
    EXPECT_FALSE(pool.RemoveTask(3));

    EXPECT_TRUE(pool.RemoveTask(2));
    EXPECT_TRUE(waiting->cleared);
    EXPECT_TRUE(pool.RemoveTask(1));
    EXPECT_TRUE(running->cleared);
    EXPECT_EQ(agent->task, nullptr);
    EXPECT_EQ(pool.FreeAgentCount(), 1);
    EXPECT_TRUE(pool.GetAllTaskInfos().empty());
}

TEST_F(TaskPoolTest, TaskInfosListWorkingThenWaiting) {
    EXPECT_TRUE(pool.GetAllTaskInfos().empty());
    AddAgent();
    AddAgent();
    auto done = AddTask(1, 4, "one");
    AddTask(2, 3, "two");
    pool.Update(0.0f, 0.0f);
    done->SetDone(true);
    // Priority 9 is the highest here, yet this task is listed last, because working tasks come
    // before waiting ones. Task 1 still appears, as Done, since no Update has run to collect it.
    AddTask(3, 9, "three");
    const auto infos = pool.GetAllTaskInfos();
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].Status(), TaskStatus::Done);
    EXPECT_EQ(infos[0].Description(), "one");
    EXPECT_EQ(infos[1].Status(), TaskStatus::Doing);
    EXPECT_EQ(infos[1].Priority(), 3);
    EXPECT_EQ(infos[2].Status(), TaskStatus::Todo);
    EXPECT_EQ(infos[2].SerialId(), 3);
}

// Covers both lists on each side: one agent works while the other is idle, and two tasks wait
// beside the running one. The shutdowns are summed, so the test does not depend on which agent
// took the task.
TEST_F(TaskPoolTest, ShutdownClearsEveryTaskAndShutsEveryAgentDown) {
    auto a = AddAgent();
    auto b = AddAgent();
    auto running = AddTask(1, 0, "a");
    pool.Update(0.0f, 0.0f);
    auto waiting = AddTask(2, 0, "b");
    AddTask(3, 0, "c");
    pool.Shutdown();
    EXPECT_TRUE(running->cleared);
    EXPECT_TRUE(waiting->cleared);
    EXPECT_EQ(a->shutdowns + b->shutdowns, 2);
    EXPECT_EQ(pool.TotalAgentCount(), 0);
    EXPECT_EQ(pool.WaitingTaskCount(), 0);
}

TEST_F(TaskPoolTest, AMissingAgentIsRefused) {
    try {
        pool.AddAgent(nullptr);
        // Reached only if the call returns; without it a missing exception would let the test
        // pass.
        FAIL();
    } catch (const framework::GameFrameworkException& e) {
        EXPECT_STREQ(e.what(), "Task agent is invalid.");
    }
}

// Agents call game code from Start and Update; that code may remove tasks while the pool walks its lists.
TEST_F(TaskPoolTest, CallbacksMayRemoveTasksWhileThePoolWalksItsLists) {
    auto a = AddAgent();
    auto b = AddAgent();
    auto c = AddAgent();
    // Task 1 is removed by its own start and task 3 by the start of task 2, before the walk
    // reaches it. Of the four tasks, 2 and 4 remain, hence two working agents and an empty queue.
    a->onStart = [&](FakeTask& task) { pool.RemoveTask(task.SerialId()); };
    b->onStart = [&](FakeTask&) { pool.RemoveTask(3); };
    AddTask(1, 0, "removes itself");
    AddTask(2, 0, "removes the next");
    auto next = AddTask(3, 0, "removed");
    AddTask(4, 0, "runs");
    pool.Update(0.0f, 0.0f);
    EXPECT_TRUE(next->cleared);
    EXPECT_EQ(started, (std::vector<std::string>{"removes itself", "removes the next", "runs"}));
    EXPECT_EQ(pool.WaitingTaskCount(), 0);
    EXPECT_EQ(pool.WorkingAgentCount(), 2);

    // An agent's step that removes everything leaves nothing for the rest of the walk.
    b->onUpdate = [&](float) { pool.RemoveAllTasks(); };
    c->onUpdate = [&](float) { FAIL() << "stepped after it was freed"; };
    pool.Update(0.0f, 0.0f);
    EXPECT_EQ(pool.WorkingAgentCount(), 0);
    EXPECT_EQ(pool.FreeAgentCount(), 3);
}

}  // namespace
