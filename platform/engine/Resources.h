#pragma once
#include <filesystem>
#include <functional>
#include <vector>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/Json.h"

namespace Engine {

class Component;
class DocumentCache;
class GameObject;
class Object;
class Transform;
class World;

// A loaded template (prefab): an object tree with components and their fields.
struct Template {
    std::string path;
    Json root;
};

// Assets of one world, read from its data folder by path without extension.
class Resources {
public:
    explicit Resources(World& world);

    static Resources& Current();

    const std::filesystem::path& dataRoot() const { return root_; }
    void SetDataRoot(std::filesystem::path root);

    // The JSON document at "<root>/<path>.json", cached; null (with a logged error) when missing or malformed.
    std::shared_ptr<const Json> LoadJson(const std::string& path);
    // The template at that path, cached: every load of one path shares one tree.
    std::shared_ptr<const Template> LoadTemplate(const std::string& path);
    bool Exists(const std::string& path) const;

    // A configuration asset read into a plain struct through its from_json.
    template <class T>
    std::shared_ptr<const T> Load(const std::string& path) {
        auto doc = LoadJson(path);
        if (!doc) return nullptr;
        try {
            return std::make_shared<const T>(doc->get<T>());
        } catch (const std::exception& e) {
            LogBadAsset(path, e.what());
            return nullptr;
        }
    }

    // Builds the template's tree (under `parent` when given), then wakes it.
    GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
    GameObject* Instantiate(const Json& objectTree, Transform* parent, const std::string& source);
    // Builds without running Awake/OnEnable (the caller wakes the tree with World::WakeTree).
    GameObject* BuildUnwoken(const Json& objectTree, Transform* parent, const std::string& source);

    // Picks the object a reference resolves to on the found game object (null: the game object).
    using RefTarget = std::function<Object*(GameObject*)>;
    using RefAssign = std::function<void(Component&, Object*)>;
    void DeferReference(Component* owner, std::string path, RefAssign assign, RefTarget target);

private:
    struct PendingRef {
        Component* owner;
        std::string path;
        RefAssign assign;
        RefTarget target;
    };
    void ResolveReferences(GameObject* root, const std::string& source);
    std::vector<PendingRef> pendingRefs_;

    GameObject* Build(const Json& node, Transform* parent, const std::string& source);
    void LogBadAsset(const std::string& path, const std::string& why);
    // The host's cache of parsed documents this world shares, or none.
    DocumentCache* HostCache() const;
    std::string FileOf(const std::string& path) const;
    // The parsed document, or discarded (with a logged error) when unsafe, missing or malformed.
    Json ReadDocument(const std::string& path);

    World& world_;
    std::filesystem::path root_;
    std::unordered_map<std::string, std::shared_ptr<const Json>> cache_;
    std::unordered_map<std::string, std::shared_ptr<const Template>> templates_;
};

}  // namespace Engine
