"""The body that every rider shares, seated and standing."""

from pen import (FINE, GOLD, INK, LEATHER, WHITE, blob, both, cheek, dark, dot, flip, line, oval,
                 put, tube, twin)

HEAD_HEIGHT = -51
EDGE = 4.5


class Rider:
    """A rider overrides the colours and draws the head about its centre: `front`, `side` (facing
    right) and `back`. The body is drawn about the seat."""

    skin = "#ffd2a6"
    top = "#4d6fe0"
    sleeve = None
    trousers = "#5a4a6e"
    boots = LEATHER
    cape = None
    lashes = False

    def outfit(self):
        """What is worn on the chest."""
        return None

    def outfit_side(self):
        return None

    def outfit_back(self):
        return None

    def prop(self):
        """What is held up in the standing portrait, about the hand."""
        return None

    def skull(self):
        return [both(oval(self.skin, 23, 4, 4.5, 5.5, FINE)), oval(self.skin, 0, 0, 23, 21.5, EDGE)]

    def eye(self, x):
        return [dot(INK, x, 3, 3.4, 4.8), dot(WHITE, x - 1, 1, 1.4),
                self.lashes and line(f"{x + 1},0 {x + 5},-1.5", 1.8)]

    def mouth(self):
        return line("-5,12 0,14.5 5,12", 2.5)

    def grin(self):
        return [twin("#b8304f", "0,11.5 6,10.5! 4,16 0,17.5", 2),
                line("-3,12.7 3,12.7", 1.6, WHITE)]

    def face(self):
        return [self.skull(), both(cheek(15, 10, 4.2)), self.eye(9),
                flip(self.eye(9)), dot(dark(self.skin), 0, 8, 2, 1.4), self.mouth()]

    def profile(self):
        return [oval(self.skin, 0, 0, 23, 21.5, EDGE), cheek(-1, 10.5, 4.2),
                put(flip(self.eye(0)), 4), self.eye(16.5), put(self.mouth(), 10, 2, 0.85)]

    def ear(self):
        return oval(self.skin, -10, 5, 4, 5, 3)

    def _torso(self):
        return [twin(self.top, "0,-34 13,-31 17,-16 18,1! 0,4", EDGE),
                line("-15,-4 0,-2 15,-4", 4.5, dark(self.boots))]

    def _arm(self, path, x, y):
        return [tube(self.sleeve or self.top, path, 7.5, FINE),
                oval(self.skin, x, y, 5.5, width=FINE)]

    def _astride(self):
        return both(tube(self.trousers, "10,-2 24,3 29,14", 9, FINE),
                    blob(self.boots, "24,12! 35,11! 38,22 33,27 25,25", FINE))

    def _cloak(self, hem):
        return self.cape and twin(self.cape, f"0,-34 15,-31 22,-14 26,{hem}! 12,{hem} 0,{hem + 3}",
                                  4)

    def seated_front(self):
        return [self._cloak(2), self._astride(), self._torso(), self.outfit(),
                both(self._arm("15,-26 23,-19 21,-13", 20, -12)), put(self.front(), 0, HEAD_HEIGHT)]

    def seated_back(self):
        return [self._astride(), both(self._arm("15,-26 23,-19 22,-15", 21, -13)), self._torso(),
                self._cloak(1), self.outfit_back(), put(self.back(), 0, HEAD_HEIGHT)]

    def seated_side(self):
        return [self.cape and blob(self.cape, "-2,-34! -20,-27 -38,-20! -31,-12! -32,-3! -8,-4!",
                                   4),
                blob(self.top, "0,-34 12,-29 15,-14 14,1! -15,1! -14,-18 -10,-30", EDGE),
                self.outfit_side(), tube(self.trousers, "-5,-2 7,3 6,12", 10, FINE),
                blob(self.boots, "-1,11! 12,11! 12,18! 19,21 19,26! -1,26!", FINE),
                self._arm("-1,-23 6,-15 16,-15", 19, -16), put(self.side(), 1, HEAD_HEIGHT)]

    def standing(self):
        """With the hips at the origin, one hand on a hip and the other holding the prop."""
        legs = both(tube(self.trousers, "8,0 10,20", 10, FINE),
                    blob(self.boots, "3,18! 17,18! 17,26! 24,29 24,35! 3,35!", FINE))
        return [self._cloak(22), legs, self._torso(), oval(GOLD, 0, -2, 3.5, width=2),
                self._arm("-15,-26 -27,-17 -21,-9", -19, -8), put(self.prop(), 39, -24),
                self._arm("15,-26 26,-19 36,-22", 39, -24), self.outfit(),
                put(self.front(), 0, HEAD_HEIGHT, 1, -4)]

    def bust(self):
        return [self.cape and twin(self.cape, "0,-35 20,-31 33,-4! 0,-4", 4),
                both(tube(self.sleeve or self.top, "15,-25 22,-18 24,-4", 9, FINE)),
                twin(self.top, "0,-35 15,-30 19,-4! 0,-4", EDGE), self.outfit(),
                put(self.front(), 0, HEAD_HEIGHT)]
