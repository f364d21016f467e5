/*
 * Maps a regular file read-only and passes paging hints for it to the system. Open hands out a
 * shared owner, and the mapping ends with the last reference to it.
 */
#include "engine/audio/mapped_file.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::audio {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& file, std::string* error) {
    const auto fail = [&](const std::string& why) {
        if (error) *error = why + " " + file.string();
        return nullptr;
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail("cannot open");
    struct stat info {};
    // An empty file is refused here because mmap does not accept a length of zero.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) {
        ::close(fd);
        return fail("cannot read");
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);  // the mapping keeps the file
    if (data == MAP_FAILED) return fail("cannot map");
    return std::shared_ptr<const MappedFile>(new MappedFile(static_cast<const std::uint8_t*>(data), size));
}

namespace {
std::size_t PageSize() {
    static const auto size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}
}  // namespace

// Rounds inward, so bytes outside the range keep their pages: with 4096-byte pages, 5000 to 13000
// drops 8192 to 12288.
void MappedFile::LetGo(std::size_t from, std::size_t to) const {
    const std::size_t page = PageSize();
    from = (from + page - 1) / page * page;
    to = std::min(to, size_) / page * page;
    if (from < to) ::madvise(const_cast<std::uint8_t*>(data_) + from, to - from, MADV_DONTNEED);
}

void MappedFile::ReadAhead(std::size_t from, std::size_t to) const {
    const std::size_t page = PageSize();
    // Rounds down, since madvise needs a page-aligned start; reading a little extra does no harm.
    from = from / page * page;
    to = std::min(to, size_);
    if (from < to) ::madvise(const_cast<std::uint8_t*>(data_) + from, to - from, MADV_WILLNEED);
}

MappedFile::~MappedFile() {
    ::munmap(const_cast<std::uint8_t*>(data_), size_);
}

}  // namespace engine::audio
