/*
 * Binds a view to one chat room and keeps its list, scroll position and badge in step with it.
 * SetChat stores the room, draws it and subscribes; from then on the room's events lead to Refresh
 * or Unbind. A list that is hidden at that moment is skipped and drawn by the first Update after
 * OnEnable.
 */
#include "social/chat/ChatView.h"

#include <algorithm>

#include "core/settings/Defs.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "social/chat/ChatMessageWrapGridCell.h"
#include "ui/markers/MarkersController.h"

namespace Quillory::Chat {

void ChatView::SetChat(const std::shared_ptr<ChatRoom>& room, const std::string& markerTag) {
    markerTag_ = markerTag;
    const auto previous = room_;
    room_ = room;
    // Binding the same room again only updates the marker tag, so its events are not subscribed
    // twice.
    if (!room || room == previous) return;
    Refresh();
    messagesChanged_ = room->MessagesChanged().Add([this] { Refresh(); });
    closed_ = room->Closed().Add([this] { Unbind(); });
}

void ChatView::Refresh() {
    if (!room_) {
        if (Core::Defs::IsVerboseLogging) Engine::Debug::LogError("Chat room is null!");
        return;
    }
    // Only the newest message decides about the badge, and it does so before the visibility check
    // below, so a hidden list still counts up.
    const auto& messages = room_->Messages();
    if (!messages.empty() && messages.back() && !messages.back()->IsMine())
        Markers::MarkersController::Instance().AddMarker(markerTag_, 1, Markers::MarkerStorageKind::Progress);
    auto* grid = wrapGrid.Get();
    // A hidden list fills when it shows again (OnEnable refreshes).
    if (!grid || !grid->gameObject()->activeInHierarchy()) return;
    grid->SetContent(messages);
    // Leaving here keeps the index below from becoming -1; with 5 messages the list centres on
    // index 4.
    if (messages.empty()) return;
    grid->ScrollToCenterOnItem(static_cast<int32_t>(messages.size()) - 1);
    if (auto* p = panel.Get()) p->ResetAndUpdateAnchors();
}

void ChatView::Unbind() {
    messagesChanged_.Disconnect();
    closed_.Disconnect();
    room_.reset();
}

// The list below may not count as active yet while this object's activation runs: the redraw
// waits for the frame.
void ChatView::OnEnable() { refreshPending_ = room_ != nullptr; }

void ChatView::Update() {
    if (!refreshPending_) return;
    // Cleared before the redraw, so enabling the view costs one Refresh and not one per frame.
    refreshPending_ = false;
    Refresh();
}

void ChatView::OnDestroy() { Unbind(); }

std::string ChatView::Describe() const {
    const auto* grid = wrapGrid.Get();
    if (!grid) return "no list";
    std::vector<const ChatMessageWrapGridCell*> cells;
    for (auto* view : grid->Views()) {
        const auto* cell = dynamic_cast<const ChatMessageWrapGridCell*>(view);
        if (cell && cell->gameObject()->activeSelf()) cells.push_back(cell);
    }
    // The grid's views need not be in list order, so the cells are sorted by wrapIndex; equal
    // indices keep the order they were found in.
    std::stable_sort(cells.begin(), cells.end(), [](const auto* a, const auto* b) { return a->wrapIndex < b->wrapIndex; });
    std::string out;
    for (const auto* cell : cells) out += (out.empty() ? "" : "; ") + cell->Describe();
    // The count covers the whole content, the text only the active cells: 5 messages with none
    // shown give "5 message(s)" without a colon.
    return std::to_string(grid->ContentCount()) + " message(s)" + (out.empty() ? std::string() : ": " + out);
}

void ChatView::Register(Engine::ComponentRegistry& registry) {
    using V = ChatView;
    registry.Register<V>("ChatView").Reference("panel", &V::panel).Reference("wrapGrid", &V::wrapGrid);
}

}  // namespace Quillory::Chat
