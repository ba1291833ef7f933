/*
 * Turns names into SVG text and keeps one entry for each name. A sprite is a pointer to its entry,
 * so sprites of the same name compare equal. The text is read anew whenever it is asked for, its
 * group cut out and its colours swapped by plain string search. Only the shape is kept, from the
 * first time it is needed.
 */
#include "platform/graphics/sprite.h"

#include <map>
#include <optional>
#include <sstream>

#include "platform/core/log.h"
#include "platform/storage/assets.h"

namespace ember {

struct Sprite::Entry {
  std::string name;
  std::optional<Shape> shape;
};

namespace {

constexpr size_t kNowhere = std::string_view::npos;

std::string_view RootTag(std::string_view svg) {
  const size_t start = svg.find("<svg");
  const size_t end = svg.find('>', start);
  return end == kNowhere ? "" : svg.substr(start, end + 1 - start);
}

// The four numbers of an attribute, as two pairs.
std::pair<Vec2, Vec2> ReadPairs(std::string_view tag, std::string_view attribute) {
  const size_t start = tag.find(fmt::format("{}=\"", attribute));
  Vec2 first{0};
  Vec2 second{0};
  if (start != kNowhere) {
    // The 2 passes the equals sign and the quote, so "-8 -8 16 16" gives (-8, -8) and (16, 16).
    // Numbers that are missing stay 0.
    std::istringstream(std::string(tag.substr(start + attribute.size() + 2))) >> first.x >>
        first.y >> second.x >> second.y;
  }
  return {first, second};
}

// The group with that id, inside all the groups around it so that it keeps their paint.
std::string CutGroup(std::string_view svg, std::string_view id) {
  const std::string wanted = fmt::format("id=\"{}\"", id);
  std::vector<std::string_view> open;
  size_t start = kNowhere;
  size_t depth = 0;
  for (size_t at = svg.find('<'); at != kNowhere; at = svg.find('<', at + 1)) {
    const std::string_view tag = svg.substr(at, svg.find('>', at) + 1 - at);
    // A self-closing group has no end tag of its own and would leave the stack one too deep.
    if ((tag.starts_with("<g ") || tag == "<g>") && !tag.ends_with("/>")) {
      if (start == kNowhere && tag.find(wanted) != kNowhere) {
        start = at;
        depth = open.size();
      }
      open.push_back(tag);
    } else if (tag == "</g>" && !open.empty()) {
      open.pop_back();
      // `depth` counts the groups around the wanted one, so the stack is back at that size at its
      // own end tag, not at that of a group within it.
      if (start == kNowhere || open.size() != depth) continue;
      std::string group(svg.substr(start, at + tag.size() - start));
      for (; !open.empty(); open.pop_back()) group = fmt::format("{}{}</g>", open.back(), group);
      return group;
    }
  }
  return {};
}

std::string_view Definitions(std::string_view svg) {
  constexpr std::string_view kEnd = "</defs>";
  const size_t start = svg.find("<defs");
  const size_t end = svg.find(kEnd, start);
  return end == kNowhere ? "" : svg.substr(start, end + kEnd.size() - start);
}

std::string ReadDrawing(std::string_view name) {
  const size_t hash = name.find('#');
  const std::string svg =
      Assets::Read(fmt::format("art/{}.svg", name.substr(0, hash))).value_or("");
  if (hash == kNowhere) return svg;
  const std::string group = CutGroup(svg, name.substr(hash + 1));
  // The root tag comes along, so a group has the view and border of its whole file.
  return group.empty() ? "" : fmt::format("{}{}{}</svg>", RootTag(svg), Definitions(svg), group);
}

// A name may end in swaps of colours: "field/bomb#body|#ff0000=#0000ff".
std::string ReadSource(std::string_view name) {
  const size_t bar = name.rfind('|');
  const size_t equals = name.find('=', bar);
  if (equals == kNowhere) return ReadDrawing(name);
  const std::string_view from = name.substr(bar + 1, equals - bar - 1);
  const std::string_view to = name.substr(equals + 1);
  // The last swap is peeled off here and applied last: "a|x=y|y=z" turns x into y and then into z.
  std::string svg = ReadSource(name.substr(0, bar));
  // Going on after the replacement keeps a swap whose `to` contains `from` from running forever.
  for (size_t at = 0; !from.empty() && (at = svg.find(from, at)) != kNowhere; at += to.size()) {
    svg.replace(at, from.size(), to);
  }
  return svg;
}

}  // namespace

// A map's nodes stay where they are as it grows, so the pointers that sprites hold remain good.
auto& Sprite::Entries() {
  static std::map<std::string, Entry, std::less<>> entries;
  return entries;
}

Sprite::Sprite(std::string_view name) {
  if (name.empty()) return;
  auto found = Entries().find(name);
  if (found == Entries().end()) found = Entries().emplace(name, Entry{std::string(name)}).first;
  _entry = &found->second;
}

const std::string& Sprite::Name() const {
  static const std::string none;
  return _entry ? _entry->name : none;
}

bool Sprite::Exists() const { return !ReadSource(Name()).empty(); }

const Sprite::Shape& Sprite::GetShape() const {
  static const Shape none;
  if (!_entry) return none;
  // Kept even if the drawing is missing, as an all-zero shape, so this logs the error once for
  // each name.
  if (!_entry->shape) {
    const std::string svg = Source();
    const auto [corner, size] = ReadPairs(RootTag(svg), "viewBox");
    const auto [borderMin, borderMax] = ReadPairs(RootTag(svg), "data-border");
    // viewBox gives a corner and a size, where the view takes two corners.
    _entry->shape = {{corner, corner + size}, borderMin, borderMax};
  }
  return *_entry->shape;
}

std::string Sprite::Source() const {
  std::string svg = ReadSource(Name());
  if (svg.empty()) Log::Error("There is no drawing '{}'", Name());
  return svg;
}

std::vector<Sprite> Sprite::AllNamed() {
  std::vector<Sprite> all;
  for (const auto& [name, entry] : Entries()) all.emplace_back(name);
  return all;
}

}  // namespace ember
