#pragma once
#include <atomic>
#include <optional>
#include <string>
#include <string_view>

namespace engine::prefs {

// A file layer under SQLite that passes every call to the system's own and can be told to
// fail, so the store's answers to a full disk, a read-only file or a process killed in the
// middle of a write can be tried without filling a disk or racing a kill.
struct FaultVfs {
    static constexpr std::string_view kName = "zarn-fault";

    enum class Fault {
        None,
        FullDisk,  // every write answers SQLITE_FULL
        IoError,   // every write answers SQLITE_IOERR_WRITE
        ReadOnly,  // files open read-only only; a read-write open answers SQLITE_CANTOPEN
        CantOpen,  // no file opens at all
    };

    // Installs the layer under kName (once; idempotent). Returns false when SQLite refused it.
    static bool Install();

    static inline std::atomic<Fault> fault{Fault::None};
    // When above zero: the process ends (_exit) on that many-th write from now, as a kill
    // would, leaving whatever SQLite had written so far.
    static inline std::atomic<int> exitOnWrite{0};
    static constexpr int kExitCode = 86;  // what a process ended by exitOnWrite returns
    static inline std::atomic<int> writes{0};

    // A fault by the name tests give it: "none", "full-disk", "io-error", "read-only",
    // "cant-open"; nothing for another word.
    static std::optional<Fault> Parse(std::string_view name);
    // A setting for the real binary, for tests only: names of faults and "exit-on-write=N",
    // separated by commas ("full-disk", "none,exit-on-write=12").
    struct Setting {
        std::optional<Fault> fault;
        int exitOnWrite = 0;  // 0: unchanged
        std::string error;    // what is wrong with it; empty when nothing
    };
    static Setting ReadSetting(std::string_view setting);
    // Reads a setting and takes it. Empty, or what is wrong with it (nothing is taken then).
    static std::string Configure(std::string_view setting);

    static void Reset() {
        fault = Fault::None;
        exitOnWrite = 0;
        writes = 0;
    }
};

}  // namespace engine::prefs
