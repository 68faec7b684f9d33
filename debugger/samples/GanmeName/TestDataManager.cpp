/*
 * Logs each lifecycle step, reads the stored text on init and writes tt on save.
 */
#include "debugger/samples/GanmeName/TestDataManager.h"

#include "framework/CLog.h"
#include "framework/ModelRegister.h"

QUELLMOOR_MODEL(GanmeName::TestDataManager, GanmeName::TestDataManager::kGameName, false);

namespace GanmeName {

void TestDataManager::OnInit() {
    framework::CLog::Log("TestDataManager->OnInit");
    // The text read is only logged; tt is not updated from it, so loading never changes what
    // OnSave writes.
    const std::string data = ReadLocalData();
    framework::CLog::Log("str:" + data);
}

void TestDataManager::OnSave() {
    framework::CLog::Log("TestDataManager->OnSave");
    SaveLocalData(tt);
}

void TestDataManager::OnRelease() {
    framework::CLog::Log("TestDataManager->OnRelease");
}

}  // namespace GanmeName
