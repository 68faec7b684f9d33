/*
 * Brings the game up across several frames, then drives it. Awake registers the modules, Start
 * queues them, and Update initialises them one by one as each reports back. The empty queue leads
 * on to the loading routine and the config load, which raises IsCanStartGame; the next Update then
 * runs StartGame, which fills the modules from the config and starts the first procedure. From
 * then on Update passes frame times to the modules until ExitGame sets IsDestory. The flags carry
 * each stage to the next, so their order matters.
 */
#include "game/MineGameMain.h"

#include "debugger/TesrC.h"
#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/DataManagerPool.h"
#include "framework/FsmManager.h"
#include "framework/GameFrameEntry.h"
#include "framework/GamePath.h"
#include "framework/GlobalData.h"
#include "framework/MineGameLogicModule.h"
#include "framework/ProcedureManager.h"
#include "framework/TimeModule.h"
#include "framework/UpdateManager.h"
#include "framework/UserDataPrefs.h"
#include "game/ConfigMgr.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/GameModel.h"
#include "game/ProcedureExitGame.h"
#include "game/ProcedurePreLoad.h"
#include "game/ProcedureStarGame.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/ProcessState.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/physics/Physics.h"
#include "resources/AssetbundleModule.h"
#include "resources/ObjectPoolManager.h"
#include "resources/ResLoadHelper.h"
#include "resources/ResourcesInfo.h"
#include "resources/ResourcesModule.h"
#include "resources/VersionMondule.h"
#include "sdk/AppInfoManager.h"
#include "sdk/IapManager.h"
#include "sdk/ReportManager.h"
#include "sdk/SDKToolManager.h"
#include "sdk/VexoSDKManager.h"
#include "ui/AudioManager.h"
#include "ui/EffectModule.h"
#include "ui/LangModule.h"
#include "ui/RedDotModule.h"
#include "ui/UIModule.h"

namespace game {

// EnterGame is static and outlives the component, so its return to false is handed to the process
// state.
QUELLMOOR_PROCESS_STATE(MineGameMain, [] { MineGameMain::EnterGame = false; });

namespace {

[[maybe_unused]] const bool registered = platform::RegisterComponent<MineGameMain, platform::Behaviour>(
    "game.MineGameMain", MineGameMain::ObjectTreeFields());

constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};
constexpr float kSleepThreshold = 0.005f;
constexpr float kFixedStep = 0.02f;
constexpr float kPercent = 100.0f;

framework::MsgDispatcher::EventHandler Handler(MineGameMain* host,
                                               void (MineGameMain::*method)(const framework::MsgArgs&)) {
    return framework::MsgDispatcher::EventHandler::Bind(host, method);
}

}  // namespace

// Lists the fields the object tree can set. The two language enums travel as ints through a getter
// and a setter, and the setter casts without a range check.
std::vector<platform::FieldAccessor> MineGameMain::ObjectTreeFields() {
    return {
        platform::MemberField<MineGameMain>("AppName", &MineGameMain::AppName),
        platform::MemberField<MineGameMain>("gameId", &MineGameMain::gameId),
        platform::PropertyField<int, MineGameMain>(
            "langLibrary", [](const MineGameMain& m) { return static_cast<int>(m.langLibrary); },
            [](MineGameMain& m, int value) { m.langLibrary = static_cast<ui::LocalELangLibrary>(value); }),
        platform::PropertyField<int, MineGameMain>(
            "appDefaultLangType",
            [](const MineGameMain& m) { return static_cast<int>(m.appDefaultLangType); },
            [](MineGameMain& m, int value) { m.appDefaultLangType = static_cast<ui::ELangType>(value); })};
}

// Everything here comes before Start, which asks for the list of modules that RegisterModule has
// to have filled by then.
void MineGameMain::Awake() {
    IsCanStartGame = false;
    MineGameDefaultProjectSetting();
    sdk::VexoSDKManager::InitSDK();
    framework::AppSetting::SetMineGameName(AppName);
    framework::CLog::Log("进入到小游戏场景:" + framework::AppSetting::MineGameName());
    // The object carries the frame loop, so it has to outlive a change of scene.
    gameObject().DontDestroyOnLoad();
    framework::UserDataPrefs::OnInit();
    RegisterModule();
}

