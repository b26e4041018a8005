'use strict';
// The shipped default configuration documents, from this one source, written as the four platform
// sets assets/config/EmbeddedConfig.{Android,Amazon,Ios,Test}.json (identical content but for the
// in-house analytics document, each entry with its JSON text and hash). Deterministic: `node tools/config/generate.js` rewrites the sets,
// `--check` exits 1 when a written set differs from what this source gives.
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

// ConfigId values and enumerator names, ascending; the document name is "<name>_v_<version>".
const CONFIG_IDS = [
  [1, 'CharactersBalance'], [2, 'CharactersRanks'], [3, 'CharactersLeveling'], [4, 'CharactersInfo'],
  [5, 'AbilitiesBelongingToCats'], [6, 'AbilitiesInfo'], [7, 'AbilitiesParameters'], [8, 'BattleRewardTrophies'],
  [9, 'BattleRewardTokens'], [10, 'PlayerLeveling'], [11, 'TrophyRoadRewards'], [12, 'TrophyRoadSeasons'],
  [13, 'BattlePass'], [14, 'CommandsWithFullSlots'], [15, 'QuestsSystem'], [16, 'Clans'], [17, 'ShopOffersCommon'],
  [18, 'ShopCalendaryOffers'], [19, 'ShopFastOffers'], [20, 'ShopDailyOffers'], [21, 'ShopDailyOffersEvents'],
  [22, 'ShopResourcesOffers'], [23, 'ShopProducts'], [24, 'ShopOffersLobbySlotsConfig'],
  [25, 'ShopOffersBannersConfig'], [26, 'ShopOffersStyle'], [27, 'ShopOffersLobbySlotsStyle'],
  [28, 'ShopOffersBannersStyle'], [40, 'TapRewards'], [41, 'GameModes'], [42, 'Tutorials'], [43, 'MetaUnlocking'],
  [53, 'TestAbilitiesBelongingToCats'], [54, 'InHouseAnalytics'], [55, 'LocalNotifications'], [73, 'BadConnection'],
  [74, 'BadWords'],
];
const VERSIONS = { TrophyRoadRewards: '2' };
const PLATFORMS = [['Amazon', 1], ['Android', 2], ['Ios', 3], ['Test', 4]];

function documentName(name) {
  return name + '_v_' + (VERSIONS[name] || '1');
}

function hashOf(text) {
  return crypto.createHash('sha256').update(text, 'utf8').digest('hex').slice(0, 16);
}

// The characters of the first road, in display order, with their main ability and base stats.
// Archer is the starting cat; Rocat is the tutorial bot.
const CATS = [
  { name: 'Archer', id: 9002, ability: 'ConeShoot', rarity: 1, role: 'Damager', info: [3, 2, 3, 4],
    stats: { health: 100, moveSpeed: 4, damage: 20, fireRate: 1, bulletSpeed: 12, bulletDistance: 10, reloadSpeed: 2, ammoSlots: 3 } },
  { name: 'Bomber', id: 10002, ability: 'SelfExplode', rarity: 1, role: 'Tank', info: [4, 3, 2, 2],
    stats: { health: 130, moveSpeed: 3.6, damage: 30, fireRate: 0.7, bulletSpeed: 8, bulletDistance: 6, reloadSpeed: 2.5, ammoSlots: 2 } },
  { name: 'Damager', id: 5002, ability: 'LethargicBlast', rarity: 2, role: 'Damager', info: [4, 2, 3, 3],
    stats: { health: 95, moveSpeed: 4.2, damage: 24, fireRate: 1.1, bulletSpeed: 11, bulletDistance: 8, reloadSpeed: 1.8, ammoSlots: 3 } },
  { name: 'Sam', id: 44002, ability: 'KatanaDance', rarity: 2, role: 'Assassin', info: [4, 2, 4, 1],
    stats: { health: 110, moveSpeed: 4.6, damage: 34, fireRate: 1.3, bulletSpeed: 14, bulletDistance: 3, reloadSpeed: 1.5, ammoSlots: 3 } },
  { name: 'Necro', id: 38002, ability: 'AvengingSpirit', rarity: 3, role: 'Support', info: [2, 3, 3, 4],
    stats: { health: 105, moveSpeed: 4, damage: 18, fireRate: 1, bulletSpeed: 9, bulletDistance: 9, reloadSpeed: 2, ammoSlots: 4 } },
  { name: 'Rocat', id: 28002, ability: 'AirStrike', rarity: 3, role: 'Sniper', info: [3, 1, 2, 5],
    stats: { health: 85, moveSpeed: 3.8, damage: 40, fireRate: 0.6, bulletSpeed: 16, bulletDistance: 14, reloadSpeed: 2.8, ammoSlots: 2 } },
];
const LEVELS = 10;

