#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>

#include "debugger/IDebuggerWindow.h"
#include "debugger/MultiKeyDictionary.h"
#include "debugger/ReporterLog.h"
#include "debugger/ReporterLogQueue.h"
#include "platform/Rect.h"

namespace CommonGameModule::Debugger {

// The debugger's game-log tab. It captures every message of the engine's log, from any thread, into a queue
// that its frame step drains on the main thread; keeps each message with a sample of frame rate, memory and
// scene; collapses equal messages; filters by type class and text; lists the messages with the GUI, shows
// the selected one's text and stack trace, copies it to the clipboard and saves all messages to "logs.txt".
// Its switches are kept in the preference store under "Reporter_" keys.
class ReporterWindow : public debugger::IDebuggerWindow {
public:
    using Log = ReporterLog;
    using Sample = ReporterSample;
    using LogPtr = std::shared_ptr<Log>;

    static constexpr int requiredFrames = 10;
    static constexpr float updateInterval = 0.25f;
    // Pixels per sample in the graph.
    static constexpr float graphSize = 4.0f;

    ReporterWindow();
    // Gives the capture up, so that a later window can take it.
    ~ReporterWindow() override;
    ReporterWindow(const ReporterWindow&) = delete;
    ReporterWindow& operator=(const ReporterWindow&) = delete;

    void Initialize(const std::vector<std::any>& args) override;
    // Stores the switches and saves the preference store.
    void Shutdown() override;
    void OnEnter() override;
    void OnLeave() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    // The page in a vertical scroll view, as every scrollable debugger window draws it.
    void OnDraw() override;
    void OnDrawScrollableWindow();

    // The engine's threaded log callback: any thread; only queues the message.
    void CaptureLogThread(const std::string& condition, const std::string& stacktrace,
                          platform::LogType type);
    void AddLog(const std::string& condition, const std::string& stacktrace, _LogType type);
    // Forgets every message, sample and count.
    void clear();
    // Rebuilds the shown list after a filter or collapse change, keeping the selection in view.
    void calculateCurrentLog();
    // Writes every kept message to "logs.txt" in the persistent data folder; false (and the reason logged)
    // when the file cannot be written.
    bool SaveLogsToDevice();
    void SelectLog(const LogPtr& log);

    // What the host supplies: its window rectangle, and the GM panel's use switch.
    void SetHostWindow(const platform::Rect& windowRect);
    void SetGameCustomPanel(std::function<void(bool isUse)> setIsUse);

    float MaxSize() const { return m_MaxSize; }
    void SetMaxSize(float megabytes);
    float TotalMemUsage() const { return logsMemUsage + graphMemUsage; }

    const std::vector<LogPtr>& logs() const { return m_Logs; }
    const std::vector<LogPtr>& collapsedLogs() const { return m_CollapsedLogs; }
    const std::vector<LogPtr>& currentLog() const { return m_CurrentLog; }
    const std::vector<Sample>& samples() const { return m_Samples; }
    const std::vector<std::string>& scenes() const { return m_Scenes; }
    const LogPtr& selectedLog() const { return m_SelectedLog; }
    int startIndex() const { return m_StartIndex; }
    glm::vec2 logsScrollPosition() const { return m_LogsScrollPosition; }
    glm::vec2 stackScrollPosition() const { return m_StackScrollPosition; }
    glm::vec2 graphScrollPosition() const { return m_GraphScrollPosition; }
    // The graph's sample whose values the bottom bar shows; -1 for none.
    int selectedSample() const { return m_SelectedSample; }
    std::size_t queuedLogs() const { return m_ThreadedLogs.Count(); }

    // Public values, set by the host or read from the stored keys.
    bool show = false;
    glm::vec2 size{21.5f, 21.5f};
    int numOfCircleToShow = 1;
    std::string UserData;
    bool Initialized = false;
    float fps = 0.0f;
    std::string fpsText;

