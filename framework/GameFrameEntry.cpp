#include "framework/GameFrameEntry.h"

#include <stdexcept>

#include "framework/CLog.h"
#include "framework/ConfigRead.h"
#include "framework/SdkBridge.h"
#include "framework/UiBridge.h"
#include "platform/Log.h"
#include "platform/TypeInfo.h"

namespace framework {
namespace {

// The resources module belongs to the asset layer above this one, so it is found by its class name.
constexpr const char* kResourcesModuleName = "ResourcesModule";

// Services outside the module list whose state must not outlive a game: the input manager's listeners, the
// permission requests of the SDK bridge and the configuration reader's choice of JSON reader are reset here.
void ResetServicesOfFinishedGame() {
    UiBridge::Get().ShutdownInput();
    SdkBridge::Get().ResetPermissions();
    ConfigRead::IsUserEngineJson = false;
}

}  // namespace

void GameFrameEntry::Initialize(GameFrameModule& module, std::function<void()> callback) {
    module.InitCallback = std::move(callback);
    module.Init();
}

void GameFrameEntry::Start() {
    // Numbers and dates are always written the "en-US" way by the platform, so no culture is set here.
    ForEachModule([](GameFrameModule& module) { module.Start(); });
    isStarted_ = true;
}

void GameFrameEntry::Update(float elapseSeconds, float realElapseSeconds) {
    if (!isStarted_) return;
    ForEachModule([&](GameFrameModule& module) { module.Update(elapseSeconds, realElapseSeconds); });
}

void GameFrameEntry::LateUpdate() {
    if (!isStarted_) return;
    ForEachModule([](GameFrameModule& module) { module.LateUpdate(); });
}

void GameFrameEntry::ResourcesModuleUpdate(float elapseSeconds, float realElapseSeconds) {
    if (!isStarted_) return;
    GameFrameModule* resources = nullptr;
    for (auto it = moduleList_.rbegin(); it != moduleList_.rend() && !resources; ++it) {
        const GameFrameModule& module = **it;
        if (TypeShortName(typeid(module)) == kResourcesModuleName) resources = it->get();
    }
    if (!resources) {
        const platform::TypeInfo* info = platform::TypeRegistry::FindByName(kResourcesModuleName);
        if (!info)
            throw std::runtime_error(std::string("Can not create module '") + kResourcesModuleName + "'.");
        resources = &FindOrCreateModule(info->type);
    }
    auto keep = resources->shared_from_this();
    keep->Update(elapseSeconds, realElapseSeconds);
}

void GameFrameEntry::Shutdown() {
    auto modules = moduleList_;
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) ShutdownOrWarn(**it);
    moduleList_.clear();
    ++listGeneration_;
    ResetServicesOfFinishedGame();
    disposableActions.Invoke();
}

std::queue<std::shared_ptr<GameFrameModule>> GameFrameEntry::GetAllModule() {
    std::queue<std::shared_ptr<GameFrameModule>> queue;
    for (const auto& module : moduleList_) queue.push(module);
    return queue;
}

GameFrameModule& GameFrameEntry::FindOrCreateModule(std::type_index type) {
    for (auto it = moduleList_.rbegin(); it != moduleList_.rend(); ++it) {
        GameFrameModule& module = **it;
        if (std::type_index(typeid(module)) == type) return module;
    }
    return CreateModule(type);
}

GameFrameModule* GameFrameEntry::FindModule(std::type_index type) {
    for (const auto& module : moduleList_) {
        const GameFrameModule& entry = *module;
        if (std::type_index(typeid(entry)) == type) return module.get();
    }
    return nullptr;
}

GameFrameModule& GameFrameEntry::CreateModule(std::type_index type) {
    const platform::TypeInfo* info = platform::TypeRegistry::Find(type);
    std::shared_ptr<GameFrameModule> module;
    if (info) module = platform::TypeRegistry::Create<GameFrameModule>(*info);
    if (!module) throw std::runtime_error("Can not create module '" + TypeFullName(type) + "'.");
    CLog::LogCode("创建模块===" + TypeShortName(type));
    auto position = moduleList_.begin();
    while (position != moduleList_.end() && (*position)->Priority() >= module->Priority()) ++position;
    return **moduleList_.insert(position, std::move(module));
}

void GameFrameEntry::ShutdownModule(std::type_index type) {
    for (auto it = moduleList_.begin(); it != moduleList_.end(); ++it) {
        const GameFrameModule& entry = **it;
        if (std::type_index(typeid(entry)) != type) continue;
        auto module = *it;
        moduleList_.erase(it);
        ++listGeneration_;
        ShutdownOrWarn(*module);
        return;
    }
}

void GameFrameEntry::ShutdownOrWarn(GameFrameModule& module) {
    if (module.IsInited) {
        module.Shutdown();
        return;
    }
    // Written straight to the engine's log, so that the show-log switch never hides it.
    platform::Log::Warning(TypeShortName(typeid(module)) + "模块没有初始化，不进行Shutdown操作");
}

void GameFrameEntry::ForEachModule(const std::function<void(GameFrameModule&)>& step) {
    const unsigned generation = listGeneration_;
    for (auto it = moduleList_.begin(); it != moduleList_.end(); ++it) {
        auto module = *it;  // kept alive while it runs, even if a step clears the list
        step(*module);
        if (generation != listGeneration_) return;
    }
}

}  // namespace framework
