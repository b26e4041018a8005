/*
 * Records each combine request as a batch of members and root in the current RenderRecord, then
 * lets KeepLatest trim the list; the objects themselves are not changed here.
 */
#include "platform/render/StaticBatchingUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/render/RenderRecord.h"

namespace Render {

void StaticBatchingUtility::Combine(const std::vector<Engine::GameObject*>& objects, Engine::GameObject* root) {
    RenderRecord::StaticBatch batch;
    for (auto* go : objects) batch.members.emplace_back(go);
    batch.root = root;
    auto& batches = RenderRecord::Current().staticBatches;
    batches.push_back(std::move(batch));
    RenderRecord::KeepLatest(batches);
}

}  // namespace Render
