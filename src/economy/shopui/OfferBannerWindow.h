#pragma once
#include <memory>

#include "economy/shopui/BigOfferView.h"
#include "platform/engine/Event.h"

namespace Quillory {

struct OfferBannerEntry;

// An offer's banner over the lobby: a big offer view that hides itself when the player cannot pay.
class OfferBannerWindow : public BigOfferView {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Event<> Closed;

    void Show(const OfferBannerEntry* entry, const std::shared_ptr<ShopOfferRecord>& record);
    void Hide();
    bool IsOpen() const { return gameObject()->activeSelf(); }

    void Awake() override;

protected:
    const UIStyleSystem::UIStyle* Style() const override;

private:
    bool hasStyle_ = false;
};

}  // namespace Quillory
