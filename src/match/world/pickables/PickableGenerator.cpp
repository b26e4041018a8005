/*
 * Spawns a pickable at the end of a countdown and shows that countdown. Start enters the generator
 * in the generators manager and reports it. The manager later calls Generate, whose coroutine
 * waits frame by frame and then passes the item to PickableManager under the given id.
 */
#include "match/world/pickables/PickableGenerator.h"

#include "match/world/pickables/PickableGeneratorsManager.h"
#include "match/world/pickables/PickableManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "ui/progressindication/ProgressIndication.h"

namespace Quillory::Match {

void PickableGenerator::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PickableGenerator>("PickableGenerator")
        .Setter("pickableType",
                [](PickableGenerator& g, const Engine::Json& j) { g.pickableType = static_cast<PickableType>(j.get<int32_t>()); })
        .Reference("throwPoint", &PickableGenerator::throwPoint)
        .Field("generationTime", &PickableGenerator::generationTime)
        .Field("progressRelativeOffsetMp", &PickableGenerator::progressRelativeOffsetMp)
        .Reference("progressIndication", &PickableGenerator::progressIndication)
        .Field("ID", &PickableGenerator::ID);
}

glm::vec3 PickableGenerator::ThrowPosition() const {
    const Engine::Transform* t = throwPoint.Get();
    return t ? t->position() : transform()->position();
}

void PickableGenerator::Start() {
    if (PickableGeneratorsManager* m = PickableGeneratorsManager::Instance()) {
        // Registration comes first, because the manager ignores a throw order for an ID it cannot
        // find.
        m->Register(*this);
        m->SendGeneratorInfo(*this);
    } else {
        Engine::Debug::LogError("[PickableGenerator] no generators manager to register with", this);
    }
    if (auto* p = progressIndication.Get()) p->SetProgress(0.0f);
}

void PickableGenerator::SendInfo() {
    if (PickableGeneratorsManager* m = PickableGeneratorsManager::Instance()) m->SendGeneratorInfo(*this);
}

void PickableGenerator::Generate(int32_t pickableId, glm::vec3 target, float delay) {
    StartCoroutine(GenerateRoutine(pickableId, target, delay));
}

void PickableGenerator::SpawnNow(int32_t pickableId, glm::vec3 target) {
    PickableManager* m = PickableManager::Instance();
    if (!m) {
        Engine::Debug::LogError("[PickableGenerator] no pickable manager to spawn into", this);
        return;
    }
    m->SpawnPickable(pickableId, pickableType, ThrowPosition(), target);
}

// The parameters are copies, since the coroutine runs on over later frames, after the caller's
// variables are gone.
Engine::Routine PickableGenerator::GenerateRoutine(int32_t pickableId, glm::vec3 target, float delay) {
    if (delay <= 0.0f) {
        SpawnNow(pickableId, target);
        SetIndicator(0.0f, 0.0f);
        co_return;
    }
    // The indicator fills over generationTime, capped by the delay: a generationTime of 10 gives a
    // period of 4 for a delay of 4, and of 10 for a delay of 15.
    const float period = generationTime > 0.0f && generationTime < delay ? generationTime : delay;
    const float spawnTime = Engine::Time::time() + delay;
    const float indicationEnd = spawnTime + progressRelativeOffsetMp * period;
    bool spawned = false;
    while (true) {
        const float now = Engine::Time::time();
        if (now >= indicationEnd && now >= spawnTime) {
            // With an offset of 0 both times are equal and the spawn happens here; with a positive
            // offset the item usually came earlier, and the flag prevents a second one.
            if (!spawned) SpawnNow(pickableId, target);
            SetIndicator(0.0f, 0.0f);
            co_return;
        }
        SetIndicator(indicationEnd - now, period);
        if (now >= spawnTime && !spawned) {
            spawned = true;
            SpawnNow(pickableId, target);
        }
        co_await Engine::NextFrame{};
    }
}

void PickableGenerator::SetIndicator(float remaining, float period) {
    UI::ProgressIndication* p = progressIndication.Get();
    // With 15 seconds to go and a period of 10, the first 5 seconds leave the indicator as it is.
    if (!p || remaining > period) return;
    // The test for 0 keeps the closing call, whose period is 0 too, from dividing 0 by 0; with 2.5
    // of 10 left the progress is 0.75.
    p->SetProgress(remaining == 0.0f ? 1.0f : 1.0f - remaining / period);
}

}  // namespace Quillory::Match
