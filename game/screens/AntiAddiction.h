#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "sdk/IAntiAddiction.h"

namespace platform {
struct FieldAccessor;
}

namespace game {

// A one-line health notice that scrolls along the top or bottom edge of the screen. It enforces nothing; it
// shows at most once and closes at most once in a process, and only on phones taken for Chinese ones.
class AntiAddiction : public platform::Behaviour, public sdk::IAntiAddiction {
public:
    static constexpr const char* tips1 =
        "抵制不良游戏,拒绝盗版游戏.注意自我保护,谨防受骗上当.适度游戏益脑,沉迷游戏伤身.合理安排时间,"
        "享受健康生活。";
    static constexpr const char* tipsBy8 =
        "抵制不良游戏,拒绝盗版游戏.注意自我保护,谨防受骗上当.适度游戏益脑,沉迷游戏伤身.合理安排时间,"
        "享受健康生活。"
        "本游戏适合8周岁(含)以上的用户使用，为了您的健康，请合理控制游戏时间。";
    // One run of the text across the strip, in seconds.
    static constexpr float kScrollSeconds = 20.0f;

    static inline bool IsShowAntiAddiction = false;
    static inline bool IsCloseAntiAddiction = false;

    bool IsCanActive = false;
    std::string txtContent;
    platform::Rect UIrect;

    void Start() override;
    void OnDestroy() override;

    void InitAntiAddiction(platform::Transform* parent, const platform::Rect& rect, bool isTop,
                           float OffsetY) override;
    void ShowAntiAddiction(const std::string& ContentCorlor, const std::string& content) override;
    void CloseAntiAddiction() override;

    // The moving text; the template names it by its path.
    platform::RectTransform* AntiAddictionTxt() const;
    const platform::Tween& AntiAddictionTxtTweener() const { return tweener_; }

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    // Moves the text from its first place towards the end, for ever, restarting each time.
    void StartMove(const glm::vec2& end);
    platform::Routine Scroll();

    std::string textPath_;
    mutable platform::Ref<platform::RectTransform> text_;
    glm::vec2 start_{0.0f};
    platform::Tween tweener_;
};

}  // namespace game
