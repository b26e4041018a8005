#include "platform/ui/UIDrawCall.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Gui {

std::vector<Engine::Ref<UIDrawCall>>& UIDrawCall::InactiveList() {
    return Engine::World::Current().Statics<UIDrawCall>().inactiveList;
}

std::vector<Engine::Ref<UIDrawCall>>& UIDrawCall::ActiveList() {
    return Engine::World::Current().Statics<UIDrawCall>().activeList;
}

UIDrawCall* UIDrawCall::Take(const std::string& name) {
    auto& inactive = InactiveList();
    while (!inactive.empty()) {
        UIDrawCall* dc = inactive.back().Get();
        inactive.pop_back();
        if (!dc) continue;
        ActiveList().emplace_back(dc);
        if (!name.empty()) dc->gameObject()->SetName(name);
        dc->gameObject()->SetActive(true);
        return dc;
    }
    auto* go = Engine::GameObject::Create(name.empty() ? "_UIDrawCall" : name);
    Engine::World::Current().DontDestroyOnLoad(go);
    auto* dc = go->AddComponent<UIDrawCall>();
    ActiveList().emplace_back(dc);
    return dc;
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
