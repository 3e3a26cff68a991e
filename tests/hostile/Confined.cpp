/*
 * Runs a test body in a forked child that gives up its rights before the body starts. BeTheChild
 * sets the resource limits, then ConfineFiles restricts file access through Landlock and
 * ConfineCalls filters system calls through seccomp. Meanwhile RunConfined polls the child, kills
 * it when it uses too much memory or time, and turns its exit status into a test result. The two
 * share an unnamed log file that receives the child's standard error.
 */
#include "hostile/Confined.h"

#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/landlock.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "hostile/Dice.h"
#include "platform/scene/FrameLoop.h"
#include "support/Folders.h"

namespace test {
namespace {

// Exit code for a child that could not be confined. It must differ from 0 and 1, with which the
// child reports its test result.
constexpr int kUnconfined = 77;
constexpr long kMostMemory = 3L << 30;
constexpr rlim_t kLargestFile = 1L << 30;
constexpr rlim_t kProcessorSeconds = 60;

bool ConfineFiles() {
    // The rights of Landlock's third version, the first that covers truncation.
    constexpr __u64 kAll = (1 << 15) - 1;
    constexpr __u64 kRead = LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR;
    const landlock_ruleset_attr handled{kAll};
    // Every right named here is denied unless a rule below grants it. A kernel that does not know
    // one of them refuses the set, and then the final calls fail too.
    const long rules = syscall(SYS_landlock_create_ruleset, &handled, sizeof handled, 0);
    const auto allow = [&](const std::string& folder, __u64 rights) {
        const landlock_path_beneath_attr rule{rights, open(folder.c_str(), O_PATH | O_CLOEXEC)};
        return syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &rule, 0) == 0;
    };
    // Listing "/" is left out, so that nothing walks the whole disk.
    allow("/", LANDLOCK_ACCESS_FS_READ_FILE);
    // The results are ignored here: a folder that is missing just gets no rule, which only narrows
    // the access.
    for (const char* folder : {"/usr", "/etc", "/proc", "/var/cache"})
        allow(folder, kRead);
    return allow(TempPath(), kAll & ~LANDLOCK_ACCESS_FS_EXECUTE) &&
           syscall(SYS_landlock_restrict_self, rules, 0) == 0;
}

bool ConfineCalls() {
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    const auto answer = [&](__u32 call, __u32 error) {
        // On a match the next statement runs and returns the error. Otherwise it is skipped and
        // the following test is reached.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | error));
    };
    answer(SYS_socket, EACCES);
    // Landlock does not cover a file's mode. These do nothing and report success.
    answer(SYS_fchmodat, 0);
#ifdef SYS_chmod
    answer(SYS_chmod, 0);
#endif
    // Must stay last, since it lets through each call that no test above has answered.
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    return prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

void Limit(int resource, rlim_t most) {
    // The hard limit is set along with the soft one, so an ordinary process cannot raise it again.
    const rlimit limit{most, most};
    setrlimit(resource, &limit);
}

[[noreturn]] void BeTheChild(const std::function<void()>& body, int log) {
    dup2(log, STDERR_FILENO);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Limit(RLIMIT_CPU, kProcessorSeconds * Rounds());
    Limit(RLIMIT_FSIZE, kLargestFile);
    // A write beyond the file limit then fails with an error instead of killing the child.
    std::signal(SIGXFSZ, SIG_IGN);
    setenv("XDG_CACHE_HOME", TempPath("cache").c_str(), 1);
    // An unprivileged process must give up new privileges before the kernel accepts either a
    // Landlock ruleset or a seccomp filter, so the order matters.
    if (mkdir(TempPath("work").c_str(), 0700) != 0 || chdir(TempPath("work").c_str()) != 0 ||
        prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || !ConfineFiles() || !ConfineCalls())
        _exit(kUnconfined);

    EXPECT_NO_THROW(body());
    engine::FrameLoop::Shutdown();
    // Failures are recorded only in the child's own memory; the exit code carries them to the
    // parent.
    std::exit(testing::Test::HasFailure());
}

long MemoryOf(pid_t process) {
    // The file counts in pages, with the resident ones second. If it cannot be read, the result is
    // 0 and the process does not count as greedy.
    long size = 0, resident = 0;
    std::ifstream(fmt::format("/proc/{}/statm", process)) >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

std::string EndOf(int file) {
    std::string text(16'000, '\0');
    // Of 20,000 bytes the last 16,000 are read, from offset 4,000. A shorter file is read from its
    // start, and the text is cut to what was read.
    const off_t start = std::max<off_t>(0, lseek(file, 0, SEEK_END) - std::ssize(text));
    text.resize(std::max<ssize_t>(0, pread(file, text.data(), text.size(), start)));
    return text;
}

}  // namespace

void RunConfined(const std::function<void()>& body) {
    using namespace std::chrono;
    const int log = open(TempPath().c_str(), O_TMPFILE | O_RDWR | O_APPEND, 0600);
    ASSERT_GE(log, 0);
    // Text still buffered at the fork would otherwise be printed twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        BeTheChild(body, log);

    const auto deadline = steady_clock::now() + 170s * Rounds();
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        const bool greedy = MemoryOf(child) > kMostMemory;
        if (greedy || steady_clock::now() > deadline) {
            ADD_FAILURE() << (greedy ? "It eats the memory." : "It hangs.");
            kill(child, SIGKILL);
            // Collects the killed child, so that no zombie remains and status holds the signal.
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kUnconfined)
        GTEST_SKIP() << "Confining a process takes Landlock, as of Linux 6.2.";
    EXPECT_EQ(status, 0) << EndOf(log) << "\n" << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
    close(log);
}

}  // namespace test
