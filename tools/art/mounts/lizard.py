from mounts import gear
from mounts.mount import Coat, Mount
from pen import (CREAM, FINE, INK, blob, both, burst, cheek, dark, dot, flip, light, limb, line,
                 put, shine, twin)


class Lizard(Mount):
    """The all-rounder: a cheerful runner whose frill spreads wider with every level."""

    coats = (Coat("#35c0ae", CREAM, "#ff9a3d", "#e8483f", "#b5651d"),
             Coat("#45a0f0", "#e4f6ff", "#ffd23d", "#f07a2a", "#1f7a5a"),
             Coat("#9a62e8", "#ffe3f1", "#ff5f8f", "#1fb5a5", "#e89a1a"))
    eye_front = (16, -8)
    chin = 26
    seat_front, head_front = -42, -12
    head_side = (36, -32)

    def frill(self, x, rx):
        rx, ry, accent = rx + 2.5 * self.level, 34 + 2 * self.level, self.coat.accent
        return [burst(accent, x, -2, rx, ry, 10, 0.8, 3.5),
                burst(light(accent), x, -2, rx - 8, ry - 8, 10, 0.8, 0)]

    def spike(self, x, y, angle):
        return put(twin(self.coat.accent, "0,-12! 6,-3 7,4! 0,4", FINE), x, y,
                   0.7 + 0.15 * self.level, angle)

    def spots(self, *places):
        return [dot(dark(self.coat.hide), x, y, size) for x, y, size in places]

    def flank(self):
        return [blob(self.coat.hide, "-45,2 -34,-20 -6,-27 22,-26 38,-10 34,14 8,27 -28,24"),
                blob(self.coat.belly, "-10,24! 14,15 26,-8 35,-8! 31,13 12,23", 0)]

    def tail(self):
        return [self.spike(-46, -14, 0), self.spike(-56, -21, 35),
                blob(self.coat.hide,
                     "-32,-16 -50,-13 -59,-24 -61,-45! -72,-22 -67,5 -52,19 -30,20"),
                self.spots((-55, -2, 4), (-62, -10, 3), (-65, -21, 2))]

    def tail_end(self):
        return [limb(self.coat.hide, "-15,-6 -11,16 6,30 30,29 47,8! 28,15 16,9 15,-6"),
                self.spike(0, 3, 0), self.spike(5, 18, 20), self.spots((22, 22, 3), (32, 19, 2))]

    def tail_tip(self):
        return flip(blob(self.coat.hide, "-20,-6 -42,-2 -55,-20! -55,4 -42,17 -20,18"))

    def leg(self):
        return [limb(self.coat.hide, "-12,-5 -11,10 -8,19 -9,28! 16,28! 14,21 7,18! 10,8 11,-3", 4),
                line("4,24 4,27", 2.5), line("10,24 10,27", 2.5), gear.anklet(self, 15, 9)]

    def leg_end(self):
        return [limb(self.coat.hide, "-10,-2 -8,16 -11,28! 13,28! 9,16 11,-2", 4),
                line("-3,23 -3,27", 2.5), line("5,23 5,27", 2.5), gear.anklet(self, 15, 9)]

    def profile(self):
        hide = self.coat.hide
        return [self.frill(-9, 24),
                blob(hide, "-22,0 -17,-19 0,-26 15,-19 22,-10 34,-4 36,11 22,21 -4,22 -17,15"),
                blob(self.coat.belly, "4,12! 18,14 33,10! 22,18.5 6,19.5", 0),
                line("2,10 16,14 34,9"), dot(INK, 28, -1, 2), cheek(-9, 10),
                shine("-15,-7 -12,-16 -5,-20", hide)]

    def skull(self):
        return [self.frill(0, 50), twin(self.coat.hide, "0,-26 19,-25 29,-11 33,7 22,22 0,26")]

    def face(self):
        return [twin(self.coat.belly, "0,14 14,12 24,8! 19,20 0,23.5", 0),
                twin("#c93a55", "0,15 9,13! 6,20 0,22", 2.5), line("-20,8 -11,13 0,15 11,13 20,8"),
                both(dot(INK, 4.5, 6, 1.8), cheek(26, 5, 4.5)),
                shine("-12,-22 -8,-22", self.coat.hide)]

    def nape(self):
        return both(self.spots((24, -6, 3), (26, 5, 2)))
