#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "net/config/ConfigId.h"

namespace Quillory {

// One shipped default document: its id, its JSON text and the text's hash.
class EmbeddedConfigEntry {
public:
    EmbeddedConfigEntry() = default;
    // Computes the hash of the text.
    EmbeddedConfigEntry(Quillory::ConfigId id, std::string json);
    EmbeddedConfigEntry(Quillory::ConfigId id, std::string json, std::string hash)
        : EmbeddedConfigEntry(id, std::make_shared<const std::string>(std::move(json)), std::move(hash)) {}
    // Shares a text kept elsewhere (the shipped document that every world of a host reads).
    EmbeddedConfigEntry(Quillory::ConfigId id, std::shared_ptr<const std::string> json, std::string hash)
        : _configId(id), _configJson(std::move(json)), _configHash(std::move(hash)) {}

    Quillory::ConfigId ConfigId() const { return _configId; }
    const std::string& ConfigJson() const { return *_configJson; }
    const std::string& ConfigHash() const { return _configHash; }

    // The first 8 bytes of the SHA-256 of the text's UTF-8 bytes, as 16 lower-case hex digits.
    static std::string Hash(std::string_view text);

private:
    Quillory::ConfigId _configId = Quillory::ConfigId::None;
    std::shared_ptr<const std::string> _configJson = std::make_shared<const std::string>();
    std::string _configHash;
};

}  // namespace Quillory
