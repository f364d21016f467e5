#pragma once
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace services::analytics {

// Appends one line of JSON per record to a file in the data folder, flushed at once so a
// killed process loses nothing it reported. Write failures are logged once, never thrown:
// reporting must never stop play. The schema is stable: existing ingestion reads these files.
class JsonLinesFile {
  public:
    explicit JsonLinesFile(std::filesystem::path file);
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    // False when the file cannot be opened for appending.
    bool Open();
    // `line` is one JSON value without a newline.
    void Append(std::string_view line);
    const std::filesystem::path& path() const { return file_; }
    std::uint64_t written() const { return written_; }

    // The wall-clock time as ISO-8601 UTC with milliseconds, as the records carry it.
    static std::string NowText();

  private:
    void Failed(const std::string& what);

    std::filesystem::path file_;
    std::FILE* out_ = nullptr;
    std::mutex mutex_;
    bool failureLogged_ = false;
    std::uint64_t written_ = 0;
};

}  // namespace services::analytics
