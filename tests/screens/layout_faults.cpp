#include "screens/layout_faults.h"

#include <optional>

#include "platform/core/world.h"
#include "platform/graphics/display.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

// Layout units that must lie between two widgets that do not hold each other, so that their
// drawings, whose lips and outlines reach their edges, do not touch.
constexpr float kClearance = 4;
// How far letters may reach past their ground, for the outline and rounding.
constexpr float kInkSlack = 2;
// How far the only text of a button may stand from its middle, as a share of its width.
constexpr float kOffCentre = 0.04f;

enum class Kind { Text, Button, Badge };

// A widget that a player reads or presses, where it is shown.
struct Item {
  GameObject* object;
  Kind kind;
  Box box;
  std::pair<int, size_t> drawn;  // The order and the place in the hierarchy: when it is drawn.
  size_t layer = 0;              // How many curtains lie below it.
};

std::string PathOf(const GameObject& object) {
  const Ref<GameObject> parent = object.Parent();
  return parent ? PathOf(*parent) + "/" + object.Name() : object.Name();
}

std::string Describe(const Item& item) {
  if (item.kind != Kind::Text) return PathOf(*item.object);
  return fmt::format("{} \"{}\"", PathOf(*item.object), item.object->Get<Text>()->Value());
}

bool Holds(const GameObject& outer, const GameObject& inner) {
  for (Ref<GameObject> at = inner.Parent(); at; at = at->Parent()) {
    if (at.Get() == &outer) return true;
  }
  return false;
}

// A drawing rather than a plain colour, such as a dimmer's or the sea's.
bool IsGround(const GameObject& object) {
  const Ref<Image> image = object.Get<Image>();
  return image && image->Enabled() && !image->solid;
}

bool HoldsWidgets(const GameObject& object) {
  for (const auto& child : object.Children()) {
    if (!child->ActiveSelf()) continue;
    const Ref<Text> text = child->Get<Text>();
    if ((text && text->Enabled() && !text->Value().empty()) || child->Get<Button>() ||
        HoldsWidgets(*child)) {
      return true;
    }
  }
  return false;
}

std::optional<Kind> KindOf(GameObject& object) {
  if (const Ref<Text> text = object.Get<Text>(); text && text->Enabled()) return Kind::Text;
  // A button without a drawing of its own is a zone, such as a carousel's neighbouring card.
  if (const Ref<Button> button = object.Get<Button>(); button && button->Enabled()) {
    if (IsGround(object)) return Kind::Button;
  }
  if (IsGround(object) && HoldsWidgets(object)) return Kind::Badge;
  return std::nullopt;
}

// One look at the canvases shown now: their widgets as they are drawn, and the curtains between.
class Survey {
 public:
  Survey() : _display{Vec2{0}, Vec2{Use<Display>().size}} {
    for (const auto& root : Use<World>().Roots()) {
      if (root->ActiveSelf() && root->Get<Canvas>()) Walk(*root);
    }
    Stack();
  }

  std::vector<std::string> Faults() const {
    std::vector<std::string> faults;
    ApartOrNested(faults);
    for (const Item& item : _items) {
      if (item.kind == Kind::Text) OnItsGround(item, faults);
      if (item.kind == Kind::Button) Centred(item, faults);
    }
    return faults;
  }

 private:
  void Walk(GameObject& object) {
    const Placement placement = PlacementOf(object);
    if (placement.tint.a <= 0) return;
    const std::pair drawn{placement.order, _met++};
    if (IsCurtain(object)) _curtains.push_back(drawn);
    if (const auto kind = KindOf(object)) {
      const Box box = BoxOf(object, *kind).Intersection(placement.clip).Intersection(_display);
      if (box.Size().x > 0 && box.Size().y > 0) _items.push_back({&object, *kind, box, drawn});
    }
    for (const auto& child : object.Children()) {
      if (child->ActiveSelf()) Walk(*child);
    }
  }

  // Something that keeps fingers off the whole display, such as a dimmer under a dialog. What lies
  // behind it is out of play, so a dialog may cover it.
  bool IsCurtain(GameObject& object) const {
    const Ref<Image> image = object.Get<Image>();
    if (!image || !image->Enabled() || !image->blocksPointer) return false;
    const Box box = object.Get<Rect>()->ScreenBounds();
    return box.Intersection(_display) == _display;
  }

  void Stack() {
    for (Item& item : _items) {
      item.layer = static_cast<size_t>(std::ranges::count_if(
          _curtains, [&](const std::pair<int, size_t>& curtain) { return curtain < item.drawn; }));
    }
  }

  static Box BoxOf(GameObject& object, Kind kind) {
    if (kind == Kind::Text) return object.Get<Text>()->InkBounds();
    return object.Get<Rect>()->ScreenBounds();
  }

  float Pixels(float units) const { return units * Use<Display>().PixelsPerLayoutUnit(); }

