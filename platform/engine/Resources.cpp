/*
 * Turns JSON files under a data root into shared documents and templates, and object trees into
 * game objects. A load tries this world's own map, then the host's cache when there is one, then
 * the disk. Building walks the tree recursively, while references given to DeferReference wait in
 * pendingRefs_ until the whole tree stands and are then looked up by path from its root.
 * Instantiate adds waking as the last step, so references are assigned before the tree wakes. A
 * refused tree is logged and comes back as null.
 */
#include "platform/engine/Resources.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DocumentCache.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/JsonDocumentParser.h"
#include "platform/engine/SharedComponentTypes.h"

namespace Engine {

Resources::Resources(World& world) : world_(world) {
    const char* env = std::getenv("QUIL_ASSETS");
    // An unset or empty variable falls back to "assets", a relative path that depends on the
    // process's working directory.
    root_ = env && *env ? env : "assets";
}

Resources& Resources::Current() { return World::Current().resources(); }

void Resources::SetDataRoot(std::filesystem::path root) {
    root_ = std::move(root);
    // Both maps are keyed by the path below the root, so entries read under the old root would
    // otherwise answer for the new one. Documents already handed out live on through their shared
    // pointers.
    cache_.clear();
    templates_.clear();
}

bool Resources::Exists(const std::string& path) const {
    std::error_code ec;
    // With the error_code overload a filesystem error reads as false instead of throwing.
    return std::filesystem::is_regular_file(root_ / (path + ".json"), ec);
}

void Resources::LogBadAsset(const std::string& path, const std::string& why) {
    Debug::LogError("[Resources] cannot load '" + path + "': " + why);
}

Json Resources::ReadDocument(const std::string& path) {
    // Two dots in a row are refused wherever they stand: "a..b" fails just as "../a" does.
    if (path.find("..") != std::string::npos) {
        LogBadAsset(path, "path leaves the data folder");
        return Json(Json::value_t::discarded);
    }
    std::ifstream in(root_ / (path + ".json"), std::ios::binary);
    if (!in) {
        LogBadAsset(path, "not found");
        return Json(Json::value_t::discarded);
    }
    Json doc = JsonDocumentParser::Parse(in);
    if (doc.is_discarded()) LogBadAsset(path, "malformed JSON");
    return doc;
}

DocumentCache* Resources::HostCache() const {
    // Looked up on each load instead of being kept, so the answer follows what the world holds at
    // that moment.
    const auto* shared = world_.Find<SharedDocuments>();
    return shared ? shared->cache.get() : nullptr;
}

// The host's cache is keyed by this string, root included, because the same path under another
// data root is another file.
std::string Resources::FileOf(const std::string& path) const { return (root_ / (path + ".json")).string(); }

std::shared_ptr<const Json> Resources::LoadJson(const std::string& path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    DocumentCache* host = HostCache();
    const std::string file = host ? FileOf(path) : std::string();
    if (host) {
        // A host hit is also stored in cache_, so the next load of this path no longer asks the
        // host.
        if (auto doc = host->FindJson(file)) return cache_[path] = std::move(doc);
    }
    Json doc = ReadDocument(path);
    // A failure is not remembered: the next load of the path goes to the disk again and logs
    // again.
    if (doc.is_discarded()) return nullptr;
    auto shared = std::make_shared<const Json>(std::move(doc));
    cache_[path] = shared;
    if (host) host->KeepJson(file, shared);
    return shared;
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    DocumentCache* host = HostCache();
    const std::string file = host ? FileOf(path) : std::string();
    // This class gives the host a template only after the object check below, so a hit is used
    // without repeating it.
    std::shared_ptr<const Template> t = host ? host->FindTemplate(file) : nullptr;
    if (t) {
        // The aliasing pointer refers to root but owns the whole template, so a document taken
        // from cache_ keeps its template alive.
        cache_[path] = std::shared_ptr<const Json>(t, &t->root);
        return templates_[path] = t;
    }
    if (auto it = cache_.find(path); it != cache_.end()) {
        // LoadJson has already read this document, so its tree is copied instead of parsed again.
        // The cache entry is then pointed at the template, and the first tree lives only while
        // someone else still holds it.
        t = std::make_shared<const Template>(Template{path, *it->second});
    } else {
        Json doc = ReadDocument(path);
        if (doc.is_discarded()) return nullptr;
        t = std::make_shared<const Template>(Template{path, std::move(doc)});
    }
    // The document cache shares the template's tree rather than holding a second copy.
    cache_[path] = std::shared_ptr<const Json>(t, &t->root);
    // The refusal comes after cache_ is filled but before templates_ is: LoadJson can still serve
    // the document, while another LoadTemplate copies it from there and is refused again.
    if (!t->root.is_object()) {
        LogBadAsset(path, "a template must be an object");
        return nullptr;
    }
    templates_[path] = t;
    if (host) host->KeepTemplate(file, t);
    return t;
}

GameObject* Resources::Instantiate(const Template& t, Transform* parent) {
    return Instantiate(t.root, parent, t.path);
}

void Resources::DeferReference(Component* owner, std::string path, RefAssign assign, RefTarget target) {
    // The path may name an object that is not built yet, hence the wait. The owner is held as a
    // raw pointer, so it must stay alive until the references are resolved.
    pendingRefs_.push_back(PendingRef{owner, std::move(path), std::move(assign), std::move(target)});
}

void Resources::ResolveReferences(GameObject* root, const std::string& source) {
    // Moved out before the walk, so an assign callback that defers another reference cannot
    // invalidate the loop.
    auto refs = std::move(pendingRefs_);
    pendingRefs_.clear();
    // Without a root the entries are dropped unread, since their owners were destroyed with the
    // refused tree.
    if (!root) return;
    for (auto& r : refs) {
        // An empty path or "." means the root itself; other paths are searched from the root, not
        // from the owner.
        Transform* t = r.path.empty() || r.path == "." ? root->transform() : root->transform()->Find(r.path);
        Object* target = nullptr;
        // A picker that returns null is reported like a path that matches nothing, and the owner's
        // assign is not called.
        if (t) target = r.target ? r.target(t->gameObject()) : static_cast<Object*>(t->gameObject());
        if (!target) {
            Debug::LogError("[Resources] reference '" + r.path + "' of " + r.owner->name() + " not found in '" +
                            source + "'");
            continue;
        }
        r.assign(*r.owner, target);
    }
}

// Each build, nested ones included, starts with an empty queue and resolves it against its own
// root. If a tree has queued 2 references when it reaches a nested template, those 2 are set
// aside, the template resolves its own, and the 2 return to wait for the outer root.
GameObject* Resources::BuildUnwoken(const Json& tree, Transform* parent, const std::string& source) {
    World::Scope scope(world_);
    world_.BeginBuild();
    auto outer = std::move(pendingRefs_);  // a build inside a build keeps its own references
    pendingRefs_.clear();
    GameObject* root = nullptr;
    // Exceptions from the tree stop here, so the steps below still run: the outer queue is put
    // back and EndBuild matches BeginBuild.
    try {
        root = Build(tree, parent, source);
    } catch (const std::exception& e) {
        LogBadAsset(source, e.what());
    }
    ResolveReferences(root, source);
    pendingRefs_ = std::move(outer);
    world_.EndBuild();
    return root;
}

GameObject* Resources::Instantiate(const Json& tree, Transform* parent, const std::string& source) {
    World::Scope scope(world_);
    // A raw pointer could dangle once the tree has been woken. A refused build gives a null handle
    // too, and then nothing is woken.
    const Ref<GameObject> root = BuildUnwoken(tree, parent, source);
    if (root) world_.WakeTree(root.Get());
    return root.Get();  // null when its own hooks destroyed it
}

namespace {
// Deeper than any real interface: a template that names itself, directly or not, stops here.
constexpr int kMaxNestedDepth = 64;
// Deeper than any real object tree (the shipped ones reach a dozen levels): a deeper document is
// refused before its building exhausts the stack.
constexpr int kMaxTreeDepth = 256;

// The members a node of an object tree may have, found in one pass over its keys (the first of a
// repeated key, as the map's search finds).
struct NodeKeys {
    // Each pointer is null when its key is absent and otherwise points into the node, which must
    // outlive this struct.
    const Json* templateName = nullptr;
    const Json* name = nullptr;
    const Json* layer = nullptr;
    const Json* tag = nullptr;
    const Json* position = nullptr;
    const Json* rotation = nullptr;
    const Json* scale = nullptr;
    const Json* active = nullptr;
    const Json* components = nullptr;
    const Json* children = nullptr;

