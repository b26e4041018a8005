#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"

namespace Engine {

// Parsed documents and templates that the worlds of one process read alike, kept by the host that
// owns the worlds: the first world to read a file parses it, the others share its tree. Keyed by the
// file's full path, so worlds on other data folders never meet. Only documents that loaded well are
// kept; a missing or malformed one is read (and reported) by each world again.
class DocumentCache {
public:
    std::shared_ptr<const Json> FindJson(const std::string& file) const;
    std::shared_ptr<const Template> FindTemplate(const std::string& file) const;
    void KeepJson(const std::string& file, std::shared_ptr<const Json> doc);
    // Keeps the template, and its tree as the file's document.
    void KeepTemplate(const std::string& file, std::shared_ptr<const Template> t);
    size_t Size() const { return json_.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<const Json>> json_;
    std::unordered_map<std::string, std::shared_ptr<const Template>> templates_;
};

// A world's view of its host's document cache (none: the world parses every document itself).
struct SharedDocuments {
    std::shared_ptr<DocumentCache> cache;
};

}  // namespace Engine
