/*
 * Wraps a Mersenne Twister, seeded from random_device, whose state lives inside the returned
 * function.
 */
#include "engine/random.h"

#include <random>

namespace engine {

RandomGenerator FreshRandomGenerator() {
  return [bits = std::mt19937(std::random_device()())]() mutable {
    return BitsToFraction(static_cast<std::uint32_t>(bits()));
  };
}

}  // namespace engine
