/*
 * Builds a masked copy of a JSON value by walking it recursively, leaving the input unchanged.
 * Arrays and objects are rebuilt, and other values are returned as they are.
 */
#include "net/SecretMask.h"

#include <array>

namespace Quillory {

namespace {
constexpr std::array<std::string_view, 7> kSecretKeys = {"hash", "secret", "token", "id_token", "return", "binded_hash",
                                                        "banned-hash"};
}

bool SecretMask::IsSecretKey(std::string_view key) {
    for (auto k : kSecretKeys) {
        if (k == key) return true;
    }
    return false;
}

Engine::Json SecretMask::Masked(const Engine::Json& value) {
    if (value.is_array()) {
        Engine::Json out = Engine::Json::array();
        for (const auto& e : value) out.push_back(Masked(e));
        return out;
    }
    if (!value.is_object()) return value;
    Engine::Json out = Engine::Json::object();
    for (auto it = value.begin(); it != value.end(); ++it) {
        // A null secret stays null, so the log still shows it was absent:
        // {"token":"abc","hash":null} becomes {"token":"***","hash":null}. A non-null secret is
        // replaced whole, even if it is an object.
        out[it.key()] = IsSecretKey(it.key()) && !it.value().is_null() ? Engine::Json(kMask) : Masked(it.value());
    }
    return out;
}

}  // namespace Quillory
