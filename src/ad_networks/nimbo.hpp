#pragma once

#include <string>

// What the game needs of the Nimbo network. It loads its own ads, and calls its listener on the main thread.

namespace bf::nimbo {

/// The placement without a name, where the interstitials are.
inline const std::string default_placement;

enum class Result { failed, skipped, finished };

class Listener {
 public:
  virtual ~Listener() = default;
  virtual void on_nimbo_ready(const std::string& placement) = 0;
  virtual void on_nimbo_error(const std::string& message) = 0;
  virtual void on_nimbo_start(const std::string& placement) = 0;
  virtual void on_nimbo_finish(const std::string& placement, Result result) = 0;
};

class Network {
 public:
  virtual ~Network() = default;

  virtual void add_listener(Listener& listener) = 0;     ///< It must be removed before it goes.
  virtual void remove_listener(Listener& listener) = 0;  ///< Does nothing if it was never added.
  virtual void initialise(const std::string& game_id, bool test_mode) = 0;

  virtual bool is_ready(const std::string& placement) const = 0;
  virtual void show(const std::string& placement) = 0;  ///< One that is not ready finishes as failed.
};

}  // namespace bf::nimbo
