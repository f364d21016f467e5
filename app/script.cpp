/*
 * Turns the text of a driver script into a list of commands with arguments, or into a message
 * about the first bad line. LoadScript reads the file and hands its text to ParseScript, which
 * evens out line ends, splits each line into words and checks them against the row FindCommand
 * returns. No command runs here, and one error discards the lines parsed so far.
 */
#include "app/script.h"

#include <optional>
#include <sstream>

#include "app/driver_commands.h"
#include "engine/core/json_input.h"

namespace app {

namespace {
constexpr std::size_t kMaxScriptBytes = std::size_t{4} << 20;
}

std::variant<Script, std::string> ParseScript(std::string_view text, std::string path) {
    Script script;
    script.path = std::move(path);
    // What editors write on other systems reads as it was meant: a UTF-8 byte-order mark, and
    // lines ended by CR LF or by CR alone.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR before LF is dropped and any other CR becomes LF: "a\r\nb" and "a\rb" both give two
        // lines.
        if (text[i] != '\r') {
            lines += text[i];
        } else if (i + 1 == text.size() || text[i + 1] != '\n') {
            lines += '\n';
        }
    }
    std::istringstream in{lines};
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // Cut before the split, so no argument can contain '#': "a 2#x" leaves "a 2".
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        ScriptLine line;
        line.line = number;
        // Blank and comment-only lines are skipped but already counted, so later errors still name
        // the right line.
        if (!(words >> line.command)) continue;
        for (std::string w; words >> w;) line.args.push_back(w);
        const std::string where = script.path + ":" + std::to_string(number) + ": ";
        const CommandSpec* row = FindCommand(line.command);
        if (!row) return where + "unknown command '" + engine::core::Quote(line.command) + "'";
        const int n = static_cast<int>(line.args.size());
        // A negative maxArgs sets no upper limit. This check comes first, so validate only sees an
        // accepted argument count.
        if (n < row->minArgs || (row->maxArgs >= 0 && n > row->maxArgs))
            return where + "wrong number of arguments; usage: " + std::string(row->usage);
        if (row->validate)
            if (std::string error = row->validate(line.args); !error.empty())
                return where + error + "; usage: " + std::string(row->usage);
        script.needsGl = script.needsGl || row->needsGl;
        script.lines.push_back(std::move(line));
    }
    return script;
}

std::variant<Script, std::string> LoadScript(const std::string& path) {
    // A folder or a FIFO is refused, never read as an empty script or waited on.
    std::string why;
    const std::optional<std::string> text = engine::core::ReadTextFile(path, kMaxScriptBytes, &why);
    if (!text) return "cannot read script " + engine::core::Quote(path, 200) + ": " + why;
    return ParseScript(*text, path);
}

}  // namespace app
