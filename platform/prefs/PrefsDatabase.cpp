/*
 * Keeps typed preferences in one SQLite table and starts a new file when the old one cannot be
 * used. Open, its retry after MoveAside and OpenInMemory all go through TryOpen, which leaves
 * either a ready connection with both prepared statements or no connection at all. Put and Erase
 * reuse those statements and belong between Begin and Commit or Rollback. Fail turns a failed
 * SQLite call into false and keeps its text and code, and Open reads that code to decide whether
 * the file may be moved.
 */
#include "platform/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>

namespace Engine {

namespace {
// Written to the type column, so renumbering these would make Load misread or reject rows that are
// already stored.
enum : int { kInt = 0, kFloat = 1, kString = 2 };
// SQLite's default length limit; also keeps every length inside an int.
constexpr size_t kMaxText = 1000000000;

// UTC, exact to the second: two calls within one second give the same text, which is why MoveAside
// also counts.
std::string Stamp() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// The database and its side files, moved together so the pair stays consistent.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target = file;
    target += ".corrupt-" + Stamp();
    // A taken name gets a number: the plain stamp is tried first, then the stamp with -1, then -2,
    // until one is free.
    for (int i = 1; fs::exists(target, ec); ++i) {
        target = file;
        target += ".corrupt-" + Stamp() + "-" + std::to_string(i);
    }
    fs::rename(file, target, ec);
    if (ec) return false;
    // SQLite finds these files by the database's name plus a suffix, so each keeps its suffix
    // behind the new name. One left in place would sit beside the new database as if it belonged
    // to it.
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        fs::path from = file, to = target;
        from += side;
        to += side;
        if (fs::exists(from, ec)) fs::rename(from, to, ec);
    }
    movedTo = target;
    return true;
}
}  // namespace

PrefsDatabase::~PrefsDatabase() { Close(); }

// Statements go first because sqlite3_close refuses while any are left. Finalizing null does
// nothing, so closing twice or after a half-finished TryOpen works.
void PrefsDatabase::Close() {
    sqlite3_finalize(put_);
    sqlite3_finalize(erase_);
    put_ = erase_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// Has to run before Close, since the text and code are read from the connection. A null handle is
// what sqlite3_open_v2 leaves when it cannot allocate one, hence the fixed message. Returning
// false lets callers write "ok || Fail()".
bool PrefsDatabase::Fail() {
    lastError_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
    lastCode_ = db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM;
    return false;
}

bool PrefsDatabase::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK || Fail();
}

bool PrefsDatabase::Prepare() {
    // The upsert relies on key being the primary key. It replaces type and value together, so a
    // key that changes from integer to string never keeps the old type.
    return (sqlite3_prepare_v2(db_,
                               "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                               "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                               -1, &put_, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr) == SQLITE_OK) ||
           Fail();
}

bool PrefsDatabase::TryOpen(const std::string& path, bool memory) {
    Close();
    inMemory_ = memory;
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use this
    // object at the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // A failed open usually still yields a handle; it holds the error text and has to be closed
    // all the same.
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        Fail();
        Close();
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    // A call that meets another connection's lock retries for up to two seconds before it fails as
    // busy.
    sqlite3_busy_timeout(db_, 2000);
    // WAL with NORMAL sync: a commit survives a crash of the process; Checkpoint syncs to disk.
    const bool ok = (memory || (Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=NORMAL"))) &&
                    Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                         "value NOT NULL) WITHOUT ROWID") &&
                    Prepare();
    if (!ok) {
        Close();
        return false;
    }
    if (!memory) {
        sqlite3_stmt* check = nullptr;
        // quick_check reports damage as ordinary result rows, not as an error code; a sound
        // database gives the single row "ok". That is why the code is set by hand below.
        bool healthy = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                       sqlite3_step(check) == SQLITE_ROW &&
                       std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        if (!healthy) {
            lastError_ = std::string("integrity check failed: ") + sqlite3_errmsg(db_);
            lastCode_ = SQLITE_CORRUPT;
        }
        // Close knows only put_ and erase_, so this statement must be finalized before it or
        // sqlite3_close would refuse.
        sqlite3_finalize(check);
        if (!healthy) {
            Close();
            return false;
        }
    }
    return true;
}

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::filesystem::path& file, std::string& error,
                                              std::filesystem::path& movedTo) {
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) {
            error = "cannot create " + file.parent_path().string() + ": " + ec.message();
            return OpenResult::Failed;
        }
    }
    if (TryOpen(file.string(), false)) return OpenResult::Opened;
    // Copied now because a second TryOpen can overwrite lastError_. After Recreated the caller
    // therefore still gets the reason the old file was set aside.
    error = lastError_;
    // A busy or unreachable file may be fine: only a file that opened but is not ours moves.
    const bool exists = std::filesystem::exists(file, ec);
    // The low byte of an extended code is the primary one: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff is 5, SQLITE_BUSY.
    const bool busy = (lastCode_ & 0xff) == SQLITE_BUSY || (lastCode_ & 0xff) == SQLITE_LOCKED;
    if (!exists || busy || !MoveAside(file, movedTo)) return OpenResult::Failed;
    if (!TryOpen(file.string(), false)) {
        error += "; a new database cannot be created either: " + lastError_;
        return OpenResult::Failed;
    }
    return OpenResult::Recreated;
}

