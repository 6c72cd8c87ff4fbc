#pragma once

#include <vector>

#include "ad_networks/local/ad_screen.hpp"
#include "ad_networks/local/connection.hpp"
#include "ad_networks/nimbo.hpp"
#include "engine/scene_files/library.hpp"

namespace bf {

/// Nimbo without a server. A moment after it is initialised, every placement has the test ad, again and again.
class LocalNimbo final : public nimbo::Network {
 public:
  /// What it has been told.
  struct Record {
    std::string game_id;
    bool test_mode = false;
    std::string last_placement;
  };

  LocalNimbo(Connection& connection, AdScreen& screen) : connection_(connection), screen_(screen) {}

  void read_ads(Library& library);  ///< Before any is shown.
  const Record& record() const { return record_; }

  void add_listener(nimbo::Listener& listener) override { listeners_.push_back(&listener); }
  void remove_listener(nimbo::Listener& listener) override { std::erase(listeners_, &listener); }
  void initialise(const std::string& game_id, bool test_mode) override;
  bool is_ready(const std::string& placement) const override;
  void show(const std::string& placement) override;

 private:
  template <class Callback, class... Arguments>
  void tell(Callback callback, const Arguments&... arguments);

  Connection& connection_;
  AdScreen& screen_;
  const Blueprint* ad_ = nullptr;
  std::vector<nimbo::Listener*> listeners_;
  bool loaded_ = false;
  Record record_;
};

}  // namespace bf
