// Landlock and seccomp by their system calls: the kernel headers of older systems lack the
// newer rights, and a filter of a few dozen instructions needs no library.
#include "surface/io/reader_sandbox.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

#ifndef __x86_64__
#error "the reader's system-call filter lists x86-64 calls"
#endif

namespace pimbly::picture_io {
namespace {

// The kernel's landlock interface (linux/landlock.h), to its version 7.
struct RulesetAttr {
  uint64_t handledAccessFs;
  uint64_t handledAccessNet;  // version 4 on
  uint64_t scoped;            // version 6 on
};
struct PathBeneathAttr {
  uint64_t allowedAccess;
  int32_t parentFd;
} __attribute__((packed));

constexpr uint32_t kCreateRulesetVersion = 1;
constexpr int kRulePathBeneath = 1;
constexpr uint64_t kFsExecute = 1ull << 0, kFsReadFile = 1ull << 2, kFsReadDir = 1ull << 3;
// Every right of version 1 (bits 0 to 12), REFER (13, version 2); TRUNCATE (14) is left
// unhandled, as the pixel memory files made after confinement are sized with ftruncate;
// IOCTL_DEV (15, version 5).
uint64_t FsRights(int abi) {
  uint64_t rights = (1ull << 13) - 1;
  if (abi >= 2) rights |= 1ull << 13;
  if (abi >= 5) rights |= 1ull << 15;
  return rights;
}
constexpr uint64_t kNetBindTcp = 1, kNetConnectTcp = 2;
constexpr uint64_t kScopeAbstractUnix = 1, kScopeSignal = 2;

int LandlockVersion() {
  const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, kCreateRulesetVersion);
  return abi < 0 ? 0 : static_cast<int>(abi);
}

bool Landlock(int abi, const std::vector<std::string>& readable) {
  RulesetAttr attr{FsRights(abi), 0, 0};
  size_t size = offsetof(RulesetAttr, handledAccessNet);
  if (abi >= 4) {
    attr.handledAccessNet = kNetBindTcp | kNetConnectTcp;
    size = offsetof(RulesetAttr, scoped);
  }
  if (abi >= 6) {
    attr.scoped = kScopeAbstractUnix | kScopeSignal;
    size = sizeof(RulesetAttr);
  }
  const int ruleset = static_cast<int>(syscall(SYS_landlock_create_ruleset, &attr, size, 0));
  if (ruleset < 0) return false;
  for (const std::string& path : readable) {
    const int fd = open(path.c_str(), O_PATH | O_CLOEXEC);
    if (fd < 0) continue;  // a font folder that does not exist
    PathBeneathAttr rule{kFsReadFile | kFsReadDir | kFsExecute, fd};
    // A rule for a plain file (the loader's cache) may only carry file rights.
    if (syscall(SYS_landlock_add_rule, ruleset, kRulePathBeneath, &rule, 0) != 0) {
      rule.allowedAccess = kFsReadFile | kFsExecute;
      syscall(SYS_landlock_add_rule, ruleset, kRulePathBeneath, &rule, 0);
    }
    close(fd);
  }
  const bool done = syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
  close(ruleset);
  return done;
}

// Calls that fail with EPERM: running programs, making processes (threads are allowed),
// networking, tracing, and the kernel's administrative and rarely used interfaces.
constexpr int kRefused[] = {
    SYS_execve,
    SYS_execveat,
    SYS_fork,
    SYS_vfork,
    SYS_socket,
    SYS_socketpair,
    SYS_connect,
    SYS_bind,
    SYS_listen,
    SYS_accept,
    SYS_accept4,
    SYS_ptrace,
    SYS_process_vm_readv,
    SYS_process_vm_writev,
    SYS_mount,
    SYS_umount2,
    SYS_pivot_root,
    SYS_chroot,
    SYS_unshare,
    SYS_setns,
    SYS_keyctl,
    SYS_add_key,
    SYS_request_key,
    SYS_bpf,
    SYS_perf_event_open,
    SYS_io_uring_setup,
    SYS_io_uring_enter,
    SYS_io_uring_register,
    SYS_userfaultfd,
    SYS_init_module,
    SYS_finit_module,
    SYS_delete_module,
    SYS_kexec_load,
    SYS_kexec_file_load,
    SYS_reboot,
    SYS_swapon,
    SYS_swapoff,
    SYS_sethostname,
    SYS_setdomainname,
    SYS_iopl,
    SYS_ioperm,
    SYS_personality,
    SYS_acct,
    SYS_open_by_handle_at,
    SYS_name_to_handle_at,
    SYS_pidfd_open,
    SYS_pidfd_getfd,
    SYS_kcmp,
    SYS_setuid,
    SYS_setgid,
    SYS_setreuid,
    SYS_setregid,
    SYS_setresuid,
    SYS_setresgid,
    SYS_setgroups,
    SYS_mknod,
    SYS_mknodat,
    SYS_fanotify_init,
    SYS_lookup_dcookie,
    SYS_quotactl,
};

constexpr uint32_t kArchX86_64 = 0xC000003E;  // AUDIT_ARCH_X86_64
constexpr uint32_t kX32Bit = 0x40000000;
constexpr uint64_t kCloneThread = 0x00010000;

bool Seccomp() {
  std::vector<sock_filter> f;
  auto stmt = [&](uint16_t code, uint32_t k) { f.push_back(BPF_STMT(code, k)); };
  auto jump = [&](uint16_t code, uint32_t k, uint8_t jt, uint8_t jf) {
    f.push_back(BPF_JUMP(code, k, jt, jf));
  };
  const uint32_t refuse = SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA);
  stmt(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch));
  jump(BPF_JMP | BPF_JEQ | BPF_K, kArchX86_64, 1, 0);
  stmt(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS);
  stmt(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr));
  // The x32 numbers of the same calls.
  jump(BPF_JMP | BPF_JGE | BPF_K, kX32Bit, 0, 1);
  stmt(BPF_RET | BPF_K, refuse);
  for (int nr : kRefused) {
    jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(nr), 0, 1);
    stmt(BPF_RET | BPF_K, refuse);
  }
  // clone3 hides its flags in memory the filter cannot read: refused as unknown, so the C
  // library falls back on clone, whose flags it can.
  jump(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone3, 0, 1);
  stmt(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOSYS & SECCOMP_RET_DATA));
  jump(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone, 0, 3);
  stmt(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0]));  // the flags' low word
  jump(BPF_JMP | BPF_JSET | BPF_K, kCloneThread, 1, 0);
  stmt(BPF_RET | BPF_K, refuse);
  stmt(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
  sock_fprog program{static_cast<unsigned short>(f.size()), f.data()};
  return prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program, 0, 0) == 0;
}