// Rounded to two decimals, so the texts stay short and the same on every machine.
function r2(v) {
  return Math.round(v * 100) / 100;
}

function charactersBalance() {
  const parameters = {};
  for (const cat of CATS) {
    const levels = {};
    for (let level = 1; level <= LEVELS; ++level) {
      const grow = 1 + 0.05 * (level - 1);
      const s = cat.stats;
      levels[String(level)] = {
        health: r2(s.health * grow), moveSpeed: s.moveSpeed, damage: r2(s.damage * grow), fireRate: s.fireRate,
        bulletSpeed: s.bulletSpeed, bulletDistance: s.bulletDistance, reloadSpeed: s.reloadSpeed,
        avgDps: r2(s.damage * grow * s.fireRate), ammoSlots: s.ammoSlots, ammoForShoot: 1, minReloadForShoot: 1,
      };
    }
    parameters[cat.name] = { parameters: levels };
  }
  return { parameters };
}

function charactersRanks() {
  const thresholds = [10, 25, 45, 70, 100, 140, 190, 250, 320];
  const parameters = {};
  thresholds.forEach((t, i) => { parameters[String(i + 1)] = t; });
  return { maxRank: 10, ranks: { parameters } };
}

function charactersLeveling() {
  const parameters = {};
  for (let level = 1; level <= LEVELS; ++level) {
    parameters[String(level)] = { cardsToUpgrade: 10 * level, coinsToUpgrade: 50 * level * level, expReward: 20 * level };
  }
  return { maxLevel: LEVELS, levels: { parameters } };
}

function charactersInfo() {
  const parameters = {};
  for (const cat of CATS) {
    const [attack, health, mobility, range] = cat.info;
    parameters[cat.name] = { rarity: cat.rarity, role: cat.role, attack, health, mobility, range, rawModificators: {} };
  }
  return { parameters };
}

// Three ability levels per cat with distinct first names: two empty slots, then the main ability.
// The last equipped id becomes the match ability and the third is the charged one, so the main
// ability is the third level's.
function abilityLevels(index, cat) {
  const a = (2 * index) % 8 + 1;
  return { '1': ['EmptyAbilities' + a], '2': ['EmptyAbilities' + (a + 1)], '3': [cat.ability] };
}

function abilitiesBelonging() {
  const parameters = {};
  CATS.forEach((cat, i) => { parameters[cat.name] = abilityLevels(i, cat); });
  return { parameters };
}

function abilitiesInfo() {
  const parameters = {};
  CATS.forEach((cat, i) => {
    parameters[cat.ability] = { Price: 100 + 50 * i, Damage: cat.stats.damage * 2, DamagePointsMultiplier: 100, RSpeed: 10 };
  });
  for (let n = 1; n <= 8; ++n) {
    parameters['EmptyAbilities' + n] = { Price: 10 * n, Damage: 0, DamagePointsMultiplier: 0, RSpeed: 0 };
  }
  return { parameters };
}

const TROPHIES_BY_PLACE = [8, 6, 4, 2, 0, -1, -2, -3, -4, -5];

function battleRewardTrophies() {
  const range = { rangeMin: 0, rangeMax: -1, placesRewards: TROPHIES_BY_PLACE };
  return { modeSetupRanges: { solo: { '0': range }, duo: { '0': { ...range, placesRewards: [6, 4, 2, 0, -1, -2, -3, -4, -5, -6] } } } };
}

function battleRewardTokens() {
  const setup = {
    tokens: [20, 16, 12, 10, 8, 6, 4, 3, 2, 1],
    divTokens: [5, 4, 3, 2, 2, 1, 1, 0, 0, 0],
    passTokens: [10, 8, 6, 5, 4, 3, 2, 2, 1, 1],
  };
  return {
    rankUp: 1, mvp: 1, tokensGettingLimit: 200, tokensRestoringTime: 3600, tokensRestoringCount: 20,
    modeSetupRewards: { solo: setup, duo: setup },
  };
}

