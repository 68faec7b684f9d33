/*
 * Brings up the bundle service of the current game. Init starts a routine that loads the keywords
 * and then the project settings, and takes one of three ways: a service cached for this game, a
 * file list from the streaming folder, or one from a platform asset pack. The first two finish in
 * OnManifestReady, while the asset pack way installs its service and finishes by itself. When a
 * list fails to load, the module stays uninitialised and the callback is not called.
 */
#include "resources/VersionMondule.h"

#include <exception>
#include <optional>

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/EngineFolders.h"
#include "framework/FileManager.h"
#include "framework/SdkBridge.h"
#include "framework/TypeRegistration.h"
#include "framework/UpdateManager.h"
#include "framework/Utility.h"
#include "platform/Log.h"
#include "platform/ProcessState.h"
#include "platform/Screen.h"
#include "platform/net/WebRequest.h"
#include "resources/AssetPackBundleServices.h"
#include "resources/KeywordEncryption.h"
#include "resources/NeighbourCalls.h"
#include "resources/ResourcesModule.h"
#include "resources/StreamingPatchHelper.h"

namespace resources {

QUELLMOOR_REGISTER_TYPE(VersionMondule, framework::GameFrameModule);

namespace {

// The file list holds one line per package: 16 MiB is far beyond any real one, and a damaged or
// hostile list must not take the memory of the device.
constexpr std::uint64_t kFileListLimit = std::uint64_t{16} << 20;

// The search resumes behind the inserted text, so a replacement containing the searched word is
// not replaced again. The searched word must not be empty: it would match at every position and
// the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Without an error text the response code stands in, so a 404 reads "HTTP 404".
std::string RequestError(const platform::net::WebRequest& request) {
    if (!request.error().empty()) return request.error();
    return "HTTP " + std::to_string(request.responseCode());
}

}  // namespace

QUELLMOOR_PROCESS_STATE(VersionMondule, [] { VersionMondule::BundleServicesCache().clear(); });

std::map<std::string, std::shared_ptr<IBundleServices>>& VersionMondule::BundleServicesCache() {
    static std::map<std::string, std::shared_ptr<IBundleServices>> cache;
    return cache;
}

void VersionMondule::Init() {
    const float dpi = platform::Screen::dpi();
    // 96 stands in when the screen reports no positive density, so the converter is not given
    // zero.
    framework::Utility::Converter::SetScreenDpi(dpi > 0.0f ? dpi : 96.0f);
    // A repeated Init only calls the callback again. Shutdown lowers the flag, so the Init after
    // it goes through the loading routine.
    if (IsInited) {
        if (InitCallback) InitCallback();
        return;
    }
    platform::StartRoutine(&framework::UpdateManager::Instance(), InitVersionRoutine());
}

void VersionMondule::OnManifestReady() {
    // Installed before the callback, so that code run from it already finds the new service.
    ResourcesModule::bundleServices = m_BundleServices;
    IsInited = true;
    framework::CLog::LogCode("初始化VersionMondule完成");
    if (InitCallback) InitCallback();
}

platform::Routine VersionMondule::InitVersionRoutine() {
    // Keeps the module alive across the suspensions, since members are used after them. The module
    // must therefore be owned by a shared_ptr when this runs.
    auto keep = shared_from_this();
    auto& host = framework::UpdateManager::Instance();
    co_await platform::StartRoutine(&host, KeywordEncryption::LoadKeywords());
    co_await platform::StartRoutine(&host, framework::AppSetting::LoadProjectSetting());
    const std::string game = framework::AppSetting::MineGameName();
    const auto packType = NeighbourCalls::GetAssetPackType(game);
    if (packType == GPAssetPackType::Disable) {
        auto& cache = BundleServicesCache();
        if (auto it = cache.find(game); it != cache.end()) {
            m_BundleServices = it->second;
            OnManifestReady();
            co_return;
        }
        // Not awaited: this routine ends without the list, and the load goes on with its own hold
        // on the module.
        platform::StartRoutine(&host, LoadStreamingFileList());
        co_return;
    }
    co_await LoadAssetPackFileList(static_cast<int>(packType));
}

platform::Routine VersionMondule::LoadStreamingFileList() {
    auto keep = shared_from_this();
    const std::string url = framework::AppSetting::StreamingAssetsURL() + framework::AppSetting::ABFiles;
    platform::Log::Info("StreamingABFiles" + url);
    platform::net::WebRequest request(url);
    request.SetMaxBodyBytes(kFileListLimit);
    const auto sent = request.Send();
    co_await sent;
    if (request.isNetworkError() || request.isHttpError()) {
        framework::CLog::Error("加载ABFileStreaming错误：" + RequestError(request));
        co_return;
    }
    auto helper = std::make_shared<StreamingPatchHelper>();
    // A failure in deciphering or parsing ends the load before the member and the cache are
    // touched, so a later Init can try again.
    try {
        const auto& bytes = request.downloadHandler().data();
        const std::string text = framework::AppSetting::IsReleaseAB()
                                     ? framework::FileManager::Instance().DecryptString(bytes)
                                     : request.downloadHandler().text();
        helper->ReadStreamingPatchManifest(text);
    } catch (const std::exception& error) {
        framework::CLog::Error(std::string("加载ABFileStreaming错误：") + error.what());
        co_return;
    }
    m_BundleServices = helper;
    const std::string game = framework::AppSetting::MineGameName();
    // try_emplace keeps an entry that is already there: after a second load this module uses the
    // new helper, while the cache still hands out the first.
    if (!BundleServicesCache().try_emplace(game, helper).second)
        framework::CLog::Warning("已经缓存了ABFile文件，又重新加载了一遍");
    OnManifestReady();
}

platform::Routine VersionMondule::LoadAssetPackFileList(int packType) {
    auto keep = shared_from_this();
    framework::CLog::LogCode("资源进行了谷歌资源分包");
    const std::string game = framework::AppSetting::MineGameName();
    co_await platform::WaitForSeconds{0.5f};
    // Asked for once, after the half-second wait; an empty path ends the load without another try.
    auto path = framework::SdkBridge::Get().GetGoogleAssetPath(game).value_or("");
    if (path.empty()) {
        framework::CLog::Error("谷歌资源未下载完成");
        co_return;
    }
    std::string text;
    if (packType == static_cast<int>(GPAssetPackType::Ondemand)) {
        const std::string file = path + "/" + framework::AppSetting::ABFiles;
        framework::CLog::LogCode("开始读取abfile文件Ondemand:" + file);
        try {
            text = framework::FileManager::Instance().ReadFilByEncrypt(file);
        } catch (const std::exception& error) {
            framework::CLog::Error(std::string("加载谷歌资源abfile错误：") + error.what());
        }
    } else {
        // Every "assets" in the path gives way to the streaming folder: with the folder "/s",
        // "assets/game" becomes "/s/game". The service created below gets this changed path too,
        // whereas an on-demand pack keeps its path as received.
        path = ReplaceAll(path, "assets", framework::EngineFolders::Current().streamingAssetsPath);
        const std::string url = path + "/" + framework::AppSetting::ABFiles;
        framework::CLog::LogCode("开始加载谷歌分包资源abfile文件:" + url);
        platform::net::WebRequest request(url);
        request.SetMaxBodyBytes(kFileListLimit);
        const auto sent = request.Send();
        co_await sent;
        if (request.isNetworkError() || request.isHttpError()) {
            framework::CLog::Error("加载谷歌资源abfile错误：" + RequestError(request));
        } else {
            try {
                text = framework::FileManager::Instance().DecryptString(request.downloadHandler().data());
            } catch (const std::exception& error) {
                framework::CLog::Error(std::string("加载谷歌资源abfile错误：") + error.what());
            }
        }
    }
    // Failed reads above only log and leave the text empty, so they end here with a second error
    // line.
    if (text.empty()) {
        framework::CLog::Error("谷歌资源abfile文件为空");
        co_return;
    }
    try {
        // If the constructor throws, the assignment does not happen and the service installed
        // earlier stays in place. Nothing is put in the cache on this way, so a new start reads
        // the list again.
        ResourcesModule::bundleServices = std::make_shared<AssetPackBundleServices>(text, path);
    } catch (const std::exception& error) {
        framework::CLog::Error(std::string("加载谷歌资源abfile错误：") + error.what());
        co_return;
    }
    IsInited = true;
    framework::CLog::LogCode("初始化VersionMondule完成");
    if (InitCallback) InitCallback();
}

}  // namespace resources
