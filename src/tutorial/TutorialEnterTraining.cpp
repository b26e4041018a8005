#include "tutorial/TutorialEnterTraining.h"

#include "core/tools/CommonUtils.h"
#include "lobby/LobbyController.h"
#include "modes/start/DevGameStartController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {
TutorialEnterTraining::Statics& S() { return Engine::World::Current().Statics<TutorialEnterTraining>(); }
}  // namespace

void TutorialEnterTraining::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TutorialEnterTraining>("TutorialEnterTraining");
}

TutorialEnterTraining* TutorialEnterTraining::Instance() { return S().instance.Get(); }

TutorialEnterTraining* TutorialEnterTraining::Show() {
    auto& s = S();
    if (s.instance) return s.instance.Get();
    auto* lobby = Lobby::LobbyController::Instance();
    if (!lobby) return nullptr;
    const auto tpl = Engine::Resources::Current().LoadTemplate(kTemplate);
    if (!tpl) {
        Engine::Debug::LogError(std::string("[Tutorial] the training entry screen \"") + kTemplate + "\" is missing");
        return nullptr;
    }
    auto* go = ::Core::CommonUtils::InstantiateUnder(tpl.get(), lobby->transform(), true);
    s.instance = go ? go->GetComponentInChildren<TutorialEnterTraining>(true) : nullptr;
    return s.instance.Get();
}

void TutorialEnterTraining::PlayClick() {
    if (auto* start = Modes::DevGameStartController::Instance()) start->StartTraining();
    else Engine::Debug::LogError("[Tutorial] no match start controller for the training entry");
}

bool TutorialEnterTraining::InvokeClick(std::string_view method) {
    if (method != "PlayClick") return false;
    PlayClick();
    return true;
}

}  // namespace Quillory