function playerLeveling() {
  const parameters = {};
  for (let level = 1; level <= 5; ++level) parameters[String(level)] = { exp: 100 * level, gems: level, cards: 5 * level };
  return { maxLevel: 5, levels: { parameters } };
}

// The game-mode unlock (1009) sits on the road, so modes open at 60 trophies.
// The quests document: a few tasks of each group. The lobby ones (a chest opened, a character
// upgraded, gems bought) complete without a match.
function questsSystem() {
  return {
    qd: {
      qd: 3, cq: 10,
      qs: [
        { i: 1, c: 1, d: 'quest_desc_kill_players', ig: 1, r: ['7001:5', '1001:50'], as: { t: 2, n: 3 } },
        { i: 2, c: 2, d: 'quest_desc_win_matches', ig: 2, r: ['7001:10'], as: { t: 5, n: 2, w: 1 } },
        { i: 3, c: 1, d: 'quest_desc_open_chests', ig: 3, r: ['1001:30'], as: { t: 15, n: 1 } },
        { i: 4, c: 3, d: 'quest_desc_top_places', ig: 2, r: ['7001:15'], as: { t: 5, n: 3, int: 3 } },
        // Six id groups of an easy, a normal and a hard task each: a day's three tasks, its refreshes,
        // and on the next day three groups none of whose tasks was offered the day before.
        { i: 5, c: 2, d: 'quest_desc_kill_players', ig: 1, r: ['7001:10'], as: { t: 2, n: 6 } },
        { i: 6, c: 3, d: 'quest_desc_kill_players', ig: 1, r: ['7001:15'], as: { t: 2, n: 10 } },
        { i: 7, c: 1, d: 'quest_desc_win_matches', ig: 2, r: ['1001:40'], as: { t: 5, n: 1, w: 1 } },
        { i: 8, c: 2, d: 'quest_desc_open_chests', ig: 3, r: ['7001:10'], as: { t: 15, n: 2 } },
        { i: 9, c: 3, d: 'quest_desc_open_chests', ig: 3, r: ['7001:15'], as: { t: 15, n: 4 } },
        { i: 10, c: 1, d: 'quest_desc_top_places', ig: 4, r: ['1001:40'], as: { t: 5, n: 1, int: 3 } },
        { i: 11, c: 2, d: 'quest_desc_kill_players', ig: 4, r: ['7001:10'], as: { t: 2, n: 8 } },
        { i: 12, c: 3, d: 'quest_desc_win_matches', ig: 4, r: ['7001:15'], as: { t: 5, n: 4, w: 1 } },
        { i: 13, c: 1, d: 'quest_desc_deal_damage', ig: 5, r: ['1001:30'], as: { t: 3, n: 200 } },
        { i: 14, c: 2, d: 'quest_desc_deal_damage', ig: 5, r: ['7001:10'], as: { t: 3, n: 500 } },
        { i: 15, c: 3, d: 'quest_desc_deal_damage', ig: 5, r: ['7001:15'], as: { t: 3, n: 1000 } },
        { i: 16, c: 1, d: 'quest_desc_use_abilities', ig: 6, r: ['1001:30'], as: { t: 14, n: 3 } },
        { i: 17, c: 2, d: 'quest_desc_use_abilities', ig: 6, r: ['7001:10'], as: { t: 14, n: 6 } },
        { i: 18, c: 3, d: 'quest_desc_use_abilities', ig: 6, r: ['7001:15'], as: { t: 14, n: 10 } },
      ],
    },
    qs: {
      qm: 2,
      qs: [
        { i: 1, c: 1, d: 'quest_desc_upgrade_cat', r: ['2001:5'], as: { t: 'TryUpgradeCat', n: 1 } },
        { i: 2, c: 1, d: 'quest_desc_collect_gems', r: ['1001:20'], as: { t: 6, n: 10, int: 0 } },
        { i: 3, c: 2, d: 'quest_desc_open_chests', r: ['1001:40'], as: { t: 15, n: 2 } },
      ],
    },
    qbp: {
      tr: 604800,
      qs: [[
        { i: 1, c: 1, d: 'quest_desc_obtain_item', r: ['6001:10'], as: { t: 7, n: 1, in: 2001 } },
        { i: 2, c: 2, d: 'quest_desc_deal_damage', r: ['6001:15'], as: { t: 3, n: 500 } },
        { i: 3, c: 2, d: 'quest_desc_use_abilities', r: ['6001:10'], as: { t: 14, n: 5 } },
      ]],
    },
    // Two sets of three daily gifts, an hour apart, and two bonus gifts for quest tokens.
    dg: {
      to: 3600,
      rs: [
        [{ g: ['1001:20'] }, { g: ['7001:5'] }, { g: ['2001:5'] }],
        [{ g: ['1001:40'] }, { g: ['7001:10', '1001:10'] }, { g: ['2001:10'] }],
      ],
    },
    bg: { rs: [{ g: ['1001:100'], t: 10 }, { g: ['2001:10'], t: 20 }] },
  };
}

