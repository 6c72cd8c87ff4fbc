/*
 * Steps sequences and tracks when they are next due. `begin_frame` releases those that wait for a
 * frame, `run_next` runs one due step per call, and `sweep` frees what has ended. Stopping only
 * marks a run, since its coroutine may be the one now running.
 */
#include "engine/scheduler.hpp"

#include <algorithm>

namespace bf {

void Scheduler::start(const Behaviour& owner, std::string_view name, Sequence sequence) {
  runs_.push_back({&owner, std::string(name), std::move(sequence)});
  step(runs_.back());
}

void Scheduler::stop(const Behaviour& owner, std::string_view name) {
  for (Run& run : runs_) {
    if (run.owner == &owner && run.name == name) run.over = true;
  }
}

void Scheduler::stop_all(const Behaviour& owner) {
  for (Run& run : runs_) {
    if (run.owner == &owner) run.over = true;
  }
}

void Scheduler::begin_frame() {
  for (Run& run : runs_) {
    if (run.due == never) run.due = now_;
  }
}

Time Scheduler::until_due() const {
  Time soonest = never;
  for (const Run& run : runs_) {
    if (!run.over) soonest = std::min(soonest, run.due);
  }
  return soonest - now_;
}

bool Scheduler::run_next() {
  Run* first = nullptr;
  for (Run& run : runs_) {
    // The lowest ticket wins, so of two due runs the one whose wait began first goes first, even
    // if it fell due later.
    if (!run.over && run.due <= now_ && (first == nullptr || run.ticket < first->ticket)) first = &run;
  }
  if (first != nullptr) step(*first);
  return first != nullptr;
}

void Scheduler::sweep() {
  runs_.remove_if([](const Run& run) { return run.over; });
}

void Scheduler::step(Run& run) {
  std::optional<Time> wait;
  output_.guard([&] { wait = run.sequence.step(); });
  if (!wait) {
    run.over = true;
    return;
  }
  // A wait of 0 is parked at `never` until `begin_frame`, so it cannot keep `run_next` busy
  // without end.
  run.due = *wait > Time::zero() ? now_ + *wait : never;
  run.ticket = ++tickets_;
}

}  // namespace bf
