/*
 * Forwards each request to the operation installed in the one shared link, or logs a warning with
 * the operation's name and key when that slot is empty.
 */
#include "framework/DataServerLink.h"

#include "platform/Log.h"

namespace framework {
namespace {

void Missing(const char* operation, const std::string& key) {
    platform::Log::Warning(std::string("数据服务未接入，跳过") + operation + "[" + key + "]");
}

}  // namespace

// The link is built on first use, so operations installed on it later count from the next call.
DataServerLink& DataServerLink::Current() {
    static DataServerLink link;
    return link;
}

void DataServerLink::AddGameVer(const std::string& key) const {
    if (addGameVer)
        addGameVer(key);
    else
        Missing("AddGameVer", key);
}

void DataServerLink::RequestUploadGameData(const std::string& key, const std::string& json) const {
    if (requestUploadGameData)
        requestUploadGameData(key, json);
    else
        Missing("RequestUploadGameData", key);
}

void DataServerLink::DownloadGameData(const std::string& key) const {
    if (downloadGameData)
        downloadGameData(key);
    else
        Missing("DownloadGameData", key);
}

}  // namespace framework