function trophyRoadRewards() {
  return {
    r: { '10': '1001:100', '30': '2004:20:9002', '60': '1009:1', '100': '2001:20', '150': '10002:1', '220': '1006:1' },
    l: { '0': 1, '100': 2, '220': 3 },
    th: 500,
    c: 0,
  };
}

function trophyRoadSeasons() {
  return { s: [{ i: 1, s: '2024-01-01T00:00:00', r: { '20': '1001:50', '80': '2001:10' } }] };
}

function shopProducts() {
  return {
    itemProducts: {
      '1': '1001:100', '2': '2001:10', '3': '4006:1',
      coins_100: '1001:100', gems_10: '2001:10', gems_50: '2001:50', chest_big: '4006:1',
    },
    randomProducts: {},
    generatedProducts: {},
  };
}

// The battle pass (BattlePass): one season running from 2026 to 2030, thirty levels; the first nine
// open at the season's start, the rest behind a ten-year time lock that premium access lifts.
function battlePass() {
  const levels = {};
  const free = {};
  const paid = {};
  for (let level = 1; level <= 30; ++level) {
    levels[String(level)] = { lpt: 10 * (1 + Math.floor((level - 1) / 10)), lpg: 10, lpb: level === 10 ? 315360000 : 0 };
    free[String(level)] = level % 3 === 0 ? { r: 2001, c: 5 } : { r: 1001, c: 20 * level };
    paid[String(level)] = level % 5 === 0 ? { r: 2001, c: 15 } : { r: 7001, c: 5 };
  }
  return {
    t: 10,
    lbp: [{
      ns: 1, n: 'bp_season_1', s: 1767225600, e: 1893456000, m: 50, p: 20,
      fr: free, pr: paid, sr: { '1': 10, '2': 20, '3': 30 }, rs: { u: { '1': 10, '2': 5 } }, lp: levels,
    }],
  };
}

// The shop's offers (ShopResourcesOffers, ShopFastOffers, ShopCalendaryOffers): one store offer,
// one offer for gems, a free gift and a calendar offer every week.
function shopResourcesOffers() {
  return {
    chests: {},
    gems: {
      gems_pack_small: {
        products: ['gems_50:1'], price: '8001:1', inappID: 'gemspack_2', prefab: 'GemsOffer',
        nameLKeys: ['shop_offer_gems_small'],
      },
    },
    coins: {
      coins_for_gems: {
        products: ['coins_100:5'], price: '2001:20', prefab: 'CoinsOffer', nameLKeys: ['shop_offer_coins_for_gems'],
      },
    },
  };
}

function shopFastOffers() {
  return {
    startDate: '01.01.2024/00:00',
    endDate: '31.12.2030/00:00',
    rotationSettings: { updateHours: { '0': 24, '1': 24 } },
    rawOffersRotation: { '-1': { '0': 'fast_free_gift', '1': 'fast_coins' }, '0': { '0': 'fast_free_gift', '1': 'fast_coins' } },
    offers: {
      fast_free_gift: { products: ['coins_100:1'], nameLKeys: ['shop_offer_free_gift'] },
      fast_coins: { products: ['coins_100:3'], price: '2001:10', nameLKeys: ['shop_offer_fast_coins'] },
    },
  };
}

