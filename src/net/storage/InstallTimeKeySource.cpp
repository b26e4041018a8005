/*
 * Keeps two small files in the data folder, a first-install time as decimal text and a random
 * secret as raw bytes, and creates each on first use. Both go through the same bounded read and
 * the same exclusive, synced write. A damaged file is handled differently: a bad time is reported
 * and left in place, while a bad secret is moved aside and replaced.
 */
#include "net/storage/InstallTimeKeySource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/crypto/SecureRandom.h"
#include "platform/prefs/DataFolder.h"

namespace Quillory {

namespace {
namespace fs = std::filesystem;

// Writes a new owner-only file (never replacing one) and syncs it.
bool WriteNewPrivateFile(const fs::path& file, const void* data, size_t size, std::string& reason) {
    // O_EXCL makes the call fail if the file exists, so a value that another process wrote first
    // is kept.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        reason = "cannot create " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    const auto* p = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        // A write may store fewer bytes than asked or be interrupted by a signal, so the loop goes
        // on from done until all are written.
        const ssize_t n = ::write(fd, p + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reason = "cannot write " + file.string() + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(file.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // Success is reported only after the sync; on failure the file is unlinked so that a later
    // call can create it again.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced) {
        reason = "cannot sync " + file.string();
        ::unlink(file.c_str());
    }
    return synced;
}

bool ReadSmallFile(const fs::path& file, std::string& out, size_t limit) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    // Asking for one byte more exposes an oversized file: with limit 32, a 33-byte file yields 33
    // and is refused.
    out.assign(limit + 1, '\0');
    in.read(out.data(), static_cast<std::streamsize>(limit + 1));
    out.resize(static_cast<size_t>(in.gcount()));
    return !in.bad() && out.size() <= limit;
}
}  // namespace

bool InstallTimeKeySource::TryGetFirstInstallTime(const fs::path& dataFolder, int64_t& time, std::string& reason) {
    time = 0;
    const fs::path file = dataFolder / InstallTimeFileName;
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        // exists also gives false when the lookup itself fails; without this test such a failure
        // would pass for a first launch.
        if (ec) {
            reason = "cannot look for " + file.string() + ": " + ec.message();
            return false;
        }
        if (!Engine::DataFolder::Ensure(dataFolder, reason)) return false;
        const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
        const std::string text = std::to_string(now);
        if (!WriteNewPrivateFile(file, text.data(), text.size(), reason)) return false;
        time = now;
        return true;
    }
    std::string text;
    if (!ReadSmallFile(file, text, 32)) {
        reason = "cannot read " + file.string();
        return false;
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    int64_t v = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be one positive number: 12x is refused because parsing stops at the x,
    // and an overflowing value sets err.
    if (err != std::errc() || end != text.data() + text.size() || text.empty() || v <= 0) {
        reason = file.string() + " does not hold a time";
        return false;
    }
    time = v;
    return true;
}

bool InstallTimeKeySource::TryGetInstallSecret(const fs::path& dataFolder, std::vector<uint8_t>& secret,
                                               std::string& reason) {
    const fs::path file = dataFolder / InstallSecretFileName;
    std::error_code ec;
    if (fs::exists(file, ec)) {
        std::string bytes;
        if (ReadSmallFile(file, bytes, InstallSecretSize) && bytes.size() == InstallSecretSize) {
            secret.assign(bytes.begin(), bytes.end());
            return true;
        }
        // Unusable: keep it for inspection and make a new one.
        fs::path aside = file;
        aside += ".bad";
        fs::rename(file, aside, ec);
    }
    // Filled before the new file is written, so the caller holds 32 random bytes even when the
    // result is false.
    secret.assign(InstallSecretSize, 0);
    Crypto::SecureRandom::Fill(secret);
    return Engine::DataFolder::Ensure(dataFolder, reason) &&
           WriteNewPrivateFile(file, secret.data(), secret.size(), reason);
}

}  // namespace Quillory
