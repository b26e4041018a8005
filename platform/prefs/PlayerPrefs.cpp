/*
 * Preferences live in a map in memory and reach the database in batches. Reads are answered from
 * the map alone; a setter changes the map and marks the key dirty, and the end of the world's
 * frame commits what is pending. While the application is paused or quitting, a change is
 * committed at once instead. Opening a database lays its entries under the changes already
 * pending, so setters also work before one is open.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Engine {

// The world's handlers capture this object, so they are removed before it goes; changes still
// pending then get a last commit.
PlayerPrefs::~PlayerPrefs() {
    if (world_) {
        world_->frameEnded.Remove(frameToken_);
        world_->applicationPaused.Remove(pauseToken_);
        world_->applicationQuitting.Remove(quitToken_);
    }
    if (db_ && PendingChanges() > 0) Commit();
}

PlayerPrefs& PlayerPrefs::Current() { return World::Current().Get<PlayerPrefs>(); }

// On failure db_ and file_ stay as they were and the map goes on serving reads. A recreated
// database counts as opened.
bool PlayerPrefs::Open(const std::filesystem::path& file) {
    auto db = std::make_unique<PrefsDatabase>();
    std::string error;
    std::filesystem::path movedTo;
    const auto result = db->Open(file, error, movedTo);
    if (result == PrefsDatabase::OpenResult::Failed) {
        Debug::LogError("[PlayerPrefs.Open] Cannot open the preference database " + file.string() + ": " + error +
                        ". Preferences are kept in memory only for this run.");
        return false;
    }
    if (result == PrefsDatabase::OpenResult::Recreated) {
        Debug::LogError("[PlayerPrefs.Open] The preference database " + file.string() + " could not be read (" +
                        error + "); it was moved to " + movedTo.string() + " and a new database was created.");
    }
    file_ = file;
    return Adopt(std::move(db));
}

bool PlayerPrefs::OpenInMemory() {
    auto db = std::make_unique<PrefsDatabase>();
    std::string error;
    if (!db->OpenInMemory(error)) {
        Debug::LogError("[PlayerPrefs.OpenInMemory] Cannot create the in-memory database: " + error);
        return false;
    }
    file_.clear();
    return Adopt(std::move(db));
}

bool PlayerPrefs::Adopt(std::unique_ptr<PrefsDatabase> db) {
    std::unordered_map<std::string, PrefValue> loaded;
    db->Load([&](std::string key, PrefValue value) { loaded.emplace(std::move(key), std::move(value)); },
             [&](const std::string& key) {
                 Debug::LogWarning("[PlayerPrefs.Open] Ignoring a stored entry of unknown form. Key: " + key);
             });
    // Changes made before the database came stay pending on top of what it holds.
    if (!clearAll_) {
        for (auto& [key, value] : loaded) {
            // With "sound" pending as 3 and stored as 5, the 3 stays. A key set and then deleted
            // is dirty too, so its stored value does not come back and the next commit erases it.
            if (!dirty_.count(key)) values_.insert_or_assign(key, std::move(value));
        }
    }
    db_ = std::move(db);
    AttachToWorld();
    if (paused_ || quitting_) Commit();
    return true;
}

void PlayerPrefs::AttachToWorld() {
    World* world = World::CurrentOrNull();
    // Attaches once at most. Without a world attached_ stays false, so the next database adopted
    // tries again.
    if (attached_ || !world || world->IsQuitting()) return;
    attached_ = true;
    world_ = world;
    frameToken_ = world->frameEnded.Add([this] {
        if (PendingChanges() > 0) Commit();
    }).Detach();
    pauseToken_ = world->applicationPaused.Add([this](bool paused) { OnApplicationPause(paused); }).Detach();
    quitToken_ = world->applicationQuitting.Add([this] { OnApplicationQuit(); }).Detach();
}

void PlayerPrefs::Changed(const std::string& key) {
    dirty_.insert(key);
    if (paused_ || quitting_) Commit();
}

void PlayerPrefs::SetInt(const std::string& key, int32_t value) {
    values_.insert_or_assign(key, PrefValue(value));
    Changed(key);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    values_.insert_or_assign(key, PrefValue(value));
    Changed(key);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    values_.insert_or_assign(key, PrefValue(value));
    Changed(key);
}

// A value is returned only under the type it was set with: after SetFloat, GetInt on the same key
// gives the default, not a converted number.
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    // Deleting a key the map does not hold changes nothing and leaves nothing to write.
    if (values_.erase(key) > 0) Changed(key);
}

void PlayerPrefs::DeleteAll() {
    values_.clear();
    // Single keys need no erasing once the whole store is to be cleared; those set after this
    // become dirty again and are written after the clear.
    dirty_.clear();
    clearAll_ = true;
    if (paused_ || quitting_) Commit();
}

// Writes the pending changes as one transaction: the clear first, then each dirty key, put when
// the map holds it and erased when it does not. The first step to fail skips the rest and rolls
// back, with dirty_ and clearAll_ kept so that the next call tries everything again.
bool PlayerPrefs::Commit() {
    if (!db_) return PendingChanges() == 0;
    if (PendingChanges() == 0) return true;
    bool ok = db_->Begin() && (!clearAll_ || db_->Clear());
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        auto v = values_.find(*it);
        ok = v != values_.end() ? db_->Put(*it, v->second) : db_->Erase(*it);
    }
    ok = ok && db_->Commit();
    if (!ok) {
        db_->Rollback();
        // The frame's end retries a failed commit, so only the first failure in a row is logged; a
        // success arms the message again.
        if (!failing_) {
            Debug::LogError("[PlayerPrefs.Commit] Cannot write the preference database: " + db_->LastError() +
                            ". The changes stay pending.");
        }
        failing_ = true;
        return false;
    }
    failing_ = false;
    dirty_.clear();
    clearAll_ = false;
    return true;
}

// The checkpoint runs only after a successful commit, and with no database there is nothing to
// flush.
void PlayerPrefs::Save() {
    if (!Commit() || !db_) return;
    if (World* w = world_ ? world_ : World::CurrentOrNull()) w->PassCrashPoint("prefs-committed");
    if (!db_->Checkpoint()) {
        Debug::LogError("[PlayerPrefs.Save] Cannot flush the preference database: " + db_->LastError());
    }
}

void PlayerPrefs::OnApplicationPause(bool paused) {
    paused_ = paused;
    if (paused) Save();
}

void PlayerPrefs::OnApplicationQuit() {
    // Set before saving and not cleared afterwards, so a change made later in the shutdown is
    // committed as it is made.
    quitting_ = true;
    Save();
}

}  // namespace Engine
