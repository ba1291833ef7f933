/*
 * Shows hints above the player according to the cell they stand on. A library that survives scene
 * changes maps ids to `Bubble` records, and the level's text is parsed into a map from cells to
 * those records. Each frame `Update` looks up the player's cell, closes the previous hint if the
 * cell has changed, and makes a copy of the new one. The visited flag is kept on the record, so it
 * outlasts the scene.
 */
#include "screens/tutorials/bubbles.h"

#include <ranges>

#include "game_state/audio/temp_audio_source.h"
#include "game_state/game_data.h"
#include "game_state/grid/grid.h"
#include "game_state/tags.h"
#include "platform/animation/animator.h"
#include "platform/storage/text_resources.h"
#include "platform/text/strings.h"
#include "screens/tutorials/tutorials.h"

namespace ember {
namespace {

// The integers of a line, up to one that is too large; whatever stands between them is ignored.
std::vector<int> IntegersIn(std::string_view line) {
  constexpr std::string_view kDigits = "0123456789";
  std::vector<int> integers;
  size_t begin = line.find_first_of(kDigits);
  while (begin != line.npos) {
    const size_t end = line.find_first_not_of(kDigits, begin);
    // A minus right before the digits is taken as their sign, so both "3 -2" and "3-2" give 3 and
    // -2.
    if (begin > 0 && line[begin - 1] == '-') --begin;
    const std::optional<int> integer = ParseNumber<int>(line.substr(begin, end - begin));
    if (!integer) break;
    integers.push_back(*integer);
    begin = line.find_first_of(kDigits, end);
  }
  return integers;
}

}  // namespace

void BubbleResourceContainer::OnCreate() {
  Object().KeepAcrossScenes();
  for (const Ref<Bubble>& bubble : Object().GetAllInChildren<Bubble>()) {
    // On a repeated id the first hint is kept and the loop ends, so the children after it are not
    // registered.
    if (!_bubbles.emplace(bubble->ID, bubble).second)
      return Log::Error("Two hints have the id {}", bubble->ID);
  }
}

Ref<Bubble> BubbleResourceContainer::FindByID(int id) const {
  const auto found = _bubbles.find(id);
  return found == _bubbles.end() ? nullptr : found->second;
}

void BubbleContainer::Start() { LoadBubbles(GameData::CurrentLevelBubblesResource()); }

void BubbleContainer::LoadBubbles(std::string_view resource) {
  if (!resource.empty()) ReadBubbles(LoadTextResource(resource).value_or(""));
}

void BubbleContainer::ReadBubbles(std::string_view text) {
  constexpr size_t kFields = 4;
  const Ref<BubbleResourceContainer> library = FindOfType<BubbleResourceContainer>();
  for (const auto line : std::views::split(text, '\n')) {
    const std::vector<int> fields = IntegersIn({line.begin(), line.end()});
    if (fields.size() < kFields) return;
    const Ref<Bubble> bubble = library->FindByID(fields[2]);
    if (!bubble) return Log::Warning("There is no hint {}", fields[2]);
    // The flag is written to the shared record: if one hint stands in two cells, the later line
    // decides for both.
    bubble->Repeat = fields[3] == 1;
    if (!Bubbles.emplace(Cell{fields[0], fields[1]}, bubble).second)
      return Log::Warning("Cell {} {} has two hints", fields[0], fields[1]);
  }
}

void BubbleContainer::Update() {
  if (!_char) {
    _char = FindWithTag(Tags::CHARACTER);
    return;
  }
  CurrentPlayerPosition = ExtUtils::FromVectorToInt(_char->Position());
  const auto found = Bubbles.find({CurrentPlayerPosition.x, CurrentPlayerPosition.y});
  if (found == Bubbles.end()) return CloseLast(false);

  Bubble& bubble = *found->second;
  if (_lastActiveBubble && _lastActiveBubbleID == bubble.ID) return;
  CloseLast(true);
  if (bubble.Repeat || !std::exchange(bubble.CharVisited, true)) CreateBubble(bubble);
}

void BubbleContainer::CloseLast(bool immediate) {
  // The id is dropped but the reference stays, so on a cell without a hint this asks the old one
  // to close every frame. `DestroyObj` therefore has to bear repeated calls until the object is
  // gone.
  _lastActiveBubbleID = kNone;
  if (_lastActiveBubble) _lastActiveBubble->Get<IBubble>()->DestroyObj(immediate);
}

void BubbleContainer::CreateBubble(Bubble& bubble) {
  _lastActiveBubble = nullptr;
  _lastActiveBubbleID = kNone;
  if (!bubble.BubbleObj) return;
  GameObject& copy = Instantiate(bubble.BubbleObj, Position());
  _lastActiveBubble = copy;
  _lastActiveBubbleID = bubble.ID;
  copy.SetParent(_char);
  copy.SetLocalPosition(_bubblePos);
  // Emptying the template on the shared record makes this the last copy of a video hint, even if
  // it repeats.
  if (copy.Get<VideoBubble>()) bubble.BubbleObj = {};
  // Comes after the parenting above, because a video hint detaches itself from its parent here.
  Guarded([&] { copy.Get<IBubble>()->Start(Object()); });
}

void BubbleAnim::Start(GameObject&) { TempAudioSource::Create(openClip); }

void BubbleAnim::DestroyBubble(bool now) {
  if (!std::exchange(_started, true)) StartRoutine(Close(now));
}

Routine BubbleAnim::Close(bool now) {
  constexpr float kClosingTime = 0.5f;
  // With an `Interval` of 2, the bubble goes 2.5 s after the call, or after 0.5 s if closed at
  // once.
  if (!now) co_await Seconds{Interval};
  Get<Animator>()->SetBool("destroy", true);
  Destroy(Object(), kClosingTime);
}

void BubbleAnim::Confine(Placement& placement) {
  placement.order = drawOrder;
  placement.flat = true;
}

}  // namespace ember
