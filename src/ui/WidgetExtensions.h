/*
 * Gathers static setters that take a widget pointer, or a pointer to a list of them, and do
 * nothing to a null one. List versions loop over the single-widget versions, so a null list and a
 * null entry are both tolerated. Text overloads turn their value into a string first and end in
 * the std::string versions.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UITexture.h"

namespace Quillory::UI {

// Forward declarations are enough, because this header uses both types only through pointers.
class UIGroupLabel;
class WidgetLayout;

// Null-safe setters that every screen uses on its widgets.
class WidgetExtensions {
public:
    // Held per World and reached through World::Current(), so the flag set in one World does not
    // carry into another.
    struct Statics {
        bool developmentWarnings = false;  // never on in release builds
    };
    static void SetDevelopmentWarnings(bool on);

    static void ShiftPanelDepths(Gui::Panel* panel, int32_t delta);
    static void ShiftPanelDepths(Engine::GameObject* object, int32_t delta);

    static void SetText(Gui::Label* label, const std::string& text);
    // A null text becomes an empty string, as building std::string from a null pointer is
    // undefined.
    static void SetText(Gui::Label* label, const char* text) { SetText(label, std::string(text ? text : "")); }
    static void SetText(Gui::Label* label, const Engine::FormatArg& value) { SetText(label, value.ToString()); }
    static void SetText(const std::vector<Gui::Label*>* labels, const std::string& text);
    static void SetText(const std::vector<Gui::Label*>* labels, const Engine::FormatArg& value) {
        // The value is formatted once and the same string goes to every label.
        SetText(labels, value.ToString());
    }
    static void SetText(UIGroupLabel* group, const std::string& text);

    static void SetTexture(Gui::Sprite* sprite, Gui::TexturePtr texture) {
        if (sprite) sprite->SetMainTexture(std::move(texture));
    }
    static void SetTexture(Gui::UITexture* widget, Gui::TexturePtr texture) {
        if (widget) widget->SetMainTexture(std::move(texture));
    }
    static void SetSprite(Gui::Sprite* sprite, const std::string& name) {
        if (sprite) sprite->SetSpriteName(name);
    }
    static void SetColor(Gui::Widget* widget, const Gui::Color& color) {
        if (widget) widget->SetColor(color);
    }
    template <class W>
    static void SetColor(const std::vector<W*>* widgets, const Gui::Color& color) {
        if (!widgets) return;
        // The cast picks the Widget overload and keeps a null pointer null, so the check there
        // still applies. W must be a complete type derived from Gui::Widget.
        for (W* w : *widgets) SetColor(static_cast<Gui::Widget*>(w), color);
    }
    static void SetFill(Gui::Sprite* sprite, float amount) {
        if (sprite) sprite->SetFillAmount(amount);
    }
    static void SetFill(const std::vector<Gui::Sprite*>* sprites, float amount) {
        if (!sprites) return;
        for (Gui::Sprite* s : *sprites) SetFill(s, amount);
    }
    static void RepositionAll(const std::vector<WidgetLayout*>* layouts);

private:
    static void WarnNullLabel();
};

}  // namespace Quillory::UI
