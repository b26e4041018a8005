/*
 * Turns a set of baked navigation meshes into one flat byte buffer and back, and loads such a
 * buffer from disk. Write builds the body first, because the header in front of it carries the
 * body's size and CRC-32. Parse goes through header length, magic, version, size and checksum
 * before it looks at the body's fields. Read adds the file handling and changes the caller's
 * object only on success. The field order in Write and Parse must stay in step, and a change of
 * layout needs a new kVersion.
 */
#include "platform/navigation/NavMeshBakeFile.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <system_error>

#include "platform/crypto/Crc32.h"

namespace Engine::AI {

namespace {
constexpr char kMagic[8] = {'Q', 'N', 'A', 'V', 'B', 'A', 'K', 'E'};
// Magic, version, body size, body checksum.
constexpr size_t kHeaderSize = sizeof kMagic + 3 * sizeof(uint32_t);

// Shifting puts the low byte first whatever the host's byte order: 0x01020304 goes out as 04 03 02
// 01, and Reader::U32 puts it together the same way.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutBytes(std::vector<uint8_t>& out, const uint8_t* p, size_t n) { out.insert(out.end(), p, p + n); }

// Reads the body front to back; any read past its end fails every later read too.
struct Reader {
    const uint8_t* p;
    size_t left;
    bool ok = true;
    bool Bytes(uint8_t* to, size_t n) {
        // The length is compared with what is left before p moves, so p never passes the end of
        // the body.
        if (!ok || n > left) return ok = false;
        if (n) std::memcpy(to, p, n);
        p += n;
        left -= n;
        return true;
    }
    uint32_t U32() {
        uint8_t b[4] = {};
        // A failed read leaves b zeroed and U32 gives 0, so callers have to look at ok, not at the
        // value.
        Bytes(b, 4);
        return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
               static_cast<uint32_t>(b[3]) << 24;
    }
    bool Blob(std::vector<uint8_t>& to) {
        const uint32_t n = U32();
        // Checked before assign, so a damaged length fails here instead of asking for a huge
        // allocation.
        if (!ok || n > left) return ok = false;
        to.assign(p, p + n);
        p += n;
        left -= n;
        return true;
    }
};
}  // namespace

// The pointer leads into meshes and is good only until that vector changes; null means no mesh was
// baked for this input.
const NavMeshBakeFile::Mesh* NavMeshBakeFile::Find(const NavMeshInputHash& input) const {
    for (const Mesh& m : meshes) {
        if (m.input == input) return &m;
    }
    return nullptr;
}

std::vector<uint8_t> NavMeshBakeFile::Write() const {
    std::vector<uint8_t> body;
    PutBytes(body, geometry.data(), geometry.size());
    PutU32(body, static_cast<uint32_t>(meshes.size()));
    for (const Mesh& m : meshes) {
        PutBytes(body, m.input.data(), m.input.size());
        PutU32(body, static_cast<uint32_t>(m.polygonCount));
        PutU32(body, static_cast<uint32_t>(m.data.size()));
        PutBytes(body, m.data.data(), m.data.size());
    }
    PutU32(body, static_cast<uint32_t>(uncarved.size()));
    PutBytes(body, uncarved.data(), uncarved.size());

    std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
    PutU32(out, kVersion);
    PutU32(out, static_cast<uint32_t>(body.size()));
    PutU32(out, Crypto::Crc32::Compute(body));
    PutBytes(out, body.data(), body.size());
    return out;
}

std::optional<NavMeshBakeFile> NavMeshBakeFile::Parse(const std::vector<uint8_t>& bytes, std::string& error) {
    if (bytes.size() < kHeaderSize) {
        error = "truncated header";
        return std::nullopt;
    }
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        error = "not a baked navigation mesh";
        return std::nullopt;
    }
    Reader header{bytes.data() + sizeof kMagic, kHeaderSize - sizeof kMagic};
    const uint32_t version = header.U32();
    const uint32_t size = header.U32();
    const uint32_t crc = header.U32();
    if (version != kVersion) {
        error = "version " + std::to_string(version) + ", expected " + std::to_string(kVersion);
        return std::nullopt;
    }
    // The sizes must match exactly, which turns away both a cut-off file and one with bytes added.
    // The subtraction cannot wrap, as the header length was checked first.
    if (bytes.size() - kHeaderSize != size) {
        error = "body of " + std::to_string(bytes.size() - kHeaderSize) + " bytes, expected " + std::to_string(size);
        return std::nullopt;
    }
    const std::span<const uint8_t> body(bytes.data() + kHeaderSize, size);
    if (Crypto::Crc32::Compute(body) != crc) {
        error = "checksum mismatch";
        return std::nullopt;
    }
    NavMeshBakeFile file;
    Reader r{body.data(), body.size()};
    r.Bytes(file.geometry.data(), file.geometry.size());
    // The count is bounded before the loop runs: an entry needs 32 + 8 = 40 bytes, so with 400
    // bytes left a count of 11 fails at once.
    const uint32_t count = r.U32();
    // Each entry takes at least its hash and two sizes.
    if (r.ok && count > r.left / (sizeof(NavMeshInputHash) + 8)) r.ok = false;
    for (uint32_t i = 0; r.ok && i < count; ++i) {
        Mesh m;
        r.Bytes(m.input.data(), m.input.size());
        m.polygonCount = static_cast<int32_t>(r.U32());
        r.Blob(m.data);
        // One bad entry ends the loop through r.ok, and the whole file is then refused.
        if (r.ok && (m.polygonCount <= 0 || m.data.empty())) r.ok = false;
        file.meshes.push_back(std::move(m));
    }
    r.Blob(file.uncarved);
    // Bytes left over mean that the fields do not add up to the body, even though its checksum
    // matched.
    if (!r.ok || r.left != 0) {
        error = "malformed body";
        return std::nullopt;
    }
    return file;
}

NavMeshBakeFile::ReadStatus NavMeshBakeFile::Read(const std::filesystem::path& path, NavMeshBakeFile& out,
                                                  std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no file";
        return ReadStatus::Missing;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has failbit set without eofbit and ends here.
    if (!in.good() && !in.eof()) {
        error = "cannot be read";
        return ReadStatus::Unreadable;
    }
    auto parsed = Parse(bytes, error);
    if (!parsed) return ReadStatus::Unreadable;
    out = std::move(*parsed);
    return ReadStatus::Read;
}

}  // namespace Engine::AI
