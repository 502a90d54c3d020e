// A mutation fuzz driver for the program's readers, run by CTest for a few seconds per reader in the
// host build (where the sanitizers are on):
//   reader_fuzz TARGET SECONDS WORKDIR [SEED_FILE...]
// Each round mutates a seed (the first takes the first seed as it is), writes it to WORKDIR/TARGET.input and
// hands it to the reader. The random seed comes from CORVANE_FUZZ_SEED (the clock when it is not set) and is
// printed at the start and with any failure, so that a failure can be repeated. A broken promise about an
// accepted input is copied to WORKDIR/TARGET.failure; a crash leaves its input in TARGET.input and prints
// the seed and round; an input that a reader works on for longer than CORVANE_FUZZ_INPUT_SECONDS (10 s by
// default) is copied to WORKDIR/TARGET.hang and ends the run.
#include "FuzzTargets.h"
#include "Mutator.h"

#include "shell/MessageBoxSeam.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#if !defined(_WIN32)
// The sanitizers' hook for a report that ends the program; absent without them.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));
#endif

namespace {

const long kMaxRounds = 200000;
const double kDefaultInputSeconds = 10.0;

// What a crash or a hang reports: the run's seed, the round and where its input is, formatted before each
// round so that a signal handler only has to write it.
char g_crashNote[1024];

void WriteCrashNote()
{
    const int ignored = static_cast<int>(write(STDOUT_FILENO, g_crashNote, std::strlen(g_crashNote)));
    (void)ignored;
}

extern "C" void OnFatalSignal(int signal)
{
    WriteCrashNote();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void InstallCrashNote()
{
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL})
        std::signal(signal, OnFatalSignal);
#if defined(SIGBUS)
    std::signal(SIGBUS, OnFatalSignal);
#endif
#if !defined(_WIN32)
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(WriteCrashNote);
#endif
}

// Ends the process when one input takes longer than its limit: the input is kept beside the others and the
// seed and round are printed. The reader cannot be interrupted, so the whole run ends.
class InputWatchdog {
public:
    InputWatchdog(double seconds, std::string input, std::string kept)
        : m_limit(std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds))),
          m_input(std::move(input)), m_kept(std::move(kept)), m_thread([this] { Watch(); })
    {
    }
    ~InputWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    // A new input starts (its round is the note's).
    void Start()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_deadline = std::chrono::steady_clock::now() + m_limit;
        m_busy = true;
        m_changed.notify_all();
    }
    void Finish()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_busy = false;
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_done) {
            if (!m_busy) {
                m_changed.wait(lock);
                continue;
            }
            const auto deadline = m_deadline;
            if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout && m_busy && !m_done &&
                m_deadline == deadline) {
                CopyFile(m_input, m_kept);
                std::printf("input took longer than %.1f s (kept in %s)\n",
                            std::chrono::duration<double>(m_limit).count(), m_kept.c_str());
                std::fflush(stdout);
                WriteCrashNote();
                std::_Exit(1);
            }
        }
    }
    static void CopyFile(const std::string& from, const std::string& to);

    const std::chrono::steady_clock::duration m_limit;
    const std::string m_input, m_kept;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_busy = false, m_done = false;
    std::thread m_thread;
};

int Silently(const MessageBoxRequest&) { return IDOK; }

bool ReadFile(const std::string& path, std::string* text)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text->append(buffer, n);
    std::fclose(f);
    return true;
}

bool WriteFile(const std::string& path, const std::string& text)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

void InputWatchdog::CopyFile(const std::string& from, const std::string& to)
{
    std::string text;
    if (ReadFile(from, &text))
        WriteFile(to, text);
}

double InputSeconds()
{
    const char* text = std::getenv("CORVANE_FUZZ_INPUT_SECONDS");
    const double seconds = text ? std::atof(text) : 0.0;
    return seconds > 0.0 ? seconds : kDefaultInputSeconds;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: reader_fuzz TARGET SECONDS WORKDIR [SEED_FILE...]\n");
        return 2;
    }
    const FuzzTarget* target = FindFuzzTarget(argv[1]);
    const double seconds = std::atof(argv[2]);
    const std::string workDir = argv[3];
    if (!target || !(seconds > 0)) {
        std::fprintf(stderr, "unknown target or no time: %s %s\n", argv[1], argv[2]);
        return 2;
    }
    SetMessageBoxSink(&Silently);

    std::vector<std::string> seeds = target->builtInSeeds(workDir);
    for (int i = 4; i < argc; ++i) {
        std::string text;
        if (!ReadFile(argv[i], &text)) {
            std::fprintf(stderr, "cannot read seed %s\n", argv[i]);
            return 2;
        }
        seeds.push_back(text);
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "no seed for %s\n", target->name);
        return 2;
    }

    const char* fixedSeed = std::getenv("CORVANE_FUZZ_SEED");
    const unsigned seed = fixedSeed && *fixedSeed ? static_cast<unsigned>(std::strtoul(fixedSeed, nullptr, 10))
                                                  : static_cast<unsigned>(std::time(nullptr));
    const std::string input = workDir + "/" + target->name + ".input";
    const double inputSeconds = InputSeconds();
    std::printf("%s: seed %u%s, %zu seed inputs, %.1f s per input; a crash leaves its input in %s\n", target->name,
                seed, fixedSeed && *fixedSeed ? " (CORVANE_FUZZ_SEED)" : " (the clock's)", seeds.size(), inputSeconds,
                input.c_str());
    std::fflush(stdout);
    InstallCrashNote();
    InputWatchdog watchdog(inputSeconds, input, workDir + "/" + target->name + ".hang");

    Mutator mutator(seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long rounds = 0, accepted = 0;
    for (; rounds < kMaxRounds && std::chrono::steady_clock::now() < end; ++rounds) {
        std::snprintf(g_crashNote, sizeof g_crashNote,
                      "%s: stopped in round %ld with seed %u: CORVANE_FUZZ_SEED=%u repeats it; its input is %s\n",
                      target->name, rounds, seed, seed, input.c_str());
        // The first seed once as it is (the reader must take it), then mutations of any seed.
        const std::string& base = rounds == 0 ? seeds[0] : seeds[mutator.Pick(seeds.size())];
        const std::string text = rounds == 0 ? base : mutator.Mutate(base);
        if (!WriteFile(input, text)) {
            std::fprintf(stderr, "cannot write %s\n", input.c_str());
            return 2;
        }
        bool taken = false;
        watchdog.Start();
        const std::string problem = target->check(input, workDir, &taken);
        watchdog.Finish();
        if (rounds == 0 && !taken) {
            std::printf("%s: the first seed input is refused (seed %u)\n", target->name, seed);
            return 1;
        }
        if (!problem.empty()) {
            const std::string kept = workDir + "/" + target->name + ".failure";
            WriteFile(kept, text);
            std::printf("%s: %s (input kept in %s)\n", target->name, problem.c_str(), kept.c_str());
            std::printf("%s: round %ld, seed %u: CORVANE_FUZZ_SEED=%u repeats it\n", target->name, rounds, seed, seed);
            return 1;
        }
        accepted += taken ? 1 : 0;
    }
    std::printf("%s: %ld inputs, %ld accepted, no fault\n", target->name, rounds, accepted);
    return 0;
}
