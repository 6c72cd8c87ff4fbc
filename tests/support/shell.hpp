#pragma once

#include <filesystem>
#include <string>

namespace bf {

struct Outcome {
  int exit_code;
  std::string printed;  ///< Both streams.
};

/// Runs a shell command with no input, and with the build folder first on the path.
Outcome run(const std::string& command);

/// A folder that is gone after the test.
class Scratch {
 public:
  Scratch();
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  std::string operator/(const std::string& name) const { return folder_ / name; }

 private:
  std::filesystem::path folder_;
};

}  // namespace bf
