/*
 * Sends each line to the sink if one is set, otherwise to stderr unless quiet. One mutex guards
 * both the sink and the flag.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine::core {

namespace {
std::mutex gMutex;
LogSink gSink;
bool gQuiet = false;
}  // namespace

void Log(std::string_view line) {
    std::lock_guard lock(gMutex);
    // The sink runs with the mutex held, so it must not call back into this log.
    if (gSink) {
        gSink(line);
        return;
    }
    if (!gQuiet) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogSink SetLogSink(LogSink sink) {
    std::lock_guard lock(gMutex);
    LogSink previous = std::move(gSink);
    gSink = std::move(sink);
    return previous;
}

void SetLogQuiet(bool quiet) {
    std::lock_guard lock(gMutex);
    gQuiet = quiet;
}

}  // namespace engine::core
