/*
 * Looks up and stores parsed files by path, answering null for a file not kept and ignoring null
 * documents.
 */
#include "platform/engine/DocumentCache.h"

namespace Engine {

std::shared_ptr<const Json> DocumentCache::FindJson(const std::string& file) const {
    auto it = json_.find(file);
    return it == json_.end() ? nullptr : it->second;
}

std::shared_ptr<const Template> DocumentCache::FindTemplate(const std::string& file) const {
    auto it = templates_.find(file);
    return it == templates_.end() ? nullptr : it->second;
}

void DocumentCache::KeepJson(const std::string& file, std::shared_ptr<const Json> doc) {
    if (doc) json_.try_emplace(file, std::move(doc));
}

void DocumentCache::KeepTemplate(const std::string& file, std::shared_ptr<const Template> t) {
    if (!t) return;
    // The pointer to the tree shares ownership of the whole template, so the tree stays valid
    // while anyone holds it. This copies t, so it must come before the move below.
    json_.insert_or_assign(file, std::shared_ptr<const Json>(t, &t->root));
    templates_.try_emplace(file, std::move(t));
}

}  // namespace Engine
