#include "core/scene/ObjectActivator.h"

#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/ComponentRegistry.h"

namespace Core {

void ObjectActivator::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ObjectActivator>("ObjectActivator")
        .Reference("target", &ObjectActivator::target)
        .Field("delay", &ObjectActivator::delay);
}

void ObjectActivator::OnEnable() { routine_ = CoroutineRunner::Start(ActivateLater(Engine::Ref<ObjectActivator>(this))); }

void ObjectActivator::OnDisable() {
    CoroutineRunner::StopAndClear(routine_);
    if (Engine::GameObject* t = target.Get()) t->SetActive(false);
}

Engine::Routine ObjectActivator::ActivateLater(Engine::Ref<ObjectActivator> self) {
    co_await CoroutineRunner::GetWait(delay);
    ObjectActivator* me = self.Get();
    if (!me) co_return;
    if (Engine::GameObject* t = me->target.Get()) t->SetActive(true);
    me->routine_ = Engine::RoutineHandle();
}

}  // namespace Core