    bool collapse = false;
    bool clearOnNewSceneLoaded = false;
    bool showTime = false;
    bool showScene = false;
    bool showMemory = false;
    bool showFps = false;
    bool showGraph = false;
    bool showLog = true;
    bool showWarning = true;
    bool showError = true;
    bool showClearOnNewSceneLoadedButton = true;
    bool showTimeButton = true;
    bool showSceneButton = true;
    bool showFpsButton = true;
    bool showCopyButton = true;
    bool showSaveButton = true;
    bool showMemButton = true;
    bool showSearchText = true;
    ReportView currentView = ReportView::Logs;
    std::string filterText;

    int numOfLogs = 0;
    int numOfLogsWarning = 0;
    int numOfLogsError = 0;
    int numOfCollapsedLogs = 0;
    int numOfCollapsedLogsWarning = 0;
    int numOfCollapsedLogsError = 0;
    float logsMemUsage = 0.0f;
    float graphMemUsage = 0.0f;
    float gcTotalMemory = 0.0f;
    std::string currentScene;

private:
    struct SharedHash {
        using is_transparent = void;
        std::size_t operator()(const std::string& s) const { return std::hash<std::string>{}(s); }
        std::size_t operator()(const std::shared_ptr<const std::string>& s) const { return (*this)(*s); }
    };
    struct SharedEqual {
        using is_transparent = void;
        static const std::string& Text(const std::string& s) { return s; }
        static const std::string& Text(const std::shared_ptr<const std::string>& s) { return *s; }
        bool operator()(const auto& a, const auto& b) const { return Text(a) == Text(b); }
    };
    using StringCache = std::unordered_set<std::shared_ptr<const std::string>, SharedHash, SharedEqual>;

    void ReadPreferences();
    void StorePreferences() const;
    std::shared_ptr<const std::string> Shared(const std::string& text, float& memory);
    std::uint8_t LoadedSceneIndex();
    void CountIn(_LogType type, bool isNew);
    bool Passes(const Log& log) const;
    void CalculateStartIndex();
    // The rows that fit in three quarters of the screen.
    int RowsInView() const;
    void MeasureFps();

    void DrawToolBar();
    void DrawLogs();
    void DrawLogRow(const LogPtr& log);
    void DrawStack();
    void DrawGraph();
    static glm::vec2 PointerInGui();
    void ScrollGraph(const platform::Rect& strip, float end);
    void SelectSampleUnderPress(const platform::Rect& strip);
    void DrawSampleBar(const Sample& sample);
    bool SwitchButton(bool on, const std::string& text, float width);
    void ToggleFilter(bool& filter);
    void CopySelected();

    std::vector<LogPtr> m_Logs;
    std::vector<LogPtr> m_CollapsedLogs;
    std::vector<LogPtr> m_CurrentLog;
    MultiKeyDictionary<std::string, std::string, LogPtr> m_LogsDic;
    StringCache m_CachedString;
    std::vector<Sample> m_Samples;
    ReporterLogQueue m_ThreadedLogs;
    std::vector<std::string> m_Scenes;
    LogPtr m_SelectedLog;
    int m_StartIndex = 0;
    float m_MaxSize = 20.0f;
    glm::vec2 m_LogsScrollPosition{0.0f};
    glm::vec2 m_StackScrollPosition{0.0f};
    glm::vec2 m_ScrollPosition{0.0f};
    glm::vec2 m_GraphScrollPosition{0.0f};
    glm::vec2 m_GraphPointer{0.0f};
    bool m_GraphDragging = false;
    int m_SelectedSample = -1;
    std::string m_EnterTime;
    int m_Frames = 0;
    float m_LastUpdate = 0.0f;
    bool m_FirstTime = true;
    bool m_Capturing = false;
    int m_Subscription = 0;
    platform::Rect m_HostWindowRect{10.0f, 10.0f, 640.0f, 600.0f};
    std::function<void(bool)> m_SetGameCustomUse;

    // A window holds the capture in this process.
    static inline bool created = false;
};

}  // namespace CommonGameModule::Debugger
