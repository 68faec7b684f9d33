#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "debugger/IDebuggerWindow.h"
#include "debugger/LogNode.h"
#include "platform/Color32.h"

namespace debugger {

// A debugger window that keeps the newest messages of the engine's log (at most MaxLine) and lists them
// with per-type filters, counts and colours, and a detail pane with the stack trace and a copy button. Its
// switches are kept in the preference store under "Debugger.Console." keys. Main thread only: it captures
// through the log's main-thread callback.
class ConsoleWindow : public IDebuggerWindow {
public:
    ConsoleWindow() = default;
    ~ConsoleWindow() override;
    ConsoleWindow(const ConsoleWindow&) = delete;
    ConsoleWindow& operator=(const ConsoleWindow&) = delete;

    // Starts capturing and reads the stored switches.
    void Initialize(const std::vector<std::any>& args) override;
    // Stops capturing and forgets the entries.
    void Shutdown() override;
    void OnEnter() override;
    void OnLeave() override {}
    // Stores the switches that changed since they were last stored.
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDraw() override;

    // Forgets every entry (they do not go back to the reference pool).
    void Clear();
    // All entries, or the newest count of them, oldest first; a missing list or a count below 1 is logged
    // and changes nothing.
    void GetRecentLogs(std::vector<LogNode>* results) const;
    void GetRecentLogs(std::vector<LogNode>* results, int count) const;

    // The engine's log callback.
    void OnLogMessageReceived(const std::string& logMessage, const std::string& stackTrace,
                              platform::LogType logType);
    // An entry's line in the list: time, frame and message, in the type's colour unless it is info.
    std::string GetLogString(const LogNode& node) const;
    platform::Color32 GetLogStringColor(platform::LogType logType) const;

    int InfoCount() const { return m_InfoCount; }
    int WarningCount() const { return m_WarningCount; }
    int ErrorCount() const { return m_ErrorCount; }
    int FatalCount() const { return m_FatalCount; }
    std::size_t Count() const { return m_LogNodes.size(); }
    const LogNode* SelectedNode() const { return m_SelectedNode; }

    int MaxLine = 100;
    bool LockScroll = true;
    bool InfoFilter = true;
    bool WarningFilter = true;
    bool ErrorFilter = true;
    bool FatalFilter = true;
    float ElementHeight = 50.0f;
    platform::Color32 InfoColor{0xff, 0xff, 0xff, 0xff};
    platform::Color32 WarningColor{0xff, 0xeb, 0x04, 0xff};
    platform::Color32 ErrorColor{0xff, 0x00, 0x00, 0xff};
    platform::Color32 FatalColor{0xb2, 0x33, 0x33, 0xff};

private:
    bool Listed(platform::LogType logType) const;
    void RefreshCount();
    void DrawLogList();
    void DrawStack();

    std::deque<std::unique_ptr<LogNode>> m_LogNodes;
    glm::vec2 m_LogScrollPosition{0.0f};
    glm::vec2 m_StackScrollPosition{0.0f};
    int m_InfoCount = 0;
    int m_WarningCount = 0;
    int m_ErrorCount = 0;
    int m_FatalCount = 0;
    const LogNode* m_SelectedNode = nullptr;
    bool m_LastLockScroll = true;
    bool m_LastInfoFilter = true;
    bool m_LastWarningFilter = true;
    bool m_LastErrorFilter = true;
    bool m_LastFatalFilter = true;
    int m_Subscription = 0;
};

}  // namespace debugger
