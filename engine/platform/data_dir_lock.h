#pragma once
#include <filesystem>
#include <string>

namespace engine::platform {

// Holds a data folder for one process: two games on one folder would each keep their own
// copy of the save in memory and overwrite the other's writes. The folder itself is locked
// (an advisory lock on the folder's handle), so nothing is created or written to take it, and
// the system lets go when the process ends, however it ends.
class DataDirLock {
  public:
    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    enum class Result { Held, InUse, Failed };
    // `error`: why, for InUse and Failed.
    Result Acquire(const std::filesystem::path& folder, std::string* error);
    void Release();
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace engine::platform
