/*
 * Turns a label's text into wrapped lines, a final font size and a printed size. SetText and
 * SetFontSize lead to ProcessText, which picks the overflow mode and runs Layout, once or several
 * times, to store the results.
 */
#include "platform/ui/Label.h"

#include <algorithm>

#include "platform/ui/FixedFont.h"

namespace Gui {

void Label::SetText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    ProcessText();
    // Raised after the layout, so handlers already read the new processed text and size.
    onTextChanged.Raise();
}

void Label::Layout(int32_t fs, bool clamp) {
    const int32_t adv = FixedFont::Advance(fs);
    const int32_t lineH = FixedFont::LineHeight(fs);
    // Counts whole advances: a width of 95 at an advance of 10 gives 9 characters.
    const int32_t perLine = std::max(1, width() / adv);
    auto lines = FixedFont::Wrap(text_, perLine);
    if (clamp) {
        const size_t fit = static_cast<size_t>(std::max(0, height() / lineH));
        if (lines.size() > fit) {
            lines.resize(fit);
            if (useEllipsis_ && !lines.empty()) {
                auto chars = FixedFont::Characters(lines.back());
                // Leaves space for the three dots: a line of 10 characters keeps at most 7.
                const size_t room = static_cast<size_t>(std::max(0, perLine - 3));
                if (chars.size() > room) chars.resize(room);
                std::string last;
                for (auto& c : chars) last += c;
                lines.back() = last + kEllipsis;
            }
        }
    }
    processed_.clear();
    int32_t widest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) processed_ += '\n';
        processed_ += lines[i];
        widest = std::max(widest, FixedFont::Length(lines[i]) * adv);
    }
    finalFontSize_ = fs;
    lines_ = static_cast<int32_t>(lines.size());
    printed_ = {widest, lines_ * lineH};
}

void Label::ProcessText() {
    switch (overflow_) {
        case Overflow::ResizeFreely: {
            const auto lines = FixedFont::Wrap(text_, 0);
            int32_t widest = 0;
            for (const auto& l : lines) widest = std::max(widest, FixedFont::Length(l) * FixedFont::Advance(fontSize_));
            // The size must be set before Layout, which takes its wrapping width from width().
            SetDimensions(std::max(widest, 2), static_cast<int32_t>(lines.size()) * FixedFont::LineHeight(fontSize_));
            Layout(fontSize_, false);
            break;
        }
        case Overflow::ResizeHeight:
            Layout(fontSize_, false);
            SetHeight(std::max(printed_.y, 2));
            break;
        case Overflow::ClampContent:
            Layout(fontSize_, true);
            break;
        case Overflow::ShrinkContent: {
            // Tries smaller sizes until one fits. The width is tested too, because Layout puts at
            // least one character on a line even in a narrower label.
            for (int32_t fs = fontSize_; fs >= 1; --fs) {
                Layout(fs, false);
                if (printed_.y <= height() && printed_.x <= width()) return;
            }
            Layout(1, true);
            break;
        }
    }
}

}  // namespace Gui
