/*
 * Declares a selector item that is bound to a cat by UpdateContent and reports clicks on it
 * through an event.
 */
#pragma once
#include <memory>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/UITexture.h"
#include "ui/DynamicWrapGridItem.h"

namespace Engine {
class ComponentRegistry;
}
namespace Quillory {
// Enough for the shared pointers here; code that reads a cat needs the full header.
class CatItem;
}

namespace Quillory::Lobby {

// One character of the leaderboards window's character selector.
class LeaderboardCatsWrapGridItem : public UI::DynamicWrapGridItem<std::shared_ptr<CatItem>>, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::UITexture> catTexture;
    Engine::Ref<Engine::GameObject> selectedObj;
    Engine::Event<const std::shared_ptr<CatItem>&> Clicked;

    void UpdateContent(const std::shared_ptr<CatItem>& cat) override;
    void OnClick();
    bool InvokeClick(std::string_view method) override;

private:
    // The cat bound last, null before the first bind; OnClick raises nothing while it is null.
    std::shared_ptr<CatItem> cat_;
};

}  // namespace Quillory::Lobby
