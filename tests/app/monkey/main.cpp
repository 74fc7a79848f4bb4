// The monkey: random sequences of every window command on one window, checking the invariants
// after each step. `monkey` runs the fixed seeds; `monkey --seed S --steps N` replays one run.
// A broken invariant, or a step that takes longer than the watchdog allows, prints the seed, the
// step and the whole sequence as lines ready for a regression test, and fails.
#include "monkey.h"

#include <QApplication>
#include <QStandardPaths>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int DefaultSteps = 150;   // the checked build runs several times slower
constexpr int WatchdogSeconds = 60;
#else
constexpr int DefaultSteps = 1000;
constexpr int WatchdogSeconds = 20;
#endif
const std::vector<unsigned long long> FixedSeeds = {1, 2, 3, 4, 5};

// What the watchdog prints if a step never ends; written by the main thread only.
struct Journal {
    std::mutex lock;
    unsigned long long seed = 0;
    std::vector<std::string> steps;
    std::atomic<long long> stepStarted{0};   // steady-clock milliseconds, 0 between steps
};

long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void PrintSequence(std::FILE *out, unsigned long long seed, const std::vector<std::string> &steps,
                   const std::string &problem)
{
    std::fprintf(out, "monkey: seed %llu, step %zu: %s\n", seed, steps.size(), problem.c_str());
    std::fprintf(out, "monkey: replay with: monkey --seed %llu --steps %zu\n", seed, steps.size());
    std::fprintf(out, "// As a regression test:\n// EXPECT_EQ(slcmonkey::Replay({\n");
    for (const std::string &step : steps)
        std::fprintf(out, "//     \"%s\",\n", step.c_str());
    std::fprintf(out, "// }), \"\");\n");
    std::fflush(out);
}

void Watch(Journal &journal)
{
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const long long started = journal.stepStarted.load();
        if (started == 0 || NowMs() - started < WatchdogSeconds * 1000LL)
            continue;
        std::lock_guard<std::mutex> guard(journal.lock);
        PrintSequence(stderr, journal.seed, journal.steps,
                      "the step has run for over " + std::to_string(WatchdogSeconds) + " seconds");
        std::printf("0 passed, 1 failed\n");
        std::fflush(stdout);
        _exit(1);
    }
}

// Runs `steps` steps of one seed; true when every invariant held.
bool Run(Journal &journal, unsigned long long seed, int steps, bool verbose)
{
    std::mt19937_64 random(seed);
    slcmonkey::Monkey monkey;
    {
        std::lock_guard<std::mutex> guard(journal.lock);
        journal.seed = seed;
        journal.steps.clear();
    }
    for (int i = 0; i < steps; ++i) {
        const std::string step = monkey.NextStep(random);
        {
            std::lock_guard<std::mutex> guard(journal.lock);
            journal.steps.push_back(step);
        }
        if (verbose)
            std::fprintf(stderr, "%d: %s\n", i + 1, step.c_str());
        journal.stepStarted = NowMs();
        const std::string problem = monkey.Apply(step);
        journal.stepStarted = 0;
        if (!problem.empty()) {
            std::lock_guard<std::mutex> guard(journal.lock);
            PrintSequence(stderr, seed, journal.steps, problem);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);

    std::vector<unsigned long long> seeds = FixedSeeds;
    int steps = DefaultSteps;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            seeds = {std::strtoull(argv[++i], nullptr, 10)};
        } else if (arg == "--steps" && i + 1 < argc) {
            steps = std::atoi(argv[++i]);
        } else if (arg == "--verbose") {
            verbose = true;
        } else {
            std::fprintf(stderr, "usage: monkey [--seed S] [--steps N] [--verbose]\n");
            return 2;
        }
    }

    Journal journal;
    std::thread(Watch, std::ref(journal)).detach();
    int passed = 0, failed = 0;
    for (unsigned long long seed : seeds) {
        const bool held = Run(journal, seed, steps, verbose);
        ++(held ? passed : failed);
        std::printf("monkey: seed %llu, %d steps: %s\n", seed, steps, held ? "ok" : "failed");
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
