#pragma once
#include <stdexcept>
#include <string>

namespace Crypto {

// A primitive failed: bad padding, a wrong key size, an input too large, or the library itself.
class CryptoError : public std::runtime_error {
public:
    explicit CryptoError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Crypto
