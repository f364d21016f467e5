/*
 * Keeps one file open for appending and writes records to it line by line. Open and Append take
 * the same mutex, so lines from several threads do not mix, and Append opens the file itself if it
 * is not open yet.
 */
#include "services/analytics/json_lines_file.h"

#include <chrono>
#include <ctime>

#include "engine/core/log.h"

namespace services::analytics {

JsonLinesFile::JsonLinesFile(std::filesystem::path file) : file_(std::move(file)) {}

JsonLinesFile::~JsonLinesFile() {
    if (out_) std::fclose(out_);
}

bool JsonLinesFile::Open() {
    std::lock_guard lock(mutex_);
    if (out_) return true;
    out_ = std::fopen(file_.c_str(), "ab");
    if (!out_) Failed("cannot open");
    return out_ != nullptr;
}

void JsonLinesFile::Append(std::string_view line) {
    std::lock_guard lock(mutex_);
    if (!out_) out_ = std::fopen(file_.c_str(), "ab");
    if (!out_) return Failed("cannot open");
    // The steps stop at the first failure, so the newline follows only a complete line and
    // written_ counts only flushed records.
    const bool ok = std::fwrite(line.data(), 1, line.size(), out_) == line.size() &&
                    std::fputc('\n', out_) != EOF && std::fflush(out_) == 0;
    if (!ok) return Failed("cannot write");
    ++written_;
}

// Called with mutex_ held, which guards failureLogged_.
void JsonLinesFile::Failed(const std::string& what) {
    if (failureLogged_) return;
    failureLogged_ = true;
    engine::core::Log("[JsonLinesFile] - " + what + " " + file_.string() + "; records are dropped");
}

std::string JsonLinesFile::NowText() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The remainder is the part within the second: 1500 ms since the epoch gives 500.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];  // wide enough for any int fields, so nothing is cut
    // tm counts years from 1900 and months from 0, so 126 and 11 print as 2026-12.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms));
    return text;
}

}  // namespace services::analytics
