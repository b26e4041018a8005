/*
 * Turns the command line into a ClientOptions and holds the usage text. ParseClientOptions walks
 * the arguments once, left to right, writing values into the caller's struct as it meets them, and
 * checks combinations only after the loop, so the order of the options does not matter there. It
 * stops at the first problem with false and a message in error; what was parsed before that stays
 * in out. Options not given keep the values out came with, and a repeated option takes its last
 * value. Parser and usage text are separate, so a new option needs an entry in both.
 */
#include "ClientOptions.h"

#include <charconv>
#include <string_view>

#include "devtools/DevtoolsModule.h"

namespace {
// Accepts text only if the whole of it is one decimal integer. from_chars stops at the first
// character it cannot use, so "12x" converts to 12 but leaves p on the x, and the second test
// refuses it. Empty text, a leading space or plus sign, and values beyond 64 bits come back as an
// error code.
bool ParseInt(std::string_view text, int64_t& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}
}  // namespace

bool ParseClientOptions(int argc, char** argv, ClientOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves i onto the value it returns, so the loop's own ++i resumes behind it: with --seed
        // 7 --demo, i goes from 1 to 2 here and the loop continues at 3. The next argument is
        // taken as it is, even with a leading dash, which is how --frames -1 reaches its range
        // check.
        auto value = [&](std::string_view name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--data") {
            const char* v = value(a);
            if (!v) return false;
            out.dataRoot = v;
        } else if (a == "--data-dir") {
            const char* v = value(a);
            if (!v) return false;
            out.dataDir = v;
        } else if (a == "--scene") {
            const char* v = value(a);
            if (!v) return false;
            // Tested before out.scene is written; a developer build accepts the same name.
            if (Quillory::DevtoolsModule::IsTestScene(v) && !Quillory::DevtoolsModule::IsDeveloperBuild()) {
                error = std::string("the test scene ") + v + " is part of the developer build";
                return false;
            }
            out.scene = v;
        } else if (a == "--frames" || a == "--idle-frames") {
            const char* v = value(a);
            int64_t n = 0;
            // The null test comes first because ParseInt's string_view cannot be built from a null
            // pointer.
            if (!v || !ParseInt(v, n) || n < 0) {
                // A missing value has already left its own message, which is kept. This counts on
                // the caller passing error in empty.
                if (error.empty()) error = std::string(a) + " needs a non-negative number";
                return false;
            }
            (a == "--frames" ? out.frames : out.idleFrames) = n;
        } else if (a == "--walk") {
            const char* v = value(a);
            if (!v) return false;
            out.walk = v;
        } else if (a == "--server" || a == "--until") {
            const char* v = value(a);
            if (!v) return false;
            (a == "--server" ? out.server : out.until) = v;
        } else if (a == "--realtime") {
            const char* v = value(a);
            if (!v) return false;
            out.realtime = v;
        } else if (a == "--platform-signin") {
            const char* v = value(a);
            if (!v) return false;
            out.platformSignIn = v;
        } else if (a == "--timeout") {
            const char* v = value(a);
            int64_t n = 0;
            if (!v || !ParseInt(v, n) || n < 0) {
                if (error.empty()) error = "--timeout needs a non-negative number of seconds";
                return false;
            }
            // Whole seconds only: "1.5" stops ParseInt at the point and is refused.
            out.timeoutSeconds = static_cast<double>(n);
        } else if (a == "--offline") {
            out.offline = true;
        } else if (a == "--training") {
            out.training = true;
        } else if (a == "--battle") {
            out.battle = true;
        } else if (a == "--mode") {
            const char* v = value(a);
            if (!v) return false;
            out.mode = v;
            // An empty value is refused here too, so after the loop a non-empty mode means that
            // --mode was given.
            if (out.mode != "gemsgrab" && out.mode != "duo") {
                error = "--mode takes gemsgrab or duo";
                return false;
            }
        } else if (a == "--demo") {
            out.demo = true;
        } else if (a == "--simulate") {
            out.simulate = true;
        } else if (a == "--seed") {
            const char* v = value(a);
            int64_t n = 0;
            // n has 64 bits so that 4294967296 is seen as too large; cast straight to 32 bits it
            // would become seed 0.
            if (!v || !ParseInt(v, n) || n < 0 || n > int64_t(UINT32_MAX)) {
                if (error.empty()) error = "--seed needs a number from 0 to 4294967295";
                return false;
            }
            out.seed = static_cast<uint32_t>(n);
        } else if (a == "--verbose" || a == "-v") {
            out.verbose = true;
        } else {
            error = "unknown option: " + std::string(a);
            return false;
        }
    }
    // Runs before the clash of --training with --battle is tested, so all three together are
    // reported as --training and --walk.
    if ((out.training || out.battle) && !out.walk.empty()) {
        error = std::string(out.training ? "--training" : "--battle") + " and --walk cannot be combined";
        return false;
    }
    if (!out.mode.empty() && !out.battle) {
        error = "--mode needs --battle";
        return false;
    }
    if (out.training && out.battle) {
        error = "--training and --battle cannot be combined";
        return false;
    }
    return true;
}

std::string ClientOptionsHelp() {
    // The defaults are typed in by hand: assets and 120 repeat the initialisers in ClientOptions
    // and have to change with them.
    return "usage: quillory [options]\n"
           "  --data DIR         data folder with scenes, templates and configuration (default: assets)\n"
           "  --data-dir DIR     the client's own data folder (default: $QUILLORY_DATA_DIR, else\n"
           "                     $XDG_DATA_HOME/quillory, else ~/.local/share/quillory)\n"
           "  --scene NAME       scene to start from (default: the first scene of scenes/index)\n"
           "  --frames N         stop after N frames (default: when the scene chain stops)\n"
           "  --idle-frames N    frames without a scene change that end the run (default: 120)\n"
           "  --simulate         manual clock, as fast as the machine allows (offline only)\n"
           "  --seed N           the random seed of the run: the same seed replays the same match\n"
           "  --server URL       the game server's HTTP address, e.g. http://127.0.0.1:8080\n"
           "  --realtime URL     the self-hosted realtime service of online matches, e.g. ws://127.0.0.1:2567\n"
           "  --offline          no game server: the offline path\n"
           "  --demo             the demo configuration: the sign-in needs no server, the training\n"
           "                     match loads offline\n"
           "  --platform-signin FILE  the stand-in platform account ({\"accountId\", \"accountName\",\n"
           "                     \"signedIn\", \"promptSucceeds\"}); the run prints the account binding's outcome\n"
           "  --until SCENE      exit 0 when SCENE is reached, 1 when the sign-in stops on the way\n"
           "  --walk FILE        once the lobby is shown, run the lobby walk script FILE (implies\n"
           "                     --until Lobby); exit 0 at its end, 1 at the first failed step\n"
           "  --training         once the lobby is shown, tap its training entry and follow the training\n"
           "                     match (implies --until Lobby); exit 0 at the match's result, 1 where it stops\n"
           "  --battle           once the lobby is shown, tap its battle button and follow the matchmade\n"
           "                     match to its result, its rewards and the lobby after them (implies\n"
           "                     --until Lobby); exit 0 there, 1 where it stops\n"
           "  --mode gemsgrab|duo  with --battle: unlock the mode rotation and pick the gems-grab or the\n"
           "                     duo battle-royale slot on the mode selection screen before the tap\n"
           "  --timeout SECONDS  with --until: give up after this much real time (default: none)\n"
           "  --verbose, -v      keep the engine log on after sign-in (the game switches it off there)\n"
           "  --help, -h         this text\n";
}
