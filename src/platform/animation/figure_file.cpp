/*
 * Reads figure files into parts, clips and transitions, and keeps each figure that loads. A file
 * is first laid over the one it builds on. FigureReader then walks the merged JSON: parts by
 * recursion, then clips, then transitions, which refer to clips by index and so need the names
 * gathered before them. Tracks add the parts they name to a list of targets that the clips share.
 * A reader serves for one Read, which moves its set out. Load adds the figure's name to what is
 * thrown on the way.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/animation/figure.h"
#include "platform/storage/json.h"

namespace ember {
namespace {

constexpr float kDefaultBlend = 0.08f;

template <class Names>
size_t IndexOf(const Names& names, std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) throw std::runtime_error(fmt::format("'{}' is not known here", name));
  return static_cast<size_t>(found - names.begin());
}

// A pair, or one number for both.
Vec2 ReadPair(const Json& object, const char* key, Vec2 fallback) {
  if (!object.contains(key)) return fallback;
  const Json& value = object[key];
  return value.is_number() ? Vec2{value.get<float>()}
                           : Vec2{value.at(0).get<float>(), value.at(1).get<float>()};
}

// "#rrggbb" or "#rrggbbaa".
Color ReadColor(const std::string& text) {
  const auto bits = static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
  // For "#ff000080" the shift leaves ff0000 as the colour, and the low byte 80 gives an alpha of
  // 128/255.
  return text.size() > 7 ? Color::Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255)
                         : Color::Hex(bits);
}

// A list of names, or one name.
std::vector<std::string> ReadNames(const Json& object, const char* key) {
  if (!object.contains(key)) return {};
  if (object[key].is_string()) return {object[key].get<std::string>()};
  return object[key].get<std::vector<std::string>>();
}

Transition::Condition ReadCondition(const std::string& text) {
  using Test = Transition::Condition::Test;
  // In the order of `Test`, since the index is cast to it.
  constexpr auto kTests = std::to_array<std::string_view>({"==", "!=", "<", ">"});
  Transition::Condition condition;
  std::string test;
  // Words are split at spaces: "speed > 3" fills all three, while "hit" leaves the test empty and
  // becomes a trigger. "speed>3" would be a trigger of that name.
  std::istringstream(text) >> condition.parameter >> test >> condition.value;
  condition.test = test.empty() ? Test::Trigger : static_cast<Test>(IndexOf(kTests, test));
  return condition;
}

// The file, laid over the one that it `uses`.
Json ReadWithBase(std::string_view name) {
  const Json file = ReadJsonAsset(fmt::format("animation/{}.json", name));
  if (!file.contains("uses")) return file;
  Json merged = ReadWithBase(file["uses"].get<std::string>());
  // A merge patch joins objects key by key but replaces arrays whole, and a null removes its key.
  // So clips can be changed one by one, while a file with its own "parts" must list them all.
  merged.merge_patch(file);
  return merged;
}

// Turns one figure file into its parts and clips.
class FigureReader {
 public:
  explicit FigureReader(std::string_view name)
      : _file(ReadWithBase(name)), _art(_file.value("art", std::string(name))) {}

  Figure Read() {
    Figure figure{ReadParts(_file)};
    if (!_file.contains("clips")) return figure;
    // Names and clips grow in step, so an index into one fits the other.
    for (const auto& [name, clip] : _file["clips"].items()) {
      _clipNames.push_back(name);
      _set.clips.push_back(ReadClip(name, clip));
    }
    for (const Json& transition : _file.value("transitions", Json::array())) {
      _set.transitions.push_back(ReadTransition(transition));
    }
    _set.start = _file.value("start", "");
    // Called only to throw: a wrong name fails here and not when the figure first plays.
    if (!_set.start.empty()) IndexOf(_clipNames, _set.start);
    _set.realTime = _file.value("realTime", false);
    _set.states = ReadNames(_file, "states");
    figure.animation = std::make_shared<AnimationSet>(std::move(_set));
    return figure;
  }

 private:
  Sprite ReadSprite(const std::string& name) const {
    if (!name.starts_with('#')) return Sprite(name);
    // With the art "fox", "#head" becomes "fox#head", and a swap from a to b adds "|a=b".
    std::string full = _art + name;
    // A named copy, because items() only refers to the object, and a temporary would be gone
    // before the loop ran.
    const Json swaps = _file.value("recolor", Json::object());
    for (const auto& [from, to] : swaps.items()) {
      full += fmt::format("|{}={}", from, to.get<std::string>());
    }
    return Sprite(full);
  }

  std::vector<Figure::Part> ReadParts(const Json& parent) const {
    std::vector<Figure::Part> parts;
    for (const Json& entry : parent.value("parts", Json::array())) {
      // The part's own initial values serve as the fallbacks below. The reference stays good
      // through the recursion, which fills a list of its own.
      Figure::Part& part = parts.emplace_back();
      part.name = entry.at("name");
      part.sprite = ReadSprite(entry.value("sprite", ""));
      part.pivot = ReadPair(entry, "pivot", part.pivot);
      part.shift = ReadPair(entry, "shift", part.shift);
      part.scale = ReadPair(entry, "scale", part.scale);
      part.angle = entry.value("angle", part.angle);
      part.depth = entry.value("depth", part.depth);
      part.order = entry.value("order", part.order);
      part.color = ReadColor(entry.value("color", "#ffffff"));
      part.hidden = entry.value("hidden", part.hidden);
      part.figure = entry.value("figure", "");
      if (entry.contains("particles")) part.particles = ReadParticles(entry["particles"]);
      part.parts = ReadParts(entry);
    }
    return parts;
  }

  ParticleSettings ReadParticles(const Json& entry) const {
    ParticleSettings p;
    for (const std::string& name : ReadNames(entry, "sprites"))
      p.sprites.push_back(ReadSprite(name));
    p.burst = entry.value("burst", p.burst);
    p.rate = entry.value("rate", p.rate);
    p.delay = entry.value("delay", p.delay);
    p.prewarm = entry.value("prewarm", p.prewarm);
    // Taken from the file and not from the entry, so that particles follow the same clock as the
    // clips.
    p.realTime = _file.value("realTime", p.realTime);
    p.area = ReadPair(entry, "area", p.area);
    // One number sets both ends of a range, so a "life" of 2 runs from 2 to 2.
    p.lifeRange = ReadPair(entry, "life", p.lifeRange);
    p.speedRange = ReadPair(entry, "speed", p.speedRange);
    p.directionRange = ReadPair(entry, "direction", p.directionRange);
    p.spinRange = ReadPair(entry, "spin", p.spinRange);
    p.sizeRange = ReadPair(entry, "size", p.sizeRange);
    p.gravity = ReadPair(entry, "gravity", p.gravity);
    p.drag = entry.value("drag", p.drag);
    p.sway = entry.value("sway", p.sway);
    p.endSize = entry.value("endSize", p.endSize);
    p.fadeIn = entry.value("fadeIn", p.fadeIn);
    p.fadeOut = entry.value("fadeOut", p.fadeOut);
    const std::string color = entry.value("color", "#ffffff");
    p.color = ReadColor(color);
    p.endColor = ReadColor(entry.value("endColor", color));
    return p;
  }

  Clip ReadClip(const std::string& name, const Json& entry) {
    Clip clip{name, entry.value("length", 0.0f), entry.value("loop", false)};
    clip.shows = ReadNames(entry, "shows");
    if (!entry.contains("tracks")) return clip;
    for (const auto& [path, keys] : entry["tracks"].items()) {
      clip.tracks.push_back(ReadTrack(path, keys));
    }
    return clip;
  }

  // `path` is "part.property", or only the property for the figure as a whole.
  Track ReadTrack(const std::string& path, const Json& keys) {
    // In the order of `Property`, since the index is cast to it.
    constexpr auto kProperties = std::to_array<std::string_view>(
        {"x", "y", "angle", "scale", "scaleX", "scaleY", "alpha", "tint", "sprite"});
    const size_t dot = path.rfind('.');
    const std::string part = dot == std::string::npos ? "" : path.substr(0, dot);
    // One index for a part across all clips lets the animator blend two clips target by target.
    if (std::ranges::count(_set.targets, part) == 0) _set.targets.push_back(part);

    // Without a dot, npos + 1 wraps to 0 and the whole path is the property.
    Track track{IndexOf(_set.targets, part),
                static_cast<Track::Property>(IndexOf(kProperties, path.substr(dot + 1)))};
    // A bare value holds for the whole clip.
    for (const Json& key : keys.is_array() ? keys : Json::array({Json::array({0, keys})})) {
      track.keys.push_back(ReadKey(track.property, key));
    }
    // Track::Apply relies on both: it reads a first key unchecked and searches by time. Equal
    // times pass, and the later key then holds from that moment.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) {
      throw std::runtime_error(path + " needs keys by rising time");
    }
    return track;
  }

  Track::Key ReadKey(Track::Property property, const Json& entry) const {
    constexpr auto kEases =
        std::to_array<std::string_view>({"smooth", "linear", "in", "out", "back", "step"});
    // An entry is a time, a value and perhaps an ease, as in [0.5, 10, "out"].
    Track::Key key{entry.at(0).get<float>()};
    if (property == Track::Property::Tint) {
      key.color = ReadColor(entry.at(1));
    } else if (property == Track::Property::Frame) {
      key.frame = ReadSprite(entry.at(1));
    } else {
      key.number = entry.at(1);
    }
    if (entry.size() > 2)
      key.ease = static_cast<Track::Ease>(IndexOf(kEases, entry[2].get<std::string>()));
    return key;
  }

  Transition ReadTransition(const Json& entry) const {
    Transition transition;
    transition.to = IndexOf(_clipNames, entry.at("to").get<std::string>());
    for (const std::string& name : ReadNames(entry, "from")) {
      transition.from.push_back(IndexOf(_clipNames, name));
    }
    // Without "from" a transition starts in every clip but its target, which it would otherwise
    // enter again and again while its conditions hold.
    for (size_t i = 0; i < _clipNames.size() && !entry.contains("from"); ++i) {
      if (i != transition.to) transition.from.push_back(i);
    }
    for (const std::string& text : ReadNames(entry, "when")) {
      transition.conditions.push_back(ReadCondition(text));
    }
    transition.atEnd = entry.value("atEnd", false);
    transition.blend = entry.value("blend", kDefaultBlend);
    return transition;
  }

  // Has to stay above `_art`, whose initial value is read from it.
  const Json _file;
  const std::string _art;
  std::vector<std::string> _clipNames;
  AnimationSet _set;
};

}  // namespace

const Figure& Figure::Load(std::string_view name) {
  // The nodes of a map do not move, so the references handed out stay good as more figures load.
  static std::map<std::string, Figure, std::less<>> figures;
  if (const auto found = figures.find(name); found != figures.end()) return found->second;
  try {
    // A failed read leaves nothing in the map, so the next call tries again.
    return figures.emplace(name, FigureReader(name).Read()).first->second;
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("figure '{}': {}", name, error.what()));
  }
}

}  // namespace ember
