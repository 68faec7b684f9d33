#include "debugger/ConsoleWindow.h"

#include <algorithm>
#include <limits>

#include "framework/CLog.h"
#include "framework/ReferencePool.h"
#include "platform/Format.h"
#include "platform/PlayerPrefs.h"
#include "platform/gui/Gui.h"

namespace debugger {
namespace {

namespace gui = platform::gui;
using platform::LogType;
using platform::PlayerPrefs;

constexpr const char* kLockScrollKey = "Debugger.Console.LockScroll";
constexpr const char* kInfoFilterKey = "Debugger.Console.InfoFilter";
constexpr const char* kWarningFilterKey = "Debugger.Console.WarningFilter";
constexpr const char* kErrorFilterKey = "Debugger.Console.ErrorFilter";
constexpr const char* kFatalFilterKey = "Debugger.Console.FatalFilter";
constexpr float kStackHeight = 100.0f;
// The list's height in the host's window of default size, below its tabs and the toolbar and above the
// detail pane.
constexpr float kListHeight = 300.0f;

bool ReadFlag(const char* key) {
    return PlayerPrefs::GetInt(key, 1) == 1;
}

// Stores the value when it changed since it was last stored.
void StoreChanged(const char* key, bool value, bool& last) {
    if (value == last) return;
    last = value;
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

std::string Hex(std::uint8_t byte) {
    return platform::Format("{0:x2}", static_cast<int>(byte));
}

std::string ColorTag(platform::Color32 c) {
    return Hex(c.r) + Hex(c.g) + Hex(c.b) + Hex(c.a);
}

}  // namespace

ConsoleWindow::~ConsoleWindow() {
    if (m_Subscription != 0) platform::Log::Unsubscribe(m_Subscription);
}

void ConsoleWindow::Initialize(const std::vector<std::any>&) {
    if (m_Subscription == 0)
        m_Subscription = platform::Log::Subscribe(
            [this](const std::string& message, const std::string& stackTrace, LogType type) {
                OnLogMessageReceived(message, stackTrace, type);
            });
    m_LastLockScroll = LockScroll = ReadFlag(kLockScrollKey);
    m_LastInfoFilter = InfoFilter = ReadFlag(kInfoFilterKey);
    m_LastWarningFilter = WarningFilter = ReadFlag(kWarningFilterKey);
    m_LastErrorFilter = ErrorFilter = ReadFlag(kErrorFilterKey);
    m_LastFatalFilter = FatalFilter = ReadFlag(kFatalFilterKey);
}

void ConsoleWindow::Shutdown() {
    if (m_Subscription != 0) platform::Log::Unsubscribe(m_Subscription);
    m_Subscription = 0;
    Clear();
}

void ConsoleWindow::OnEnter() {
    platform::Log::Info("OnEnter");
}

void ConsoleWindow::OnUpdate(float, float) {
    StoreChanged(kLockScrollKey, LockScroll, m_LastLockScroll);
    StoreChanged(kInfoFilterKey, InfoFilter, m_LastInfoFilter);
    StoreChanged(kWarningFilterKey, WarningFilter, m_LastWarningFilter);
    StoreChanged(kErrorFilterKey, ErrorFilter, m_LastErrorFilter);
    StoreChanged(kFatalFilterKey, FatalFilter, m_LastFatalFilter);
}

// A dropped selection goes with its node: the pool hands the node out again for another message.
void ConsoleWindow::OnLogMessageReceived(const std::string& logMessage, const std::string& stackTrace,
                                         LogType logType) {
    if (logType == LogType::Assert) logType = LogType::Error;
    m_LogNodes.push_back(LogNode::Create(logType, logMessage, stackTrace));
    while (static_cast<int>(m_LogNodes.size()) > MaxLine) {
        if (m_SelectedNode == m_LogNodes.front().get()) m_SelectedNode = nullptr;
        framework::ReferencePool::Release(std::move(m_LogNodes.front()));
        m_LogNodes.pop_front();
    }
}

void ConsoleWindow::Clear() {
    m_LogNodes.clear();
    m_SelectedNode = nullptr;
}

void ConsoleWindow::GetRecentLogs(std::vector<LogNode>* results) const {
    if (!results) {
        framework::CLog::Error("Results is invalid.");
        return;
    }
    results->clear();
    for (const auto& node : m_LogNodes) results->push_back(*node);
}

void ConsoleWindow::GetRecentLogs(std::vector<LogNode>* results, int count) const {
    if (!results) {
        framework::CLog::Error("Results is invalid.");
        return;
    }
    if (count <= 0) {
        framework::CLog::Error("Count is invalid.");
        return;
    }
    results->clear();
    const std::size_t skip = m_LogNodes.size() > static_cast<std::size_t>(count)
                                 ? m_LogNodes.size() - static_cast<std::size_t>(count)
                                 : 0;
    for (std::size_t i = skip; i < m_LogNodes.size(); ++i) results->push_back(*m_LogNodes[i]);
}

platform::Color32 ConsoleWindow::GetLogStringColor(LogType logType) const {
    switch (logType) {
        case LogType::Error:
            return ErrorColor;
        case LogType::Warning:
            return WarningColor;
        case LogType::Log:
            return InfoColor;
        case LogType::Exception:
            return FatalColor;
        case LogType::Assert:
            break;
    }
    return {0xff, 0xff, 0xff, 0xff};
}

std::string ConsoleWindow::GetLogString(const LogNode& node) const {
    const std::string line = platform::Format("[{0}][{1}] {2}", node.LogTime.ToString("HH:mm:ss.fff"),
                                              node.LogFrameCount, node.LogMessage);
    if (node.LogType == LogType::Log) return line;
    return "<color=#" + ColorTag(GetLogStringColor(node.LogType)) + ">" + line + "</color>";
}

bool ConsoleWindow::Listed(LogType logType) const {
    switch (logType) {
        case LogType::Error:
        case LogType::Assert:
            return ErrorFilter;
        case LogType::Warning:
            return WarningFilter;
        case LogType::Log:
            return InfoFilter;
        case LogType::Exception:
            return FatalFilter;
    }
    return true;
}

void ConsoleWindow::RefreshCount() {
    m_InfoCount = m_WarningCount = m_ErrorCount = m_FatalCount = 0;
    for (const auto& node : m_LogNodes) {
        switch (node->LogType) {
            case LogType::Log:
                ++m_InfoCount;
                break;
            case LogType::Warning:
                ++m_WarningCount;
                break;
            case LogType::Exception:
                ++m_FatalCount;
                break;
            case LogType::Error:
            case LogType::Assert:
                ++m_ErrorCount;
                break;
        }
    }
}

void ConsoleWindow::OnDraw() {
    RefreshCount();
    gui::BeginHorizontal();
    if (gui::Button("Clear All", {.width = 100.0f, .height = ElementHeight})) Clear();
    gui::FlexibleSpace();
    LockScroll = gui::Toggle(LockScroll, "Lock Scroll", {.width = 120.0f, .height = ElementHeight});
    InfoFilter = gui::Toggle(InfoFilter, platform::Format("Info ({0})", m_InfoCount),
                             {.width = 90.0f, .height = ElementHeight});
    WarningFilter = gui::Toggle(WarningFilter, platform::Format("Warning ({0})", m_WarningCount),
                                {.width = 120.0f, .height = ElementHeight});
    ErrorFilter = gui::Toggle(ErrorFilter, platform::Format("Error ({0})", m_ErrorCount),
                              {.width = 120.0f, .height = ElementHeight});
    gui::EndHorizontal();
    DrawLogList();
    DrawStack();
}

void ConsoleWindow::DrawLogList() {
    gui::BeginVertical({}, gui::GroupStyle::Box);
    if (LockScroll) m_LogScrollPosition.y = std::numeric_limits<float>::max();
    m_LogScrollPosition = gui::BeginScrollView(m_LogScrollPosition, {.height = kListHeight});
    bool anyOn = false;
    for (const auto& node : m_LogNodes) {
        if (!Listed(node->LogType)) continue;
        if (!gui::Toggle(m_SelectedNode == node.get(), GetLogString(*node))) continue;
        anyOn = true;
        if (m_SelectedNode == node.get()) continue;
        m_SelectedNode = node.get();
        m_StackScrollPosition = glm::vec2(0.0f);
    }
    gui::EndScrollView();
    if (!anyOn) m_SelectedNode = nullptr;
    gui::EndVertical();
}

void ConsoleWindow::DrawStack() {
    gui::BeginVertical({}, gui::GroupStyle::Box);
    m_StackScrollPosition = gui::BeginScrollView(m_StackScrollPosition, {.height = kStackHeight});
    if (m_SelectedNode) {
        const LogNode& node = *m_SelectedNode;
        gui::BeginHorizontal();
        gui::Label("<color=#" + ColorTag(GetLogStringColor(node.LogType)) + "><b>" + node.LogMessage +
                   "</b></color>");
        if (gui::Button("COPY", {.width = 60.0f, .height = 30.0f}))
            gui::SetClipboard(node.LogMessage + "\n\n" + node.StackTrack);
        gui::EndHorizontal();
        gui::Label(node.StackTrack);
    }
    gui::EndScrollView();
    gui::EndVertical();
}

}  // namespace debugger
