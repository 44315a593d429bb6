#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace mirt::platform {

// The command-line arguments after the program name, as UTF-8. On Windows they are taken from
// the system as UTF-16 (argv holds them in the ANSI code page, which loses characters).
std::vector<std::string> commandLineArguments(int argc, char** argv);

// An environment variable as UTF-8 (read as UTF-16 on Windows); absent when it is not set.
std::optional<std::string> environmentVariable(std::string_view name);

// Standard output and error without newline translation, so that the bytes written are the
// bytes that arrive (Windows opens them in text mode, turning "\n" into "\r\n"; log lines
// already end in "\r\n" there, and protocols are bytes). Nothing to do elsewhere.
void useBinaryStandardStreams();

// Lets the run go on when its console goes away: a write to a pipe whose reader is gone fails
// (EPIPE) instead of ending the process (SIGPIPE), and a standard stream that was closed at start
// is opened on /dev/null, so that no file the run opens takes its place and gets its lines. A write
// past the file-size limit fails too (EFBIG) instead of ending the process (SIGXFSZ). Called first
// thing in main, before any thread. Nothing to do on Windows, where such a write only fails.
void outliveTheConsole();

// Marks that main has begun, and notes what the caller handed the process (its descriptors, its
// signal mask): called first thing there.
void beginMain();
// Whether main has begun.
bool mainBegun();
// Ends the process as a start failure for want of memory, without allocating: "Ошибка запуска
// приложения: недостаточно памяти" on standard output (as UTF-16 on a Windows console), exit code 2.
// For an allocation that fails before main, in the initialisers of the libraries or of the
// program's objects, where nothing would take the failure (std::terminate's abort), and for a start
// that has not even the memory to log its failure.
[[noreturn]] void endAStartWithoutMemory();

// Calls `interrupted` on a thread of its own when the user interrupts the program (SIGINT: Ctrl+C on
// a terminal; on Windows the console's Ctrl+C or Ctrl+Break) instead of ending it there, then ends the
// process with `exitCode`. Another interrupt meanwhile ends it at once with `exitCode`; one that comes
// once endProcess has begun to end the process ends nothing. The signal handler itself only wakes that
// thread. Called once, before the program starts its other threads; false where the interrupt cannot
// be taken so (no handler): it then ends the process as the system ends it. Throws std::system_error
// where the system starts no thread for it (the first of the process: a limit of threads), and
// std::bad_alloc where the memory for that thread's stack is wanting. A process that started with
// SIGINT ignored keeps ignoring it.
bool onInterrupt(std::function<void()> interrupted, int exitCode);

// Whether an interrupt has come: its thread ends the process, whatever the run does meanwhile.
bool interruptCame();

// Ends the process with `exitCode`, standard output and error flushed, without teardown. Where an
// interrupt came before, the interrupt's thread ends it instead, with its line and its exit code, and
// the call waits for that: so a run whose end follows from the interrupt (its input ended by the same
// Ctrl+C) ends as one. On Linux the handler runs on the thread that reads, before its read sees the
// end; Windows runs it on a thread of its own, in no order with the read.
[[noreturn]] void endProcess(int exitCode);

// Why no thread was started (Thread's failure: no memory for its stack, or the system's refusal), in
// the language of the program's messages.
std::string threadRefusal(const std::error_code& error);

// The id of this process.
long processId();

// A limit of the process's memory that the room checks below count: of its address space
// (RLIMIT_AS, `ulimit -v`: what it has reserved, VmSize) or of its data (RLIMIT_DATA, `ulimit -d`:
// its private writable mappings, VmData, thread stacks and mimalloc's segments among them).
enum class MemoryLimit { ADDRESS_SPACE, DATA };

// Whether the process runs under a limit of its memory, of either kind.
bool underAMemoryLimit();

// The environment variable that marks a process checking one report apart under a limit of memory
// (the run's ReportApart sets it): its blocks come from the C library's allocator (NewDelete.cpp).
inline constexpr char kHeapOfAReportApart[] = "MIRT_REPORT_APART";
// Whether the blocks of new come from the C library's allocator with one arena, whose heap grows by
// pages and which a thread takes no segment of its own of; else from mimalloc's segments.
bool heapGrowsByPages() noexcept;

// The limit that leaves no room for `bytes` more once what the reports under way may still need
// (reserveForAReport) is kept: of the limits set, the one with the least room; nothing where they fit.
std::optional<MemoryLimit> limitWithoutRoomFor(std::uint64_t bytes);

// The limit that leaves no room for another thread: its stack and, where mimalloc serves new, the
// segment of its heap (some 33 MiB, taken at its first allocation), with what the reports under way
// still need to spare; so that a run with more room than another takes more threads only where they
// leave the check what it needs, and a run that passes at a limit passes at every higher one. Nothing
// without a limit.
std::optional<MemoryLimit> limitWithoutRoomForAThread();

// Notes `count` threads kept for tasks taken, or ended where it is negative: the room a core more
// takes counts the thread it runs on only where none is kept for it, and what the reports under way
// may take counts a thread taken since they began beside what they need.
void noteKeptThreads(int count);

// Whether another thread fits: no limit leaves it without room.
bool roomForAnotherThread();

// Why a thread that `limit` leaves no room for is not started, in the language of the program's
// messages: the limit's doing, not the system's refusal; or, where what the process takes of it could
// not be read (no /proc), that look's.
std::string noRoomForAThread(MemoryLimit limit);

// Whether `bytes` more fit with what the reports under way still need to spare, as for a thread: a
// reservation a run may do without (room for what may come) is made only so.
bool roomToSpare(std::uint64_t bytes);

// Whether a limit leaves the process less than `bytes` of room, with none kept for the reports under
// way (or cannot tell what it leaves).
bool limitLeavesLessThan(std::uint64_t bytes);

// What a check of a report of `bytes` and `tags` (the '<' among them, which set most of what it
// holds) needs of a limit of memory beyond what the process holds as it begins it, on one core, in
// this process's heap: from mimalloc's segments more than from a heap that grows by pages.
std::uint64_t roomOfACheck(std::uint64_t bytes, std::uint64_t tags);

// Notes a report of `bytes` and `tags` begun or to come: under a limit of memory what the checks under
// way may still take of it grows to what the process holds now and roomOfACheck, and never shrinks;
// what they still need is that, less what the process has come to hold since. Before any report is
// noted, 96 MiB are kept for one.
void reserveForAReport(std::uint64_t bytes, std::uint64_t tags);

// The number of processors this process may run on (its affinity), at least 1; under a limit of
// memory, no more than 1 and the cores its room holds with what the reports under way still need to
// spare: each what its share of the check holds (a second parse, a worker of the rules' pool) and
// a thread where none is kept for it; 1 where the heap grows by pages (a process apart).
unsigned availableCores();

// Tells the processor the thread is spinning on a value another thread will change.
inline void spinPause() noexcept {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

}  // namespace mirt::platform
