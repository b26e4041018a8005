/*
 * Runs the clans window as a set of views of which one is current. GoTo records the way back in
 * the target view and then calls Transition, which exits the old view, replaces the current entry
 * and enters the new one. Back follows the recorded entry through the same Transition, without
 * recording a new one. When there is no usable way back, the close callback ends the window.
 */
#include "social/clans/ClanStateMachine.h"

#include <stdexcept>

#include "social/clans/ClansController.h"

namespace Quillory::Clans {

namespace {
ClanWindowState StateOf(const Engine::Ref<ClanStateMachine::StateView>& view) {
    return view ? view->State() : ClanWindowState::None;
}
bool IsPlayersClan(const std::shared_ptr<Clan>& clan) { return clan && ClansController::IsCurrentClan(clan->Id()); }
}  // namespace

ClanStateMachine::ClanStateMachine(Table table, std::function<void()> close)
    : table_(std::move(table)), close_(std::move(close)) {}

ClanWindowState ClanStateMachine::CurrentState() const {
    return current_ ? StateOf(current_->view) : ClanWindowState::None;
}

void ClanStateMachine::GoTo(ClanWindowState state, const std::shared_ptr<Clan>& clan, bool clearBack) {
    const auto it = table_.find(state);
    if (it == table_.end() || !it->second)
        throw std::logic_error("State " + ClanWindowStateName(state) + " is not added!");
    StateView* view = it->second.Get();
    if (current_) {
        // After creating or saving, back from the clan's page must not return to the form.
        const bool fromForm = state == ClanWindowState::CurrentClan && CurrentState() == ClanWindowState::CreateEditClan;
        // Must be set before Transition replaces current_. Going from the search to a clan's page
        // stores the search entry, with its clan, in the page's view.
        view->Previous = fromForm ? std::nullopt : current_;
    }
    if (clearBack) view->Previous.reset();
    Transition(StateEntry{it->second, clan});
}

void ClanStateMachine::Transition(const StateEntry& entry) {
    const ClanWindowState to = StateOf(entry.view);
    // Own page, search, another clan's page, then back twice: the second back would lead to the
    // page view, whose Previous is still the search, and the two would alternate without end. The
    // flag set on the way to the other clan closes the window here instead.
    if (searchReturnCloses_ && CurrentState() == ClanWindowState::SearchClan && to == ClanWindowState::CurrentClan) {
        searchReturnCloses_ = false;
        if (auto* view = current_->view.Get()) view->Previous.reset();
        if (close_) close_();
        return;
    }
    if (current_) {
        if (CurrentState() == ClanWindowState::SearchClan && to == ClanWindowState::CurrentClan && !IsPlayersClan(entry.clan))
            searchReturnCloses_ = true;
        const ClanWindowState from = CurrentState();
        if (auto* view = current_->view.Get()) view->Exit();
        log_.Log("Transition from " + ClanWindowStateName(from) + " to " + ClanWindowStateName(to));
    } else {
        log_.Log("Start to " + ClanWindowStateName(to));
    }
    // Replaced between Exit and Enter, so a view that asks for the current state in Enter already
    // sees itself.
    current_ = entry;
    if (auto* view = entry.view.Get()) view->Enter(entry.clan);
}

void ClanStateMachine::Back() {
    StateView* view = current_ ? current_->view.Get() : nullptr;
    if (view && view->Previous) {
        // A copy, so the entry stays intact even if a view changes its Previous during the
        // transition.
        const StateEntry previous = *view->Previous;
        // An entry with the same view or the same state would lead nowhere new, so it counts as no
        // way back.
        if (previous.view.Get() != view && StateOf(previous.view) != CurrentState()) {
            Transition(previous);
            return;
        }
    }
    if (close_) close_();
}

}  // namespace Quillory::Clans
