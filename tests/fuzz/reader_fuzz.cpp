// A mutation fuzz driver for the program's readers, run by CTest for a few seconds per reader in the
// host build (where the sanitizers are on):
//   reader_fuzz TARGET SECONDS WORKDIR [SEED_FILE...]
// Each round mutates a seed (the first takes the first seed as it is), writes it to WORKDIR/TARGET.input and hands it to the reader; a crash leaves
// that input behind, a broken promise about an accepted input is copied to WORKDIR/TARGET.failure.
// CORVANE_FUZZ_SEED repeats a run (its seed is printed first).
#include "FuzzTargets.h"
#include "Mutator.h"

#include "shell/MessageBoxSeam.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

const long kMaxRounds = 200000;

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
    const unsigned seed = fixedSeed ? static_cast<unsigned>(std::strtoul(fixedSeed, nullptr, 10))
                                    : static_cast<unsigned>(std::time(nullptr));
    const std::string input = workDir + "/" + target->name + ".input";
    std::printf("%s: seed %u, %zu seed inputs; a crash leaves its input in %s\n", target->name, seed, seeds.size(),
                input.c_str());
    std::fflush(stdout);

    Mutator mutator(seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long rounds = 0, accepted = 0;
    for (; rounds < kMaxRounds && std::chrono::steady_clock::now() < end; ++rounds) {
        // The first seed once as it is (the reader must take it), then mutations of any seed.
        const std::string& base = rounds == 0 ? seeds[0] : seeds[mutator.Pick(seeds.size())];
        const std::string text = rounds == 0 ? base : mutator.Mutate(base);
        if (!WriteFile(input, text)) {
            std::fprintf(stderr, "cannot write %s\n", input.c_str());
            return 2;
        }
        bool taken = false;
        const std::string problem = target->check(input, workDir, &taken);
        if (rounds == 0 && !taken) {
            std::printf("%s: the first seed input is refused\n", target->name);
            return 1;
        }
        if (!problem.empty()) {
            const std::string kept = workDir + "/" + target->name + ".failure";
            WriteFile(kept, text);
            std::printf("%s: %s (input kept in %s)\n", target->name, problem.c_str(), kept.c_str());
            return 1;
        }
        accepted += taken ? 1 : 0;
    }
    std::printf("%s: %ld inputs, %ld accepted, no fault\n", target->name, rounds, accepted);
    return 0;
}
