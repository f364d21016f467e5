/*
 * Sits between SQLite and the platform's default VFS, passing file operations through and failing
 * chosen ones on demand. Install looks up the default VFS and registers a table of the functions
 * here; it has to run before a connection asks for the layer by name. Open then puts the method
 * table into each handle, and through it SQLite reaches Read, Write and the rest. The faults live
 * in process-wide atomics read at call time, so a change made by Configure also reaches files that
 * are already open.
 */
#include "engine/prefs/fault_vfs.h"

#include <charconv>
#include <cstring>
#include <mutex>

#include <sqlite3.h>
#include <unistd.h>

namespace engine::prefs {

namespace {

// Set in Install before the layer is registered, so the functions SQLite calls through it can use
// it unchecked.
sqlite3_vfs* gReal = nullptr;
// SQLite keeps pointers to this table and the next one, so both need static storage.
sqlite3_vfs gVfs{};
sqlite3_io_methods gMethods{};

// The real file's handle sits right behind ours; SQLite allocates szOsFile for both.
struct FaultFile {
    // Must stay the first member: SQLite hands over a sqlite3_file pointer that is cast to
    // FaultFile.
    sqlite3_file base;
    void* pad;  // keeps the real handle behind it 16-byte aligned
};

// The + 1 steps over one whole FaultFile, 16 bytes with 8-byte pointers. It holds only for handles
// allocated with the szOsFile that Install sets.
sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<FaultFile*>(f) + 1);
}