// Slot 1 shows the weekly calendar offer: a named entry every seventh day, empty names between.
function shopCalendaryOffers() {
  const dates = {};
  const day = 24 * 3600 * 1000;
  const first = Date.UTC(2026, 0, 1);
  for (let i = 0; i < 730; i += 1) {
    const d = new Date(first + i * day);
    const text = String(d.getUTCDate()).padStart(2, '0') + '.' + String(d.getUTCMonth() + 1).padStart(2, '0') + '.' +
      d.getUTCFullYear();
    dates[text] = i % 7 === 0 ? 'calendar_chest' : '';
  }
  return {
    startDate: '01.01.2026/00:00',
    slotsCount: 1,
    slotsUpdateDays: { '1': 7 },
    commonOffersRotation: { '1': dates },
    offers: {
      calendar_chest: { products: ['chest_big:1', 'gems_10:1'], price: '2001:30', nameLKeys: ['shop_offer_calendar_chest'], lobbySlotID: 'main_chest', lobbyBannerID: 'chest_banner' },
    },
  };
}

function tapRewards() {
  return {
    Cats: { RotationCount: 3, RefreshInterval: 14400, Rewards: ['1001:10', '2001:1', '2004:2:9002'] },
    GameSlots: { Rewards: [] },
  };
}

function gameModes() {
  return {
    si: {
      '0': { m: ['BattleRoyaleSolo'], t: '00:00:00' },
      '1': { m: ['BattleRoyaleDuo'], t: '00:00:00' },
      '2': { m: ['GemsGrab'], t: '00:00:00' },
    },
    mi: {
      BattleRoyaleSolo: { gm: 4, m: 'BattleRoyale_aership2_final2', a: true, tcn: 1, p: 10, awb: false, bss: false, tbm: false, ago: 0 },
      // Teams of two who choose their spawn zone.
      BattleRoyaleDuo: { gm: 4, m: 'BattleRoyale_aership2_final2', a: true, tcn: 2, p: 10, awb: false, bss: true, tbm: false, ago: 0 },
      // Two teams of two, players only: the gems-grab bots have no brain attached.
      GemsGrab: { gm: 3, m: 'GemsGrab_crystal_yard', a: true, tcn: 2, p: 4, awb: false, bss: false, tbm: false, ago: 0 },
    },
    t: '01.01.2024/00:00',
  };
}

// The in-house analytics posts to the statistics endpoint of the game server it runs against in the
// Test set (the endpoint's host is the client's setting); the other sets keep it off until a real
// endpoint exists.
function inHouseAnalytics(platform) {
  if (platform !== 'Test') return { enable: 0 };
  return { enable: 1, maxStorage: 10, minPeriodSend: 30, minDelayAfterError: 10, ignoreEventOnSocket: { all: [] } };
}

