#include "platform/ui/UIDrawCall.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Gui {

std::vector<Engine::Ref<UIDrawCall>>& UIDrawCall::InactiveList() {
    return Engine::World::Current().Statics<UIDrawCall>().inactiveList;
}

Engine::Routine UIDrawCall::PrewarmSpares() {
    for (int i = 1; i <= kSpareCount; ++i) {
        auto* go = Engine::GameObject::Create("_UIDrawCall [spare]");
        Engine::World::Current().DontDestroyOnLoad(go);
        InactiveList().emplace_back(go->AddComponent<UIDrawCall>());
        if (i % 5 == 0 && i < kSpareCount) co_await Engine::NextFrame{};
    }
}

}  // namespace Gui
