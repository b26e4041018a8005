#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UITexture.h"
#include "progress/catalog/ItemParams.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// A currency counter of the header: the displayed count, and an add button that opens the shop.
class CurrencyViewer : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr int32_t kCoins = 1001;
    static constexpr int32_t kGems = 2001;

    int32_t currency = kCoins;
    Engine::Ref<Gui::UITexture> iconTexture;
    Engine::Ref<Gui::Label> countLabel;
    Engine::Ref<Gui::Button> addButton;

    void Redraw();
    void OnAddClicked();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ItemParamsPtr item_;
    Engine::Connection itemChanged_;
};

}  // namespace Quillory::Lobby