int64_t MappedBytes() {
  FILE* statm = std::fopen("/proc/self/statm", "re");
  if (!statm) return 0;
  long long pages = 0;
  if (std::fscanf(statm, "%lld", &pages) != 1) pages = 0;
  std::fclose(statm);
  return pages * sysconf(_SC_PAGESIZE);
}

}  // namespace

bool LimitReader(int64_t extraBytes, int cpuSeconds, std::string* error) {
  const rlimit noCore{0, 0};
  const rlimit cpu{static_cast<rlim_t>(cpuSeconds), static_cast<rlim_t>(cpuSeconds) + 1};
  const auto space = static_cast<rlim_t>(MappedBytes() + extraBytes);
  const rlimit memory{space, space};
  if (setrlimit(RLIMIT_CORE, &noCore) != 0 || setrlimit(RLIMIT_CPU, &cpu) != 0 ||
      setrlimit(RLIMIT_AS, &memory) != 0) {
    if (error) *error = std::string("cannot limit the reader: ") + std::strerror(errno);
    return false;
  }
  return true;
}

std::string ConfineReader(const std::vector<std::string>& readable) {
  std::string applied;
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return applied;
  if (const int abi = LandlockVersion(); abi > 0 && Landlock(abi, readable))
    applied = "landlock " + std::to_string(abi);
  if (Seccomp()) applied += applied.empty() ? "seccomp" : ", seccomp";
  return applied;
}

}  // namespace pimbly::picture_io
