"""The eight riders."""

from pen import *
from riders.rider import EDGE, Rider


class Pip(Rider):
    """A young courier in a flying cap and goggles."""

    cap = "#9a5a2e"

    def mouth(self):
        return self.grin()

    def lens(self, x, y):
        return [oval(GOLD, x, y, 8.5, width=3), dot("#9fe0ff", x, y, 5), dot(WHITE, x - 2, y - 2, 1.8)]

    def front(self):
        return [self.face(), blob("#f08a2a", "-10,-11! -5,-3! -1,-8! 5,-4! 9,-11!", 2.5),
                twin(self.cap, "0,-28 19,-21 27,-3 26,14 20,12 18,-5 0,-10", EDGE),
                line("-23,-12 0,-18 23,-12", 4), self.lens(-10, -19), self.lens(10, -19)]

    def side(self):
        return [self.profile(), blob("#f08a2a", "6,-10! 12,-4! 15,-8! 24,-5! 20,-13!", 2.5),
                blob(self.cap, "-25,4 -20,-19 0,-28 18,-21 23,-10! 2,-9 -5,0 -7,16 -18,16", EDGE),
                line("-23,-6 -6,-15 12,-18", 4), self.lens(15, -20), dot(GOLD, -13, 8, 2.5)]

    def back(self):
        return [twin(self.cap, "0,-28 19,-21 27,-3 25,15 16,15 0,18", EDGE),
                line("0,-26 0,15", 2, dark(self.cap)), line("-25,-7 0,-4 25,-7", 5),
                oval(GOLD, 0, -4, 4, width=2.5), shine("-17,-15 -13,-20 -7,-23", self.cap)]

    def outfit(self):
        return [blob(GOLD, "3,-27! 11,-28! 13,-14! 5,-13!", 3), tube(GOLD, "-13,-31 0,-27 13,-31", 6, 3)]

    def outfit_back(self):
        return self.outfit()

    def outfit_side(self):
        return [blob(GOLD, "-10,-32! -24,-31 -37,-39! -33,-30! -37,-23! -22,-22 -8,-26!", FINE),
                tube(GOLD, "-11,-30 0,-27 11,-29", 6, 3)]

    def prop(self):
        return [line("3,-26 6,-33 11,-34", 3), star(GOLD, 13, -35, 6, 2),
                oval("#4a4470", 1, -15, 12, width=4), shine("-6,-16 -4,-21 0,-22", "#4a4470", 2.5)]


CAST = (Pip(),)
