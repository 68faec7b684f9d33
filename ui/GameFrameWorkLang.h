#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ui/ELangType.h"
#include "ui/GFLanguageConfig.h"

namespace ui {

// The framework's own texts, in the language the language module chose: eighteen built-in texts in five
// languages (every later language reads the English one), and the string-keyed table
// "Config/GFLanguageConfig" of the built-in resources, loaded once on first use.
class GameFrameWorkLang {
public:
    enum class GameFrameWorkLangKey : std::int32_t {
        VideoNoReady = 0,
        AntiAddictionTips = 1,
        BuyFailed = 2,
        UnFinishOrderTips = 3,
        True = 4,
        Fasle = 5,
        IapRestoreSuc = 6,
        IapBuySuc = 7,
        TimeOutTipes = 8,
        Evaluate_Title = 9,
        Evaluate_unLike = 10,
        Evaluate_wait = 11,
        Evaluate_GoEvaluate = 12,
        Login_Reconnect = 13,
        Iap_ContinueBuy = 14,
        Login_GoLogin = 15,
        Login_LoginTimeOut = 16,
        Iap_UserTourist = 17,
    };

    static constexpr int kRows = 18;
    static constexpr int kColumns = 5;  // zh_cn, zh_tw, en, ja, ko
    static const std::array<std::array<const char*, kColumns>, kRows> LangList;

    // The built-in text of the key in the current language; the empty text for a key outside the table.
    static std::string Get(GameFrameWorkLangKey key);
    // The table's text of the key in the language; the key itself when the table lacks it, none when the
    // row has no text in that language. Arabic, Thai and values outside the languages read the English text.
    static std::optional<std::string> Get(const std::string& key, ELangType type);
    // The same in the current language, every backslash followed by "n" turned into a line break.
    static std::optional<std::string> Get(const std::string& key);

    static GameFrameWorkLang& Instance();
    // Forgets the singleton and its table, as in a fresh process (tests).
    static void Reset();

    const std::map<std::string, GFLanguageConfig>& configDict() const { return configDict_; }

private:
    GameFrameWorkLang();
    void LoadGFLanguageConfig();

    std::map<std::string, GFLanguageConfig> configDict_;

    static std::unique_ptr<GameFrameWorkLang>& Singleton();
};

}  // namespace ui
