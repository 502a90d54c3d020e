// Mutations of a reader's input for the fuzz driver: byte flips, inserted, deleted and repeated spans,
// swapped lines, cut files, and numbers replaced by the values that break readers (0, -1, the edges of
// an int, huge, tiny, not a number, infinite).
#pragma once

#include <cstdint>
#include <random>
#include <string>

class Mutator {
public:
    explicit Mutator(uint32_t seed) : m_random(seed) {}

    // One to four mutations of `input`.
    std::string Mutate(const std::string& input);
    // An index below n (n > 0).
    size_t Pick(size_t n) { return Below(n); }

private:
    size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(m_random); }
    void MutateOnce(std::string& text);
    void ReplaceNumber(std::string& text);
    void SwapLines(std::string& text);

    std::mt19937 m_random;
};
