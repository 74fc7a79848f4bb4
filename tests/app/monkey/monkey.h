#pragma once
// A random user of the main window: steps chosen from everything a user can do, each written as
// a line of text that replays it exactly, and the invariants that must hold after every step.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace slcmonkey {

// One window and its files, driven step by step.
class Monkey {
public:
    Monkey();
    ~Monkey();
    Monkey(const Monkey &) = delete;
    Monkey &operator=(const Monkey &) = delete;

    // A step drawn at random, as the text that Apply takes.
    std::string NextStep(std::mt19937_64 &random);
    // Carries out one step and checks every invariant; "" when all hold, else the first that
    // does not. A step that is not understood is a failure too.
    std::string Apply(const std::string &step);

private:
    struct Window;
    Window *m_window;
};

// Applies `steps` to a fresh window in order; "" when every invariant held after every step,
// else "step N (text): problem".
std::string Replay(const std::vector<std::string> &steps);

} // namespace slcmonkey
