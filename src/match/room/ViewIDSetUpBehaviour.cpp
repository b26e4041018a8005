/*
 * Finds its view on the same object if none was set, and applies an assigned id before raising
 * ViewIdAssigned.
 */
#include "match/room/ViewIDSetUpBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeView.h"

namespace Quillory::Match {

void ViewIDSetUpBehaviour::Awake() {
    if (!view) view = gameObject()->GetComponent<Realtime::RealtimeView>();
}

void ViewIDSetUpBehaviour::SetViewId(int32_t id) {
    if (view) view->SetViewID(id);
    ViewIdAssigned.Raise(id);
}

}  // namespace Quillory::Match
