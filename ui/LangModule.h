#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/GameFrameModule.h"
#include "framework/ModulePriority.h"
#include "framework/Utility.h"
#include "platform/Format.h"
#include "ui/ELangType.h"
#include "ui/LangData.h"
#include "ui/LineBreaks.h"

namespace ui {

// The game's texts and images by key in the chosen language. It chooses the language once at start-up (the
// stored choice, the project settings, the device's locale), keeps a later choice in the preference store
// and refreshes the localised texts and images on screen when it changes.
class LangModule : public framework::GameFrameModule {
public:
    using LangTable = std::map<std::string, LangData>;
    using ImageTable = std::map<std::string, ImageData>;

    static constexpr const char* kLangTypeKey = "ELangType";

    // The chosen language, as the framework's own texts and the China-phone check read it.
    static inline ELangType LangTypeStatic = ELangType::ZH_CN;
    static inline ELangType DefaultLangTypeStatic = ELangType::EN;
    static inline LocalELangLibrary LangLibraryStatic = static_cast<LocalELangLibrary>(0);
    // Starts true and only ever turns false within a run.
    static inline bool IsChinaPhone = true;

    int Priority() const override { return framework::ModulePriority::LangModule; }
    void Init() override;
    void Start() override {}
    void Update(float, float) override {}
    void Shutdown() override;

    // The text of the key in the current language with backslash-n turned into line breaks.
    std::string Get(const std::string& key);
    // The stored text of the key in the language; the key itself for a key not in the table or a language
    // outside the sixteen.
    std::string Get(const std::string& key, ELangType type);
    // Get with the line-break rule, used as a composite format with the arguments; an empty text is answered
    // unformatted, and so is a text whose braces do not fit the arguments.
    template <class... A>
    std::string GetFormat(const std::string& key, const A&... args) {
        return GetFormat(key, langType_, args...);
    }
    template <class... A>
    std::string GetFormat(const std::string& key, ELangType type, const A&... args) {
        return FormatOrKeep(Get(key, type), [&](const std::string& text) {
            return framework::Utility::Text::Format(text, args...);
        });
    }
    // Hands the text table over; none keeps the current table. Either way the table counts as present.
    void SetLangData(std::optional<LangTable> table);

    // The sprite and atlas names of the key in the current language, or two empty names.
    const std::vector<std::string>& GetImageData(const std::string& key);
    const std::vector<std::string>& GetImageData(const std::string& key, ELangType type);
    void SetImageData(ImageTable table);

    ELangType LangType() const { return langType_; }
    // Chooses another language: stored and shown when the library holds it, else the module falls back to
    // the default language without storing anything.
    void SetLangType(ELangType type);

    void SetLocalLangLibrary(LocalELangLibrary library, ELangType defaultType);
    static ELangType GetAPPLangType(LocalELangLibrary library, ELangType defaultType);
    static bool CheckIsChinaPhone();

    // The row the last text lookup found; none after a miss.
    const LangData* lastLangData() const { return lastLangData_; }
    bool isLangDataLoaded() const { return isLangDataLoaded_; }
    bool isImageDataLoaded() const { return isImageDataLoaded_; }

    // The statics back to their start values (tests).
    static void ResetStatics();

private:
    template <class F>
    static std::string FormatOrKeep(std::string text, F&& format);
    void LoadLangData();
    void LoadLangImageData();

    ELangType langType_ = ELangType::ZH_CN;
    const LangData* lastLangData_ = nullptr;  // a row of langDataDict_
    LangTable langDataDict_;
    ImageTable imageDataDict_;
    bool isLangDataLoaded_ = false;
    bool isImageDataLoaded_ = false;
    const std::vector<std::string> defaultImageData_{"", ""};
};

template <class F>
std::string LangModule::FormatOrKeep(std::string text, F&& format) {
    text = ReplaceEscapedLineBreaks(std::move(text));
    if (text.empty()) return text;
    try {
        return format(text);
    } catch (const platform::FormatError&) {
        return text;
    }
}

}  // namespace ui
