/*
 * Declares a star that knows its index and its lit image, while the review window holds the chosen
 * rating.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// One star button of the review prompt.
class StarReview : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Zero-based, and has to equal the star's position in arrStarByOrder: Highlight lights by
    // position, but the click sends this number.
    int32_t numOrderStar = 0;
    Engine::Ref<Gui::Label> lbNumStar;
    Engine::Ref<Engine::GameObject> objActiveStar;
    Engine::Ref<Engine::GameObject> objFonStar;

    void Start() override;
    void SetLit(bool lit);
    void OnClick();
    bool InvokeClick(std::string_view method) override;
};

}  // namespace Quillory::Lobby
