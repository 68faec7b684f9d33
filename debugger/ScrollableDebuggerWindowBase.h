#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "debugger/IDebuggerWindow.h"

namespace debugger {

// Base of the debugger's pages: the window contract with empty defaults and the page drawn in a vertical
// scroll view, plus the row and byte-size texts the pages share.
class ScrollableDebuggerWindowBase : public IDebuggerWindow {
public:
    static constexpr float TitleWidth = 240.0f;

    void Initialize(const std::vector<std::any>& args) override;
    void Shutdown() override {}
    void OnEnter() override {}
    void OnLeave() override {}
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    // The page's content inside its scroll view.
    void OnDraw() final;

    // One row: the title in a column TitleWidth wide, the content filling the rest.
    static void DrawItem(const std::string& title, const std::string& content);
    // "1023 Bytes", "1.50 KB", ... up to "EB".
    static std::string GetByteLengthString(std::int64_t byteLength);

    glm::vec2 scrollPosition() const { return m_ScrollPosition; }
    void SetScrollPosition(glm::vec2 position) { m_ScrollPosition = position; }

protected:
    virtual void OnDrawScrollableWindow() = 0;

private:
    glm::vec2 m_ScrollPosition{0.0f};
};

}  // namespace debugger
