// Random numbers r with 0 <= r < 1.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Each call draws the next number. A copy would repeat the sequence: share it by reference.
using RandomGenerator = std::function<float()>;

// A generator that starts from a different state every time.
RandomGenerator FreshRandomGenerator();

// Keeps only the 24 bits that a float holds exactly. Scaling all 32, as the standard
// distributions do, can round up to 1.
constexpr float BitsToFraction(std::uint32_t bits) {
  return static_cast<float>(bits >> 8) * 0x1p-24F;
}

}  // namespace engine
