#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>

#include "engine/output.hpp"
#include "engine/sequence.hpp"

namespace bf {

class Behaviour;

/// Keeps the running sequences and resumes each when its wait is over.
class Scheduler {
 public:
  Scheduler(const Time& now, Output& output) : now_(now), output_(output) {}

  /// Runs the first step at once.
  void start(const Behaviour& owner, std::string_view name, Sequence sequence);
  void stop(const Behaviour& owner, std::string_view name);
  void stop_all(const Behaviour& owner);

  /// Makes the waits of 0 due.
  void begin_frame();
  /// The time until the next step is due.
  Time until_due() const;
  /// Runs the due step that was scheduled first; false if none is due.
  bool run_next();
  /// Frees what has ended. Never called from within a step, so a sequence may stop itself.
  void sweep();

 private:
  static constexpr Time never = Time::max();

  struct Run {
    const Behaviour* owner;
    std::string name;
    Sequence sequence;
    Time due = never;  // Also while it waits for the next frame.
    std::uint64_t ticket = 0;
    bool over = false;
  };

  void step(Run& run);

  const Time& now_;
  Output& output_;
  std::list<Run> runs_;  // A list, since a step may start other sequences.
  std::uint64_t tickets_ = 0;
};

}  // namespace bf
