/*
 * Keeps named values in a vector and turns each into a text line whose place follows its index.
 * ShowValue stores first and draws second, Set goes through ShowValue once the name is known, and
 * the index operator only reads. Storing works with Show off too, so a value can be read back
 * while nothing is drawn.
 */
#include "online/match/data_visualizer.h"

#include "platform/ui/rect.h"

namespace ember {
namespace {

constexpr Vec2 kFirstLine{10, 10};
constexpr Vec2 kLineSize{300, 100};
constexpr float kLineSpacing = 40;
constexpr TextStyle kStyle{.size = 30, .color = Color::Hex(0xffffff), .align = Anchor::kTopLeft};

}  // namespace

void DataVisualizer::OnCreate() {
  if (!Instance) Instance = *this;
}

void DataVisualizer::ShowValue(const std::string& name, std::string value) {
  if (ValueInfo* info = Find(name)) {
    info->value = std::move(value);
    return Draw(*info, static_cast<size_t>(info - Data.data()));
  }
  Data.push_back({name, std::move(value), nullptr});
  Draw(Data.back(), Data.size() - 1);
}

const std::string& DataVisualizer::operator[](const std::string& name) const {
  const auto found = std::ranges::find(Data, name, &ValueInfo::name);
  if (found == Data.end()) throw std::out_of_range("no value is shown as " + name);
  return found->value;
}

void DataVisualizer::Set(const std::string& name, std::string value) {
  if (!Find(name)) return Log::Error("Add name to this value first!");
  ShowValue(name, std::move(value));
}

DataVisualizer::ValueInfo* DataVisualizer::Find(const std::string& name) {
  const auto found = std::ranges::find(Data, name, &ValueInfo::name);
  return found == Data.end() ? nullptr : &*found;
}

void DataVisualizer::Draw(ValueInfo& info, size_t index) {
  if (!Show) return;
  // The line is made at the first draw with Show on and reused after that. Index 2 gives the
  // corner (10, 90), and half the line size moves the point handed to the rect to (160, 140).
  if (!info.line) {
    GameObject& line = Object().AddChild(info.name);
    const Vec2 corner = kFirstLine + Vec2{0, kLineSpacing * static_cast<float>(index)};
    line.Add<Rect>(Anchor::kTopLeft, corner + kLineSize / 2.0f, kLineSize);
    info.line = line.Add<Text>(kStyle);
  }
  info.line->SetValue(info.name + " = " + info.value);
}

}  // namespace ember
