/*
 * Builds an entry from its text alone and computes the short hash that identifies the text.
 */
#include "net/config/EmbeddedConfigEntry.h"

#include <span>

#include "platform/crypto/Digest.h"

namespace Quillory {

// The hash is taken from the stored text, so _configJson must stay declared before _configHash.
EmbeddedConfigEntry::EmbeddedConfigEntry(Quillory::ConfigId id, std::string json)
    : _configId(id), _configJson(std::make_shared<const std::string>(std::move(json))), _configHash(Hash(*_configJson)) {}

std::string EmbeddedConfigEntry::Hash(std::string_view text) {
    const auto digest = Crypto::Digest::Sha256(text);
    return Crypto::Digest::ToHex(std::span(digest).first(8));
}

}  // namespace Quillory
