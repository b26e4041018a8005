#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/ui/Widget.h"

namespace Gui {

// What a label does when its text does not fit its rectangle.
enum class Overflow : int32_t { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };

// A text widget measured with the fixed-advance font.
class Label : public Widget {
public:
    const std::string& text() const { return text_; }
    // Processes the text and notifies the text-changed handlers when it differs.
    void SetText(const std::string& t);

    int32_t fontSize() const { return fontSize_; }
    void SetFontSize(int32_t s) {
        fontSize_ = s > 0 ? s : 1;
        ProcessText();
    }
    // The size the text is drawn at after shrinking.
    int32_t finalFontSize() const { return finalFontSize_; }
    Overflow overflowMethod() const { return overflow_; }
    void SetOverflowMethod(Overflow o) { overflow_ = o; }
    bool useEllipsis() const { return useEllipsis_; }
    void SetUseEllipsis(bool on) { useEllipsis_ = on; }
    // The lines as drawn, joined by '\n'.
    const std::string& processedText() const { return processed_; }
    int32_t lineCount() const { return lines_; }
    // Size of the drawn text in interface units.
    glm::ivec2 printedSize() const { return printed_; }

    // The colour of the outline or shadow drawn around the text.
    const Color& effectColor() const { return effectColor_; }
    void SetEffectColor(const Color& c) { effectColor_ = c; }

    // Lays the text out for the current overflow mode, size and font.
    void ProcessText();

    Engine::Event<> onTextChanged;
    Engine::Event<>::Token AddTextChangedHandler(std::function<void()> fn) { return onTextChanged.Add(std::move(fn)).Detach(); }
    void RemoveTextChangedHandler(Engine::Event<>::Token t) { onTextChanged.Remove(t); }

    static constexpr const char* kEllipsis = "...";

private:
    void Layout(int32_t fs, bool clamp);

    std::string text_;
    std::string processed_;
    int32_t fontSize_ = 20;
    int32_t finalFontSize_ = 20;
    Overflow overflow_ = Overflow::ShrinkContent;
    bool useEllipsis_ = false;
    int32_t lines_ = 0;
    glm::ivec2 printed_{0, 0};
    Color effectColor_ = Color::Black();
};

}  // namespace Gui
