/*
 * Keeps downloaded images as files and their URLs as a JSON list in PlayerPrefs. PathFor decides
 * what may be cached; the file operations go through it and treat an empty path as not cached.
 * Download hands a successful body to Write, which checks the size caps, puts the file in place
 * and then lists its URL. Deleting a file does not touch the list, so a caller that deletes must
 * also call StoreList.
 */
#include "net/versions/VersionImageCache.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/settings/Defs.h"
#include "platform/crypto/Digest.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/World.h"
#include "platform/http/HttpClient.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Quillory {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveFailed = "Caught exception while saving updates image to cache. See next message for details.";

bool IsHttpsWithHost(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    std::string head = url.substr(0, scheme.size());
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head == scheme && url[scheme.size()] != '/';
}

}  // namespace

VersionImageCache::Statics& VersionImageCache::S() { return Engine::World::Current().Statics<VersionImageCache>(); }

fs::path VersionImageCache::PathFor(const std::string& url) {
    if (S().folder.empty() || !IsHttpsWithHost(url)) return {};
    fs::path p = S().folder / (Crypto::Digest::ToHex(Crypto::Digest::Sha256(url)) + ".img");
    return Inside(p) ? p : fs::path();
}

bool VersionImageCache::Inside(const fs::path& path) {
    std::error_code ec;
    // weakly_canonical accepts a path whose last parts do not exist yet, which is needed because
    // PathFor also runs before the first write. Both sides are resolved, so a link in the folder's
    // path does not make them differ.
    const fs::path folder = fs::weakly_canonical(S().folder, ec);
    if (ec) return false;
    const fs::path file = fs::weakly_canonical(path, ec);
    if (ec) return false;
    return file.parent_path() == folder;
}

bool VersionImageCache::Exists(const std::string& url) {
    const fs::path p = PathFor(url);
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

std::optional<std::vector<uint8_t>> VersionImageCache::Read(const std::string& url) {
    const fs::path p = PathFor(url);
    if (p.empty()) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        Engine::Debug::LogWarning("Caught exception while reading cached image.");
        return std::nullopt;
    }
    return bytes;
}

uint64_t VersionImageCache::FolderBytes() {
    uint64_t total = 0;
    std::error_code ec;
    // Regular files directly in the folder count, including a leftover ".part". A missing folder
    // gives 0, and an error midway ends the scan with the sum so far.
    for (fs::directory_iterator it(S().folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code sizeError;
        if (it->is_regular_file(sizeError)) {
            const auto size = it->file_size(sizeError);
            if (!sizeError) total += size;
        }
    }
    return total;
}

bool VersionImageCache::Write(const std::string& url, const std::vector<uint8_t>& bytes) {
    const fs::path p = PathFor(url);
    if (p.empty()) return false;
    if (Core::Defs::IsVerboseLogging) Engine::Debug::Log("Trying to save updates image to cache '" + p.string() + "'");
    // With the default caps, 30 MiB on disk plus a 3 MiB image makes 33 and is refused, as the
    // total may not pass 32. Replacing a file counts both its old and its new size.
    if (bytes.size() > S().maxImageBytes || FolderBytes() + bytes.size() > S().maxTotalBytes) {
        Engine::Debug::LogWarning(kSaveFailed);
        Engine::Debug::LogWarning("[VersionImageCache.Write] the image cache is full; " + url + " is not cached");
        return false;
    }
    std::error_code ec;
    fs::create_directories(S().folder, ec);
    // The bytes go to a side file that is renamed when written, so Exists and Read do not meet a
    // half-written image under the final name.
    const fs::path partial = fs::path(p).concat(".part");
    {
        // The inner block closes the stream before the rename, which Windows may refuse for an
        // open file.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            Engine::Debug::LogWarning(kSaveFailed);
            Engine::Debug::LogWarning("[VersionImageCache.Write] cannot write " + partial.string());
            fs::remove(partial, ec);
            return false;
        }
    }
    fs::rename(partial, p, ec);
    if (ec) {
        Engine::Debug::LogWarning(kSaveFailed);
        Engine::Debug::LogWarning("[VersionImageCache.Write] " + ec.message());
        fs::remove(partial, ec);
        return false;
    }
    // The URL is listed after its file is in place, and once only, however often the image is
    // rewritten.
    auto list = List();
    if (std::find(list.begin(), list.end(), url) == list.end()) {
        list.push_back(url);
        StoreList(list);
    }
    return true;
}

void VersionImageCache::DeleteFile(const std::string& url) {
    const fs::path p = PathFor(url);
    if (p.empty()) return;
    std::error_code ec;
    fs::remove(p, ec);
}

void VersionImageCache::Download(const std::string& url) {
    // A URL that has no cache path is not requested at all, since Write would refuse the body.
    if (PathFor(url).empty()) return;
    auto request = Engine::HttpRequest::Get(url);
    request.keepAlive = false;
    request.disableCache = true;
    // `url` is captured by value because the reply can come after the caller's string is gone.
    Engine::HttpClient::Current().Send(std::move(request), [url](const Engine::HttpResponse& r) {
        if (!r.IsSuccess()) {
            Engine::Debug::LogWarning(kSaveFailed);
            Engine::Debug::LogWarning("[VersionImageCache.Download] " + url + ": " +
                                      (r.hasResponse ? std::to_string(r.status) : r.error));
            return;
        }
        Write(url, r.body);
    });
}

std::vector<std::string> VersionImageCache::List() {
    const std::string text = Engine::PlayerPrefs::Current().GetString(kListKey, "[]");
    Engine::Json j = Engine::JsonText::Parse(text, nullptr, false);
    std::vector<std::string> out;
    if (!j.is_array()) {
        Engine::Debug::LogError("[VersionImageCache.List] malformed stored list; starting empty");
        return out;
    }
    for (const auto& e : j) {
        // Entries that are not strings are skipped, and the rest of the list is still used.
        if (e.is_string()) out.push_back(e.get<std::string>());
    }
    return out;
}

void VersionImageCache::StoreList(const std::vector<std::string>& urls) {
    Engine::PlayerPrefs::Current().SetString(kListKey, Engine::Json(urls).dump());
}

}  // namespace Quillory
