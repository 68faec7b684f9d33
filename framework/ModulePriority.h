#pragma once

namespace framework {

// The modules' priorities; higher runs earlier. The resources module uses 119, between the asset package
// module and the procedure manager.
struct ModulePriority {
    static constexpr int DebuggerPriority = 10;
    static constexpr int DataMondule = 11;
    static constexpr int GameModuleLogicModule = 12;
    static constexpr int SoundMondule = 13;
    static constexpr int EffectModule = 20;
    static constexpr int RedDotModule = 25;
    static constexpr int LangModule = 30;
    static constexpr int UIModule = 40;
    static constexpr int GameDataMondule = 50;
    static constexpr int TimeModule = 60;
    static constexpr int ObjectPoolPriority = 70;
    static constexpr int FsmPriority = 80;
    static constexpr int ProcedurePriority = 90;
    static constexpr int PreLoadPriority = 100;
    static constexpr int ConfigModule = 110;
    static constexpr int AssetbundleModule = 120;
    static constexpr int VersionMondule = 130;
};

}  // namespace framework
