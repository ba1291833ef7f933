#pragma once

#include <set>

#include "load_test/dummy_client.h"

namespace ember {

// Keeps `ClientsNumber` dummies alive against the master and game servers, each for a random 5 to
// 29 s before another takes its place, and measures the bytes that they move each second.
class ServerCrushTesting final : public Component {
 public:
  static constexpr float kStep = 0.1f;
  static constexpr int kShortestLife = 5;
  static constexpr int kLongestLife = 29;

  // What one second moved, with the dummies connected at its end.
  struct Measurement {
    int connected = 0;
    int received = 0;
    int sent = 0;
  };

  ServerCrushTesting(LoadTestSettings settings, int clients, float seconds = 3600)
      : ClientsNumber(clients), _settings(std::move(settings)), _length(seconds) {}

  // Ids that no dummy holds.
  static inline PerBoot<std::set<int>> FreeIDs;

  const int ClientsNumber;
  // Filled only by `CreateDummies`, which nothing in the harness starts.
  std::vector<Ref<DummyClient>> DClients;
  int TotalBytesRecieve = 0;
  int TotalBytesSend = 0;

  // Raised once a second.
  Signal<const Measurement&> Measured;

  // The main routine has run its length; the dummies still alive run out their lives.
  bool Done() const { return _done; }
  int Alive() const;
  int Connected() const;
  bool AnyEverConnected() const { return _anyEverConnected; }

  Routine CreateDummies();

 private:
  void Start() override;
  void Update() override { CalcBandwidth(); }

  Routine CreateAndDestroyDummies();
  void CalcBandwidth();
  Ref<DummyClient> AddDummy(int id, const std::string& guid);

  const LoadTestSettings _settings;
  const float _length;
  std::vector<Ref<DummyClient>> _dummies;
  float _t = 0;
  bool _done = false;
  bool _anyEverConnected = false;
};

}  // namespace ember
