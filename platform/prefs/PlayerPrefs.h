#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/Event.h"
#include "platform/prefs/PrefsDatabase.h"

namespace Engine {

// The platform key-value preference store of one world (World::Get<PlayerPrefs>()).
// Reads come from memory. Changes are committed in one transaction at the end of every frame
// that made some, on Save, on pause and on quit, and when the store goes away. Until Open or
// OpenInMemory it keeps values in memory only.
class PlayerPrefs {
public:
    static constexpr const char* DefaultFileName = "prefs.sqlite3";

    PlayerPrefs() = default;
    ~PlayerPrefs();
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;

    // The store of the current world.
    static PlayerPrefs& Current();

    // Backs the store with a database file and loads it; changes made before stay pending on top.
    // A corrupt or unreadable file is moved aside with a logged error and a new one is used.
    // False when no file could be used; the store then keeps working in memory.
    bool Open(const std::filesystem::path& file);
    // Backs the store with a private in-memory database (tests).
    bool OpenInMemory();
    bool HasDatabase() const { return db_ != nullptr; }
    const std::filesystem::path& File() const { return file_; }

    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    // A key that holds another type reads as the default.
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Commits and makes the database durable on disk.
    void Save();

    // Writes the pending changes in one transaction; true when nothing is left pending.
    bool Commit();
    size_t PendingChanges() const { return dirty_.size() + (clearAll_ ? 1 : 0); }
    size_t Count() const { return values_.size(); }

    // Application notifications: while paused or quitting no frame end will come, so every change
    // is committed at once.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

private:
    void Changed(const std::string& key);
    void AttachToWorld();
    bool Adopt(std::unique_ptr<PrefsDatabase> db);

    std::unordered_map<std::string, PrefValue> values_;
    std::unordered_set<std::string> dirty_;
    bool clearAll_ = false;
    bool paused_ = false;
    bool quitting_ = false;
    bool failing_ = false;  // the last commit failed; logged once until one succeeds
    bool attached_ = false;
    class World* world_ = nullptr;
    Event<>::Token frameToken_ = 0;
    Event<bool>::Token pauseToken_ = 0;
    Event<>::Token quitToken_ = 0;
    std::unique_ptr<PrefsDatabase> db_;
    std::filesystem::path file_;
};

}  // namespace Engine
