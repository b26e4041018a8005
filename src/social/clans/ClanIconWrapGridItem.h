/*
 * Declares a grid item that joins a logo number, a texture and a callback, so the item needs no
 * knowledge of the view that fills it.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UITexture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Clans {

// One logo of the logo chooser; a tap chooses it.
class ClanIconWrapGridItem : public Engine::Behaviour, public Gui::ClickTarget {
public:
    // ClanIconSelectorView builds its rows from this template and looks for this component on
    // each; a row without it stays unfilled.
    static constexpr const char* kTemplate = "UI/Clans/ClanIconItem";
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::UITexture> icon;

    void SetContent(int32_t logo, const Gui::TexturePtr& texture, std::function<void(int32_t)> chosen);
    int32_t Logo() const { return logo_; }
    bool InvokeClick(std::string_view method) override;

private:
    int32_t logo_ = 0;
    std::function<void(int32_t)> chosen_;
};

}  // namespace Quillory::Clans
