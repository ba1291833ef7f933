/*
 * Small handles that turn a level name, mount id or rider id into preference keys and go to the
 * store on every call. Nothing is cached, so two handles with the same name or id see the same
 * data, and the setters can be const because they change only the store. A flag that was never
 * saved reads as false.
 */
#pragma once

#include <limits>
#include <string>

#include "game_state/saved/scrambled_prefs.h"

// What is saved of each level, mount and rider. A record holds only the start of its keys.
namespace ember {

// The player's progress on one level.
struct LevelSettings {
  explicit LevelSettings(std::string name) : Name(std::move(name)) {}

  bool Completed() const { return ScrambledPrefs::GetBool(Name + ".finished"); }
  void SetCompleted(bool value) const { ScrambledPrefs::SetBool(Name + ".finished", value); }

  bool Available() const { return ScrambledPrefs::GetBool(Name + ".available"); }
  void SetAvailable(bool value) const { ScrambledPrefs::SetBool(Name + ".available", value); }

  bool RewardGiven() const { return ScrambledPrefs::GetBool(Name + ".reward_given"); }
  void SetRewardGiven(bool value) const { ScrambledPrefs::SetBool(Name + ".reward_given", value); }

  // Failed attempts.
  int Trys() const { return ScrambledPrefs::GetInt(Name + ".trys"); }
  void SetTrys(int value) const { ScrambledPrefs::SetInt(Name + ".trys", value); }

  std::string Resource() const { return ScrambledPrefs::GetString(Name + ".resource"); }
  void SetResource(std::string_view value) const {
    ScrambledPrefs::SetString(Name + ".resource", value);
  }

  int Order() const {
    // A level with no saved order gets the largest int, so an ascending sort puts it behind those
    // that have one.
    return ScrambledPrefs::GetInt(Name + ".order", std::numeric_limits<int>::max());
  }
  void SetOrder(int value) const { ScrambledPrefs::SetInt(Name + ".order", value); }

  std::string Name;
};

// Whether the player has one level of one mount.
struct MountSettings {
  explicit MountSettings(int id) : ID(id) {}

  bool Available() const { return ScrambledPrefs::GetBool(Key("available")); }
  void SetAvailable(bool value) const { ScrambledPrefs::SetBool(Key("available"), value); }

  bool Bought() const { return ScrambledPrefs::GetBool(Key("bought")); }
  void SetBought(bool value) const { ScrambledPrefs::SetBool(Key("bought"), value); }

  // Clears the availability alone; a recorded purchase stays in the store.
  void Reset() const { SetAvailable(false); }

  int ID;

 private:
  // For id 3 and the flag "bought" the key is "3.mount.bought". Changing this format would cut
  // existing saves off from their values.
  std::string Key(const char* flag) const { return std::to_string(ID) + ".mount." + flag; }
};

// Whether the player has one rider.
struct CharacterSettings {
  explicit CharacterSettings(int id) : ID(id) {}

  bool Bought() const { return ScrambledPrefs::GetBool(Key()); }
  void SetBought(bool value) const { ScrambledPrefs::SetBool(Key(), value); }

  int ID;

 private:
  std::string Key() const { return std::to_string(ID) + ".character.bought"; }
};

}  // namespace ember
