// The template and scene reader: a document is read as the resources read an asset (a template
// is an object; a scene's "objects" are built one by one as the scene loader builds them), with
// every component class of the game registered and the shipped assets as the folder that nested
// templates come from. The reader builds a tree or logs why it cannot, never throws past its
// caller, leaves nothing behind of a document it refuses, and keeps every pose finite and every
// tree well formed. Trees are built without waking them (their components' own start-up is not
// the reader's) and destroyed with the world.
#include <cmath>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "bootstrap/Bootstrap.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/JsonText.h"

namespace {

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(glm::quat q) { return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z); }

// Walks the tree without recursion: a tree may be as deep as its document.
void Check(Engine::Transform* root) {
    std::vector<Engine::Transform*> open{root};
    while (!open.empty()) {
        Engine::Transform* t = open.back();
        open.pop_back();
        FUZZ_CHECK(t != nullptr && t->gameObject() != nullptr);
        FUZZ_CHECK(Finite(t->localPosition()) && Finite(t->localScale()) && Finite(t->localRotation()));
        for (int32_t i = 0; i < t->childCount(); ++i) {
            Engine::Transform* child = t->GetChild(i);
            FUZZ_CHECK(child->parent() == t);
            open.push_back(child);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietWorld quiet;
    Engine::World& world = quiet.world();
    Bootstrap::RegisterAllComponents(world.Registry());
    world.resources().SetDataRoot(QUIL_ASSETS_DIR);
    const Engine::Json doc = Engine::JsonText::Parse(Fuzz::Text(data, size), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return 0;
    std::vector<Engine::Ref<Engine::GameObject>> built;
    // A refused document leaves nothing of itself in the world.
    auto build = [&](const Engine::Json& node, const std::string& source) {
        const size_t roots = world.RootObjects().size();
        Engine::GameObject* go = world.resources().BuildUnwoken(node, nullptr, source);
        FUZZ_CHECK(world.RootObjects().size() == roots + (go ? 1 : 0));
        if (go) built.emplace_back(go);
    };
    if (auto objects = doc.find("objects"); objects != doc.end() && objects->is_array()) {
        for (const auto& node : *objects) build(node, "scenes/Fuzz");
    } else {
        build(doc, "Fuzz");
    }
    for (const auto& r : built) {
        if (Engine::GameObject* go = r.Get()) Check(go->transform());
    }
    return 0;
}