    // The node must be an object, as get_ref throws for other kinds; Build checks that first.
    // Unknown keys are passed over silently.
    explicit NodeKeys(const Json& node) {
        for (const auto& [name_, value] : node.get_ref<const Json::object_t&>()) {
            const std::string_view key = name_;  // compared by length first, then bytes
            const Json** slot = nullptr;
            // The length leaves few names to compare: "children" (8) is tested against four,
            // "tags" (4) against "name" alone, and "id" (2) against none.
            switch (key.size()) {
                case 3: slot = key == "tag" ? &tag : nullptr; break;
                case 4: slot = key == "name" ? &name : nullptr; break;
                case 5: slot = key == "layer" ? &layer : key == "scale" ? &scale : nullptr; break;
                case 6: slot = key == "active" ? &active : nullptr; break;
                case 8:
                    slot = key == "template" ? &templateName
                           : key == "position" ? &position
                           : key == "rotation" ? &rotation
                           : key == "children" ? &children
                                               : nullptr;
                    break;
                case 10: slot = key == "components" ? &components : nullptr; break;
                default: break;
            }
            if (slot && !*slot) *slot = &value;
        }
    }
};

// Counts the transform itself and its ancestors: null gives 0, a root gives 1.
int Depth(const Transform* t) {
    int depth = 0;
    for (; t; t = t->parent()) ++depth;
    return depth;
}

// A node naming another template builds that template in place, its references resolved within
// it; the node's own name, place and active flag override the template's.
GameObject* BuildNested(Resources& resources, World& world, const NodeKeys& node, const Json& path, Transform* parent,
                        const std::string& source) {
    if (!path.is_string()) throw std::runtime_error("a nested template is named by its path");
    const std::string name = path.get<std::string>();
    // The count covers all transforms above the node, whether or not a template made them: a
    // parent at depth 64 passes, one at 65 throws.
    if (Depth(parent) > kMaxNestedDepth)
        throw std::runtime_error("templates nested deeper than " + std::to_string(kMaxNestedDepth) + " at '" + name + "'");
    auto t = resources.LoadTemplate(name);
    GameObject* go = t ? resources.BuildUnwoken(t->root, parent, t->path) : nullptr;
    if (!t) Debug::LogError("[Resources] nested template '" + name + "' of '" + source + "' is missing");
    // A missing or refused template does not stop the outer tree. An empty object takes its place,
    // named by the node or else by the template's path, and the node's other keys are not applied
    // to it.
    if (!go) return world.CreateGameObject(node.name ? node.name->get<std::string>() : name, parent);
    try {
        Transform* tr = go->transform();
        // Applied after the template is built, so the node's values win. Layer, tag, components
        // and children written beside a template key are not read.
        if (node.name) go->SetName(node.name->get<std::string>());
        if (node.position) tr->SetLocalPosition(node.position->get<glm::vec3>());
        if (node.rotation) tr->SetLocalEulerAngles(node.rotation->get<glm::vec3>());
        if (node.scale) tr->SetLocalScale(node.scale->get<glm::vec3>());
        // Both values are applied, since the template may have set either one; Build acts on false
        // alone.
        if (node.active) go->SetActive(node.active->get<bool>());
    } catch (...) {
        world.DestroyImmediate(go);  // a refused node leaves nothing of itself behind
        throw;
    }
    return go;
}
}  // namespace


GameObject* Resources::Build(const Json& node, Transform* parent, const std::string& source) {
    if (!node.is_object()) throw std::runtime_error("object node is not a JSON object");
    // The depth includes whatever the tree is built under: a parent at depth 255 may still get a
    // child, one at 256 may not, so a deep parent leaves less room for the document.
    if (Depth(parent) >= kMaxTreeDepth)
        throw std::runtime_error("object tree deeper than " + std::to_string(kMaxTreeDepth) + " levels");
    const NodeKeys keys(node);
    if (keys.templateName) return BuildNested(*this, world_, keys, *keys.templateName, parent, source);
    GameObject* go =
        world_.CreateGameObject(keys.name ? keys.name->get<std::string>() : std::string("GameObject"), parent);
    // A wrongly typed member, such as a string for the layer, refuses the whole tree: each level
    // destroys its own object and rethrows, up to the nearest BuildUnwoken. An unknown component
    // type or a field its setter rejects costs only itself.
    try {
        go->SetLayer(keys.layer ? keys.layer->get<int>() : 0);
        if (keys.tag) go->SetTag(keys.tag->get<std::string>());  // a new object is untagged
        Transform* t = go->transform();
        if (keys.position) t->SetLocalPosition(keys.position->get<glm::vec3>());
        if (keys.rotation) t->SetLocalEulerAngles(keys.rotation->get<glm::vec3>());
        if (keys.scale) t->SetLocalScale(keys.scale->get<glm::vec3>());
        if (keys.active && !keys.active->get<bool>()) go->SetActive(false);

        // A components member that is not an array is skipped without a message, and so is such a
        // children member below.
        if (const Json* comps = keys.components; comps && comps->is_array()) {
            const std::string none;
            for (const auto& cj : *comps) {
                // A node that is not an object is refused as the library refuses it.
                if (!cj.is_object()) (void)cj.value("type", std::string());
                // One pass over the node's keys: its type, its enabled flag, and the lengths of its
                // keys (most fields of a type are absent from its node: a key length the node lacks
                // rules a field out before any comparison of names).
                const auto& members = cj.get_ref<const Json::object_t&>();
                const Json* named = nullptr;
                const Json* enabled = nullptr;
                std::uint64_t lengths = 0;
                for (const auto& m : members) {
                    const std::string_view key = m.first;  // compared by length first, then bytes
                    // Bit n is set when some key has n characters. Keys "type" and "speed" set
                    // bits 4 and 5, so a field "radius" (6) is skipped at once, while "force" (5)
                    // goes on to the name comparison. The mask with 63 keeps the shift in range; a
                    // key of 68 characters shares bit 4, which costs a needless comparison but
                    // hides no field.
                    lengths |= std::uint64_t{1} << (key.size() & 63);
                    if (!named && key == std::string_view("type")) named = &m.second;
                    if (!enabled && key == std::string_view("enabled")) enabled = &m.second;
                }
                if (named && !named->is_string()) (void)named->get<std::string>();  // refused likewise
                // Both branches are existing strings, so the type is bound without a copy; none is
                // declared outside the loop to outlast the reference.
                const std::string& type = named ? named->get_ref<const std::string&>() : none;
                const auto* entry = SharedComponentTypes::Find(world_, type);
                if (!entry) {
                    Debug::LogError("[Resources] unknown component type '" + type + "' in '" + source + "'");
                    continue;
                }
                auto c = entry->create();
                // Setters run in the order of the type's entry, whatever order the document uses.
                for (const auto& [field, setter] : entry->fields) {
                    if (!((lengths >> (field.size() & 63)) & 1)) continue;
                    const Json* f = nullptr;
                    for (const auto& m : members) {
                        if (m.first == field) {
                            f = &m.second;
                            break;
                        }
                    }
                    if (!f) continue;
                    try {
                        // After a throw the component is still added, with this field as the
                        // setter left it, and the remaining fields are still read.
                        setter(*c, *f);
                    } catch (const std::exception& e) {
                        Debug::LogError("[Resources] bad field '" + field + "' of " + type + " in '" + source +
                                        "': " + e.what());
                    }
                }
                // Added only after its fields are set, so setters run before the component is
                // attached to the object. The move gives up ownership, and raw is used from here
                // on.
                Component* raw = go->AddComponentPtr(std::move(c));
                // The flag is read for behaviours alone: on other components false has no effect,
                // and even a value that is not a boolean goes unnoticed.
                if (raw->IsBehaviour() && enabled && !enabled->get<bool>()) static_cast<Behaviour*>(raw)->SetEnabled(false);
            }
        }
        if (const Json* kids = keys.children; kids && kids->is_array()) {
            // A child that throws reaches the catch below, so one refused child takes this object
            // with it.
            for (const auto& k : *kids) Build(k, t, source);
        }
    } catch (...) {
        // A refused document leaves nothing of itself behind; its references go with it (the
        // caller resolves none of a tree it did not get).
        world_.DestroyImmediate(go);
        throw;
    }
    return go;
}

}  // namespace Engine
