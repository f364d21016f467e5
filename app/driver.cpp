/*
 * Steps through a parsed script, once per call to Advance. A command's Outcome decides whether the
 * loop goes on at once, pauses until a tick, or ends the script for good.
 */
#include "app/driver.h"

#include "engine/platform/engine.h"

namespace app {

Driver::Driver(Script script, DriverContext context)
    : script_(std::move(script)), context_(std::move(context)) {}

bool Driver::Advance() {
    if (done_) return false;
    const engine::core::Ticks now = context_.engine.clock().UnscaledNow();
    if (now < resumeAt_) return true;
    while (next_ < script_.lines.size()) {
        // next_ moves on before the command runs, so a wait resumes at the following line.
        const ScriptLine& line = script_.lines[next_++];
        // FindCommand returns null for an unknown name, so names must be checked before the script
        // gets here.
        const CommandSpec* row = FindCommand(line.command);
        const Outcome outcome = row->run(context_, line.args);
        switch (outcome.kind) {
            case Outcome::Kind::Next:
                continue;
            case Outcome::Kind::Wait:
                // Even a wait of 0 ends this call; the next one passes the test above, as now is
                // no longer below resumeAt_.
                resumeAt_ = now + outcome.wait;
                return true;
            case Outcome::Kind::Quit:
                done_ = true;
                return false;
            case Outcome::Kind::Fail:
                done_ = true;
                exitCode_ = outcome.exitCode;
                error_ = script_.path + ":" + std::to_string(line.line) + ": " + line.command + ": " +
                         outcome.message;
                return false;
        }
    }
    done_ = true;
    return false;
}

}  // namespace app
