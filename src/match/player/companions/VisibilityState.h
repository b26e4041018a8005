/*
 * Holds the current visibility kind and notifies handlers when it is set. By itself the base
 * counts as visible; subclasses decide from the stored kind.
 */
#pragma once
#include "match/player/companions/VisibilityStateKind.h"
#include "platform/engine/Event.h"

namespace Quillory::Match {

// A visibility state that character visuals listen to.
class VisibilityState {
  public:
    virtual ~VisibilityState() = default;
    virtual bool IsVisible() { return true; }
    virtual bool Is(VisibilityStateKind) const { return true; }
    virtual void Dispose() {}

    void SetState(VisibilityStateKind state) {
        // Stored before the event so that handlers already read the new kind. Setting the same
        // kind again still notifies them.
        state_ = state;
        Changed.Raise();
    }
    VisibilityStateKind State() const { return state_; }
    Engine::Event<>::Token AddChangedHandler(std::function<void()> handler) {
        // The caller has to keep the token, as RemoveChangedHandler needs it.
        return Changed.Add(std::move(handler)).Detach();
    }
    void RemoveChangedHandler(Engine::Event<>::Token token) { Changed.Remove(token); }

  protected:
    VisibilityStateKind state_ = VisibilityStateKind::None;
    Engine::Event<> Changed;
};

}  // namespace Quillory::Match
