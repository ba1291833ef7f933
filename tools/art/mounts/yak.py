from mounts.mount import Coat, Mount
from pen import (CREAM, FINE, GOLD, INK, blob, both, cheek, dark, dot, flip, line, oval, put,
                 shadowed, shine, tube, twin)


class Yak(Mount):
    """Bombs and fire: a haystack of wool under a wide pair of horns."""

    coats = (Coat("#a06a48", "#f8dcbc", "#e0ac6c", "#2f8fd0", "#5a2f1d"),
             Coat("#f3ede4", "#d9b8c0", "#b9c8e8", "#d8364a", "#2f6fb0"),
             Coat("#5c5590", "#d6c8e8", "#ff8a3a", "#18b090", "#e8681a"))
    seat_side, seat_front, seat_back = (-20, -34), -43, -32
    head_side, head_front = (39, -14), -10
    eye_side, eye_front, eye_size = (7, -3), (14, -2), 0.88
    brow_side, brow_front = (8, -26, 15), -27
    tail_root, tail_height = (-54, -14), -2
    hips, stance, hip_height = (-36, 10), 20, 18
    girth = 43
    chin = 33
    legs_under_body = True

    def horn(self):
        ivory = (CREAM, "#8a7fa8", GOLD)[self.level - 1]
        return put([blob(ivory, "0,-6! 14,-6 21,-13 20,-29! 30,-16 26,0 14,6 0,6!", 3.5),
                    line("9,-5 10,5", 2, dark(ivory, 0.4)),
                    line("16,-6 20,2", 2, dark(ivory, 0.4))],
                   scale=0.88 + 0.09 * self.level)

    def locks(self, *places):
        return [line(f"{x},{y} {x - 2},{y + 6} {x},{y + 12}", 2.5, dark(self.coat.hide, 0.4))
                for x, y in places]

    def flank(self):
        wool = ("-58,-6 -46,-28 -16,-34 12,-42 34,-26 40,4 35,27! 27,20! 19,30! 10,21! "
                "0,30! -9,21! -19,30! -28,21! -38,30! -45,20! -57,26!")
        return [blob(self.coat.hide, wool), self.locks((-50, 2), (-36, 8), (-12, 8), (8, 4))]

    def tuft(self, x, y, angle):
        return put([tube(self.coat.hide, "0,0 0,12", 5, 3),
                    twin(self.coat.accent, "0,8 7,15 9,28! 4,26! 0,33!", FINE)], x, y, 1, angle)

    def tail(self):
        return self.tuft(-54, -16, 28)

    def tail_end(self):
        return self.tuft(0, 0, 0)

    def chest(self):
        wool = "0,-46 30,-37 45,-8 48,24! 38,19! 31,29! 21,22! 11,31! 0,24!"
        return [twin(self.coat.hide, wool), both(self.locks((36, 3), (20, 6)))]

    def rump(self):
        return self.chest()

    def profile(self):
        coat = self.coat
        return [shadowed(put(self.horn(), 4, -19, 0.85, -18)),
                blob(coat.hide,
                     "-22,0 -15,-20 4,-25 20,-14 26,4 20,22 12,33! 6,26! -2,33! -6,24! -16,26!"),
                oval(coat.belly, 22, 12, 14, 12, 4), dot(INK, 28, 8, 2, 2.8),
                line("16,16 22,18 30,17", 2.5),
                blob(coat.accent,
                     "-12,-20 2,-30 19,-24 26,-8! 17,-12! 13,-9! 6,-14! -2,-9! -6,-13!", FINE),
                put(blob(coat.hide, "0,-4 -9,-5 -17,2! -8,6 0,4", FINE), -11, 1), cheek(2, 10, 5),
                put(flip(self.horn()), -5, -17, 0.85, 38)]

    def skull(self):
        hide = self.coat.hide
        return [both(put(self.horn(), 24, -17), blob(hide, "24,-6 36,-6 45,3! 35,7 24,4", 4)),
                twin(hide, "0,-28 20,-23 29,-3 29,20! 21,19! 15,30! 8,27! 0,34!")]

    def face(self):
        coat = self.coat
        fringe = "0,-34 16,-30 27,-17 29,-5! 20,-12! 15,-9! 8,-14! 0,-4!"
        return [twin(coat.accent, fringe, FINE), oval(coat.belly, 0, 16, 18, 11, 4),
                both(dot(INK, 7, 13, 2.2, 2.8), cheek(23, 9, 4)), line("-6,20 0,22 6,20", 2.5),
                shine("-17,-21 -11,-27", coat.accent, 3)]
