/*
 * Raises a stored counter by one and reports it inside one begin/end pair of progress changes, so
 * the event carries the count that includes this showing.
 */
#include "tutorial/TutorialHintReport.h"

#include <string>
#include <vector>

#include "platform/prefs/PlayerPrefs.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/sync/ProgressSyncManager.h"
#include "tutorial/TutorialId.h"
#include "tutorial/TutorialInstance.h"
#include "tutorial/TutorialSystem.h"

namespace Quillory {

int32_t TutorialHintReport::CountShown(const char* countKey, int32_t kind) {
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::Analytics);
    // A key that was never written reads as 0, so the first showing stores and reports 1.
    const int32_t count = Engine::PlayerPrefs::Current().GetInt(countKey, 0) + 1;
    Engine::PlayerPrefs::Current().SetInt(countKey, count);
    std::vector<std::string> started;
    // With no tutorial system the list stays empty and the event is still sent.
    if (const TutorialSystem* system = TutorialSystem::Instance())
        for (const TutorialInstance* t : system->StartedTutorials()) started.push_back(TutorialIdName(t->Id()));
    Analytics::AnalyticsEvents::SendEvent40(Analytics::InhouseAnalytics::Instance(), count, kind, &started);
    sync.EndChanges();
    return count;
}

}  // namespace Quillory
