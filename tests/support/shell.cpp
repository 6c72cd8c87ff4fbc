/*
 * Runs shell commands and captures what they print, and makes temporary folders that are deleted
 * along with their owner.
 */
#include "support/shell.hpp"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

namespace bf {

Outcome run(const std::string& command) {
  // exec redirects the shell itself, so each part of a compound command inherits both streams.
  const std::string whole = "PATH='" BF_BUILD "':$PATH; exec 2>&1 </dev/null; " + command;
  FILE* pipe = popen(whole.c_str(), "r");
  if (pipe == nullptr) return {-1, "no shell"};
  std::string printed;
  for (int letter = std::fgetc(pipe); letter != EOF; letter = std::fgetc(pipe))
    printed += static_cast<char>(letter);
  const int status = pclose(pipe);
  // A shell ended by a signal has no exit code and gives -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, printed};
}

Scratch::Scratch() {
  std::string name = std::filesystem::temp_directory_path() / "ball-factory-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
  folder_ = name;
}

Scratch::~Scratch() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace bf
