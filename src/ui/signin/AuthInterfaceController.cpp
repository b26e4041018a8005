/*
 * Shows and hides the sign-in scene's problem windows and turns button presses into events.
 * Register fills the references from the template, callers pick a window through the Show methods,
 * and HideAll clears all five windows. Presses arrive by method name in InvokeClick, and the
 * matching handler raises an event kept in the current world's Statics, so listeners need no
 * pointer to this object. Showing a connection problem also refreshes the offline buttons, whose
 * normal sprite names are remembered the first time.
 */
#include "ui/signin/AuthInterfaceController.h"

#include "core/settings/Defs.h"
#include "net/OfflineModController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "ui/signin/AccountBlockedWindow.h"

namespace Quillory::UI {

namespace {

using C = AuthInterfaceController;
using ObjectList = std::vector<Engine::Ref<Engine::GameObject>> C::*;

// A list of object paths in the template, each resolved like a single reference.
std::function<void(C&, const Engine::Json&)> ObjectPaths(ObjectList member) {
    // A template value that is not an array leaves the list untouched.
    return [member](C& c, const Engine::Json& j) {
        if (!j.is_array()) return;
        (c.*member).assign(j.size(), nullptr);
        // The list has its full size by now because the callbacks write by index. Entries keep
        // their template positions: in ["a", 5, "b"] slot 1 stays null and "b" goes to slot 2. A
        // target that is not a GameObject also ends as null.
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_string()) continue;
            Engine::Resources::Current().DeferReference(&c, j[i].get<std::string>(), [member, i](Engine::Component& owner, Engine::Object* target) {
                (static_cast<C&>(owner).*member)[i] = dynamic_cast<Engine::GameObject*>(target);
            }, Engine::ReferenceKind<Engine::GameObject>());
        }
    };
}

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

void Raise(Engine::Event<>& e) {
    if (e.Count() > 0) e.Raise();
}

}  // namespace

void AuthInterfaceController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<C>("AuthInterfaceController")
        .Reference("BuildIdLabel", &C::BuildIdLabel)
        .Reference("statusLabel", &C::statusLabel)
        .Reference("clearButtonsContainer", &C::clearButtonsContainer)
        .Reference("UpdateBannerPoint", &C::UpdateBannerPoint)
        .Reference("_bannedGO", &C::_bannedGO)
        .Reference("_reconnectWindow", &C::_reconnectWindow)
        .Reference("_reconnectOrOfflineWindow", &C::_reconnectOrOfflineWindow)
        .Reference("_reconnectOrOfflineWindowSocket", &C::_reconnectOrOfflineWindowSocket)
        .Reference("_maintenanceOfflineWindowServer", &C::_maintenanceOfflineWindowServer)
        .Setter("_offlineButtonsForRealtimeDisabling", ObjectPaths(&C::_offlineButtonsForRealtimeDisabling))
        .Field("_inactiveButtonSpriteName", &C::_inactiveButtonSpriteName)
        .Setter("devObjects", ObjectPaths(&C::devObjects));
}

AuthInterfaceController::Statics& AuthInterfaceController::S() {
    return Engine::World::Current().Statics<AuthInterfaceController>();
}

void AuthInterfaceController::Start() {
    // Verbose logging leaves the developer objects as the template set them.
    if (Core::Defs::IsVerboseLogging) return;
    for (const auto& go : devObjects) SetActive(go, false);
}

void AuthInterfaceController::HideAll() {
    SetActive(_bannedGO, false);
    SetActive(_reconnectWindow, false);
    SetActive(_reconnectOrOfflineWindow, false);
    SetActive(_reconnectOrOfflineWindowSocket, false);
    SetActive(_maintenanceOfflineWindowServer, false);
}

void AuthInterfaceController::ShowAccountBlocked() {
    SetActive(_bannedGO, true);
    auto* go = _bannedGO.Get();
    if (auto* window = go ? go->GetComponent<AccountBlockedWindow>() : nullptr) {
        // The lambdas capture nothing and look the events up when pressed, so the window holds no
        // pointer to this controller. Without the window component the object is still shown, but
        // nothing is bound.
        window->Bind([] { Raise(S().CallSupportRequested); }, [] { Raise(S().StartAsNewPlayerRequested); });
    }
}

void AuthInterfaceController::ShowProblem(ProblemKind kind) {
    // None and NoNetworkConnection share the default window. Nothing is hidden here:
    // ServerMaintenance followed by NoSocketConnection leaves both windows active unless HideAll
    // runs in between.
    switch (kind) {
        case ProblemKind::ServerMaintenance: SetActive(_maintenanceOfflineWindowServer, true); break;
        case ProblemKind::NoSocketConnection: SetActive(_reconnectOrOfflineWindowSocket, true); break;
        default: SetActive(_reconnectOrOfflineWindow, true); break;
    }
    UpdateOfflineButtons();
}

void AuthInterfaceController::UpdateOfflineButtons() {
    // Names are read once, before the first swap below; reading them again after greying would
    // record the inactive sprite as the normal one. A missing object or sprite adds an empty
    // string, so indexes stay equal to those of the button list.
    if (!spritesRecorded_) {
        spritesRecorded_ = true;
        offlineSprites_.clear();
        for (const auto& ref : _offlineButtonsForRealtimeDisabling) {
            auto* go = ref.Get();
            auto* sprite = go ? go->GetComponent<Gui::Sprite>() : nullptr;
            offlineSprites_.push_back(sprite ? sprite->spriteName() : std::string());
        }
    }
    // Availability is asked on each call, so the same pass can grey a button or bring it back. An
    // index past the recorded names gets the inactive sprite.
    const bool offered = OfflineModController::IsOfflineAvailable();
    for (size_t i = 0; i < _offlineButtonsForRealtimeDisabling.size(); ++i) {
        auto* go = _offlineButtonsForRealtimeDisabling[i].Get();
        if (!go) continue;
        auto* sprite = go->GetComponent<Gui::Sprite>();
        auto* button = go->GetComponent<Gui::Button>();
        if (sprite) sprite->SetSpriteName(offered && i < offlineSprites_.size() ? offlineSprites_[i] : _inactiveButtonSpriteName);
        if (button) button->SetEnabled(offered);
    }
}

void AuthInterfaceController::ShowReconnect() { SetActive(_reconnectWindow, true); }

void AuthInterfaceController::OnGoOfflineClick() { Raise(S().GoOfflineRequested); }
void AuthInterfaceController::OnReconnectClick() { Raise(S().ReconnectRequested); }
void AuthInterfaceController::OnStartAsNewPlayerClick() { Raise(S().StartAsNewPlayerRequested); }
void AuthInterfaceController::OnCallSupportClick() { Raise(S().CallSupportRequested); }

// These strings are the link to the handlers: renaming a handler does not change them, and an
// unknown name returns false without raising anything.
bool AuthInterfaceController::InvokeClick(std::string_view method) {
    if (method == "OnGoOfflineClick") OnGoOfflineClick();
    else if (method == "OnReconnectClick") OnReconnectClick();
    else if (method == "OnStartAsNewPlayerClick") OnStartAsNewPlayerClick();
    else if (method == "OnCallSupportClick") OnCallSupportClick();
    else return false;
    return true;
}

}  // namespace Quillory::UI