// The renderer has no quality levels or shadows, so only the physics defaults
// apply. The process culture is always "en-US" here.
void MineGameMain::MineGameDefaultProjectSetting() {
    platform::Physics::SetGravity(kGravity);
    platform::Physics::SetSleepThreshold(kSleepThreshold);
    platform::Time::SetFixedDeltaTime(kFixedStep);
}

// The calls are made for their effect and the returned modules are dropped. A module added to the
// game belongs in this list, so that Start finds it in GetAllModule and initialises it.
void MineGameMain::RegisterModule() {
    using framework::GameFrameEntry;
    GameFrameEntry::GetModule<resources::VersionMondule>();
    GameFrameEntry::GetModule<resources::AssetbundleModule>();
    GameFrameEntry::GetModule<resources::ResourcesModule>();
    GameFrameEntry::GetModule<ui::UIModule>();
    GameFrameEntry::GetModule<framework::TimeModule>();
    GameFrameEntry::GetModule<ui::LangModule>();
    GameFrameEntry::GetModule<ui::RedDotModule>();
    GameFrameEntry::GetModule<ui::EffectModule>();
    GameFrameEntry::GetModule<framework::FsmManager>();
    GameFrameEntry::GetModule<framework::ProcedureManager>();
    GameFrameEntry::GetModule<framework::MineGameLogicModule>();
    GameFrameEntry::GetModule<resources::ObjectPoolManager>();
    framework::CLog::Log("模块注册完成");
}

void MineGameMain::Start() {
    IsStartInitialize = true;
    queue = framework::GameFrameEntry::GetAllModule();
    // With no module to bring up, the next frame finishes the initialisation.
    if (queue.empty()) {
        InitializeNextGameFrameModule = true;
        return;
    }
    InitializeNext();
}

// Needs a queue that is not empty, as front() on an empty one is undefined; both callers check
// first.
void MineGameMain::InitializeNext() {
    auto module = queue.front();
    queue.pop();
    // Lowered before the call because a module may report back at once. Lowering it afterwards
    // would wipe out that report and the start-up would wait for ever.
    InitializeNextGameFrameModule = false;
    // The callback holds a Ref and tests it, since a module may finish after this object is gone.
    framework::GameFrameEntry::Initialize(*module, [self = platform::Ref<MineGameMain>(this)] {
        if (self) self->OneGameFrameModuleInitializeOver();
    });
}

// Just raises the flag, so the next module starts from a later Update and not nested inside this
// callback.
void MineGameMain::OneGameFrameModuleInitializeOver() {
    InitializeNextGameFrameModule = true;
}

// Start-up work comes first and can end in GameFrameInitOver. Before IsInitialize is set only the
// resources module is updated, which lets the config load go on while the other modules stand
// still.
void MineGameMain::Update() {
    UpdateInitialize();
    // After ExitGame no module is updated any more.
    if (IsDestory) return;
    const float delta = platform::Time::deltaTime();
    const float unscaled = platform::Time::unscaledDeltaTime();
    if (IsInitialize) {
        framework::GameFrameEntry::Update(delta, unscaled);
        return;
    }
    // StartGame sets IsInitialize, so the next frame returns above and the game starts once.
    if (IsCanStartGame) StartGame();
    framework::GameFrameEntry::ResourcesModuleUpdate(delta, unscaled);
}

// Takes at most one step per frame. With three modules that each finish at once, Start initialises
// the first, the next two frames the others, and the third frame finds the queue empty and ends
// the stage.
void MineGameMain::UpdateInitialize() {
    if (!IsStartInitialize || !InitializeNextGameFrameModule) return;
    InitializeNextGameFrameModule = false;
    if (queue.empty()) {
        // Lowered so that GameFrameInitOver runs a single time for each Start.
        IsStartInitialize = false;
        GameFrameInitOver();
        return;
    }
    InitializeNext();
}

// Runs when each queued module has reported back, so a module's start may count on the others
// being initialised.
void MineGameMain::GameFrameInitOver() {
    framework::CLog::Log("模块Initialize完成");
    framework::GameFrameEntry::Start();
    framework::GameFrameEntry::GetModule<ui::LangModule>().SetLocalLangLibrary(langLibrary,
                                                                               appDefaultLangType);
    OpenLoadingUI().Start(this);
}

