#pragma once
#include <vector>

#include "economy/shopui/OfferView.h"
#include "platform/ui/UITexture.h"

namespace Quillory {

// The shop's small view of a daily, chests, gems or coins offer: its first product.
class ShopSmallOfferView : public OfferView {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::UITexture> offerTexture;
    Engine::Ref<Gui::Label> countLabel;
    Engine::Ref<Gui::Label> catCardsCountLabel;
    Engine::Ref<Gui::Label> profitLabel;
    std::vector<Engine::Ref<Engine::GameObject>> objectsToHideOnObtained;
    std::vector<Engine::Ref<Engine::GameObject>> objectsToShowOnObtained;

protected:
    void ShowProducts() override;
};

}  // namespace Quillory
