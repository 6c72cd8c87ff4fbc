#pragma once

#include "engine/behaviour.hpp"

namespace bf {

/// Lays its sprite round the piece that is live and pulsing, so that it stands out among fifteen of its kind.
/// It belongs on a root object.
class Halo final : public Behaviour {
 public:
  Halo() : Behaviour("Halo") {}

 private:
  void on_frame() override;
};

}  // namespace bf
