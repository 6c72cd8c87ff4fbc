/*
 * Learns an image's size or a clip's length from the first and last bytes of its file, without
 * decoding it. Both probes read the two ends, check the markers there and only then take numbers
 * from fixed places. A file that cannot be read or fails a check throws an AssetError that names
 * it.
 */
#include "engine/media.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string_view>

#include "engine/errors.hpp"

namespace bf {
namespace {

struct Ends {
  std::string head;
  std::string tail;
};

// The first and last bytes of a file, or fewer if it is shorter.
Ends read_ends(const std::string& file, std::uintmax_t head, std::uintmax_t tail) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  std::ifstream stream(file, std::ios::binary);
  if (error || !stream) throw AssetError("cannot read " + file);

  // The two ends overlap in a short file, and each is cut to its size, so callers must check the
  // length before they index.
  Ends ends{std::string(std::min(head, size), '\0'), std::string(std::min(tail, size), '\0')};
  stream.read(ends.head.data(), std::ssize(ends.head));
  stream.seekg(-std::ssize(ends.tail), std::ios::end);
  stream.read(ends.tail.data(), std::ssize(ends.tail));
  return ends;
}

std::uint64_t big_endian(std::string_view bytes) {
  // Taking each byte as unsigned keeps values from 128 up from turning negative and spoiling the
  // sum.
  return std::accumulate(bytes.begin(), bytes.end(), std::uint64_t{0},
                         [](std::uint64_t sum, unsigned char byte) { return sum << 8U | byte; });
}

std::uint64_t little_endian(std::string bytes) {
  std::reverse(bytes.begin(), bytes.end());
  return big_endian(bytes);
}

}  // namespace

Image probe_image(const std::string& file) {
  constexpr std::size_t header_size = 24;
  constexpr std::uint64_t longest_side = 8192;

  const auto [head, tail] = read_ends(file, header_size, 8);
  // A PNG closes with the IEND chunk, whose name and checksum fill the last 8 bytes, so a file
  // that was cut short fails here.
  if (head.size() == header_size && head.starts_with("\x89PNG") && tail.starts_with("IEND")) {
    const std::uint64_t width = big_endian(head.substr(16, 4));
    const std::uint64_t height = big_endian(head.substr(20, 4));
    if (std::min(width, height) > 0 && std::max(width, height) <= longest_side) {
      return {std::filesystem::path(file).stem(), file, Vec2(width, height) / pixels_per_unit};
    }
  }
  throw AssetError("damaged image " + file);
}

Clip probe_clip(const std::string& file) {
  constexpr std::size_t header_size = 44;
  constexpr std::size_t longest_page = 65307;
  constexpr std::uint64_t longest_clip_seconds = 3600;

  // The last page is flagged as such and counts all the samples before its end.
  const auto [head, tail] = read_ends(file, header_size, longest_page);
  // The length is given because the pattern contains a zero byte, at which a plain literal would
  // end.
  const std::size_t last_page = tail.rfind(std::string_view("OggS\0", 5));
  // The header check must come first: it ensures at least 44 bytes, so the subtraction of 14
  // cannot wrap. If no page was found, last_page is the largest value and fails the comparison.
  if (head.size() == header_size && head.starts_with("OggS") && head.substr(29, 6) == "vorbis" &&
      last_page < tail.size() - 14 && (tail[last_page + 5] & 4) != 0) {
    const std::uint64_t rate = little_endian(head.substr(40, 4));
    const std::uint64_t samples = little_endian(tail.substr(last_page + 6, 8));
    // A rate of 0 fails here too, which keeps the division below from being by 0. At a rate of
    // 44100, 88200 samples make 2 seconds.
    if (samples < rate * longest_clip_seconds) {
      return {file, to_time(Seconds(static_cast<double>(samples) / static_cast<double>(rate)))};
    }
  }
  throw AssetError("damaged sound " + file);
}

}  // namespace bf