int Close(sqlite3_file* f) {
    sqlite3_file* real = Real(f);
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
    return Real(f)->pMethods->xRead(Real(f), buf, n, off);
}
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
    const int limit = FaultVfs::exitOnWrite.load();
    // The count runs over all files of this layer, and only while a limit is set. With a limit of
    // 3, two writes go on and the third ends the process before reaching the real file. _exit runs
    // no destructors or exit handlers, much as a kill would.
    if (limit > 0 && ++FaultVfs::writes >= limit) _exit(FaultVfs::kExitCode);
    switch (FaultVfs::fault.load()) {
        case FaultVfs::Fault::FullDisk:
            return SQLITE_FULL;
        case FaultVfs::Fault::IoError:
            return SQLITE_IOERR_WRITE;
        // ReadOnly and CantOpen act in Open alone, so files already open go on writing.
        default:
            break;
    }
    return Real(f)->pMethods->xWrite(Real(f), buf, n, off);
}
bool DiskFull() {
    return FaultVfs::fault.load() == FaultVfs::Fault::FullDisk;
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (DiskFull()) return SQLITE_IOERR_TRUNCATE;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    // Growing the shared-memory file needs space like any write: on a full disk this is
    // where opening a store in write-ahead mode first fails.
    if (extend && DiskFull()) return SQLITE_IOERR_SHMSIZE;
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    const auto fault = FaultVfs::fault.load();
    if (fault == FaultVfs::Fault::CantOpen) return SQLITE_CANTOPEN;
    // Judged by each file's own flags: a journal opened read-write is refused too, while a
    // read-only open passes.
    if (fault == FaultVfs::Fault::ReadOnly && (flags & SQLITE_OPEN_READWRITE)) return SQLITE_CANTOPEN;
    auto* ours = reinterpret_cast<FaultFile*>(f);
    // Clears pMethods, so it stays null when the real open fails. The real handle behind is left
    // for its own xOpen to fill.
    std::memset(ours, 0, sizeof(FaultFile));
    sqlite3_file* real = Real(f);
    const int rc = gReal->xOpen(gReal, name, real, flags, outFlags);
    // SQLite calls xClose on our handle only when pMethods is set.
    if (rc == SQLITE_OK) ours->base.pMethods = &gMethods;
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int sync) {
    return gReal->xDelete(gReal, name, sync);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return gReal->xAccess(gReal, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return gReal->xFullPathname(gReal, name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
    return gReal->xDlOpen(gReal, name);
}
void DlError(sqlite3_vfs*, int n, char* out) {
    gReal->xDlError(gReal, n, out);
}
void (*DlSym(sqlite3_vfs*, void* h, const char* sym))(void) {
    return gReal->xDlSym(gReal, h, sym);
}
void DlClose(sqlite3_vfs*, void* h) {
    gReal->xDlClose(gReal, h);
}
int Randomness(sqlite3_vfs*, int n, char* out) {
    return gReal->xRandomness(gReal, n, out);
}
int Sleep(sqlite3_vfs*, int us) {
    return gReal->xSleep(gReal, us);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return gReal->xCurrentTime(gReal, out);
}
int GetLastError(sqlite3_vfs*, int n, char* out) {
    // This method may be null in the real VFS; the answer is then 0 and the buffer stays
    // untouched.
    return gReal->xGetLastError ? gReal->xGetLastError(gReal, n, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return gReal->xCurrentTimeInt64(gReal, out);
}

}  // namespace

std::optional<FaultVfs::Fault> FaultVfs::Parse(std::string_view name) {
    struct Row {
        std::string_view name;
        Fault fault;
    };
    static constexpr Row kRows[] = {
        {"none", Fault::None},          {"full-disk", Fault::FullDisk}, {"io-error", Fault::IoError},
        {"read-only", Fault::ReadOnly}, {"cant-open", Fault::CantOpen},
    };
    for (const Row& row : kRows)
        if (row.name == name) return row.fault;
    return std::nullopt;
}

// Takes items from left to right, a later one replacing an earlier one of its kind, and stops at
// the first error. "none,exit-on-write=12" gives fault None and exitOnWrite 12. Empty text changes
// nothing, but an empty item between two commas is an unknown fault. Fields may be filled even
// when error is set, so look at error first.
FaultVfs::Setting FaultVfs::ReadSetting(std::string_view text) {
    constexpr std::string_view kExitOnWrite = "exit-on-write=";
    Setting out;
    while (!text.empty() && out.error.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        // The npos test is needed: npos + 1 wraps to 0, and the last item would be read again
        // forever.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (item.substr(0, kExitOnWrite.size()) == kExitOnWrite) {
            const std::string_view digits = item.substr(kExitOnWrite.size());
            int n = 0;
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
            // The end check turns away "12x", ec an empty or overflowing number, and the last test
            // 0 and negatives.
            if (ec != std::errc() || end != digits.data() + digits.size() || n < 1) {
                out.error = "exit-on-write needs a whole number above 0, not '";
                out.error.append(digits).append("'");
            }
            out.exitOnWrite = n;
        } else if (const auto named = Parse(item)) {
            out.fault = *named;
        } else {
            out.error = "unknown fault '";
            out.error.append(item).append(
                "'; one of none, full-disk, io-error, read-only, cant-open, exit-on-write=N");
        }
    }
    return out;
}

std::string FaultVfs::Configure(std::string_view text) {
    const Setting setting = ReadSetting(text);
    if (!setting.error.empty()) return setting.error;
    // Without a fault name in the setting, the current fault stays in force.
    if (setting.fault) fault = *setting.fault;
    if (setting.exitOnWrite > 0) {
        // Cleared before the limit is set; otherwise an old count of 20 would meet a new limit of
        // 12 at the very next write.
        writes = 0;
        exitOnWrite = setting.exitOnWrite;
    }
    return {};
}

bool FaultVfs::Install() {
    static std::once_flag once;
    static bool ok = false;
    // Runs once per process; later calls return the first result, so a failure is not retried.
    std::call_once(once, [] {
        gReal = sqlite3_vfs_find(nullptr);
        if (!gReal) return;
        // Version 2 adds the shared-memory methods that write-ahead mode uses, and leaves out the
        // memory-mapping ones of version 3.
        gMethods.iVersion = 2;
        gMethods.xClose = Close;
        gMethods.xRead = Read;
        gMethods.xWrite = Write;
        gMethods.xTruncate = Truncate;
        gMethods.xSync = Sync;
        gMethods.xFileSize = FileSize;
        gMethods.xLock = Lock;
        gMethods.xUnlock = Unlock;
        gMethods.xCheckReservedLock = CheckReservedLock;
        gMethods.xFileControl = FileControl;
        gMethods.xSectorSize = SectorSize;
        gMethods.xDeviceCharacteristics = DeviceCharacteristics;
        gMethods.xShmMap = ShmMap;
        gMethods.xShmLock = ShmLock;
        gMethods.xShmBarrier = ShmBarrier;
        gMethods.xShmUnmap = ShmUnmap;

        gVfs.iVersion = 2;
        // Room for both handles in one allocation, ours first, as Real expects.
        gVfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + gReal->szOsFile;
        gVfs.mxPathname = gReal->mxPathname;
        gVfs.zName = kName.data();
        gVfs.xOpen = Open;
        gVfs.xDelete = Delete;
        gVfs.xAccess = Access;
        gVfs.xFullPathname = FullPathname;
        gVfs.xDlOpen = DlOpen;
        gVfs.xDlError = DlError;
        gVfs.xDlSym = DlSym;
        gVfs.xDlClose = DlClose;
        gVfs.xRandomness = Randomness;
        gVfs.xSleep = Sleep;
        gVfs.xCurrentTime = CurrentTime;
        gVfs.xGetLastError = GetLastError;
        gVfs.xCurrentTimeInt64 = CurrentTimeInt64;
        // The 0 keeps the system's VFS as the default: only connections that name this layer go
        // through it.
        ok = sqlite3_vfs_register(&gVfs, 0) == SQLITE_OK;
    });
    return ok;
}

}  // namespace engine::prefs
