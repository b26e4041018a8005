/*
 * Masks listed words and symbols in a text. The first Filter call builds both lists in the current
 * world's Statics; after that each call works on two forms of the text. The output form, without
 * mark-up and line breaks, is what the caller gets; the compared form, also without spaces and
 * punctuation and in lower case, is only searched. Positions in the two forms do not correspond,
 * so a word found in the compared form masks the whole output, while symbols are looked for in the
 * output itself and replaced singly.
 */
#include "social/clans/BadWordsFilter.h"

#include <array>
#include <string_view>

#include "net/config/ConfigId.h"
#include "platform/engine/World.h"
#include "core/tools/NicknameText.h"

namespace Quillory::Clans {

namespace {

// Matched as substrings of the lower-cased text without spaces and punctuation, so only entries all
// in lower case can match, and an entry hidden in a longer word masks it too ("ass" in "class").
// The other spellings stay for the lists' symmetry with what players type.
constexpr std::array<std::string_view, 365> kBuiltInWords{
    "Nazi", "nazi", "naz1", "Naz1", "naz!", "Naz!", "Hitler", "hitler", "h1tler", "H1tler", "h!tler", "H!tler",
    "Nigger", "nigger", "n1gger", "N1gger", "n!gger", "N!gger", "Nigga", "nigga", "n1gga", "N1gga", "n!gga", "N!gga",
    "Faggot", "faggot", "f4ggot", "F4ggot", "f@ggot", "F@ggot", "Retard", "retard", "r3tard", "R3tard", "ret4rd",
    "Ret4rd", "Kike", "kike", "k1ke", "K1ke", "k!ke", "K!ke", "Tranny", "tranny", "tr4nny", "Tr4nny", "tr@nny",
    "Tr@nny", "Dyke", "dyke", "dyk3", "Dyk3", "d!ke", "D!ke", "Wetback", "wetback", "w3tback", "W3tback", "wetb4ck",
    "Wetb4ck", "Towelhead", "towelhead", "tow3lhead", "Tow3lhead", "towelh3ad", "Towelh3ad", "Spastic", "spastic",
    "sp4stic", "Sp4stic", "spast1c", "Spast1c", "FUCK", "Fuck", "fuck", "FUCKER", "Fucker", "fucker", "FUCKING",
    "Fucking", "fucking", "FUCKED", "Fucked", "fucked", "MOTHERFUCKER", "Motherfucker", "motherfucker", "SHIT",
    "Shit", "shit", "BULLSHIT", "Bullshit", "bullshit", "SHITHEAD", "Shithead", "shithead", "SHITTY", "Shitty",
    "shitty", "BITCH", "Bitch", "bitch", "BASTARD", "Bastard", "bastard", "ASSHOLE", "Asshole", "asshole", "ASS",
    "Ass", "ass", "DICK", "Dick", "dick", "DICKHEAD", "Dickhead", "dickhead", "COCKSUCKER", "Cocksucker",
    "cocksucker", "PUSSY", "Pussy", "pussy", "CUNT", "Cunt", "cunt", "WHORE", "Whore", "whore", "SLUT", "Slut",
    "slut", "WANKER", "Wanker", "wanker", "TWAT", "Twat", "twat", "PRICK", "Prick", "prick", "BOLLOCKS", "Bollocks",
    "bollocks", "DOUCHE", "Douche", "douche", "DOUCHEBAG", "Douchebag", "douchebag", "JACKASS", "Jackass", "jackass",
    "DUMBASS", "Dumbass", "dumbass", "PISS", "Piss", "piss", "PISSED", "Pissed", "pissed", "PORN", "Porn", "porn",
    "PENIS", "Penis", "penis", "VAGINA", "Vagina", "vagina", "BOOBS", "Boobs", "boobs", "TITS", "Tits", "tits",
    "DILDO", "Dildo", "dildo", "BLOWJOB", "Blowjob", "blowjob", "HANDJOB", "Handjob", "handjob", "JERKOFF", "Jerkoff",
    "jerkoff", "WANK", "Wank", "wank", "BUGGER", "Bugger", "bugger", "ARSEHOLE", "Arsehole", "arsehole", "GODDAMN",
    "Goddamn", "goddamn", "SCUMBAG", "Scumbag", "scumbag", "SHITFACE", "Shitface", "shitface", "FUCKFACE", "Fuckface",
    "fuckface", "DIPSHIT", "Dipshit", "dipshit", "BITCHES", "Bitches", "bitches", "NUTSACK", "Nutsack", "nutsack",
    "BALLSACK", "Ballsack", "ballsack", "CLIT", "Clit", "clit", "SKANK", "Skank", "skank", "TOSSER", "Tosser",
    "tosser", "WANKSTAIN", "Wankstain", "wankstain", "KNOBHEAD", "Knobhead", "knobhead", "BELLEND", "Bellend",
    "bellend", "MINGE", "Minge", "minge", "SHAG", "Shag", "shag", "SLAG", "Slag", "slag", "HORNY", "Horny", "horny",
    "ORGASM", "Orgasm", "orgasm", "MASTURBATE", "Masturbate", "masturbate", "EJACULATE", "Ejaculate", "ejaculate",
    "ERECTION", "Erection", "erection", "TESTICLE", "Testicle", "testicle", "SCROTUM", "Scrotum", "scrotum",
    "FELLATIO", "Fellatio", "fellatio", "CUNNILINGUS", "Cunnilingus", "cunnilingus", "SODOMY", "Sodomy", "sodomy",
    "PEDOPHILE", "Pedophile", "pedophile", "fuk", "fck", "fcuk", "phuck", "fvck", "f*ck", "sh1t", "sh!t", "b1tch",
    "b!tch", "biatch", "a$$", "azz", "a55hole", "d1ck", "c0ck", "wh0re", "sl*t", "p0rn", "pr0n", "pen1s", "vag1na",
    "b00bs", "t1ts", "fukker", "fuckr", "muthafucka", "shlt", "phuk", "fook", "shit", "bitch", "kunt", "whore", "pussy",
    "puss1", "nutsak", "Fuckin", "Shite", "bullsh1t", "sh1thead", "d1ckhead", "asswipe", "arsewipe", "tw4t", "wank3r",
    "b0ll0cks", "p1ss", "fuckwit", "jizz", "j1zz", "spunk", "smegma", "twatwaffle", "cumshot", "cumslut", "shitbag",
    "хуй", "хуя", "хуёв", "пизда", "пиздец", "пиздеть", "ебать", "ебаный", "ебало", "уебок", "блядь", "блять", "сука",
    "сучка", "мудак", "мудила", "залупа", "пидор", "пидорас", "гандон", "шлюха", "говно", "дерьмо", "жопа", "хуесос",
    "долбоеб",
};

// Each is three bytes in UTF-8, and ReplaceAll swaps the whole sequence for a single asterisk.
constexpr std::array<std::string_view, 2> kBuiltInSymbols{"卐", "卍"};

// Taken out of the compared form only: "T o.s-s_er" is searched as "tosser", yet a text without a
// match keeps its punctuation. A character not listed here stays and splits a word, so "tos+ser"
// is not found as "tosser".
constexpr std::array<std::string_view, 20> kIgnored{" ", ".", ",", "!", ";", ":", "?", "%", "@", "#",
                                                    "$", "*", "&", "/", "<", ">", "|", "-", "_", "\""};

// After an erase the search goes on at the same index, since the rest of the text has moved there:
// in "a  b" both spaces are found at index 1.
void RemoveAll(std::string& text, std::string_view part) {
    // An empty part is found at every position and erases nothing, so the loop would never end.
    if (part.empty()) return;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

// The search resumes behind the inserted text, so it ends even when the replacement contains the
// part, as with "*" replaced by "*".
void ReplaceAll(std::string& text, std::string_view part, std::string_view by) {
    // An empty part would match again after each insertion, and the text would grow without end.
    if (part.empty()) return;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + by.size())) {
        text.replace(at, part.size(), by);
    }
}

}  // namespace

