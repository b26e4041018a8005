/*
 * Turns a parsed template into an immutable set of default documents that can be looked up by id.
 * Load fetches the tree from the resources and FromTemplate takes one from the caller; both go
 * through Read, which finds the component, builds the entries and throws on a bad shape. Only Load
 * turns those exceptions into a logged error and a null result.
 */
#include "net/config/EmbeddedConfig.h"

#include <stdexcept>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace Quillory {

using Engine::Json;

EmbeddedConfig::EmbeddedConfig(ConfigPlatform platform, std::vector<EmbeddedConfigEntry> configs)
    : _configPlatform(platform), Configs_(std::move(configs)) {
    // Positions are stored in list order, so a repeated id overwrites the earlier one: for ids A,
    // B, A the map holds A at 2 and B at 1.
    for (size_t i = 0; i < Configs_.size(); ++i) byId_[Configs_[i].ConfigId()] = i;
}

const EmbeddedConfigEntry* EmbeddedConfig::Find(ConfigId id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &Configs_[it->second];
}

std::shared_ptr<const EmbeddedConfig> EmbeddedConfig::FromTemplate(const Json& root) { return Read(root, nullptr); }

std::shared_ptr<const EmbeddedConfig> EmbeddedConfig::Read(const Json& root, const std::shared_ptr<const Json>& owner) {
    const Json* component = nullptr;
    if (root.is_object()) {
        auto comps = root.find("components");
        if (comps != root.end() && comps->is_array()) {
            for (const auto& c : *comps) {
                // The loop runs on after a match, so the last matching component is the one read.
                if (c.is_object() && c.value("type", std::string()) == kComponentType) component = &c;
            }
        }
    }
    if (!component) throw std::runtime_error("no EmbeddedConfig component");
    const auto platform = static_cast<ConfigPlatform>(component->value("_configPlatform", 0));
    std::vector<EmbeddedConfigEntry> entries;
    auto list = component->find("Configs");
    if (list != component->end()) {
        if (!list->is_array()) throw std::runtime_error("Configs is not a list");
        entries.reserve(list->size());
        for (const auto& e : *list) {
            if (!e.is_object()) throw std::runtime_error("an entry of Configs is not an object");
            const auto id = static_cast<ConfigId>(e.at("_configId").get<int32_t>());
            const auto text = e.find("_configJson");
            if (owner && text != e.end() && text->is_string()) {
                // The aliasing shared_ptr points at the string inside the tree but counts as a
                // reference to the whole document, so the tree lives as long as any such entry.
                entries.emplace_back(id, std::shared_ptr<const std::string>(owner, &text->get_ref<const std::string&>()),
                                     e.value("_configHash", std::string()));
            } else {
                entries.emplace_back(id, e.value("_configJson", std::string()), e.value("_configHash", std::string()));
            }
        }
    }
    return std::make_shared<const EmbeddedConfig>(platform, std::move(entries));
}

std::shared_ptr<const EmbeddedConfig> EmbeddedConfig::Load(const std::string& resourcePath) {
    auto doc = Engine::Resources::Current().LoadJson(resourcePath);
    if (!doc) return nullptr;
    try {
        // The document is passed both as the tree to read and as its owner, which lets the entries
        // share its texts.
        return Read(*doc, doc);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[EmbeddedConfig] cannot read " + resourcePath + ": " + e.what());
        return nullptr;
    }
}

}  // namespace Quillory
