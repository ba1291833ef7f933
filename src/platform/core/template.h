#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/game_object.h"

namespace ember {

// A recipe for an object: a function that gives a blank one its components, settings and children.
// Cheap to copy; a default one is empty.
class Template {
 public:
  using Builder = std::function<void(GameObject&)>;

  Template() = default;
  Template(std::string name, Builder builder)
      : _recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(builder)})) {}

  explicit operator bool() const { return _recipe != nullptr; }
  bool operator==(const Template&) const = default;

  // The component as the recipe sets it up, on a copy that never enters the scene.
  template <class T>
  Ref<T> Peek() const {
    if (!_recipe) return nullptr;
    if (!_recipe->sample) _recipe->sample = Build();
    return _recipe->sample->Get<T>();
  }

  // Runs the recipe on a new object that is not in the scene yet.
  std::unique_ptr<GameObject> Build() const {
    if (!_recipe) throw std::logic_error("an empty template was used");
    auto object = std::make_unique<GameObject>(_recipe->name);
    _recipe->builder(*object);
    return object;
  }

 private:
  struct Recipe {
    std::string name;
    Builder builder;
    std::unique_ptr<GameObject> sample;
  };

  std::shared_ptr<Recipe> _recipe;
};

}  // namespace ember
