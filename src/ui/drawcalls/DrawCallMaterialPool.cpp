/*
 * Lends materials by key and takes them back by marking their unit free, so a later request for
 * that key reuses them. Take does the lending for both GetOrCreate forms, which differ only in how
 * a new material is made. Awake publishes the instance that Instance returns, and OnDestroy
 * withdraws it.
 */
#include "ui/drawcalls/DrawCallMaterialPool.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/ShaderLibrary.h"

namespace Quillory::UI {

DrawCallMaterialPool* DrawCallMaterialPool::Instance() {
    return Engine::World::Current().Statics<DrawCallMaterialPool>().instance.Get();
}

void DrawCallMaterialPool::Awake() {
    Engine::World::Current().Statics<DrawCallMaterialPool>().instance = this;
    // Keeps the pool and its materials alive when scenes change.
    Engine::World::Current().DontDestroyOnLoad(gameObject());
}

void DrawCallMaterialPool::OnDestroy() {
    auto& s = Engine::World::Current().Statics<DrawCallMaterialPool>();
    // Another pool may have taken the place since, and its reference must survive this one's end.
    if (s.instance == this) s.instance = nullptr;
}

bool DrawCallMaterialPool::FindShader(const std::string& name) {
    if (shaderCache_.count(name)) return true;
    if (!Render::ShaderLibrary::Find(name)) return false;
    // Only hits are remembered; a missing shader is asked for again on the next call.
    shaderCache_.insert(name);
    return true;
}

DrawCallMaterialPool::MaterialPtr DrawCallMaterialPool::Take(const std::string& key,
                                                             const std::function<MaterialPtr()>& make) {
    auto& units = _pool[key];
    for (auto& u : units) {
        if (u.isFree) {
            // Marked as taken before it is handed out, so no two borrowers share it. The material
            // keeps whatever values its last user left.
            u.isFree = false;
            return u.material;
        }
    }
    units.push_back({make(), false});
    return units.back().material;
}

DrawCallMaterialPool::MaterialPtr DrawCallMaterialPool::GetOrCreate(const std::string& key,
                                                                    const std::string& shaderName) {
    // The shader name matters only when no unit is free, so one key should always go with one
    // shader.
    return Take(key, [&] { return std::make_shared<Render::Material>(shaderName); });
}

DrawCallMaterialPool::MaterialPtr DrawCallMaterialPool::GetOrCreate(const std::string& key,
                                                                    const Render::Material& templateMaterial) {
    return Take(key, [&] { return std::make_shared<Render::Material>(templateMaterial); });
}

bool DrawCallMaterialPool::Release(const std::string& key, const MaterialPtr& material) {
    auto it = _pool.find(key);
    if (it == _pool.end() || !material) return false;
    // Matches by pointer within the given key. A null material, an unknown key or a material from
    // elsewhere returns false and changes nothing.
    for (auto& u : it->second) {
        if (u.material == material) {
            u.isFree = true;
            return true;
        }
    }
    return false;
}

size_t DrawCallMaterialPool::UnitCount(const std::string& key) const {
    // find leaves the map alone, where operator[] would add an empty list for an unknown key.
    auto it = _pool.find(key);
    return it == _pool.end() ? 0 : it->second.size();
}

size_t DrawCallMaterialPool::FreeCount(const std::string& key) const {
    auto it = _pool.find(key);
    if (it == _pool.end()) return 0;
    size_t n = 0;
    for (const auto& u : it->second) n += u.isFree ? 1 : 0;
    return n;
}

void DrawCallMaterialPool::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DrawCallMaterialPool>("DrawCallMaterialPool");
}

}  // namespace Quillory::UI
