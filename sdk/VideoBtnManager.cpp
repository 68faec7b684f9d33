#include "sdk/VideoBtnManager.h"

#include <exception>

#include "framework/CLog.h"
#include "framework/ConfigRead.h"
#include "platform/Log.h"

namespace sdk {

std::optional<VideoBtnData> VideoBtnManager::GetVideoBtnData(std::int32_t id) {
    LoadVideoBtnData();
    const auto it = table_.find(id);
    if (it == table_.end()) {
        platform::Log::Info("未找到视频按钮数据===[" + std::to_string(id) + "]");
        return std::nullopt;
    }
    return it->second;
}

void VideoBtnManager::SetVideoBtnData(Table table) {
    table_ = std::move(table);
    isLoaded_ = true;
}

// Without the configuration package the table stays unloaded, so that the next lookup tries again; a table
// that is missing or cannot be read leaves every button without a row.
void VideoBtnManager::LoadVideoBtnData() {
    if (isLoaded_) return;
    if (!framework::ConfigRead::configRes) {
        framework::CLog::Error("videoBtn:配置文件AB资源为null");
        return;
    }
    framework::CLog::Log("videoBtn:读取视频按钮数据");
    table_.clear();
    std::optional<std::vector<VideoBtnData>> rows;
    try {
        rows = framework::ConfigRead::ReadConfigList<VideoBtnData>("VideoBtnConfig");
    } catch (const std::exception& error) {
        framework::CLog::Error(std::string("videoBtn:视频按钮表无法解析 ") + error.what());
    }
    for (auto& row : rows.value_or(std::vector<VideoBtnData>{})) {
        if (table_.contains(row.id)) {
            framework::CLog::Error("表[视频表]中有相同键(" + std::to_string(row.id) + ")");
            continue;
        }
        table_.emplace(row.id, std::move(row));
    }
    isLoaded_ = true;
}

}  // namespace sdk
