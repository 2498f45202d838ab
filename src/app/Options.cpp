/*
 * Turns the command line into an Options value, or into nothing plus a message in error.
 * parseOptions walks the arguments once from left to right; small lambdas inside it fetch an
 * option's value and word the complaints, and parseNumber does the strict number reading. The
 * first mistake ends the parse, and a repeated option simply overwrites the earlier one. Conflicts
 * between options are checked after the walk, so their order does not matter.
 */
#include "platform/core/NumberChars.h"
#include "app/Options.h"

#include <charconv>
#include <cstring>

namespace {

// Succeeds only when the number takes up the whole text, so "12" passes while "12x" and an empty
// text fail. The result tells nothing about range; callers check that themselves.
template <class T>
bool parseNumber(const char* text, T& out) {
    const char* end = text + std::strlen(text);
    auto r = engine::fromChars(text, end, out);
    return r.ec == std::errc() && r.ptr == end;
}

}  // namespace

// The ranges and defaults here are typed by hand. When a limit or default in Options.h changes,
// this text and the outOfRange messages in parseOptions must change with it.
const char* usageText() {
    return "usage: featherstorm [options]\n"
           "       featherstorm save dump FILE [--scramble N]\n"
           "       featherstorm save set FILE KEY VALUE [--create] [--raw] [--scramble N]\n"
           "\n"
           "  --help              show this text\n"
           "  --headless          run without a window or sound at a fixed frame time\n"
           "  --autoplay          let the autopilot play (the stick and buttons a person uses)\n"
           "  --autoplay-mode M   ... and from the menu start M: campaign (default) or killMod\n"
           "  --autoplay-skill S  ... as S plays: normal (default) or novice (late, loose aim, dodges late)\n"
           "  --one-level         in the campaign, stop when the level it opens at is won or the ship is down\n"
           "  --dt SECONDS        frame time of a headless run, 0.0001 to 1 (default 1/60)\n"
           "  --frames N          stop after N frames, 0 to 10000000000\n"
           "  --seconds S         stop after S seconds of game time, 0 to 10000000\n"
           "  --seed N            seed of the game's random draws\n"
           "  --scene NAME|INDEX  the scene to start in\n"
           "  --data-dir DIR      folder of the save file (default: the per-user game folder)\n"
           "  --input FILE        scripted input by frame number (see the README); a headless run\n"
           "                      ends with the script unless --frames or --seconds says otherwise\n"
           "  --report FILE|-     write a JSON report at exit (- for standard output)\n"
           "  --screenshot FILE   write the last frame as a PNG\n"
           "  --record FILE       write the run as an input script that --headless --input replays\n"
           "  --replay FILE       watch a kept replay (the data folder's replays/), its last battle\n"
           "                      unless --battle says which; in the window: 1, 2, 4 set the speed,\n"
           "                      space or a click pauses, Escape leaves; the save is never touched\n"
           "  --battle N          with --replay: the Nth battle of the file (from 1)\n"
           "  --tell-first-frame  print how long after the start the first frame was drawn\n";
}