  void ApartOrNested(std::vector<std::string>& faults) const {
    const float clearance = Pixels(kClearance);
    for (size_t i = 0; i < _items.size(); ++i) {
      const Item& a = _items[i];
      const Box widened{a.box.min - clearance, a.box.max + clearance};
      for (size_t j = i + 1; j < _items.size(); ++j) {
        const Item& b = _items[j];
        if (a.layer != b.layer || !widened.Overlaps(b.box) || Holds(*a.object, *b.object) ||
            Holds(*b.object, *a.object)) {
          continue;
        }
        const Vec2 gaps = glm::max(b.box.min - a.box.max, a.box.min - b.box.max) / Pixels(1);
        const float gap = std::max(gaps.x, gaps.y);
        faults.push_back(
            gap < 0 ? fmt::format("{} lies {:.0f} units into {}", Describe(a),
                                  std::min(-gaps.x, -gaps.y), Describe(b))
                    : fmt::format("{} lies {:.0f} units from {}", Describe(a), gap, Describe(b)));
      }
    }
  }

  // Its ground is the nearest drawing or button that holds it, else the display.
  void OnItsGround(const Item& text, std::vector<std::string>& faults) const {
    Box ground = _display;
    std::string name = "the display";
    for (Ref<GameObject> at = text.object->Parent(); at; at = at->Parent()) {
      if (IsGround(*at) || at->Get<Button>()) {
        ground = at->Get<Rect>()->ScreenBounds();
        name = PathOf(*at);
        break;
      }
    }
    const float slack = Pixels(kInkSlack);
    const Box roomy{ground.min - slack, ground.max + slack};
    if (text.box.Intersection(roomy) != text.box) {
      faults.push_back(fmt::format("{} leaves {}", Describe(text), name));
    }
  }

  // A text that a hidden icon left alone keeps its place beside the icon, off to one side.
  void Centred(const Item& button, std::vector<std::string>& faults) const {
    const Item* only = nullptr;
    for (const Item& item : _items) {
      if (!Holds(*button.object, *item.object)) continue;
      if (item.kind != Kind::Text || only) return;
      only = &item;
    }
    if (!only || ShowsAnIcon(*button.object)) return;
    const float off = std::abs(only->box.Centre().x - button.box.Centre().x);
    if (off > kOffCentre * button.box.Size().x) {
      faults.push_back(fmt::format("{} is {:.0f} px off the middle of {}", Describe(*only), off,
                                   PathOf(*button.object)));
    }
  }

  static bool ShowsAnIcon(const GameObject& object) {
    for (const auto& child : object.Children()) {
      if (!child->ActiveSelf() || child->Get<Text>()) continue;
      if (IsGround(*child) || ShowsAnIcon(*child)) return true;
    }
    return false;
  }

  Box _display;
  std::vector<Item> _items;
  std::vector<std::pair<int, size_t>> _curtains;
  size_t _met = 0;
};

bool FillsItsParent(const GameObject& object) {
  const Ref<Rect> rect = object.Get<Rect>();
  return rect && rect->anchorMin == Vec2{0} && rect->anchorMax == Vec2{1} && rect->size.x <= 0 &&
         rect->size.y <= 0;
}

// Whether it brings a curtain of its own, shown or not.
bool DrawsACurtain(const GameObject& page, bool shownOnly) {
  return std::ranges::any_of(page.Children(), [&](const std::unique_ptr<GameObject>& child) {
    const Ref<Image> image = child->Get<Image>();
    return (child->ActiveSelf() || !shownOnly) && image && image->blocksPointer &&
           FillsItsParent(*child);
  });
}

bool HoldsAnyWidget(const GameObject& object) {
  if (object.Get<Text>() || object.Get<Button>()) return true;
  return std::ranges::any_of(object.Children(),
                             [](const auto& child) { return HoldsAnyWidget(*child); });
}

bool IsNotice(const GameObject& parent, const GameObject& page) {
  return parent.Get<Canvas>() && parent.Children().size() == 1 && !DrawsACurtain(page, false);
}

// A result page with its dimmer hidden is neither: its owner shows it only with the rest changed.
bool IsDialog(const GameObject& page) { return FillsItsParent(page) && DrawsACurtain(page, true); }

void CollectPages(GameObject& object, bool noticesOnly, std::vector<Ref<GameObject>>& pages) {
  for (const auto& child : object.Children()) {
    if (child->ActiveSelf()) {
      CollectPages(*child, noticesOnly, pages);
    } else if ((IsNotice(object, *child) || (!noticesOnly && IsDialog(*child))) &&
               HoldsAnyWidget(*child)) {
      pages.emplace_back(child.get());
    }
  }
}

}  // namespace

std::vector<std::string> LayoutFaults() { return Survey().Faults(); }

std::vector<Ref<GameObject>> HiddenPages(GameObject* within, bool noticesOnly) {
  std::vector<Ref<GameObject>> pages;
  if (within) {
    CollectPages(*within, noticesOnly, pages);
    return pages;
  }
  for (const auto& root : Use<World>().Roots()) {
    if (root->ActiveSelf() && root->Get<Canvas>()) CollectPages(*root, noticesOnly, pages);
  }
  return pages;
}

}  // namespace ember
