#include "load_test/server_crush_testing.h"

#include "platform/crypto/guid.h"

namespace ember {

int ServerCrushTesting::Alive() const {
  return static_cast<int>(
      std::ranges::count_if(_dummies, [](const auto& dummy) { return static_cast<bool>(dummy); }));
}

int ServerCrushTesting::Connected() const {
  return static_cast<int>(std::ranges::count_if(_dummies, [](const Ref<DummyClient>& dummy) {
    return dummy && dummy->State == ClientState::Connected;
  }));
}

Routine ServerCrushTesting::CreateDummies() {
  const std::string guid = NewGuid();
  for (size_t i = 0; i < DClients.size(); ++i) {
    DClients[i] = AddDummy(static_cast<int>(i), fmt::format("{}___{}", guid, i));
    co_await Seconds{kStep};
  }
}

void ServerCrushTesting::Start() {
  FreeIDs->clear();
  for (int id = 0; id < ClientsNumber; ++id) FreeIDs->insert(id);
  DClients.resize(static_cast<size_t>(std::max(ClientsNumber, 0)));
  DummyClient::Rnd = RandomGenerator(Random::Generator().Next());
  StartRoutine(CreateAndDestroyDummies());
}

Routine ServerCrushTesting::CreateAndDestroyDummies() {
  const std::string baseGuid = NewGuid();
  float elapsed = 0;
  while (true) {
    if (Alive() < ClientsNumber && !FreeIDs->empty()) {
      const int id = *FreeIDs->begin();
      FreeIDs->erase(FreeIDs->begin());
      const Ref<DummyClient> dummy = AddDummy(id, fmt::format("{}___{}", baseGuid, id));
      _dummies.push_back(dummy);
      const int life = Random::Range(kShortestLife, kLongestLife + 1);
      Destroy(dummy->Object(), static_cast<float>(life));
    }
    std::erase(_dummies, nullptr);
    elapsed += kStep;
    co_await Seconds{kStep};
    if (elapsed > _length) break;
  }
  Log::Debug("DONE!");
  _done = true;
}

Ref<DummyClient> ServerCrushTesting::AddDummy(int id, const std::string& guid) {
  GameObject& object = CreateObject(fmt::format("dummy {}", id));
  object.KeepAcrossScenes();
  auto& dummy = object.Add<DummyClient>(_settings);
  dummy.MyID = id;
  dummy.MyGuid = guid;
  return dummy;
}

void ServerCrushTesting::CalcBandwidth() {
  for (const Ref<DummyClient>& dummy : _dummies) {
    if (dummy && dummy->EverConnected()) _anyEverConnected = true;
  }
  _t += Time::Delta();
  if (_t < 1) return;
  const DummyClient::Traffic traffic = DummyClient::TakeTraffic();
  TotalBytesRecieve = traffic.received;
  TotalBytesSend = traffic.sent;
  _t = 0;
  Measured.Raise({Connected(), TotalBytesRecieve, TotalBytesSend});
}

}  // namespace ember
