#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine::audio {

// A file's bytes mapped read-only into memory. The system reads each page the first time it
// is touched and may drop it again under pressure, so a long music loop costs memory only
// for what has been played, and a clip never played costs none.
// NOTE: files are replaced by renaming a new one into place, never rewritten where they
// stand, so a mapping always sees whole, unchanging bytes.
class MappedFile {
  public:
    // The mapping, or null with a message (missing, unreadable or empty file).
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& file, std::string* error);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

    // Hints for a file read front to back, as a long sound plays. `LetGo`: the whole pages of
    // [from, to) leave this process's memory (they are read again, unchanged, if touched
    // again). `ReadAhead`: the system reads [from, to) in the background, so touching it later
    // does not wait on the disk.
    void LetGo(std::size_t from, std::size_t to) const;
    void ReadAhead(std::size_t from, std::size_t to) const;

  private:
    MappedFile(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace engine::audio
