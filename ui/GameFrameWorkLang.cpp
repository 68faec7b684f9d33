/*
 * Answers text lookups from two sources: a fixed array indexed by enum key, and a map read from a
 * JSON resource. The map belongs to a singleton that is built, and so loaded, on first use; the
 * array needs no instance. Unless the caller passes a language, it is read from
 * LangModule::LangTypeStatic at the moment of the call, so a change of language needs no reload.
 */
#include "ui/GameFrameWorkLang.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "framework/CLog.h"
#include "framework/Utility.h"
#include "platform/ProcessState.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "ui/LangModule.h"
#include "ui/LineBreaks.h"

namespace ui {
namespace {

constexpr const char* kTablePath = "Config/GFLanguageConfig";

// Returns a reference into the row, so the result is valid only as long as the row is.
const std::optional<std::string>& Column(const GFLanguageConfig& row, ELangType type) {
    switch (type) {
        case ELangType::ZH_CN:
            return row.zh_cn;
        case ELangType::ZH_TW:
            return row.zh_tw;
        case ELangType::JA:
            return row.ja;
        case ELangType::KO:
            return row.ko;
        case ELangType::RU:
            return row.ru;
        case ELangType::SP:
            return row.sp;
        case ELangType::Fr:
            return row.fr;
        case ELangType::Po:
            return row.po;
        case ELangType::Ge:
            return row.ge;
        case ELangType::It:
            return row.it;
        case ELangType::Ma:
            return row.ma;
        case ELangType::Vi:
            return row.vi;
        case ELangType::In:
            return row.In;
        default:  // EN, and AR, Th and anything else read the English text
            return row.en;
    }
}

}  // namespace

// Rows by key, columns zh_cn, zh_tw, en, ja, ko; kept exactly as the dialogs show them.
const std::array<std::array<const char*, GameFrameWorkLang::kColumns>, GameFrameWorkLang::kRows>
    GameFrameWorkLang::LangList = {{
        {{"广告尚未准备好", "廣告尚未準備好", "The ad is not ready", "広告はまだ用意されていない",
          "광고가 현재 준비 중입니다"}},  // VideoNoReady
        {{"抵制不良游戏,拒绝盗版游戏.注意自我保护,谨防受骗上当.适度游戏益脑,沉迷游戏伤身."
          "合理安排时间,享受健康生活。",
          "", "", "", ""}},                                                 // AntiAddictionTips
        {{"购买失败", "購買失敗", "BuyFailed", "BuyFailed", "BuyFailed"}},  // BuyFailed
        {{"有未完成的订单，是否继续未完成的订单？", "有未完成的訂單，是否繼續未完成的訂單？",
          "Unfinished order exists.Continue?", "未完成なオーダーがいます、続きますか？",
          "미완성 오더가 존재합니다.계속할까요?"}},  // UnFinishOrderTips
        {{"确认", "確認", "Yes", "Yes", "Yes"}},     // True
        {{"取消", "取消", "No", "No", "No"}},        // Fasle
        {{"恢复成功", "恢復成功", "Successful recovery", "成功した回復", "성공적인 복구"}},  // IapRestoreSuc
        {{"支付成功", "支付成功", "payment successful", "支払い完了", "결제 성공"}},         // IapBuySuc
        {{"                   订单处理中", "                   訂單處理中",
          "                Order processing", "                   注文処理",
          "                   주문 처리"}},  // TimeOutTipes
        {{"你喜欢我们的游戏吗？", "你喜歡我們的遊戲嗎？", "Yo~Baby~Do you like our game?",
          "このゲームがお好きですか？", "게임을 좋아하나요?"}},  // Evaluate_Title
        {{"不喜欢，去吐槽！", "不喜歡，給些建議", "No,I want to complain", "いいえ、ツッコミへ！",
          "아니요, 피드백!"}},                                                       // Evaluate_unLike
        {{"再玩一会", "再玩一會", "Review later", "もっと遊びに行く", "계속하기"}},  // Evaluate_wait
        {{"喜欢，去鼓励一下 :)", "喜歡，給點鼓勵 :)", "Yes,let's give you a big hand!",
          "いいね！良い評価を付ける", "좋아요, 평가하기 :)"}},                 // Evaluate_GoEvaluate
        {{"重新连接", "重新連接)", "Reconnect", "再接続", "다시 연결"}},       // Login_Reconnect
        {{"继续购买", "繼續購買)", "KeepBuying", "買い続ける", "계속 구매"}},  // Iap_ContinueBuy
        {{"去登陆", "去登陸)", "To log in", "ログインします", "로그인하기"}},  // Login_GoLogin
        {{"          网络不佳，请检查网络", "          網絡不佳，請檢查網絡)",
          "The network is poor, please check the network",
          "ネットワークが貧弱です。ネットワークを確認してください",
          "네트워크 상태가 좋지 않습니다. 네트워크를 확인하십시오."}},  // Login_LoginTimeOut
        {{"建议登陆账号后再进行购买，购买记录保存至服务器不再丢失",
          "建議登陸賬號後再進行購買，購買記錄保存至服務器不再丟失)",
          "It is recommended to make a purchase after logging in to the account. The purchase "
          "record is saved to the server and will not be lost",
          "アカウントにログインしてから購入することをお勧めします。購入記録はサーバーに保存さ"
          "れ、失われることはありません。",
          "계정에 로그인 후 구매를 권장합니다. 구매 내역은 서버에 저장되며 분실되지 "
          "않습니다."}},  // Iap_UserTourist
    }};

std::string GameFrameWorkLang::Get(GameFrameWorkLangKey key) {
    const int row = static_cast<int>(key);
    if (row < 0 || row >= kRows) return {};
    // The language's number is used directly as the column index, so the enum's first values and
    // the order of the array's columns must stay in step. A number outside 0 to 4 reads the
    // English column: the key True then gives "Yes".
    int column = static_cast<int>(LangModule::LangTypeStatic);
    if (column < 0 || column >= kColumns) column = static_cast<int>(ELangType::EN);
    return LangList[row][column];
}

std::optional<std::string> GameFrameWorkLang::Get(const std::string& key, ELangType type) {
    const auto& table = Instance().configDict_;
    const auto it = table.find(key);
    // The key stands in for its text, which also covers a table that failed to load: the map is
    // empty and each lookup gives back its own key.
    if (it == table.end()) return key;
    return Column(it->second, type);
}

std::optional<std::string> GameFrameWorkLang::Get(const std::string& key) {
    auto text = Get(key, LangModule::LangTypeStatic);
    // An absent text is passed on as it is, so the caller can tell it from an empty one. A key
    // answered in place of a missing row does go through the line-break replacement below.
    if (!text) return text;
    return ReplaceEscapedLineBreaks(std::move(*text));
}

std::unique_ptr<GameFrameWorkLang>& GameFrameWorkLang::Singleton() {
    // A local static is created on the first call, so the holder is ready even when another file's
    // static initialisation asks for it.
    static std::unique_ptr<GameFrameWorkLang> instance;
    return instance;
}

GameFrameWorkLang& GameFrameWorkLang::Instance() {
    auto& instance = Singleton();
    // The constructor is private, which std::make_unique could not reach.
    if (!instance) instance.reset(new GameFrameWorkLang());
    return *instance;
}

QUELLMOOR_PROCESS_STATE(GameFrameWorkLang, [] { GameFrameWorkLang::Reset(); });

// Destroys the instance, so references obtained from Instance() or configDict() must not be used
// afterwards. The next lookup by string loads the table again.
void GameFrameWorkLang::Reset() {
    Singleton().reset();
}

GameFrameWorkLang::GameFrameWorkLang() {
    LoadGFLanguageConfig();
}

// Runs once per instance. After a failure the instance stays in place with an empty map, so the
// load is not tried again until Reset().
void GameFrameWorkLang::LoadGFLanguageConfig() {
    configDict_.clear();
    const auto asset = platform::Resources::Load<platform::TextAsset>(kTablePath);
    if (!asset) {
        framework::CLog::Error("GFLanguageConfig配置文件不存在");
        return;
    }
    std::vector<GFLanguageConfig> rows;
    // All rows are converted into a local list before the map is touched. Malformed JSON, or a
    // single value of the wrong kind in one row, therefore drops the whole table instead of
    // leaving it half filled.
    try {
        rows = nlohmann::json::parse(asset->text()).get<std::vector<GFLanguageConfig>>();
    } catch (const nlohmann::json::exception& e) {
        framework::CLog::Error(std::string("GFLanguageConfig: ") + e.what());
        return;
    }
    for (auto& row : rows) {
        // The first row of a key wins and later ones are logged and skipped. Rows without an id
        // share the empty key, so the second of them counts as a duplicate.
        if (configDict_.contains(row.UniqueID())) {
            framework::CLog::Error(
                framework::Utility::Text::Format("表[GFLanguageConfig]中有相同键({0})", row.UniqueID()));
            continue;
        }
        // The key is a reference into the row being moved. This works because the pair builds its
        // key, by copying, before it moves the row into its value.
        configDict_.emplace(row.UniqueID(), std::move(row));
    }
}

}  // namespace ui
