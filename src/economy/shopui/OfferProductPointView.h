/*
 * Declares the component that fills one icon, title and count from a shared OfferProduct;
 * ShopBigOfferView binds a list of these as its productsPoints.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "platform/ui/UITexture.h"
#include "progress/items/OfferProduct.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// One product of a big offer view: icon, title and count.
class OfferProductPointView : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // References are read through Get() and can be empty, so check the pointer before use.
    Engine::Ref<Gui::UITexture> texture;
    Engine::Ref<Gui::Label> nameLabel;
    Engine::Ref<Gui::Label> countLabel;
    std::vector<Engine::Ref<Gui::Table>> tables;
    std::string countFormat;

    void Show(const std::shared_ptr<OfferProduct>& product);
};

}  // namespace Quillory