bool PrefsDatabase::OpenInMemory(std::string& error) {
    if (TryOpen(":memory:", true)) return true;
    error = lastError_;
    return false;
}

bool PrefsDatabase::Load(const std::function<void(std::string key, PrefValue value)>& row,
                         const std::function<void(const std::string& key)>& bad) {
    if (!db_) return false;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) return Fail();
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // The length comes from SQLite and not from a terminator, so keys with embedded zero bytes
        // survive. It is asked for after the text, as the text call may convert the value.
        std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        const int type = sqlite3_column_int(st, 1);
        const int storage = sqlite3_column_type(st, 2);
        if (type == kInt && storage == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(st, 2);
            // SQLite integers have 64 bits: a stored 3000000000 goes to bad instead of being cut
            // down to another number.
            if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
                row(std::move(key), PrefValue(static_cast<int32_t>(v)));
                continue;
            }
        } else if (type == kFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            row(std::move(key), PrefValue(static_cast<float>(sqlite3_column_double(st, 2))));
            continue;
        } else if (type == kString && storage == SQLITE_TEXT) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            row(std::move(key), PrefValue(std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(st, 2)))));
            continue;
        }
        // The branches that move the key all continue, so it is still intact here.
        bad(key);
    }
    sqlite3_finalize(st);
    // Any code but SQLITE_DONE means the rows were cut short; those read before it have already
    // been passed to row or bad.
    return rc == SQLITE_DONE || Fail();
}

// IMMEDIATE takes the write lock at once, so a busy database shows up here and not halfway through
// the changes.
bool PrefsDatabase::Begin() { return db_ && Exec("BEGIN IMMEDIATE"); }
bool PrefsDatabase::Clear() { return Exec("DELETE FROM prefs"); }
bool PrefsDatabase::Commit() { return Exec("COMMIT"); }
void PrefsDatabase::Rollback() {
    // Some errors make SQLite roll back by itself; autocommit is then on again and a ROLLBACK
    // would fail. Exec is bypassed so that lastError_ keeps the error that led here.
    if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool PrefsDatabase::Put(const std::string& key, const PrefValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (key.size() > kMaxText || (text && text->size() > kMaxText)) {
        lastError_ = "entry too large: " + key.substr(0, 64);
        return false;
    }
    sqlite3_reset(put_);
    // SQLITE_STATIC means SQLite keeps the pointer without copying. Key and value must stay
    // unchanged until the step is done, and the bindings are cleared before returning.
    sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(put_, 2, kInt);
        sqlite3_bind_int64(put_, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(put_, 2, kFloat);
        sqlite3_bind_double(put_, 3, static_cast<double>(*f));
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_int(put_, 2, kString);
        sqlite3_bind_text(put_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    const bool ok = sqlite3_step(put_) == SQLITE_DONE;
    sqlite3_clear_bindings(put_);
    sqlite3_reset(put_);
    return ok || Fail();
}

bool PrefsDatabase::Erase(const std::string& key) {
    if (key.size() > kMaxText) return true;  // never stored
    sqlite3_reset(erase_);
    sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // Deleting a key that has no row also ends in SQLITE_DONE, so it counts as success.
    const bool ok = sqlite3_step(erase_) == SQLITE_DONE;
    sqlite3_clear_bindings(erase_);
    sqlite3_reset(erase_);
    return ok || Fail();
}

bool PrefsDatabase::Checkpoint() {
    if (!db_ || inMemory_) return db_ != nullptr;
    // Needs the transaction finished first: SQLite answers SQLITE_LOCKED while this connection has
    // one open.
    return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr) == SQLITE_OK || Fail();
}

}  // namespace Engine
