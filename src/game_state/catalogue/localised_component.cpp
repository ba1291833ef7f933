/*
 * Updates once on enabling as well, since a language change made while the component was disabled
 * went unheard.
 */
#include "game_state/catalogue/localised_component.h"

#include "platform/storage/localisation.h"

namespace ember {

void LocalisedComponent::OnEnable() {
  Use<Localisation>().Changed.Subscribe(*this, [this] { UpdateComponentValue(); });
  UpdateComponentValue();
}

void LocalisedComponent::OnDisable() { Use<Localisation>().Changed.Unsubscribe(*this); }

}  // namespace ember
