/*
 * Keeps one cube's colour in step between clients. The owning client draws a colour in Start,
 * applies it and sends it, and its Update sends again whenever color differs from sent_. A
 * receiving client takes the colour in OnEventFired, which writes both fields and repaints the
 * renderer.
 */
#include "devtools/RealtimeDemoCubeController.h"

#include <cmath>

#include "core/tools/RandomSource.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeArgs.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Quillory {

namespace {
constexpr uint8_t kColourCode = Match::Code(Match::RealtimeRpcCode::SynchColorRPC);
// Gives a channel in steps of a thousandth: a draw of 250 becomes 0.25.
float Channel() { return static_cast<float>(Core::RandomSource::Shared().Range(0, 1001)) / 1000.0f; }
}  // namespace

void RealtimeDemoCubeController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<RealtimeDemoCubeController>("RealtimeDemoCubeController")
        .Reference("renderer", &RealtimeDemoCubeController::renderer);
}

Realtime::RealtimeView* RealtimeDemoCubeController::View() const { return gameObject()->GetComponent<Realtime::RealtimeView>(); }

void RealtimeDemoCubeController::Start() {
    auto* view = View();
    // Clients that don't own the cube stop here, so they neither draw a colour nor listen for
    // newcomers.
    if (!view || !view->IsMine()) return;
    color = {Channel(), Channel(), Channel(), 1.0f};
    Apply(color);
    Send(-1);
    // A player who enters later is sent the current colour alone, by actor number.
    entered_ = Realtime::RealtimeClient::Of(*world()).callbacks.playerEntered.Add(
        [this](const Realtime::RealtimePlayer& p) { Send(p.actorNumber); });
}

void RealtimeDemoCubeController::Update() {
    auto* view = View();
    if (!view || !view->IsMine() || color == sent_) return;
    Apply(color);
    Send(-1);
}

void RealtimeDemoCubeController::Apply(const Render::Color& c) {
    if (auto* r = renderer.Get()) {
        if (auto m = r->material()) m->SetColor(c);
    }
}

// A negative actor addresses everyone else in the room, any other value just that one player.
void RealtimeDemoCubeController::Send(int32_t actor) {
    auto* view = View();
    if (!view) return;
    Realtime::RealtimeList args{color.r, color.g, color.b, color.a};
    if (actor < 0) {
        view->SendCall(kColourCode, Realtime::RealtimeTarget::Others, std::move(args));
    } else {
        view->SendCall(kColourCode, actor, std::move(args));
    }
    sent_ = color;
}

bool RealtimeDemoCubeController::OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) {
    if (code != kColourCode) return false;
    // A malformed call is handled (it is this cube's code) but changes nothing.
    if (args.Count() < 4) return true;
    const Render::Color c{args.FiniteFloat(0), args.FiniteFloat(1), args.FiniteFloat(2), args.FiniteFloat(3)};
    color = c;
    // Setting sent_ along with color keeps Update from seeing a difference and sending the
    // received colour back out.
    sent_ = c;
    Apply(c);
    return true;
}

}  // namespace Quillory
