/*
 * Runs a text script against the client, one command a line, and prints what the commands report.
 * Each line is split into a name and the rest, looked up in a table, checked against the arguments
 * that the command takes, and passed to a method that uses the driver's steps. The first failure
 * ends the run, and its message on the error stream names the line at fault.
 */
#include "driver/Script.h"

#include "driver/Driver.h"
#include "foundation/text/TextUtil.h"
#include "foundation/time/Clock.h"
#include "scene/Director.h"
#include "text/TextScan.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleManager.h"
#include "world/roles/states/LocalPlayerStates.h"

#include <fstream>
#include <iostream>
#include <unistd.h>

namespace {

using engine::kBlanks;
using engine::trimmed;

constexpr double kBytesPerMebibyte = 1 << 20;
constexpr int kHoursADay = 24;
constexpr int kMinutesAnHour = 60;
/// A walk ends on the middle of the tile that holds its goal.
constexpr float kArrivalDistance = 32;

/// Empty unless the text is all numbers.
std::vector<float> numbersIn(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : engine::splitAt(text, kBlanks)) {
        const std::optional<float> number = engine::parseNumber(word);
        if (!number)
            return {};
        numbers.push_back(*number);
    }
    return numbers;
}

// The first two fields of statm are the total and the resident size in pages: 25600 resident pages
// of 4096 bytes make 100 MiB. If the file cannot be read, the result is 0.
double residentMebibytes() {
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMebibyte;
}

class Script : public Driver {
public:
    // Needs options.script to be set. Its name serves as the place until the first line is read,
    // so a failed launch is reported under it.
    explicit Script(const Options& options) : Driver(options), place_(*options.script) {
        java().onCall = [](const std::string& line) { fmt::print("java {}\n", line); };
    }

    bool run(std::istream& input) {
        // A copy, because place_ is overwritten for each line.
        const std::string file = place_;
        std::string line;
        // Blank lines and comments are counted too, so the number matches the one in an editor.
        for (int number = 1; !hasFailed() && std::getline(input, line); ++number) {
            const std::string_view command = trimmed(line);
            place_ = fmt::format("{}:{}: {}", file, number, command);
            if (!command.empty() && !command.starts_with('#'))
                obey(command);
        }
        return !hasFailed();
    }

private:
    enum class Takes { Nothing, Text, Numbers };

    struct Arguments {
        std::string text;
        std::vector<float> numbers;

        // The point with this index in a flat list: index 1 reads numbers[2] and numbers[3].
        // Command::accepts() must have checked the count first.
        Vec2 point(size_t index) const { return {numbers[2 * index], numbers[2 * index + 1]}; }
    };

    struct Command {
        std::string_view name;
        Takes takes;
        void (*obey)(Script&, const Arguments&);
        size_t fewestNumbers = 0;
        // Defaults to the member above it, so a single count in the table means exactly that many;
        // drag, with 4 and 5, may leave out its last number.
        size_t mostNumbers = fewestNumbers;

        bool accepts(const Arguments& given) const {
            if (takes == Takes::Numbers)
                return given.numbers.size() >= fewestNumbers && given.numbers.size() <= mostNumbers;
            // Text must be present for Takes::Text and absent for Takes::Nothing.
            return given.text.empty() == (takes == Takes::Nothing);
        }
    };

    static std::span<const Command> commands() {
        using Given = const Arguments&;
        // The lambdas capture nothing, so they convert to plain function pointers and the table
        // can be one static array.
        static const Command kCommands[] = {
            {"wait", Takes::Numbers, [](Script& s, Given given) { s.waitFor(given.numbers[0]); }, 1},
            {"wait-text", Takes::Text, [](Script& s, Given given) { s.waitText(given.text); }},
            {"tap", Takes::Numbers, [](Script& s, Given given) { s.tapAt(given.point(0)); }, 2},
            {"tap-text", Takes::Text, [](Script& s, Given given) { s.tapText(given.text); }},
            {"press", Takes::Text, [](Script& s, Given given) { s.press(given.text); }},
            {"drag", Takes::Numbers, [](Script& s, Given given) { s.dragAlong(given); }, 4, 5},
            {"type", Takes::Text, [](Script& s, Given given) { s.typeEscaped(given.text); }},
            {"back", Takes::Nothing, [](Script& s, Given) { s.back(); }},
            {"open", Takes::Numbers, [](Script& s, Given given) { s.openTagged(given.text); }, 1},
            {"clock", Takes::Text, [](Script& s, Given given) { s.setTimeOfDay(given.text); }},
            {"walk", Takes::Numbers, [](Script& s, Given given) { s.walkTo(given.point(0)); }, 2},
            {"texts", Takes::Nothing, [](Script& s, Given) { s.printTexts(); }},
            {"shot", Takes::Text, [](Script& s, Given given) { s.shot(given.text); }},
            {"stats", Takes::Nothing, [](Script& s, Given) { s.printStats(); }},
        };
        return kCommands;
    }

    void obey(std::string_view line) {
        const std::string_view name = line.substr(0, line.find_first_of(kBlanks));
        const std::string text(trimmed(line.substr(name.size())));
        // Numbers are parsed for every command. One word that is not a number empties the list, so
        // "tap 10 x" is refused for its count of 0.
        const Arguments arguments{text, numbersIn(text)};
        const auto command = std::ranges::find(commands(), name, &Command::name);
        if (command == commands().end())
            fail("no such command (see --help)", {});
        else if (!command->accepts(arguments))
            fail("wrong arguments (see --help)", {});
        else
            command->obey(*this, arguments);
    }

