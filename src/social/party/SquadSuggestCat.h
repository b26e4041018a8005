/*
 * Declares the cat suggestion window, whose shared state sits in per-world statics so that static
 * calls can reach the single window and its target.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "lobby/players/CatsShortWrapGrid.h"
#include "lobby/players/CatsShortWrapGridRow.h"
#include "lobby/players/PlayerPublicInfo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/ScrollView.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Party {

// The window in which a member picks one of a squad mate's cats to suggest to that mate; made once
// under the lobby, then shown and hidden.
class SquadSuggestCat : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static constexpr const char* kTemplate = "UI/SquadSuggestCat";
    struct Statics {
        // Set in Awake and cleared in OnDestroy; empty until a window exists.
        Engine::Ref<SquadSuggestCat> instance;
        // Stays set after Hide and is replaced by the next Show.
        std::string targetPlayerId;
    };
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<PlayerProfile::CatsShortWrapGrid> wrapGrid;
    Engine::Ref<PlayerProfile::CatsShortWrapGridRow> wrapGridBaseRow;
    Engine::Ref<Gui::ScrollView> scrollToUpdate;

    static void Show(const std::string& targetPlayerId);
    static SquadSuggestCat* Instance();
    static const std::string& TargetPlayerId();
    // Only deactivates the object, so the instance survives for the next Show.
    void Hide();
    void OnCatChosen(const Lobby::CatShortInfo& cat);
    const std::vector<Lobby::CatShortInfo>& Cats() const { return cats_; }

    bool InvokeClick(std::string_view method) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static Statics& S();
    // Rebuilt on each OnEnable, so it matches the target the window was last enabled for.
    std::vector<Lobby::CatShortInfo> cats_;
    // Holds the grid's click subscription from Awake to OnDestroy.
    Engine::Connection chosen_;
};

}  // namespace Quillory::Party
