#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/GameFrameworkException.h"
#include "framework/GameFrameworkLinkedList.h"
#include "resources/ITaskAgent.h"
#include "resources/TaskBase.h"
#include "resources/TaskInfo.h"

namespace resources {

// Schedules tasks by priority onto agents. Once a frame its owner calls Update, which collects the agents
// whose tasks are done, hands waiting tasks to free agents and shuts down agents idle for too long. It knows
// nothing about what a task does. Main thread only.
//
// Agents call back into their owner (and so into game code) from Start and Update. Those callbacks may add
// and remove tasks; every walk over the lists copes with that, at the price of starting the walk again after
// a removal.
template <class T>
class TaskPool {
    static_assert(std::is_base_of_v<TaskBase, T>);

public:
    using Agent = std::shared_ptr<ITaskAgent<T>>;
    using TaskPtr = std::shared_ptr<T>;

    static constexpr float kAgentIdleSeconds = 300.0f;

    // Owners read the capacity when they decide whether to add an agent; the pool does not enforce it.
    int Capacity() const { return capacity_; }
    void SetCapacity(int capacity) { capacity_ = capacity; }
    // While paused, Update does nothing.
    bool Paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

    int FreeAgentCount() const { return freeAgents_.Count(); }
    int WorkingAgentCount() const { return workingAgents_.Count(); }
    int TotalAgentCount() const { return FreeAgentCount() + WorkingAgentCount(); }
    int WaitingTaskCount() const { return waitingTasks_.Count(); }

    void AddAgent(Agent agent) {
        if (!agent) throw framework::GameFrameworkException("Task agent is invalid.");
        agent->Initialize();
        freeAgents_.AddLast(std::move(agent));
    }

    // After the last waiting task of the same or a higher priority: descending priority, then arrival.
    void AddTask(TaskPtr task) {
        if (!task) throw framework::GameFrameworkException("Task is invalid.");
        auto node = waitingTasks_.Last();
        while (node != waitingTasks_.end() && (*node)->Priority() < task->Priority())
            node = node == waitingTasks_.First() ? waitingTasks_.end() : std::prev(node);
        if (node == waitingTasks_.end())
            waitingTasks_.AddFirst(std::move(task));
        else
            waitingTasks_.AddAfter(node, std::move(task));
    }

    // No result is reported for a removed task.
    bool RemoveTask(int serialId) {
        for (auto node = waitingTasks_.begin(); node != waitingTasks_.end(); ++node) {
            if ((*node)->SerialId() != serialId) continue;
            TaskPtr task = *node;
            waitingTasks_.Remove(node);
            ++removals_;
            task->Clear();
            return true;
        }
        for (auto node = workingAgents_.begin(); node != workingAgents_.end(); ++node) {
            TaskPtr task = (*node)->Task();
            if (!task || task->SerialId() != serialId) continue;
            Agent agent = *node;
            agent->Reset();
            Free(agent);
            workingAgents_.Remove(node);
            ++removals_;
            task->Clear();
            return true;
        }
        return false;
    }

    void RemoveAllTasks() {
        for (const TaskPtr& task : waitingTasks_) task->Clear();
        waitingTasks_.Clear();
        for (const Agent& agent : workingAgents_) {
            TaskPtr task = agent->Task();
            agent->Reset();
            Free(agent);
            if (task) task->Clear();
        }
        workingAgents_.Clear();
        ++removals_;
    }

    // Only a waiting task moves (the last one with that number); running tasks keep going.
    void ChangeTaskPriority(int serialId, int priority) {
        auto node = waitingTasks_.end();
        for (auto it = waitingTasks_.begin(); it != waitingTasks_.end(); ++it)
            if ((*it)->SerialId() == serialId) node = it;
        if (node == waitingTasks_.end() || (*node)->Priority() == priority) return;
        TaskPtr task = *node;
        waitingTasks_.Remove(node);
        ++removals_;
        task->SetPriority(priority);
        AddTask(std::move(task));
    }

    bool HaveDownTask(int serialId) const {
        for (const Agent& agent : workingAgents_)
            if (agent->Task() && agent->Task()->SerialId() == serialId) return true;
        for (const TaskPtr& task : waitingTasks_)
            if (task->SerialId() == serialId) return true;
        return false;
    }