    bool checkDuration(float seconds) { return seconds >= 0 || fail("time cannot run backwards", {}); }

    /// A finger may leave the screen, but it cannot go down outside it.
    bool checkOnScreen(Vec2 point) {
        const Size screen = engine::screenSize();
        return Rect::at({}, screen).contains(point) ||
               fail(fmt::format("the point is outside the screen of {} x {}", screen.width, screen.height), {});
    }

    void waitFor(float seconds) {
        if (checkDuration(seconds))
            wait(seconds);
    }

    void tapAt(Vec2 point) {
        if (checkOnScreen(point))
            tap(point);
    }

    void dragAlong(const Arguments& given) {
        // Two points make four numbers, so an odd count means that a duration follows: "10 20 110
        // 20 0.5" drags 100 points to the right in 30 frames.
        const bool hasSeconds = given.numbers.size() % 2 == 1;
        const float seconds = hasSeconds ? given.numbers.back() : kDragSeconds;
        if (checkDuration(seconds) && checkOnScreen(given.point(0)))
            drag(given.point(0), given.point(1), seconds);
    }

    void openTagged(std::string_view text) {
        // Reads the text again instead of using the parsed number, since a float cannot hold every
        // large integer exactly.
        if (const std::optional<int> tag = engine::parseInteger(text))
            openWindow(*tag);
        else
            fail("a tag is a whole number", {});
    }

    /// Moves the calendar clock to that time of the same day; the server's time follows it.
    void setTimeOfDay(std::string_view text) {
        const size_t colon = text.find(':');
        // Without a colon there are no hours, and without hours no minutes, so testing the minutes
        // covers all three before anything is dereferenced. "9:05" gives 9 and 5; "24:00" is
        // refused.
        const std::optional<int> hours =
            colon == text.npos ? std::nullopt : engine::parseInteger(text.substr(0, colon));
        const std::optional<int> minutes = hours ? engine::parseInteger(text.substr(colon + 1)) : std::nullopt;
        if (!minutes || *hours < 0 || *hours >= kHoursADay || *minutes < 0 || *minutes >= kMinutesAnHour) {
            fail("a time of day is HH:MM", {});
            return;
        }
        // Starts from the game's own local time, not the machine's, to keep the day of the run.
        std::tm moment = Clock::localTime();
        moment.tm_hour = *hours;
        moment.tm_min = *minutes;
        moment.tm_sec = 0;
        // Daylight saving is worked out afresh, as it may differ between the old and the new time
        // of day.
        moment.tm_isdst = -1;
        // Waits are not disturbed by this, even when the time goes back, because they count
        // elapsed frame time.
        Clock::setUnixTime(std::mktime(&moment));
        step();
    }

    /// The player walks to a point of the current map, as a tap there would send it, and stands there.
    void walkTo(Vec2 point) {
        LocalPlayer* player = localPlayer();
        if (!player) {
            fail("there is no player to walk", {});
            return;
        }
        player->runPathTo(point);
        waitUntil(
            [point] {
                // Looked up on each frame, as the player may be gone or replaced while the walk
                // lasts.
                const LocalPlayer* walker = localPlayer();
                // Being near is not enough: a player who is still walking past the goal has not
                // arrived.
                return walker && glm::distance(walker->getPosition(), point) < kArrivalDistance &&
                       walker->isInState(LocalPlayerStateStand::getInstance());
            },
            "the player to arrive");
    }

    // A script line cannot hold a real line break or Backspace, so they are written as a backslash
    // with n or b. "hi\n" types "hi" and then presses Enter.
    void typeEscaped(const std::string& text) { type(replaceAll(replaceAll(text, "\\n", "\n"), "\\b", "\b")); }

    void printTexts() const {
        // Line breaks become blanks, so that each text takes one line of output.
        for (const std::string& text : texts())
            fmt::print("{}\n", replaceAll(text, "\n", " "));
    }

    void printStats() {
        // Comes first, so the objects and the memory printed below are counted after the measured
        // frames.
        const FrameStats stats = measureFrames();
        fmt::print("frame {:.2f} ms (worst {:.2f} ms), {} draw calls, {} quads, {} objects, {:.0f} MiB resident\n",
                   stats.meanMilliseconds, stats.worstMilliseconds, stats.drawCalls, stats.quads,
                   engine::Object::liveCount(), residentMebibytes());
    }

    // The source location is ignored: it would point into this program, while place_ points into
    // the script.
    void onFailure(const std::string& reason, Where) override { fmt::print(stderr, "{}: {}\n", place_, reason); }

    /// The file, the line's number and the line.
    std::string place_;
};

} // namespace

bool runScript(const Options& options) {
    const bool fromInput = options.script == "-";
    std::ifstream file(fromInput ? "" : *options.script);
    // The peek makes the stream really read, which reveals a path that opens but cannot be read.
    // An empty file only reaches its end, which is no failure, and runs as a script without
    // commands.
    if (!fromInput && (file.peek(), file.fail())) {
        logError("cannot read the script {}", *options.script);
        return false;
    }
    // Built only after that check, so an unreadable script does not start a client.
    Script script(options);
    return script.launch(options.width, options.height) && script.run(fromInput ? std::cin : file);
}
