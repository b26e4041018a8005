#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/storage/DeterministicEncryption.h"

namespace Quillory {

// Turns a logical key and a map's type code into the preference key: Base64 of the
// deterministic encryption of [type code, 4 bytes big-endian][key in UTF-8].
class KeyEncoder {
public:
    explicit KeyEncoder(std::unique_ptr<DeterministicEncryption> deterministicEncryption);
    std::string Encode(const std::string& key, int32_t typeCode);

private:
    std::unique_ptr<DeterministicEncryption> encryption_;
    std::vector<uint8_t> keyBytes_;
    std::vector<uint8_t> plain_;
};

}  // namespace Quillory