platform::Routine MineGameMain::OpenLoadingUI() {
    platform::Log::Info("OpenLoadingUI");
    // Lets one frame pass between the modules' start and the loading step.
    co_await platform::NextFrame{};
    LoadingUIShow();
}

void MineGameMain::LoadingUIShow() {
    platform::Log::Info("LoadingUIOpen");
    sdk::SDKToolManager::GameStart_Override();
    // ConfigMgr is a singleton and may be loaded already. ConfigLoadOver then runs with a null
    // package, so the flag that starts the game is raised on this path too.
    if (ConfigMgr::Instance().IsInitialize) {
        ConfigLoadOver(nullptr);
        return;
    }
    resources::ResLoadHelper::LoadAsset(
        kConfigPackage,
        [self = platform::Ref<MineGameMain>(this)](const std::shared_ptr<resources::ResourcesInfo>& package) {
            if (self) self->ConfigLoadOver(package);
        });
}

// SetConfigABRes has to come before Initialize, which is to read from the package it was given.
void MineGameMain::ConfigLoadOver(const std::shared_ptr<resources::ResourcesInfo>& package) {
    platform::Log::Info("ConfigLoadOver");
    ConfigMgr& config = ConfigMgr::Instance();
    config.SetConfigABRes(package);
    config.Initialize();
    // The game is not started from the loader's callback; the flag leaves that to Update.
    IsCanStartGame = true;
}

// The order carries the start: procedures are registered before one is started, config rows reach
// the language, audio and effect modules before the logic controllers are initialised, and the
// controllers are registered before InitCtrl.
void MineGameMain::StartGame() {
    RegisterProcedure();
    framework::GamePath::Instance().FindMineGamePath();
    SetLangData();
    SetAutioData();
    SetEffectData();
    RegisterLogicCtr();
    framework::GameFrameEntry::GetModule<framework::MineGameLogicModule>().InitCtrl();
    // Opens the full module update from the next frame on.
    IsInitialize = true;
    ConfigMgr::Instance().InitChanelData();
    framework::CLog::Log("开始游戏");
    sdk::AppInfoManager::SetGameId(gameId);
    framework::GlobalData::CheckNewDay();
    // Reporting is optional: without a manager the game starts all the same.
    if (auto* reports = sdk::ReportManager::Instance()) reports->StartMineGame();
    framework::MsgDispatcher::AddEventListener("ExitGame", Handler(this, &MineGameMain::ExitGame));
    framework::GameFrameEntry::GetModule<framework::ProcedureManager>()
        .StartProcedure<Quellmoor::ProcedurePreLoad>();
    framework::MsgDispatcher::AddEventListener(GameEvent::TEST_STARTGAME,
                                               Handler(this, &MineGameMain::TEST_STARTGAME));
}

// StartProcedure picks by type, so a procedure the game is to enter has to be registered here
// first.
void MineGameMain::RegisterProcedure() {
    framework::GameFrameEntry::GetModule<framework::ProcedureManager>().Register(
        {std::make_shared<Quellmoor::ProcedurePreLoad>(), std::make_shared<Quellmoor::ProcedureStarGame>(),
         std::make_shared<Quellmoor::ProcedureExitGame>()});
}

// Copies each config row field by field, leaving ConfigMgr's rows untouched. A new language needs
// a line here as well as a field in both row types, or its texts stay at their default.
void MineGameMain::SetLangData() {
    ui::LangModule::LangTable table;
    for (const auto& [key, row] : ConfigMgr::Instance().dicLanguage) {
        ui::LangData data;
        data.id = row.id;
        data.zh_cn = row.zh_cn;
        data.zh_tw = row.zh_tw;
        data.en = row.en;
        data.ja = row.ja;
        data.ko = row.ko;
        data.ru = row.ru;
        data.sp = row.sp;
        data.fr = row.fr;
        data.po = row.po;
        data.ge = row.ge;
        data.It = row.It;
        data.Ma = row.Ma;
        data.In = row.In;
        data.Th = row.Th;
        // std::move is only a cast, so data.id is still whole when it is passed as the key.
        table.emplace(data.id, std::move(data));
    }
    framework::GameFrameEntry::GetModule<ui::LangModule>().SetLangData(std::move(table));
}

