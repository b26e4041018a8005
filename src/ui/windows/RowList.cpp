#include "ui/windows/RowList.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Quillory::UI {

std::vector<Engine::GameObject*> RowList::Rebuild(Engine::Transform* parent, const std::string& templatePath,
                                                      size_t count) {
    std::vector<Engine::GameObject*> rows;
    if (!parent) return rows;
    auto& world = Engine::World::Current();
    // At once, so that a path finds the new row of its name in the same frame.
    while (parent->childCount() > 0) world.DestroyImmediate(parent->GetChild(parent->childCount() - 1)->gameObject());
    if (count == 0) return rows;
    auto& resources = Engine::Resources::Current();
    const auto row = resources.LoadTemplate(templatePath);
    if (!row) return rows;  // the reader has logged it
    for (size_t i = 0; i < count; ++i) {
        auto* go = resources.Instantiate(*row, parent);
        if (!go) break;
        go->SetName("Row" + std::to_string(i + 1));
        go->transform()->SetLocalPosition({0.0f, -kRowHeight * static_cast<float>(i), 0.0f});
        rows.push_back(go);
    }
    return rows;
}

}  // namespace Quillory::UI