    // Working agents' tasks first, then the waiting tasks.
    std::vector<TaskInfo> GetAllTaskInfos() const {
        std::vector<TaskInfo> infos;
        for (const Agent& agent : workingAgents_) {
            const TaskPtr& task = agent->Task();
            if (!task) continue;
            infos.emplace_back(task->SerialId(), task->Priority(),
                               task->Done() ? TaskStatus::Done : TaskStatus::Doing, task->Description());
        }
        for (const TaskPtr& task : waitingTasks_)
            infos.emplace_back(task->SerialId(), task->Priority(), TaskStatus::Todo, task->Description());
        return infos;
    }

    // The frame's scaled and unscaled steps in seconds.
    void Update(float elapseSeconds, float realElapseSeconds) {
        if (paused_ || updating_) return;
        updating_ = true;
        CollectFinished(elapseSeconds, realElapseSeconds);
        StartWaiting();
        RetireIdle(elapseSeconds);
        updating_ = false;
    }

    void Shutdown() {
        RemoveAllTasks();
        while (freeAgents_.Count() > 0) {
            Agent agent = *freeAgents_.First();
            agent->Shutdown();
            freeAgents_.RemoveFirst();
        }
        freeAgents_.Clear();
    }

private:
    void Free(const Agent& agent) {
        agent->SetFreeWaitTimes(0.0f);
        freeAgents_.AddLast(agent);
    }

    // Done tasks free their agents; every other agent is stepped.
    void CollectFinished(float elapseSeconds, float realElapseSeconds) {
        snapshot_.assign(workingAgents_.begin(), workingAgents_.end());
        for (const Agent& agent : snapshot_) {
            auto node = workingAgents_.Find(agent);
            if (node == workingAgents_.end()) continue;  // freed by a callback of an earlier agent
            TaskPtr task = agent->Task();
            if (!task || !task->Done()) {
                agent->Update(elapseSeconds, realElapseSeconds);
                continue;
            }
            agent->Reset();
            Free(agent);
            workingAgents_.Remove(node);
            task->Clear();
        }
        snapshot_.clear();
    }

    // The task leaves the queue while its agent is asked, so that a callback removing it finds it with the
    // agent; an agent that has to wait puts it back in its place.
    void StartWaiting() {
        auto node = waitingTasks_.First();
        while (node != waitingTasks_.end() && FreeAgentCount() > 0) {
            const auto next = std::next(node);
            TaskPtr task = *node;
            Agent agent = *freeAgents_.First();
            freeAgents_.RemoveFirst();
            auto working = workingAgents_.AddLast(agent);
            waitingTasks_.Remove(node);

            const std::uint64_t removals = removals_;
            const StartTaskStatus status = agent->Start(task);
            const bool stale = removals != removals_;
            if (stale) {
                working = workingAgents_.Find(agent);
                if (working == workingAgents_.end()) {  // the task was removed while it started
                    node = waitingTasks_.First();
                    continue;
                }
            }
            if (status != StartTaskStatus::CanResume) {
                agent->Reset();
                Free(agent);
                workingAgents_.Remove(working);
                if (status == StartTaskStatus::HasToWait)
                    PutBack(std::move(task), stale ? waitingTasks_.end() : next, stale);
                else
                    task->Clear();
            }
            node = stale ? waitingTasks_.First() : next;
        }
    }

    void PutBack(TaskPtr task, typename framework::GameFrameworkLinkedList<TaskPtr>::Node before,
                 bool stale) {
        if (stale)
            AddTask(std::move(task));
        else if (before == waitingTasks_.end())
            waitingTasks_.AddLast(std::move(task));
        else
            waitingTasks_.AddBefore(before, std::move(task));
    }

    // Idle time counts in scaled seconds, so agents never retire while the game's time stands still.
    void RetireIdle(float elapseSeconds) {
        for (auto node = freeAgents_.First(); node != freeAgents_.end();) {
            const auto next = std::next(node);
            Agent agent = *node;
            agent->SetFreeWaitTimes(agent->FreeWaitTimes() + elapseSeconds);
            if (agent->FreeWaitTimes() >= kAgentIdleSeconds) {
                agent->Shutdown();
                freeAgents_.Remove(node);
            }
            node = next;
        }
    }

    framework::GameFrameworkLinkedList<Agent> freeAgents_;
    framework::GameFrameworkLinkedList<Agent> workingAgents_;
    framework::GameFrameworkLinkedList<TaskPtr> waitingTasks_;
    int capacity_ = 20;
    bool paused_ = false;
    bool updating_ = false;
    // Counts removals from the lists made outside a walk, so that a walk that called out knows its place
    // may be gone.
    std::uint64_t removals_ = 0;
    std::vector<Agent> snapshot_;
};

}  // namespace resources