// The local notifications: every kind in priority order, each moved out of the quiet hours; the
// texts are the localisation keys "local_notif_<kind>_title", "_text" and "_text_emoji".
function localNotifications() {
  return { CountInDay: 3, parsedNotificationsParams: {"UpdateTankTokens": {"Enabled": true, "NeedModifierTime": true, "LevelOpen": 0, "MinOffset": 0, "MaxOffset": 0, "NoEmojiLoc": "local_notif_updateTankTokens_text", "WithEmojiLoc": "local_notif_updateTankTokens_text_emoji", "AlertAction": "local_notif_updateTankTokens_title", "Type": 5}, "UpdateShopDailyGifts": {"Enabled": true, "NeedModifierTime": true, "LevelOpen": 0, "MinOffset": 0, "MaxOffset": 0, "NoEmojiLoc": "local_notif_updateShopDailyGifts_text", "WithEmojiLoc": "local_notif_updateShopDailyGifts_text_emoji", "AlertAction": "local_notif_updateShopDailyGifts_title", "Type": 4}, "UpdateOffers": {"Enabled": true, "NeedModifierTime": true, "LevelOpen": 0, "MinOffset": 0, "MaxOffset": 0, "NoEmojiLoc": "local_notif_updateOffers_text", "WithEmojiLoc": "local_notif_updateOffers_text_emoji", "AlertAction": "local_notif_updateOffers_title", "Type": 4}, "UpdateDailyGifts": {"Enabled": true, "NeedModifierTime": true, "LevelOpen": 0, "MinOffset": 0, "MaxOffset": 0, "NoEmojiLoc": "local_notif_updateDailyGifts_text", "WithEmojiLoc": "local_notif_updateDailyGifts_text_emoji", "AlertAction": "local_notif_updateDailyGifts_title", "Type": 2}, "UpdateDailyQuests": {"Enabled": true, "NeedModifierTime": true, "LevelOpen": 0, "MinOffset": 0, "MaxOffset": 0, "NoEmojiLoc": "local_notif_updateDailyQuests_text", "WithEmojiLoc": "local_notif_updateDailyQuests_text_emoji", "AlertAction": "local_notif_updateDailyQuests_title", "Type": 2}, "UpdateBattlePassQuests": {"Enabled": true, "NeedModifierTime": true, "LevelOpen": 0, "MinOffset": 0, "MaxOffset": 0, "NoEmojiLoc": "local_notif_updateBattlePassQuests_text", "WithEmojiLoc": "local_notif_updateBattlePassQuests_text_emoji", "AlertAction": "local_notif_updateBattlePassQuests_title", "Type": 2}, "UnlockLevelBattlePass": {"Enabled": true, "NeedModifierTime": true, "LevelOpen": 0, "MinOffset": 0, "MaxOffset": 0, "NoEmojiLoc": "local_notif_unlockLevelBattlePass_text", "WithEmojiLoc": "local_notif_unlockLevelBattlePass_text_emoji", "AlertAction": "local_notif_unlockLevelBattlePass_title", "Type": 3}, "UpdateSeasonBattlePass": {"Enabled": true, "NeedModifierTime": true, "LevelOpen": 0, "MinOffset": 0, "MaxOffset": 0, "NoEmojiLoc": "local_notif_updateSeasonBattlePass_text", "WithEmojiLoc": "local_notif_updateSeasonBattlePass_text_emoji", "AlertAction": "local_notif_updateSeasonBattlePass_title", "Type": 3}, "CompleteSeasonBattlePass": {"Enabled": true, "NeedModifierTime": true, "LevelOpen": 0, "MinOffset": 0, "MaxOffset": 0, "NoEmojiLoc": "local_notif_completeSeasonBattlePass_text", "WithEmojiLoc": "local_notif_completeSeasonBattlePass_text_emoji", "AlertAction": "local_notif_completeSeasonBattlePass_title", "Type": 3}, "UpdateSeasonTrophyRoad": {"Enabled": true, "NeedModifierTime": true, "LevelOpen": 0, "MinOffset": 0, "MaxOffset": 0, "NoEmojiLoc": "local_notif_updateSeasonTrophyRoad_text", "WithEmojiLoc": "local_notif_updateSeasonTrophyRoad_text_emoji", "AlertAction": "local_notif_updateSeasonTrophyRoad_title", "Type": 3}, "HaveNotIssuedRewards": {"Enabled": true, "NeedModifierTime": true, "LevelOpen": 0, "MinOffset": 0, "MaxOffset": 0, "NoEmojiLoc": "local_notif_haveNotIssuedRewards_text", "WithEmojiLoc": "local_notif_haveNotIssuedRewards_text_emoji", "AlertAction": "local_notif_haveNotIssuedRewards_title", "Type": 3}, "UpdateFriends": {"Enabled": true, "NeedModifierTime": true, "LevelOpen": 0, "MinOffset": 0, "MaxOffset": 0, "NoEmojiLoc": "local_notif_updateFriends_text", "WithEmojiLoc": "local_notif_updateFriends_text_emoji", "AlertAction": "local_notif_updateFriends_title", "Type": 6}, "Return3days": {"Enabled": true, "NeedModifierTime": true, "LevelOpen": 0, "MinOffset": 0, "MaxOffset": 0, "NoEmojiLoc": "local_notif_return3days_text", "WithEmojiLoc": "local_notif_return3days_text_emoji", "AlertAction": "local_notif_return3days_title", "Type": 7}, "Return7days": {"Enabled": true, "NeedModifierTime": true, "LevelOpen": 0, "MinOffset": 0, "MaxOffset": 0, "NoEmojiLoc": "local_notif_return7days_text", "WithEmojiLoc": "local_notif_return7days_text_emoji", "AlertAction": "local_notif_return7days_title", "Type": 7}} };
}

