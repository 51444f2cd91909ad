/*
 * Fills a string with the raw words of a seeded 64-bit generator.
 */
#include "support/Noise.h"

#include <cstring>
#include <random>

namespace Testing
{

std::string Noise(std::size_t size, unsigned seed)
{
    std::mt19937_64 random(seed);
    // Has 8 bytes to spare, so the last word can be copied whole: for size 10, words go to 0 and
    // 8, and the end is cut off.
    std::string noise(size + sizeof(std::uint64_t), '\0');
    for (std::size_t at = 0; at < size; at += sizeof(std::uint64_t))
    {
        const std::uint64_t word = random();
        std::memcpy(&noise[at], &word, sizeof word);
    }
    noise.resize(size);
    return noise;
}

} // namespace Testing
