#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Table.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Quillory::Hud {

class StatsTableItem;

// The per-player score table of a results screen: one row per player, coloured by side, the
// local team first and then by score; the local player's row number is its place.
class StatsTableController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // The neighbours: the local player's team and account id, and the other player's profile
    // window (a later subsystem); an unset link answers 0, "" or does nothing.
    struct Links {
        std::function<int32_t()> localTeam;
        std::function<std::string()> localAccountId;
        std::function<void(Engine::GameObject* parent, const std::string& playerId, const std::string& name)>
            openProfile;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();

    Engine::Ref<StatsTableItem> baseItem;
    // The row's template: the engine clones objects from templates, not from scene objects.
    std::string baseItemTemplate;
    Links links;

    void AddRow(const std::string& playerId, const std::string& displayName, int32_t kills, int32_t deaths,
                int32_t gems, int32_t score, int32_t team, bool isLocal);
    void Sort();
    void Clear();
    int32_t LocalPlayerPlace() const { return localPlayerPlace_; }
    // The rows in table order.
    std::vector<StatsTableItem*> Rows() const;

    void Awake() override;
    void OnEnable() override;

private:
    void Layout();
    std::vector<Engine::Ref<StatsTableItem>> rows_;
    Engine::Ref<Gui::Table> table_;
    int32_t localPlayerPlace_ = 1;
};

}  // namespace Quillory::Hud
