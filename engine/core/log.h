#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine::core {

// One text line to the engine's log (stderr by default). Lines never contain newlines.
void Log(std::string_view line);

// Replaces where log lines go; returns the previous sink. An empty sink restores stderr.
using LogSink = std::function<void(std::string_view)>;
LogSink SetLogSink(LogSink sink);

// Silences stderr output (the sink still receives lines). Used by --quiet runs.
void SetLogQuiet(bool quiet);

}  // namespace engine::core
