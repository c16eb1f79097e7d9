#pragma once
// The walls around the reader process (picture_reader.h): what it may use of the machine once
// the file it was handed is open.
#include <cstdint>
#include <string>
#include <vector>

namespace pimbly::picture_io {

// Hard limits of one reader process.
// Processor time: far beyond any picture the budgets let through, so only a decoder caught in
// a loop meets it.
constexpr int kReaderCpuSeconds = 10;
// A reader that stays for many thumbnails has this in all; met, it is started afresh.
constexpr int kServingReaderCpuSeconds = 60;
// Address space beyond what the reader holds once it has started: three pictures at the
// largest size (the decoded image, the picture and a converted band or stretched copy) and a
// margin for the decoders' own tables.
constexpr int64_t kReaderMemoryBytes = 3 * 4 * (64ll << 20) + (256ll << 20);

// Sets the processor-time limit to `cpuSeconds`, no core files, and the address space to what
// the process maps now plus `extraBytes`. False when the kernel refused one.
bool LimitReader(int64_t extraBytes, int cpuSeconds, std::string* error);

// Confines the process for the rest of its life: no new privileges; the file system read-only
// and only below `readable` (the libraries, fonts and font caches), no network and no signals
// to other processes (landlock, as far as the kernel's version has them); no programs run, no
// processes made, no sockets opened and no kernel interfaces a decoder never needs (a seccomp
// filter: those calls fail with EPERM). Returns what was applied, e.g. "landlock 7, seccomp";
// what the kernel lacks is left out, and an empty answer means nothing could be applied.
std::string ConfineReader(const std::vector<std::string>& readable);

}  // namespace pimbly::picture_io
