/*
 * Turns a style's text into a widget colour and, for sprites, a gradient. The base class calls
 * SaveUnstyled before the first ApplyValue and RestoreUnstyled on Reset, so the saved fields hold
 * the look from before styling.
 */
#include "ui/styles/UIStyleColor.h"

#include <stdexcept>
#include <vector>

#include "core/tools/QuilTools.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Sprite.h"
#include "ui/styles/UIStyleSystem.h"

namespace UIStyleSystem {

namespace {
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

Gui::Color ToColor(const std::string& text) {
    const glm::vec4 c = Core::QuilTools::ParseColor(text);
    return {c.r, c.g, c.b, c.a};
}
}  // namespace

bool UIStyleColor::ApplyValue(const std::string& value) {
    std::vector<std::string> parts;
    const std::string text = Trim(value);
    // Splits at each semicolon: "A;B;C" gives three parts and "A;" gives "A" and an empty one. At
    // least one part results, so parts[0] exists even for blank text.
    for (size_t start = 0;;) {
        const size_t at = text.find(';', start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    try {
        const Gui::Color main = ToColor(parts[0]);
        auto* sprite = dynamic_cast<Gui::Sprite*>(widget.Get());
        // All colours are parsed before anything is written, so a bad third part changes nothing.
        // With fewer than three parts, or a widget that is not a sprite, the gradient is left
        // alone and only the main colour is set.
        if (parts.size() >= 3 && sprite) {
            const Gui::Color top = ToColor(parts[1]);
            const Gui::Color bottom = ToColor(parts[2]);
            sprite->applyGradient = true;
            sprite->gradientTop = top;
            sprite->gradientBottom = bottom;
        }
        if (widget) widget->SetColor(main);
    } catch (const std::invalid_argument& e) {
        // A malformed colour leaves the widget as it was.
        UIStyleSystem::Logger().LogError(std::string("Bad colour value \"") + value + "\" on " + componentName + ": " +
                                         e.what());
        return false;
    }
    return true;
}

void UIStyleColor::SaveUnstyled() {
    if (!widget) return;
    color_ = widget->color();
    if (auto* sprite = dynamic_cast<Gui::Sprite*>(widget.Get())) {
        gradient_ = sprite->applyGradient;
        top_ = sprite->gradientTop;
        bottom_ = sprite->gradientBottom;
    }
}

void UIStyleColor::RestoreUnstyled() {
    if (!widget) return;
    widget->SetColor(color_);
    if (auto* sprite = dynamic_cast<Gui::Sprite*>(widget.Get())) {
        sprite->applyGradient = gradient_;
        sprite->gradientTop = top_;
        sprite->gradientBottom = bottom_;
    }
}

void UIStyleColor::Register(Engine::ComponentRegistry& registry) {
    UIStyleComponent::BindFields(registry.Register<UIStyleColor>("UIStyleColor"))
        .Reference("widget", &UIStyleColor::widget);
}

}  // namespace UIStyleSystem