function documents(platform) {
  const byName = {
    CharactersBalance: charactersBalance(),
    CharactersRanks: charactersRanks(),
    CharactersLeveling: charactersLeveling(),
    CharactersInfo: charactersInfo(),
    AbilitiesBelongingToCats: abilitiesBelonging(),
    AbilitiesInfo: abilitiesInfo(),
    AbilitiesParameters: { parameters: {} },
    BattleRewardTrophies: battleRewardTrophies(),
    BattleRewardTokens: battleRewardTokens(),
    PlayerLeveling: playerLeveling(),
    TrophyRoadRewards: trophyRoadRewards(),
    TrophyRoadSeasons: trophyRoadSeasons(),
    BattlePass: battlePass(),
    CommandsWithFullSlots: {},
    QuestsSystem: questsSystem(),
    Clans: { l: 5 },
    ShopOffersCommon: { updateTimeUTC: '11:00', _cohorts: { NotPaying: ':0', Minnows: '0:10', Dolphins: '10:20', Whales: '20:' } },
    ShopCalendaryOffers: shopCalendaryOffers(),
    ShopFastOffers: shopFastOffers(),
    ShopDailyOffers: {
      cardsSlots: 5, cardsSelectionsCount: 10, cardPrice: '2001:10', cardsDrop: { small: { minCount: 1, maxCount: 4, chance: 1 } },
      cardsBonuses: { '1': 0 }, dailyOffers: {}, dailyGifts: {}, giftsBonuses: {}, firstGifts: {}, offers: {},
    },
    ShopDailyOffersEvents: {},
    ShopResourcesOffers: shopResourcesOffers(),
    ShopProducts: shopProducts(),
    ShopOffersLobbySlotsConfig: { parameters: { main_chest: { prefab: 'Common', num: 1 } } },
    // The style table reads this document too, as text: the delay stays the default 3600 s.
    ShopOffersBannersConfig: { parameters: { chest_banner: { prefab: 'Common' } } },
    ShopOffersStyle: { parameters: {} },
    ShopOffersLobbySlotsStyle: { parameters: {} },
    ShopOffersBannersStyle: {},
    TapRewards: tapRewards(),
    GameModes: gameModes(),
    Tutorials: {},
    MetaUnlocking: { parameters: { BP: 3, Offers: 2, DivChest: 5 } },
    TestAbilitiesBelongingToCats: abilitiesBelonging(),
    InHouseAnalytics: inHouseAnalytics(platform),
    LocalNotifications: localNotifications(),
    BadConnection: {
      parameters: { enable: 0, firstLevel: 300, fixFirstLevel: 200, secondLevel: 600, fixSecondLevel: 400, timeBeforeChangeLevel: 5, mmTimeout: 30 },
    },
    BadWords: { parameters: { Words: [], Symbols: [] } },
  };
  return CONFIG_IDS.map(([id, name]) => {
    const text = JSON.stringify(byName[name]);
    return { id, name, documentName: documentName(name), text, hash: hashOf(text) };
  });
}

// The operator's addresses outside the game (the socials window's pages, the store pages): placeholders
// under the reserved ".invalid" domain until an operator sets real ones.
const EXTERNAL_LINKS = {
  type: 'ExternalLinks',
  Discord: 'https://discord.example.invalid/quillory',
  YouTube: 'https://youtube.example.invalid/quillory',
  Instagram: 'https://instagram.example.invalid/quillory',
  FaceBook: 'https://facebook.example.invalid/quillory',
  TikTok: 'https://tiktok.example.invalid/quillory',
  Twitter: 'https://twitter.example.invalid/quillory',
  Vkontakte: 'https://vk.example.invalid/quillory',
  AndroidStore: 'https://play.example.invalid/store/apps/details?id=quillory',
  IosStore: 'https://apps.example.invalid/app/quillory',
};

function platformSet(platform, code) {
  const asset = {
    name: 'EmbeddedConfig.' + platform,
    components: [{
      type: 'EmbeddedConfig',
      _configPlatform: code,
      Configs: documents(platform).map((d) => ({ _configId: d.id, _configJson: d.text, _configHash: d.hash })),
    }, EXTERNAL_LINKS],
  };
  return JSON.stringify(asset, null, 1) + '\n';
}

const OUT_DIR = path.join(__dirname, '..', '..', 'assets', 'config');

function main() {
  const check = process.argv.includes('--check');
  let stale = 0;
  for (const [platform, code] of PLATFORMS) {
    const file = path.join(OUT_DIR, 'EmbeddedConfig.' + platform + '.json');
    const text = platformSet(platform, code);
    if (check) {
      const current = fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';
      if (current !== text) {
        process.stderr.write('stale: ' + file + '\n');
        stale += 1;
      }
    } else {
      fs.mkdirSync(OUT_DIR, { recursive: true });
      fs.writeFileSync(file, text);
    }
  }
  process.exit(stale ? 1 : 0);
}

module.exports = { CONFIG_IDS, documentName, hashOf, documents, OUT_DIR };

if (require.main === module) main();
