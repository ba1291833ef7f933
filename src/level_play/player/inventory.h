/*
 * Keeps a character's bomb and speed counters and offers them through whoever carries them.
 * IInventoryInfo stores no numbers: its getters and setters go through the virtual Inventory(), so
 * a write there shows up at once in the component.
 */
#pragma once

#include "platform/core/core.h"

namespace ember {

class MountInfo;

// A character's counters.
class SimpleInventory final : public Component {
 public:
  void TakeStatsOf(const MountInfo& mount);

  int TotalBombs = 0;
  int TotalBombSize = 0;  // The fire length.
  int BaseMountSpeed = 0;
  int CurrentBombs = 0;  // Still to be laid.
  int CurrentBombSize = 0;
  int CurrentMountSpeed = 0;
};

// The same counters, through the player or bot that has them.
class IInventoryInfo {
 public:
  virtual ~IInventoryInfo() = default;
  // CharacterControl can answer this only after its OnCreate has added the component.
  virtual SimpleInventory& Inventory() const = 0;

  int TotalBombs() const { return Inventory().TotalBombs; }
  int TotalBombSize() const { return Inventory().TotalBombSize; }
  int BaseMountSpeed() const { return Inventory().BaseMountSpeed; }
  int CurrentBombs() const { return Inventory().CurrentBombs; }
  int CurrentBombSize() const { return Inventory().CurrentBombSize; }
  int CurrentMountSpeed() const { return Inventory().CurrentMountSpeed; }

  // Totals and current values move separately: with 1 bomb in hand, SetTotalBombs(2) leaves
  // CurrentBombs at 1.
  void SetTotalBombs(int value) { Inventory().TotalBombs = value; }
  void SetTotalBombSize(int value) { Inventory().TotalBombSize = value; }
  void SetBaseMountSpeed(int value) { Inventory().BaseMountSpeed = value; }
  void SetCurrentBombs(int value) { Inventory().CurrentBombs = value; }
  void SetCurrentBombSize(int value) { Inventory().CurrentBombSize = value; }
  void SetCurrentMountSpeed(int value) { Inventory().CurrentMountSpeed = value; }
};

}  // namespace ember