// Starts from the defaults in Options and overwrites what is named. The error text is set only on
// failure, so callers should go by the returned optional.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i onto the value, so the loop's own step then passes it; call it once per option.
        // The next argument is taken whatever it looks like: "--scene --headless" asks for a scene
        // called "--headless". A null return means error is already set.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        // Returns nullopt rather than nothing, so a branch can set the message and leave
        // parseOptions in a single return statement.
        auto bad = [&](const char* v) {
            error = "bad value for " + arg + ": " + v;
            return std::nullopt;
        };
        auto outOfRange = [&](const char* v, const char* range) {
            error = "bad value for " + arg + ": " + v + " (a number from " + range + ")";
            return std::nullopt;
        };
        if (arg == "--help" || arg == "-h") {
            // Help does not cut the parse short: a mistake in a later argument still makes the
            // whole call fail.
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--tell-first-frame") {
            o.tellFirstFrame = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--autoplay-mode") {
            const char* v = value();
            if (!v) return std::nullopt;
            const std::string mode = v;
            if (mode != "campaign" && mode != "killMod") return bad(v);
            // Choosing a mode implies --autoplay, so the option works alone; --autoplay-skill does
            // the same.
            o.autoplay = true;
            // Assigned rather than only switched on, so a later "--autoplay-mode campaign" undoes
            // an earlier killMod.
            o.autoplayKillMode = mode == "killMod";
        } else if (arg == "--autoplay-skill") {
            const char* v = value();
            if (!v) return std::nullopt;
            const std::string skill = v;
            if (skill != "normal" && skill != "novice") return bad(v);
            o.autoplay = true;
            o.autoplayNovice = skill == "novice";
        } else if (arg == "--one-level") {
            o.oneLevel = true;
        } else if (arg == "--dt") {
            const char* v = value();
            if (!v) return std::nullopt;
            // The comparisons are negated on purpose: a NaN is neither above nor below a limit, so
            // "frameTime < least" would let it through, while !(frameTime >= least) refuses it.
            if (!parseNumber(v, o.frameTime) || !(o.frameTime >= kLeastFrameTime) || !(o.frameTime <= kMostFrameTime))
                return outOfRange(v, "0.0001 to 1");
        } else if (arg == "--frames") {
            const char* v = value();
            if (!v) return std::nullopt;
            // Whole numbers have no NaN, so plain comparisons do. Refusing negatives also keeps
            // the default of -1 distinct from anything a user can enter, while 0 is accepted.
            if (!parseNumber(v, o.frames) || o.frames < 0 || o.frames > kMostFrames) return outOfRange(v, "0 to 10000000000");
        } else if (arg == "--seconds") {
            const char* v = value();
            if (!v) return std::nullopt;
            // Negated for the same reason as in --dt: "nan" must fail the range test.
            if (!parseNumber(v, o.seconds) || !(o.seconds >= 0) || !(o.seconds <= kMostSeconds))
                return outOfRange(v, "0 to 10000000");
        } else if (arg == "--battle") {
            const char* v = value();
            if (!v) return std::nullopt;
            int n = 0;
            // Battles are counted from 1, so 0 is refused along with negatives.
            if (!parseNumber(v, n) || n < 1) return bad(v);
            o.battle = n;
        } else if (arg == "--seed") {
            const char* v = value();
            if (!v) return std::nullopt;
            unsigned s = 0;
            if (!parseNumber(v, s)) return bad(v);
            // Stored only after a good parse; the optional keeps "--seed 0" apart from no seed
            // given.
            o.seed = s;
        } else if (arg == "--scene" || arg == "--data-dir" || arg == "--input" || arg == "--report" ||
                   arg == "--screenshot" || arg == "--record" || arg == "--replay") {
            const char* v = value();
            if (!v) return std::nullopt;
            // The last arm has no test of its own and stands for --screenshot. An option added to
            // the condition above needs its own arm here, or its value would land in
            // screenshotFile.
            std::string& target = arg == "--scene"      ? o.scene
                                  : arg == "--data-dir" ? o.dataDir
                                  : arg == "--input"    ? o.inputFile
                                  : arg == "--report"   ? o.reportFile
                                  : arg == "--record"   ? o.recordFile
                                  : arg == "--replay"   ? o.replayFile
                                                        : o.screenshotFile;
            // An empty name is a slip of the shell (an unset variable), never a wish.
            if (!*v) {
                error = arg + " needs a value, not an empty one";
                return std::nullopt;
            }
            target = v;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // Tested after the loop, so "--record a --replay b" and "--replay b --record a" are refused
    // alike.
    if (!o.replayFile.empty() && (!o.inputFile.empty() || !o.recordFile.empty())) {
        error = "--replay plays a kept replay: it takes no --input nor --record";
        return std::nullopt;
    }
    return o;
}
