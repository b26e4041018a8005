/*
 * Defines the protocol's event names as compile-time views and groups them into two tables that
 * the lookup methods search. AllNames feeds IsKnown and, through it, Resolve;
 * PreAuthorizationNames feeds IsPreAuthorization. A new event needs both a constant and an entry
 * in AllNames: with the constant alone the code compiles, but Resolve turns the name into
 * "unknown". Both arrays deduce their size, so there is no count to update. Comparison is by the
 * whole, case-sensitive text.
 */
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace Quillory {

// The event names of the game-server protocol. A message's Socket.IO event name is one of these;
// "unknown" is the fallback name for anything else and is never sent or bound.
class ServerEvents {
public:
    // Left out of AllNames, so IsKnown("unknown") is false, while Resolve still yields the same
    // text for it.
    static constexpr std::string_view Unknown = "unknown";
    // Auth, FullCheckVersion and CheckAuth also stand in PreAuthorizationNames; renaming or
    // removing one affects both tables.
    static constexpr std::string_view Auth = "auth";
    static constexpr std::string_view FullCheckVersion = "full_check_version";
    static constexpr std::string_view CheckAuth = "check_auth";
    // From here on the names are absent from PreAuthorizationNames, so IsPreAuthorization returns
    // false for them.
    static constexpr std::string_view ProgressStatus = "progress_status";
    static constexpr std::string_view PlayerSuccessInit = "player_success_init";
    static constexpr std::string_view VerboseLog = "verbose_log";
    // ConnectionLostChecker listens for this event. A payload whose "reason" is 1 marks the loss
    // as SameIDConnected, which rules out a quiet sign-in and leads to a session restart.
    static constexpr std::string_view ExpiredSession = "expired_session";
    static constexpr std::string_view ReplaceProgress = "replace_progress";
    // Also the beginning of "get_progress_slots"; whole-name comparison keeps the two events
    // apart.
    static constexpr std::string_view GetProgress = "get_progress";
    static constexpr std::string_view GetProgressSlots = "get_progress_slots";
    static constexpr std::string_view UpdateProgress = "update_progress";
    static constexpr std::string_view GetLastCommand = "get_last_command";
    static constexpr std::string_view SyncFull = "sync_full";
    static constexpr std::string_view UpdateCharacterMobilePayShown = "update_character_mobile_pay_shown";
    static constexpr std::string_view UpdateCharacterLogLevel = "update_character_log_level";
    static constexpr std::string_view InitProgress = "init_progress";
    static constexpr std::string_view CreateSlots = "create_slots";
    // The spelling "binded" belongs to the protocol text. If it were changed here, messages that
    // still carry it would resolve to "unknown".
    static constexpr std::string_view CheckBindedId = "check_binded_id";
    static constexpr std::string_view CheckBindedGc = "check_binded_gc";
    // This name uses "bind", unlike the two checks above, so the texts cannot be derived from one
    // another.
    static constexpr std::string_view UpdateBindId = "update_bind_id";
    static constexpr std::string_view MarkIdUnused = "mark_id_unused";
    static constexpr std::string_view ResetGcId = "reset_gc_id";
    static constexpr std::string_view Subscribe = "subscribe";
    static constexpr std::string_view Unsubscribe = "unsubscribe";
    // The version suffix is part of the name: "config_info" without it is not in the table and
    // resolves to "unknown".
    static constexpr std::string_view ConfigInfoV2 = "config_info_v2";
    static constexpr std::string_view LogStatEvent = "log_stat_event";
    static constexpr std::string_view GetTime = "get_time";
    static constexpr std::string_view UpdatePlayerSource = "update_player_source";
    static constexpr std::string_view RegisterPush = "register_push";
    static constexpr std::string_view GenerateChest = "generate_chest";
    static constexpr std::string_view GenerateMultipleChests = "generate_multiple_chests";
    // The player and clan leaderboards are separate events, not one event with a parameter in its
    // name.
    static constexpr std::string_view GetLeaderboard = "get_leaderboard";
    static constexpr std::string_view GetLeaderboardClans = "get_leaderboard_clans";
    static constexpr std::string_view UpdateScore = "update_score";
    static constexpr std::string_view FriendsList = "friends_list";
    static constexpr std::string_view FriendAdded = "friend_added";
    static constexpr std::string_view FriendRemoved = "friend_removed";
    static constexpr std::string_view PossibleFriendsList = "possible_friends_list";
    static constexpr std::string_view DeleteFriendInvites = "delete_friend_invites";
    // "outcoming" is the text on the wire and has to stay as spelled.
    static constexpr std::string_view OutcomingInviteRejected = "outcoming_invite_rejected";
    static constexpr std::string_view AcceptFriend = "accept_friend";
    // Distinct from RejectFriendship below. Both are plain views, so the compiler does not notice
    // if one is used for the other.
    static constexpr std::string_view RejectInviteFriendship = "reject_invite_friendship";
    static constexpr std::string_view FriendRequest = "friend_request";
    static constexpr std::string_view FriendInvites = "friend_invites";
    static constexpr std::string_view RejectFriendship = "reject_friendship";
    static constexpr std::string_view CreateClan = "create_clan";
    static constexpr std::string_view AskToJoinClan = "ask_to_join_clan";
    // Accepting and rejecting a request each have their own event, and neither is the same as
    // JoinClan.
    static constexpr std::string_view AcceptRequestToJoinClan = "accept_request_to_join_clan";
    static constexpr std::string_view RejectRequestToJoinClan = "reject_request_to_join_clan";
    static constexpr std::string_view JoinClan = "join_clan";
    static constexpr std::string_view DeleteClan = "delete_clan";
    static constexpr std::string_view LeaveClan = "leave_clan";
    static constexpr std::string_view KickFromClan = "kick_from_clan";
    static constexpr std::string_view ChangeClanRole = "change_clan_role";
    static constexpr std::string_view GetPossibleClans = "get_possible_clans";
    static constexpr std::string_view SendClanMessage = "send_clan_message";
    // Separate from GetClanInfo, whose text is the beginning of this one.
    static constexpr std::string_view GetClanInfoByParam = "get_clan_info_by_param";
    static constexpr std::string_view ChangeClanParams = "change_clan_params";
    static constexpr std::string_view GetClanInfo = "get_clan_info";
    static constexpr std::string_view GetFullClan = "get_full_clan";
    // The full and the short clan each have a plain event and a "_delta" event; a handler bound to
    // one name does not cover the other.
    static constexpr std::string_view GetFullClanDelta = "get_full_clan_delta";
    static constexpr std::string_view GetShortClan = "get_short_clan";
    static constexpr std::string_view GetShortClanDelta = "get_short_clan_delta";
    static constexpr std::string_view GetClanStatus = "get_clan_status";
    // Exists only with "_delta": "get_clan_requests" is not in the table and resolves to
    // "unknown".
    static constexpr std::string_view GetClanRequestsDelta = "get_clan_requests_delta";
    static constexpr std::string_view ChangeClanState = "change_clan_state";
    // This name and the three after it form two pairs that differ only in the leading "get_". All
    // four are known names, so a swapped constant passes IsKnown and Resolve unnoticed.
    static constexpr std::string_view GetInfoByIdV2 = "get_info_by_id_v2";
    static constexpr std::string_view GetAllShortInfoByIdV2 = "get_all_short_info_by_id_v2";
    static constexpr std::string_view AllShortInfoByIdV2 = "all_short_info_by_id_v2";
    static constexpr std::string_view InfoByIdV2 = "info_by_id_v2";
    static constexpr std::string_view PlayerOnline = "player_online";
    static constexpr std::string_view UpdatePlayerOnline = "update_player_online";
    // Its text also begins "update_player_online" and "update_player_source", which are events of
    // their own.
    static constexpr std::string_view UpdatePlayer = "update_player";
    static constexpr std::string_view InviteToParty = "invite_to_party";
    // Pairs with PartyStatus below in the same way, with "get_" as the only difference.
    static constexpr std::string_view GetPartyStatus = "get_party_status";
    static constexpr std::string_view PartyStatus = "party_status";
    static constexpr std::string_view JoinParty = "join_party";
    // Not the same event as InviteToParty, although both names speak of an invitation.
    static constexpr std::string_view PartyInvite = "party_invite";
    static constexpr std::string_view LeaveParty = "leave_party";
    static constexpr std::string_view UpdatePartyPlayer = "update_party_player";
    static constexpr std::string_view UpdatePartyParams = "update_party_params";
    static constexpr std::string_view KickFromParty = "kick_from_party";
    static constexpr std::string_view LoggingSlotFail = "logging_slot_fail";
    // KeepAliveSender sends this without a payload on authorisation and every 600 s after. It is
    // not a pre-authorisation name, so it cannot go out earlier.
    static constexpr std::string_view Keepalive = "keepalive";
    static constexpr std::string_view GetPlayerSocialInfo = "get_player_social_info";
    // The shared "mm_" prefix has no meaning to the lookups; each of the four names needs its own
    // entry in AllNames.
    static constexpr std::string_view MmAdd = "mm_add";
    static constexpr std::string_view MmParams = "mm_params";
    static constexpr std::string_view MmRemove = "mm_remove";
    static constexpr std::string_view MmStatus = "mm_status";
    static constexpr std::string_view JoinChat = "join_chat";
    static constexpr std::string_view LeaveChat = "leave_chat";
    // Singular here and plural in ChatMessages below; they are two separate events.
    static constexpr std::string_view SendChatMessage = "send_chat_message";
    static constexpr std::string_view ChatMessages = "chat_messages";
    // The leading underscore is part of the name, so "clear_progress" would resolve to "unknown".
    static constexpr std::string_view ClearProgress = "_clear_progress";

    // Every name except "unknown", in table order: the names the socket client binds.
    static constexpr std::array AllNames{
        Auth,
        FullCheckVersion,
        CheckAuth,
        ProgressStatus,
        PlayerSuccessInit,
        VerboseLog,
        ExpiredSession,
        ReplaceProgress,
        GetProgress,
        GetProgressSlots,
        UpdateProgress,
        GetLastCommand,
        SyncFull,
        UpdateCharacterMobilePayShown,
        UpdateCharacterLogLevel,
        InitProgress,
        CreateSlots,
        CheckBindedId,
        CheckBindedGc,
        UpdateBindId,
        MarkIdUnused,
        ResetGcId,
        Subscribe,
        Unsubscribe,
        ConfigInfoV2,
        LogStatEvent,
        GetTime,
        UpdatePlayerSource,
        RegisterPush,
        GenerateChest,
        GenerateMultipleChests,
        GetLeaderboard,
        GetLeaderboardClans,
        UpdateScore,
        FriendsList,
        FriendAdded,
        FriendRemoved,
        PossibleFriendsList,
        DeleteFriendInvites,
        OutcomingInviteRejected,
        AcceptFriend,
        RejectInviteFriendship,
        FriendRequest,
        FriendInvites,
        RejectFriendship,
        CreateClan,
        AskToJoinClan,
        AcceptRequestToJoinClan,
        RejectRequestToJoinClan,
        JoinClan,
        DeleteClan,
        LeaveClan,
        KickFromClan,
        ChangeClanRole,
        GetPossibleClans,
        SendClanMessage,
        GetClanInfoByParam,
        ChangeClanParams,
        GetClanInfo,
        GetFullClan,
        GetFullClanDelta,
        GetShortClan,
        GetShortClanDelta,
        GetClanStatus,
        GetClanRequestsDelta,
        ChangeClanState,
        GetInfoByIdV2,
        GetAllShortInfoByIdV2,
        AllShortInfoByIdV2,
        InfoByIdV2,
        PlayerOnline,
        UpdatePlayerOnline,
        UpdatePlayer,
        InviteToParty,
        GetPartyStatus,
        PartyStatus,
        JoinParty,
        PartyInvite,
        LeaveParty,
        UpdatePartyPlayer,
        UpdatePartyParams,
        KickFromParty,
        LoggingSlotFail,
        Keepalive,
        GetPlayerSocialInfo,
        MmAdd,
        MmParams,
        MmRemove,
        MmStatus,
        JoinChat,
        LeaveChat,
        SendChatMessage,
        ChatMessages,
        ClearProgress
    };
    // The only names that may be sent, and whose incoming events are dispatched, before authorisation.
    static constexpr std::array PreAuthorizationNames{Auth, FullCheckVersion, CheckAuth};

    // True for "check_auth", false for "progress_status". It is false for "unknown" too, so a name
    // that Resolve did not recognise never passes as a pre-authorisation one.
    static bool IsPreAuthorization(std::string_view name);
    // Whether the name is in AllNames.
    static bool IsKnown(std::string_view name);
    // The name itself when known, "unknown" otherwise.
    static std::string_view Resolve(std::string_view name);
};

}  // namespace Quillory