void MineGameMain::SetAutioData() {
    std::vector<ui::AudioData> list;
    for (const auto& [key, row] : ConfigMgr::Instance().dicAudio) {
        ui::AudioData data;
        data.id = row.id;
        data.VoiceType = static_cast<ui::VoiceType>(row.VoiceType);
        data.Atype = row.Atype;
        data.Ptype = row.Ptype;
        data.StartTime = row.StartTime;
        data.EndTime = row.EndTime;
        // The config gives the volume in percent: 80 becomes 0.8. The cast comes before the
        // division to keep the fraction.
        data.Vol = static_cast<float>(row.Vol) / kPercent;
        data.ResPath = row.ResPath;
        list.push_back(std::move(data));
    }
    ui::AudioManager::Instance().InitAudioManager(list);
}

void MineGameMain::SetEffectData() {
    ui::EffectModule::EffectTable table;
    for (const auto& [key, row] : ConfigMgr::Instance().dicEffect) {
        ui::EffectData data;
        data.id = row.id;
        data.type = row.type;
        data.res = row.res;
        data.duration = row.duration;
        table.emplace(data.id, std::move(data));
    }
    framework::GameFrameEntry::GetModule<ui::EffectModule>().SetEffectData(std::move(table));
}

// Both controllers are singletons reached through I(), and InitCtrl in StartGame follows this
// call.
void MineGameMain::RegisterLogicCtr() {
    auto& logic = framework::GameFrameEntry::GetModule<framework::MineGameLogicModule>();
    logic.RegisterLogicCtr(GameName::TesrC::I());
    logic.RegisterLogicCtr(GameControl::I());
}

// Ignored until EnterGame is set, so a focus change during start-up neither pauses nor saves.
// Losing focus sends "GamePause" with true, regaining it sends false.
void MineGameMain::OnApplicationFocus(bool focus) {
    platform::Log::Info(std::string("游戏焦点变化:") + (focus ? "True" : "False"));
    if (!EnterGame) return;
    // While a video is being watched the pause message is held back in both directions, yet the
    // save below still happens when focus is lost.
    if (!framework::GlobalData::IsLookVideo)
        framework::MsgDispatcher::SendMessage("GamePause", framework::MsgDispatcher::Args(!focus));
    if (focus) return;
    framework::UserDataPrefs::OnSave();
    framework::DataManagerPool::Instance().SaveData();
    platform::Log::Info("数据存储完成");
}

// Saves whatever EnterGame says, unlike a loss of focus.
void MineGameMain::OnApplicationQuit() {
    framework::UserDataPrefs::OnSave();
    framework::DataManagerPool::Instance().SaveData();
}

void MineGameMain::ExitGame(const framework::MsgArgs&) {
    platform::Log::Info("客户端逻辑退出完成，开始释放资源");
    ui::AudioManager::Instance().Destroy();
    // Stops Update from driving the modules while the rest is torn down.
    IsDestory = true;
    sdk::IapManager::CloseIapProcedure();
    platform::Destroy(&gameObject());
    platform::Destroy(&framework::UpdateManager::Instance().gameObject());
    framework::UserDataPrefs::OnSave();
    // Drops the listeners, this object's "ExitGame" and test handlers among them, so no event is
    // sent to it once it is destroyed.
    framework::MsgDispatcher::ClearEvent();
    // From here a change of focus no longer pauses or saves.
    EnterGame = false;
}

// The tester's text must be a whole level number; anything else changes
// nothing.
void MineGameMain::TEST_STARTGAME(const framework::MsgArgs& parms) {
    std::string text;
    if (parms && !parms->empty())
        if (const auto* value = std::any_cast<std::string>(&parms->front())) text = *value;
    int level = 0;
    std::size_t used = 0;
    // stoi throws on text without a leading number, such as an empty string, and on a number too
    // large for an int; both end with used at 0 and are refused below.
    try {
        level = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // used counts the characters read: "12" gives 2 of 2 and passes, "12a" gives 2 of 3 and is
    // refused, and so is "-1". Level 0 is allowed, as level rows are keyed by the counter + 1.
    if (used == 0 || used != text.size() || level < 0) {
        framework::CLog::Warning("跳关的关卡[" + text + "]不是整数，不跳关");
        return;
    }
    GameModel* model = framework::DataManagerPool::Instance().GetModel<GameModel>();
    // Without a model neither number changes, so the stored level and the shown one stay together.
    if (!model) return;
    model->SetLevel(level);
    GameControl::I().SetShow_Level(level);
}

}  // namespace game
