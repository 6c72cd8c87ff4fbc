#pragma once

#include "engine/behaviour.hpp"

namespace bf {

/// The ad break between two parts of the factory. After five seconds it sends the player on.
class loading final : public Behaviour {
 public:
  loading();

 private:
  void on_start() override;
  void wait();
};

}  // namespace bf
