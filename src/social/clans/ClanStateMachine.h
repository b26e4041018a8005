#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/logging/FeatureLogger.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "social/clans/Clan.h"
#include "social/clans/ClanWindowState.h"

namespace Quillory::Clans {

// Switches the clans window between its views; each view remembers the entry it was entered from,
// which is the way back.
class ClanStateMachine {
public:
    class StateView;
    // A view and the clan it was entered with (may be none).
    struct StateEntry {
        Engine::Ref<StateView> view;
        std::shared_ptr<Clan> clan;
    };
    // The base of every clan view.
    class StateView : public Engine::Behaviour {
    public:
        virtual ClanWindowState State() const = 0;
        virtual void Enter(const std::shared_ptr<Clan>& /*clan*/) {}
        virtual void Exit() {}
        // What the view shows, for the walk's report.
        virtual std::string Describe() const { return std::string(); }
        std::optional<StateEntry> Previous;
    };
    using Table = std::map<ClanWindowState, Engine::Ref<StateView>>;

    // close: what ends the window (a back with nowhere to go, a choice from the search).
    ClanStateMachine(Table table, std::function<void()> close);

    // Throws std::logic_error for a state without a view.
    void GoTo(ClanWindowState state, const std::shared_ptr<Clan>& clan, bool clearBack);
    void Back();
    const std::optional<StateEntry>& Current() const { return current_; }
    ClanWindowState CurrentState() const;

private:
    void Transition(const StateEntry& entry);

    Table table_;
    std::function<void()> close_;
    std::optional<StateEntry> current_;
    bool searchReturnCloses_ = false;
    Core::FeatureLogger log_{"ClanState", true};
};

}  // namespace Quillory::Clans