// The state is fetched from the current world at each call, so do not keep the reference across a
// change of world.
BadWordsFilter::Statics& BadWordsFilter::S() { return Engine::World::Current().Statics<BadWordsFilter>(); }

// The view is over a constant array and stays valid for the whole run; words from the remote
// document are not in it.
std::span<const std::string_view> BadWordsFilter::BuiltInWords() { return kBuiltInWords; }

void BadWordsFilter::EnsureRemote() {
    auto& s = S();
    // Creates the reader only once, so calling this early and again from Initialize keeps the same
    // one.
    if (!s.remote) s.remote = std::make_unique<RemoteConfig<BadWordsConfig>>(ConfigId::BadWords, false);
}

// EnsureRemote has to come before the lists are built, because s.remote is dereferenced below.
void BadWordsFilter::Initialize() {
    auto& s = S();
    EnsureRemote();
    s.words.assign(kBuiltInWords.begin(), kBuiltInWords.end());
    s.symbols.assign(kBuiltInSymbols.begin(), kBuiltInSymbols.end());
    // Without a document, or without one of its two keys, the built-in entries stand alone. Remote
    // words are added as they are, so to match they too must be in lower case and free of the
    // ignored characters.
    if (const BadWordsConfig* remote = s.remote->Value()) {
        if (const auto* words = remote->Find("Words")) s.words.insert(s.words.end(), words->begin(), words->end());
        if (const auto* symbols = remote->Find("Symbols")) s.symbols.insert(s.symbols.end(), symbols->begin(), symbols->end());
    }
    // Set whether or not a document was there, so the lists are not built again on later Filter
    // calls.
    s.initialized = true;
}

