/*
 * Keeps the connection log as one text file a run, in a folder taken from a per-world override or
 * the preference store. The first Instance() call fixes the folder and the file name and deletes
 * old files; the file itself appears with the first Append. The listing methods read the folder
 * afresh on each call, and PathOf turns a listed name back into a path.
 */
#include "devtools/LogFiles.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Quillory {

namespace fs = std::filesystem;

namespace {

LogFiles::Statics& S() { return Engine::World::Current().Statics<LogFiles>(); }

void LogFailure(const std::string& what, const std::error_code& ec) {
    Engine::Debug::LogError("[LogFiles] " + what + ": " + ec.message());
}

bool EnsureDir(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        LogFailure("cannot create " + dir.string(), ec);
        return false;
    }
    return true;
}

struct Listed {
    std::string name;
    fs::file_time_type time;
};

// A folder that cannot be opened gives an empty list, and an entry whose type or time cannot be
// read is left out, so callers need no error path.
std::vector<Listed> List(const fs::path& dir) {
    std::vector<Listed> out;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return out;
    for (const auto& entry : it) {
        std::error_code fileEc;
        if (!entry.is_regular_file(fileEc)) continue;
        const auto time = entry.last_write_time(fileEc);
        if (fileEc) continue;
        out.push_back({entry.path().filename().string(), time});
    }
    return out;
}

void SortNewestFirst(std::vector<Listed>& files) {
    std::sort(files.begin(), files.end(), [](const Listed& a, const Listed& b) {
        // Time decides first because the names start with the day and do not sort by date across
        // months. Equal times fall back to the name, which keeps the order fixed.
        return a.time != b.time ? a.time > b.time : a.name > b.name;
    });
}

}  // namespace

LogFiles& LogFiles::Instance() {
    auto& s = S();
    if (!s.instance) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        s.instance = std::make_unique<LogFiles>(DirPath(), local);
    }
    return *s.instance;
}

// Instance() reads this only once, when it creates the object, so SetDirPath has to run before
// that to affect it.
fs::path LogFiles::DirPath() {
    if (!S().dirPath.empty()) return S().dirPath;
    const fs::path prefs = Engine::PlayerPrefs::Current().File();
    return prefs.empty() ? fs::path() : prefs.parent_path() / "logs" / "websocket";
}

void LogFiles::SetDirPath(fs::path dir) { S().dirPath = std::move(dir); }

std::string LogFiles::FileNameFor(const std::tm& local) {
    char text[64];
    // tm counts months from 0 and years from 1900: tm_mon 0 prints as 01 and tm_year 100 as 2000.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d.%02d.%02d.log", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

LogFiles::LogFiles(fs::path dir, const std::tm& local) : dir_(std::move(dir)) {
    if (dir_.empty()) {
        Engine::Debug::LogError("[LogFiles] no data folder: the connection log is not written");
        return;
    }
    file_ = dir_ / FileNameFor(local);
    // This run's file does not exist yet, so it is not among the files Prune counts.
    if (EnsureDir(dir_)) Prune();
}

void LogFiles::Prune() {
    auto files = List(dir_);
    SortNewestFirst(files);
    // With 17 files, newest first, indexes 15 and 16 are deleted. A failed delete is logged and
    // the loop goes on.
    for (size_t i = kKeptFiles; i < files.size(); ++i) {
        std::error_code ec;
        fs::remove(dir_ / files[i].name, ec);
        if (ec) LogFailure("cannot delete " + files[i].name, ec);
    }
}

bool LogFiles::Append(const std::string& text) {
    // The folder is checked on each append, so one removed during the run is made again.
    if (file_.empty() || !EnsureDir(dir_)) return false;
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (out) out << text << '\n' << '\n' << '\n';
    if (!out) {
        Engine::Debug::LogError("[LogFiles] cannot append to " + file_.string());
        return false;
    }
    return true;
}

std::vector<std::string> LogFiles::FileNamesNewestFirst() const {
    auto files = List(dir_);
    SortNewestFirst(files);
    std::vector<std::string> names;
    for (auto& f : files) names.push_back(std::move(f.name));
    return names;
}

// The order is whatever the directory iteration gives; use FileNamesNewestFirst where order
// matters.
std::vector<std::string> LogFiles::FileNames() const {
    std::vector<std::string> names;
    for (auto& f : List(dir_)) names.push_back(std::move(f.name));
    return names;
}

std::optional<fs::path> LogFiles::PathOf(const std::string& fileName) const {
    // Only a plain name of this folder: no separators or parent steps.
    if (fileName.empty() || fs::path(fileName).filename() != fs::path(fileName) || fileName == "..") return std::nullopt;
    std::error_code ec;
    const fs::path p = dir_ / fileName;
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    return p;
}

}  // namespace Quillory
