#pragma once
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillory {

// The game-server connection's text log files, one a run, under the data folder's logs/websocket.
// Creating this run's object keeps only the 15 newest files. File-system failures are logged, never
// thrown: a log that cannot be written must not stop the game.
class LogFiles {
public:
    static constexpr size_t kKeptFiles = 15;

    struct Statics {
        std::unique_ptr<LogFiles> instance;
        std::filesystem::path dirPath;
    };

    // Created on first use, with the local time now.
    static LogFiles& Instance();
    // The data folder (the preference store's folder) joined with "logs" and "websocket", unless set.
    static std::filesystem::path DirPath();
    static void SetDirPath(std::filesystem::path dir);
    // "dd-MM-yyyy HH.mm.ss.log".
    static std::string FileNameFor(const std::tm& local);

    LogFiles(std::filesystem::path dir, const std::tm& local);

    const std::filesystem::path& FilePath() const { return file_; }
    // The text, then two empty lines; false (logged) when the file cannot be written.
    bool Append(const std::string& text);
    // By last write time (what the file system keeps of the creation), newest first.
    std::vector<std::string> FileNamesNewestFirst() const;
    std::vector<std::string> FileNames() const;
    std::optional<std::filesystem::path> PathOf(const std::string& fileName) const;

private:
    void Prune();
    std::filesystem::path dir_;
    std::filesystem::path file_;
};

}  // namespace Quillory