// Reads the text as UTF-8 bytes. Each replacement has as many bytes as the original, so the length
// never changes.
std::string BadWordsFilter::LowerCase(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A plain char may be signed, and a byte such as 0xD0 would then be negative and miss the
        // comparisons below.
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 'A' && b <= 'Z') {
            out.push_back(static_cast<char>(b + ('a' - 'A')));
            continue;
        }
        // Cyrillic capitals: U+0410..U+042F and U+0401 (Ё), two bytes each.
        if ((b == 0xD0) && i + 1 < text.size()) {
            const auto c = static_cast<unsigned char>(text[i + 1]);
            if (c >= 0x90 && c <= 0x9F) {  // А..П -> а..п
                out.push_back(static_cast<char>(0xD0));
                // The lead byte stays and the second rises by 0x20: D0 90 becomes D0 B0, and D0 9F
                // becomes D0 BF.
                out.push_back(static_cast<char>(c + 0x20));
                // Steps over the second byte, which has been written already; without this it
                // would be copied once more.
                ++i;
                continue;
            }
            if (c >= 0xA0 && c <= 0xAF) {  // Р..Я -> р..я
                // The small letters from р on have the lead byte D1, so both bytes change: D0 A0
                // becomes D1 80, and D0 AF becomes D1 8F.
                out.push_back(static_cast<char>(0xD1));
                out.push_back(static_cast<char>(c - 0x20));
                ++i;
                continue;
            }
            if (c == 0x81) {  // Ё -> ё
                out.push_back(static_cast<char>(0xD1));
                out.push_back(static_cast<char>(0x91));
                ++i;
                continue;
            }
        }
        // Small letters, other scripts and a D0 at the very end of the text pass through here
        // unchanged.
        out.push_back(static_cast<char>(b));
    }
    return out;
}

std::string BadWordsFilter::Filter(const std::string& text) {
    auto& s = S();
    if (!s.initialized) Initialize();
    std::string output = NicknameText::StripMarkup(text);
    // Line breaks are removed, not turned into spaces, so "a\nb" comes back as "ab" even if
    // nothing is masked.
    RemoveAll(output, "\r");
    RemoveAll(output, "\n");
    std::string compared = output;
    for (auto part : kIgnored) RemoveAll(compared, part);
    compared = LowerCase(compared);
    for (const auto& word : s.words) {
        // An empty entry would be found in every text and mask it, so it is skipped.
        if (!word.empty() && compared.find(word) != std::string::npos) {
            // Both bounds are included, and the length drawn does not depend on the text or the
            // word found.
            std::uniform_int_distribution<int> length(3, 5);
            output.assign(static_cast<size_t>(length(s.random)), '*');
            break;
        }
    }
    for (const auto& symbol : s.symbols) ReplaceAll(output, symbol, "*");
    return output;
}

}  // namespace Quillory::Clans
