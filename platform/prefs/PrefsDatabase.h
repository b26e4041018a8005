#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// One preference value: the store keeps integers, floats and strings.
using PrefValue = std::variant<int32_t, float, std::string>;

// The SQLite file behind the preference store: one table of (key, type, value) rows.
class PrefsDatabase {
public:
    enum class OpenResult : int32_t { Opened = 0, Recreated = 1, Failed = 2 };

    PrefsDatabase() = default;
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens (or creates) the file. A file that is not a readable preference database is moved
    // aside to `movedTo` and a new one is created; a locked or unreachable file is left alone.
    OpenResult Open(const std::filesystem::path& file, std::string& error, std::filesystem::path& movedTo);
    // A private database that lives as long as this object.
    bool OpenInMemory(std::string& error);
    bool IsOpen() const { return db_ != nullptr; }
    bool InMemory() const { return inMemory_; }

    // Calls `row` for every stored entry; rows of an unknown type or shape go to `bad`.
    bool Load(const std::function<void(std::string key, PrefValue value)>& row,
              const std::function<void(const std::string& key)>& bad);

    // One transaction: Begin, any number of Clear/Put/Erase, then Commit (or Rollback).
    bool Begin();
    bool Clear();
    bool Put(const std::string& key, const PrefValue& value);
    bool Erase(const std::string& key);
    bool Commit();
    void Rollback();
    // Makes everything committed so far durable on disk (WAL checkpoint with sync).
    bool Checkpoint();

    const std::string& LastError() const { return lastError_; }

private:
    bool TryOpen(const std::string& path, bool memory);
    bool Exec(const char* sql);
    bool Prepare();
    bool Fail();
    void Close();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    bool inMemory_ = false;
    std::string lastError_;
    int lastCode_ = 0;
};

}  // namespace Engine
