#pragma once

#include <memory>

#include "engine/behaviour.hpp"

// Each stage is one file and shows nothing of itself but its factory.

namespace bf {

// machines/
std::unique_ptr<Behaviour> make_making_sheets();
std::unique_ptr<Behaviour> make_modeling1();
std::unique_ptr<Behaviour> make_mixing();
std::unique_ptr<Behaviour> make_sewing();
std::unique_ptr<Behaviour> make_pressing();

// chains/
std::unique_ptr<Behaviour> make_shapping();
std::unique_ptr<Behaviour> make_modeling2();
std::unique_ptr<Behaviour> make_capping();
std::unique_ptr<Behaviour> make_pasting();
std::unique_ptr<Behaviour> make_ball_making();

// drag/
std::unique_ptr<Behaviour> make_covering();
std::unique_ptr<Behaviour> make_boxing();
std::unique_ptr<Behaviour> make_packing();
std::unique_ptr<Behaviour> make_delivery();

}  // namespace bf
