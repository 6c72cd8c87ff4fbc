#pragma once

#include <array>

#include "stages/tap_chain.hpp"

namespace bf {

/// The chain that fills a mould of three rows of five, front row first, with a draw order for each row.
constexpr auto mould_links(int front, int middle, int back) {
  return std::to_array<TapChain::Link>({
      {"roll1", "1", {-2.67F, -0.52F}, front},
      {"roll2", "2", {-1.45F, -0.52F}, front},
      {"roll3", "3", {-0.29F, -0.51F}, front},
      {"roll4", "4", {0.91F, -0.51F}, front},
      {"roll5", "5", {2.18F, -0.53F}, front},
      {"roll6", "6", {-2.65F, -0.17F}, middle},
      {"roll7", "7", {-1.42F, -0.181F}, middle},
      {"roll8", "8", {-0.28F, -0.17F}, middle},
      {"roll9", "9", {0.9F, -0.181F}, middle},
      {"roll10", "10", {2.22F, -0.176F}, middle},
      {"roll11", "11", {2.16F, 0.176F}, back},
      {"roll12", "12", {0.906F, 0.161F}, back},
      {"roll13", "13", {-0.277F, 0.17F}, back},
      {"roll14", "14", {-1.44F, 0.144F}, back},
      {"roll15", "15", {-2.68F, 0.166F}, back},
  });
}

}  // namespace bf
