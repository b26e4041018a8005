#pragma once
#include <string>

namespace Services {

// Desktop stand-in for the store's expansion-file downloader: it reports where the main expansion
// file belongs and records fetch requests; the file's presence is the file system's.
class ExpansionFileDownloader {
public:
    // The current world's downloader, or null when the platform offers none.
    static ExpansionFileDownloader* Get();

    std::string mainObbPath;  // empty: no path known
    int fetchRequests = 0;
    bool available = true;

    std::string GetMainObbPath() const { return mainObbPath; }
    void FetchObb() { ++fetchRequests; }
};

}  // namespace Services
