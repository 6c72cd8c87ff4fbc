#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/behaviour.hpp"

namespace bf {

/// Every behaviour that a scene file may name.
class Registry {
 public:
  using Factory = std::function<std::unique_ptr<Behaviour>()>;

  struct Entry {
    Factory make;
    std::unique_ptr<const Behaviour> sample;  ///< Never attached: it tells which names the kind declares.
  };

  void add(const Factory& make) {
    auto sample = make();
    Entry& entry = entries_[sample->name()];
    entry = {make, std::move(sample)};
  }

  template <class Kind>
  void add() {
    add([] { return std::make_unique<Kind>(); });
  }

  const Entry* find(const std::string& name) const {
    const auto found = entries_.find(name);
    return found != entries_.end() ? &found->second : nullptr;
  }

 private:
  std::map<std::string, Entry> entries_;
};

}  // namespace bf
