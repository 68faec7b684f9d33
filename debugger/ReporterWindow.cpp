/*
 * Collects log messages and draws them as a filterable list with a stack trace or a graph. Once
 * Initialize has subscribed, the callback only queues; OnUpdate refreshes the frame's figures,
 * drains the queue into AddLog and then measures the frame rate, so the lists and samples are kept
 * without a lock. AddLog stores a message with a sample of the game's state, and m_CurrentLog
 * holds what the present filters and folding let through. Drawing reads these lists and flips the
 * switches, and a change of fold or filter rebuilds m_CurrentLog. Shutdown writes the settings
 * back.
 */
#include "debugger/ReporterWindow.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/Application.h"
#include "platform/AsciiText.h"
#include "platform/DateTime.h"
#include "platform/File.h"
#include "platform/GC.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/gui/Gui.h"

namespace CommonGameModule::Debugger {
namespace {

namespace gui = platform::gui;
using platform::PlayerPrefs;

constexpr float kMegabyte = 1024.0f * 1024.0f;
// How a switch that is on shows: the active button's look.
constexpr platform::Color32 kActiveTint{255, 214, 90, 255};

std::string Fixed(float value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

// The shortest decimal text that reads back as the same float ("20" for 20).
std::string Shortest(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

bool ReadFlag(const char* key, bool defaultValue) {
    // Only a stored 1 means on; any other number reads as off.
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void StoreFlag(const char* key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

// The icon of a type class, as a button's text.
const char* TypeIcon(TypeClass typeClass) {
    switch (typeClass) {
        case TypeClass::Warning:
            return "W";
        case TypeClass::Error:
            return "E";
        case TypeClass::Log:
            break;
    }
    return "L";
}

}  // namespace

ReporterWindow::ReporterWindow() {
    SetMaxSize(m_MaxSize);
}

// The subscription holds this, so it must end with the window. Only a window that subscribed ends
// it; another leaves created as it is.
ReporterWindow::~ReporterWindow() {
    if (!m_Capturing) return;
    platform::Log::Unsubscribe(m_Subscription);
    created = false;
}

void ReporterWindow::Initialize(const std::vector<std::any>&) {
    if (Initialized) return;
    if (!created) {
        currentScene = platform::SceneManager::GetActiveScene().name();
        m_Subscription = platform::Log::Subscribe(
            [this](const std::string& condition, const std::string& stacktrace, platform::LogType type) {
                CaptureLogThread(condition, stacktrace, type);
            },
            true);
        m_Capturing = true;
        created = true;
    }
    ReadPreferences();
    Initialized = true;
}

void ReporterWindow::ReadPreferences() {
    // Without a stored value the view is 1, ReportView::Logs. The number is not range-checked; one
    // outside the enum matches no view and draws nothing.
    currentView = static_cast<ReportView>(PlayerPrefs::GetInt("Reporter_currentView", 1));
    collapse = ReadFlag("Reporter_collapse", false);
    clearOnNewSceneLoaded = ReadFlag("Reporter_clearOnNewSceneLoaded", false);
    showTime = ReadFlag("Reporter_showTime", false);
    showScene = ReadFlag("Reporter_showScene", false);
    showMemory = ReadFlag("Reporter_showMemory", false);
    showFps = ReadFlag("Reporter_showFps", false);
    showGraph = ReadFlag("Reporter_showGraph", false);
    showLog = ReadFlag("Reporter_showLog", true);
    showWarning = ReadFlag("Reporter_showWarning", true);
    showError = ReadFlag("Reporter_showError", true);
    filterText = PlayerPrefs::GetString("Reporter_filterText", "");
    showClearOnNewSceneLoadedButton = ReadFlag("Reporter_showClearOnNewSceneLoadedButton", true);
    showTimeButton = ReadFlag("Reporter_showTimeButton", true);
    showSceneButton = ReadFlag("Reporter_showSceneButton", true);
    showMemButton = ReadFlag("Reporter_showMemButton", true);
    showFpsButton = ReadFlag("Reporter_showFpsButton", true);
    showSearchText = ReadFlag("Reporter_showSearchText", true);
    showCopyButton = ReadFlag("Reporter_showCopyButton", true);
    showSaveButton = ReadFlag("Reporter_showSaveButton", true);
}

void ReporterWindow::StorePreferences() const {
    PlayerPrefs::SetInt("Reporter_currentView", static_cast<int>(currentView));
    StoreFlag("Reporter_show", show);
    StoreFlag("Reporter_clearOnNewSceneLoaded", clearOnNewSceneLoaded);
    StoreFlag("Reporter_showTime", showTime);
    StoreFlag("Reporter_showScene", showScene);
    StoreFlag("Reporter_showMemory", showMemory);
    StoreFlag("Reporter_showFps", showFps);
    StoreFlag("Reporter_showGraph", showGraph);
    StoreFlag("Reporter_showLog", showLog);
    StoreFlag("Reporter_showWarning", showWarning);
    StoreFlag("Reporter_showError", showError);
    PlayerPrefs::SetString("Reporter_filterText", filterText);
    PlayerPrefs::SetFloat("Reporter_size", size.x);
    StoreFlag("Reporter_showClearOnNewSceneLoadedButton", showClearOnNewSceneLoadedButton);
    StoreFlag("Reporter_showTimeButton", showTimeButton);
    StoreFlag("Reporter_showSceneButton", showSceneButton);
    StoreFlag("Reporter_showMemButton", showMemButton);
    StoreFlag("Reporter_showFpsButton", showFpsButton);
    StoreFlag("Reporter_showSearchText", showSearchText);
}

void ReporterWindow::Shutdown() {
    StorePreferences();
    PlayerPrefs::Save();
}

void ReporterWindow::OnEnter() {
    platform::Log::Info("EnterReporter");
    m_EnterTime = platform::DateTime::Now().ToString();
    show = true;
}

void ReporterWindow::OnLeave() {
    show = false;
}

void ReporterWindow::SetHostWindow(const platform::Rect& windowRect) {
    m_HostWindowRect = windowRect;
}

void ReporterWindow::SetGameCustomPanel(std::function<void(bool)> setIsUse) {
    m_SetGameCustomUse = std::move(setIsUse);
}

// Sets one limit for two stores: AddLog compares the stored logs in megabytes, the waiting queue
// counts bytes. 20 becomes 20 * 1048576 = 20971520 bytes.
void ReporterWindow::SetMaxSize(float megabytes) {
    m_MaxSize = megabytes;
    m_ThreadedLogs.SetLimitBytes(static_cast<double>(megabytes) * kMegabyte);
}

// Runs on whichever thread logged, so it makes its own texts instead of using Shared, whose cache
// has no lock. The sample number 0 is not used: AddLog builds a new entry with the real one.
void ReporterWindow::CaptureLogThread(const std::string& condition, const std::string& stacktrace,
                                      platform::LogType type) {
    m_ThreadedLogs.Push(Log{1, ToReporterType(type), std::make_shared<const std::string>(condition),
                            std::make_shared<const std::string>(stacktrace), 0});
}

void ReporterWindow::OnUpdate(float, float) {
    // These figures are set before the drain because AddLog copies them into each sample. fps
    // itself comes from MeasureFps at the end of an earlier update.
    fpsText = Fixed(fps, 3);
    gcTotalMemory = static_cast<float>(platform::GC::GetTotalMemory(false)) / kMegabyte;
    // Called for its side effect: the scene gets its number even when no message arrives in it.
    LoadedSceneIndex();
    CalculateStartIndex();
    if (m_ThreadedLogs.HasLogs())
        m_ThreadedLogs.Drain(
            [this](const Log& log) { AddLog(*log.condition, *log.stacktrace, log.logType); });
    MeasureFps();
}

// Averages over a span that ends only when it has lasted longer than updateInterval and held more
// than requiredFrames frames; until then fps keeps its last value. If both are passed at 31 frames
// and 0.5 s, fps becomes 62. The first call only sets the starting time.
void ReporterWindow::MeasureFps() {
    const float now = platform::Time::realtimeSinceStartup();
    if (m_FirstTime) {
        m_FirstTime = false;
        m_LastUpdate = now;
        m_Frames = 0;
        return;
    }
    ++m_Frames;
    const float elapsed = now - m_LastUpdate;
    if (elapsed <= updateInterval || m_Frames <= requiredFrames) return;
    fps = static_cast<float>(m_Frames) / elapsed;
    m_LastUpdate = now;
    m_Frames = 0;
}

// Scenes are numbered in the order they are first seen; the table has room for 255 of them.
std::uint8_t ReporterWindow::LoadedSceneIndex() {
    const std::string& name = platform::SceneManager::GetActiveScene().name();
    auto found = std::find(m_Scenes.begin(), m_Scenes.end(), name);
    if (found != m_Scenes.end()) return static_cast<std::uint8_t>(found - m_Scenes.begin());
    // The numbers run from 0 to 254, as 255 means no scene. Further scenes share 255 and show as
    // "AssetBundleScene". Names are not removed, so the numbers in older samples keep their
    // meaning.
    if (m_Scenes.size() >= Sample::kNoScene) return Sample::kNoScene;
    m_Scenes.push_back(name);
    return static_cast<std::uint8_t>(m_Scenes.size() - 1);
}

// Adds to memory only when the text is new: "Hi" costs 2 * 2 + 8 = 12 bytes the first time with
// 8-byte pointers, and nothing while it stays cached.
std::shared_ptr<const std::string> ReporterWindow::Shared(const std::string& text, float& memory) {
    auto found = m_CachedString.find(text);
    if (found != m_CachedString.end()) return *found;
    auto shared = std::make_shared<const std::string>(text);
    m_CachedString.insert(shared);
    memory += static_cast<float>(2 * Utf16Length(text) + sizeof(void*));
    return shared;
}

void ReporterWindow::AddLog(const std::string& condition, const std::string& stacktrace, _LogType type) {
    float memory = 0.0f;
    auto sharedCondition = Shared(condition, memory);
    auto sharedStacktrace = Shared(stacktrace, memory);
    // The sample goes in first, so that its index, size minus one, can be stored in the entry.
    // Each message has its own sample, and drawing finds it by that index.
    m_Samples.push_back(
        Sample{platform::Time::realtimeSinceStartup(), LoadedSceneIndex(), gcTotalMemory, fps, fpsText});
    graphMemUsage = static_cast<float>(Sample::MemSize() * m_Samples.size()) / kMegabyte;
    auto log = std::make_shared<Log>(
        Log{1, type, sharedCondition, sharedStacktrace, static_cast<int>(m_Samples.size()) - 1});
    logsMemUsage += (memory + log->GetMemoryUsage()) / kMegabyte;
    const std::string limitLine = "Memory Usage Reach" + Shortest(m_MaxSize) + " mb So It is Cleared";
    // The limit line always lands in the emptied list: under a limit smaller than the line itself, clearing
    // for it would log it again, for ever.
    const bool limitLineAlone = m_Logs.empty() && condition == limitLine;
    if (logsMemUsage + graphMemUsage > m_MaxSize && !limitLineAlone) {
        // The message that reached the limit is dropped with the rest, its sample included. The
        // line logged next comes back through the queue, into the pass being drained.
        clear();
        platform::Log::Info(limitLine);
        return;
    }
    // Asked before the insert below, after which every message would seem known.
    const bool isNew = !m_LogsDic.ContainsKey(condition, stacktrace);
    if (isNew) {
        m_CollapsedLogs.push_back(log);
        // The folded list, the dictionary and m_Logs share this one object, so raising its count
        // shows in the folded row. Of three equal messages the first ends with count 3, the other
        // two keep 1.
        m_LogsDic[condition][stacktrace] = log;
    } else {
        ++m_LogsDic[condition][stacktrace]->count;
    }
    CountIn(type, isNew);
    m_Logs.push_back(log);
    if (collapse && !isNew) return;
    if (!Passes(*log)) return;
    m_CurrentLog.push_back(log);
    CalculateStartIndex();
    // The list moves on by a row only when it already shows the end: with 40 entries and 10 rows
    // in view, from a start index of 30 on. A reader further up keeps the place.
    if (m_StartIndex >= static_cast<int>(m_CurrentLog.size()) - RowsInView())
        m_LogsScrollPosition.y += size.y;
}

// The counters take in messages the filters hide, since AddLog counts before it asks Passes.
void ReporterWindow::CountIn(_LogType type, bool isNew) {
    const int added = isNew ? 1 : 0;
    switch (ClassOf(type)) {
        case TypeClass::Warning:
            ++numOfLogsWarning;
            numOfCollapsedLogsWarning += added;
            return;
        case TypeClass::Error:
            ++numOfLogsError;
            numOfCollapsedLogsError += added;
            return;
        case TypeClass::Log:
            ++numOfLogs;
            numOfCollapsedLogs += added;
            return;
    }
}

// The type switch is tested first, then the text. Only the message is searched, not its stack
// trace, and case is ignored for ASCII letters alone: "err" finds "Network ERROR".
bool ReporterWindow::Passes(const Log& log) const {
    const TypeClass typeClass = ClassOf(log.logType);
    if (typeClass == TypeClass::Log && !showLog) return false;
    if (typeClass == TypeClass::Warning && !showWarning) return false;
    if (typeClass == TypeClass::Error && !showError) return false;
    return filterText.empty() ||
           platform::LowerAscii(*log.condition).find(platform::LowerAscii(filterText)) != std::string::npos;
}

// The shared texts go too: a log that keeps changing its text would otherwise grow the cache for ever.
void ReporterWindow::clear() {
    // The lists, the dictionary and the samples must go together, because entries refer to samples
    // by index and DrawLogRow does not check it. The scene names stay.
    m_Logs.clear();
    m_CollapsedLogs.clear();
    m_CurrentLog.clear();
    m_LogsDic.Clear();
    m_Samples.clear();
    m_CachedString.clear();
    m_SelectedLog.reset();
    m_SelectedSample = -1;
    logsMemUsage = 0.0f;
    graphMemUsage = 0.0f;
    numOfLogs = numOfLogsWarning = numOfLogsError = 0;
    numOfCollapsedLogs = numOfCollapsedLogsWarning = numOfCollapsedLogsError = 0;
    platform::GC::Collect();
}

// Rebuilds the visible list after a change of folding or filter and tries to keep the selection.
// When folding hides a selected repeat, the entry that stands for it in the folded list is
// selected instead: the third of three equal messages gives way to the first. A selection that the
// filter hides stays selected, and the scroll position is left alone.
void ReporterWindow::calculateCurrentLog() {
    m_CurrentLog.clear();
    for (const LogPtr& log : collapse ? m_CollapsedLogs : m_Logs)
        if (Passes(*log)) m_CurrentLog.push_back(log);
    if (!m_SelectedLog) return;
    auto found = std::find(m_CurrentLog.begin(), m_CurrentLog.end(), m_SelectedLog);
    const std::string& condition = *m_SelectedLog->condition;
    const std::string& stacktrace = *m_SelectedLog->stacktrace;
    if (found == m_CurrentLog.end() && m_LogsDic.ContainsKey(condition, stacktrace)) {
        LogPtr twin = m_LogsDic[condition][stacktrace];
        found = std::find(m_CurrentLog.begin(), m_CurrentLog.end(), twin);
        if (found != m_CurrentLog.end()) m_SelectedLog = twin;
    }
    // Puts the selected row at the top: at index 12 and a row height of 32 the position is 384,
    // which CalculateStartIndex turns back into 12.
    if (found != m_CurrentLog.end())
        m_LogsScrollPosition.y = size.y * static_cast<float>(found - m_CurrentLog.begin());
}

// Rounds down to the row that is partly scrolled out: 100 / 32 gives 3. The result may equal the
// list's size, which draws no rows. size.y must not be zero.
void ReporterWindow::CalculateStartIndex() {
    const int index = static_cast<int>(m_LogsScrollPosition.y / size.y);
    m_StartIndex = std::clamp(index, 0, static_cast<int>(m_CurrentLog.size()));
}

int ReporterWindow::RowsInView() const {
    return static_cast<int>(static_cast<float>(platform::Screen::height()) * 0.75f / size.y);
}

void ReporterWindow::SelectLog(const LogPtr& log) {
    m_SelectedLog = log;
}

// Writes every stored message, oldest first, regardless of filter and folding, with type, message
// and stack trace each starting a new line.
bool ReporterWindow::SaveLogsToDevice() {
    const std::string folder = platform::Application::persistentDataPath();
    const std::string path = folder + "/logs.txt";
    platform::Log::Info("Saving logs to " + path);
    std::string text;
    for (const LogPtr& log : m_Logs)
        text += std::string(TypeName(log->logType)) + "\n" + *log->condition + "\n" + *log->stacktrace + "\n";
    std::string error;
    if (!platform::File::CreateDirectories(folder, &error) ||
        !platform::File::WriteAllAtomic(path, text, &error)) {
        platform::Log::Error(error);
        return false;
    }
    return true;
}

void ReporterWindow::OnDraw() {
    m_ScrollPosition = gui::BeginScrollView(m_ScrollPosition);
    OnDrawScrollableWindow();
    gui::EndScrollView();
}

void ReporterWindow::OnDrawScrollableWindow() {
    if (!show) return;
    // Told before the view is tested, so that the panel also hears when another view is chosen.
    if (m_SetGameCustomUse) m_SetGameCustomUse(currentView == ReportView::GameCustom);
    if (currentView != ReportView::Logs) return;
    DrawToolBar();
    DrawLogs();
    if (showGraph)
        DrawGraph();
    else
        DrawStack();
}

// Only reports the press; the caller flips the switch. The colour is put back so that the controls
// drawn next keep theirs.
bool ReporterWindow::SwitchButton(bool on, const std::string& text, float width) {
    const platform::Color32 tint = gui::color();
    if (on) gui::SetColor(kActiveTint);
    const bool pressed = gui::Button(text, {.width = width, .height = size.y * 2.0f});
    gui::SetColor(tint);
    return pressed;
}

void ReporterWindow::ToggleFilter(bool& filter) {
    filter = !filter;
    calculateCurrentLog();
}

void ReporterWindow::CopySelected() {
    if (!m_SelectedLog) {
        gui::SetClipboard("No log selected");
        return;
    }
    gui::SetClipboard(*m_SelectedLog->condition + "\n\n" + *m_SelectedLog->stacktrace);
}

void ReporterWindow::DrawToolBar() {
    const float button = size.x * 2.0f;
    gui::BeginArea({0.0f, 0.0f, m_HostWindowRect.width - 20.0f, size.y * 2.0f});
    gui::BeginHorizontal();
    if (gui::Button("Clear", {.width = button, .height = size.y * 2.0f})) clear();
    if (SwitchButton(collapse, "Fold", button)) {
        collapse = !collapse;
        calculateCurrentLog();
    }
    if (showClearOnNewSceneLoadedButton && SwitchButton(clearOnNewSceneLoaded, "Auto", button))
        clearOnNewSceneLoaded = !clearOnNewSceneLoaded;
    if (showTimeButton && SwitchButton(showTime, Fixed(platform::Time::realtimeSinceStartup(), 1), button))
        showTime = !showTime;
    if (showSceneButton && SwitchButton(showScene, currentScene, button)) showScene = !showScene;
    if (showFpsButton && SwitchButton(showFps, fpsText, button)) showFps = !showFps;
    // on refers to the member itself, so ToggleFilter changes showLog, showWarning or showError
    // even through the const array.
    struct Filter {
        bool& on;
        TypeClass typeClass;
        int count;
    };
    const Filter filters[] = {
        {showLog, TypeClass::Log, collapse ? numOfCollapsedLogs : numOfLogs},
        {showWarning, TypeClass::Warning, collapse ? numOfCollapsedLogsWarning : numOfLogsWarning},
        {showError, TypeClass::Error, collapse ? numOfCollapsedLogsError : numOfLogsError},
    };
    for (const Filter& filter : filters) {
        // Both buttons are drawn before either result is tested; joining the calls with || would
        // leave the count undrawn in the pass where the icon is pressed.
        const bool icon = SwitchButton(filter.on, TypeIcon(filter.typeClass), size.x);
        const bool count = SwitchButton(filter.on, " " + std::to_string(filter.count), size.x);
        if (icon || count) ToggleFilter(filter.on);
    }
    if (showCopyButton && gui::Button("Copy", {.width = button, .height = size.y * 2.0f})) CopySelected();
    if (showSaveButton && gui::Button("Save", {.width = button, .height = size.y * 2.0f})) SaveLogsToDevice();
    gui::EndHorizontal();
    gui::EndArea();
}

// Draws only the rows in view and fills the rest with two tall labels, so that the scroll range
// fits the whole list. With 100 entries, start 30 and 25 rows, the labels take 30 and 45 rows.
void ReporterWindow::DrawLogs() {
    const float width = m_HostWindowRect.width;
    const float height = m_HostWindowRect.height;
    gui::BeginArea({0.0f, size.y * 2.0f + 10.0f, width, height * 0.75f - size.y * 2.0f});
    m_LogsScrollPosition = gui::BeginScrollView(m_LogsScrollPosition);
    // BeginScrollView may have moved the position, so the first row is worked out again.
    CalculateStartIndex();
    const int shown = static_cast<int>(m_CurrentLog.size());
    const int rows = std::max(0, std::min(RowsInView(), shown - m_StartIndex));
    if (m_StartIndex > 0) gui::Label("---", {.height = size.y * static_cast<float>(m_StartIndex)});
    for (int row = m_StartIndex; row < m_StartIndex + rows; ++row) DrawLogRow(m_CurrentLog[row]);
    const int below = shown - rows - m_StartIndex;
    if (below > 0) gui::Label(" ", {.height = size.y * static_cast<float>(below)});
    gui::EndScrollView();
    gui::EndArea();
}

void ReporterWindow::DrawLogRow(const LogPtr& log) {
    const Sample& sample = m_Samples[static_cast<std::size_t>(log->sampleId)];
    const float column = size.x * 3.0f;
    gui::BeginHorizontal({.height = size.y});
    if (gui::Button(TypeIcon(ClassOf(log->logType)), {.width = size.x, .height = size.y})) SelectLog(log);
    // A row reads from its start, on one line; the selected message shows whole, wrapped, under the list.
    const bool selected = log == m_SelectedLog;
    const platform::Color32 tint = gui::color();
    if (selected) gui::SetColor(kActiveTint);
    if (gui::Button(*log->condition, {.height = size.y, .alignLeft = true})) SelectLog(log);
    if (selected) gui::SetColor(tint);
    if (showTime) gui::Label(Fixed(sample.time, 3), {.width = column, .height = size.y});
    if (showScene) gui::Label(sample.GetSceneName(m_Scenes), {.width = column * 2.0f, .height = size.y});
    if (showMemory) gui::Label(Fixed(sample.memory, 3) + " mb", {.width = column, .height = size.y});
    if (showFps) gui::Label(sample.fpsText, {.width = column, .height = size.y});
    if (collapse) gui::Label(std::to_string(log->count), {.width = size.x * 2.0f, .height = size.y});
    gui::EndHorizontal();
}

void ReporterWindow::DrawStack() {
    const float width = m_HostWindowRect.width;
    const float height = m_HostWindowRect.height;
    // The last row of the window is left free for the sample bar.
    gui::BeginArea({0.0f, height * 0.75f, width, height * 0.25f - size.y});
    if (m_SelectedLog) {
        m_StackScrollPosition = gui::BeginScrollView(m_StackScrollPosition);
        gui::Label(*m_SelectedLog->condition);
        gui::Space(size.y * 0.25f);
        gui::Label(*m_SelectedLog->stacktrace);
        gui::Space(size.y);
        gui::EndScrollView();
    }
    gui::EndArea();
    if (m_SelectedLog && static_cast<std::size_t>(m_SelectedLog->sampleId) < m_Samples.size())
        DrawSampleBar(m_Samples[static_cast<std::size_t>(m_SelectedLog->sampleId)]);
}

void ReporterWindow::DrawSampleBar(const Sample& sample) {
    const float column = size.x * 4.0f;
    gui::BeginArea({0.0f, m_HostWindowRect.height - size.y, m_HostWindowRect.width, size.y});
    gui::BeginHorizontal({.height = size.y});
    gui::Label(Fixed(sample.time, 3), {.width = column, .height = size.y});
    gui::Label(sample.GetSceneName(m_Scenes), {.width = column * 2.0f, .height = size.y});
    gui::Label(Fixed(sample.memory, 3) + " mb", {.width = column, .height = size.y});
    gui::Label(sample.fpsText, {.width = column, .height = size.y});
    gui::EndHorizontal();
    gui::EndArea();
}

// The samples as a strip over the stack area, one frame-rate point every graphSize pixels (higher for a
// higher rate), between a line with the largest and one with the smallest memory and frame rate of the
// samples in view. A drag that began in the strip scrolls it sideways; a strip scrolled to its end follows
// new samples.
void ReporterWindow::DrawGraph() {
    const float width = m_HostWindowRect.width;
    const float top = m_HostWindowRect.height * 0.75f;
    // Three rows are kept for the upper line, the lower line and the sample bar: at a height of
    // 1000 and rows of 32 the strip gets 250 - 96 = 154. A very low window still leaves it one
    // row.
    const float stripHeight = std::max(size.y, m_HostWindowRect.height * 0.25f - size.y * 3.0f);
    const platform::Rect strip{0.0f, top + size.y, width, stripHeight};
    const float unit = graphSize / gui::scale();
    const int count = static_cast<int>(m_Samples.size());
    // The furthest scroll position, 0 while all samples fit: 500 samples of 4 units in a width of
    // 1200 give 800.
    const float end = std::max(0.0f, unit * static_cast<float>(count) - width);
    ScrollGraph(strip, end);
    // Moves by one sample at most in each draw: at 800, one new sample raises end to 804 and the
    // position follows. With the samples cleared, end is 0 and the position returns to 0.
    if (m_GraphScrollPosition.x >= end - unit)
        m_GraphScrollPosition.x = std::min(m_GraphScrollPosition.x + unit, end);
    SelectSampleUnderPress(strip);

    const int first = std::clamp(static_cast<int>(m_GraphScrollPosition.x / unit), 0, count);
    // The two extra samples cover the ones cut off at the left and right edges.
    const int shown = std::min(count - first, static_cast<int>(width / unit) + 2);
    float lowMemory = 0.0f, highMemory = 0.0f, lowFps = 0.0f, highFps = 0.0f;
    for (int i = first; i < first + shown; ++i) {
        const Sample& sample = m_Samples[static_cast<std::size_t>(i)];
        const bool firstInView = i == first;
        // The first sample seeds the figures, since a minimum starting from 0 would stay at 0.
        lowMemory = firstInView ? sample.memory : std::min(lowMemory, sample.memory);
        highMemory = firstInView ? sample.memory : std::max(highMemory, sample.memory);
        lowFps = firstInView ? sample.fps : std::min(lowFps, sample.fps);
        highFps = firstInView ? sample.fps : std::max(highFps, sample.fps);
    }
    auto line = [&](float y, float memory, float fps) {
        gui::BeginArea({0.0f, y, width, size.y});
        gui::Label(Fixed(memory, 3) + " mb   " + Fixed(fps, 3) + " fps", {.height = size.y});
        gui::EndArea();
    };
    line(top, highMemory, highFps);
    // One row less than the strip, so that a point at the bottom still fits.
    const float room = stripHeight - size.y;
    for (int i = first; i < first + shown; ++i) {
        const float fps = m_Samples[static_cast<std::size_t>(i)].fps;
        // With a highest rate of 60, a sample of 30 gets share 0.5 and lies halfway down the room.
        // While no rate above zero is in view, the points stay at the bottom.
        const float share = highFps > 0.0f ? fps / highFps : 0.0f;
        const float x = strip.x + unit * static_cast<float>(i) - m_GraphScrollPosition.x;
        gui::Label({x, strip.y + room * (1.0f - share), unit, size.y}, i == m_SelectedSample ? "|" : ".");
    }
    line(strip.y + stripHeight, lowMemory, lowFps);
    if (m_SelectedSample >= 0 && m_SelectedSample < count)
        DrawSampleBar(m_Samples[static_cast<std::size_t>(m_SelectedSample)]);
}

// The pointer in GUI units from the screen's top-left corner.
glm::vec2 ReporterWindow::PointerInGui() {
    const float scale = gui::scale();
    const glm::vec3 mouse = platform::Input::mousePosition();
    // The mouse position counts pixels from the bottom: on a screen 1080 high at scale 2, (400,
    // 880) becomes (200, 100).
    return {mouse.x / scale, (static_cast<float>(platform::Screen::height()) - mouse.y) / scale};
}

void ReporterWindow::ScrollGraph(const platform::Rect& strip, float end) {
    const glm::vec2 pointer = PointerInGui();
    if (platform::Input::GetMouseButtonDown(0)) {
        // Only the press decides whether a drag scrolls; moving into the strip with the button
        // held does not start one. Storing the pointer here makes the first step zero.
        m_GraphDragging = strip.Contains(pointer);
        m_GraphPointer = pointer;
    }
    if (!platform::Input::GetMouseButton(0)) m_GraphDragging = false;
    if (m_GraphDragging)
        m_GraphScrollPosition.x =
            std::clamp(m_GraphScrollPosition.x - (pointer.x - m_GraphPointer.x), 0.0f, end);
    m_GraphPointer = pointer;
}

// A press inside the strip selects the sample drawn under it.
void ReporterWindow::SelectSampleUnderPress(const platform::Rect& strip) {
    if (!platform::Input::GetMouseButtonDown(0)) return;
    const glm::vec2 at = PointerInGui();
    if (!strip.Contains(at)) return;
    const float unit = graphSize / gui::scale();
    // Reverses the x used in DrawGraph, so both must change together: at position 800 and 4 units
    // per sample, a press at 102 gives 902 / 4, sample 225.
    const int sample = static_cast<int>((at.x - strip.x + m_GraphScrollPosition.x) / unit);
    // A press to the right of the last sample keeps the earlier selection.
    if (sample < static_cast<int>(m_Samples.size())) m_SelectedSample = sample;
}

}  // namespace CommonGameModule::Debugger
