from mounts.mount import Coat, Mount
from pen import GOLD, INK, blob, both, burst, cheek, dot, line, oval, put, shine, tube, twin


class Boar(Mount):
    """Sturdy: a barrel on trotters, with a bristling crest and ever longer tusks."""

    coats = (Coat("#c07a4a", "#f0c79a", "#8a4630", "#3f9b4f", "#7a3b1d"),
             Coat("#8391b3", "#d5dcee", "#f3f0ff", "#e8483f", "#c2571d"),
             Coat("#c9444f", "#ffc0a0", "#ffb52e", "#3a4fb8", "#e89a1a"))
    seat_side, seat_front = (-18, -31), -40
    head_side, head_front = (33, -10), -9
    eye_side, eye_front, eye_size = (5, -8), (16, -9), 0.9
    brow_side, brow_front = (10, -26, 25), -24
    tail_root, tail_height = (-52, -6), 6
    hips, stance, hip_height = (-34, 10), 19, 17
    girth = 43
    chin = 29
    portrait_head = 0.95
    snout = "#ffa79c"

    def tusk(self, x, y, angle):
        ivory = GOLD if self.level == 3 else "#fffaf0"
        return put(blob(ivory, "-3,3! 6,1 11,-7 9,-19! 4,-8 -3,-5!", 2.5), x, y,
                   0.85 + 0.14 * self.level, angle)

    def ear(self):
        return [blob(self.coat.hide, "-8,6! -7,-8 6,-21! 11,-6 7,7!", 4),
                blob(self.snout, "-2,3! 4,-11! 5,3!", 0)]

    def flank(self):
        coat = self.coat
        return [burst(coat.accent, -15, -14, 50, 32, 15, 0.76, 3),
                oval(coat.hide, -12, 0, 45, 31), blob(coat.belly, "-32,22! -8,19 16,20! -8,28", 0),
                line("-50,-6 -44,-12", 3.5, coat.belly), line("-50,5 -43,-2", 3.5, coat.belly)]

    def tail(self):
        return tube(self.coat.hide, "-52,-4 -62,-6 -67,-15 -61,-20 -58,-13 -64,-8 -68,-4", 4, 3)

    def tail_end(self):
        return tube(self.snout, "0,6 -7,1 -3,-6 5,-4 4,3 -3,0 9,-10", 3.5, 2.5)

    def rump(self):
        return [self.barrel(), line("0,15 0,26"),
                both(line("24,6 29,0", 3.5, self.coat.belly),
                     line("19,15 26,9", 3.5, self.coat.belly))]

    def profile(self):
        coat = self.coat
        return [blob(coat.accent, "-24,-6! -30,-24! -20,-23! -20,-38! -10,-31! -3,-43! 3,-32! "
                     "12,-37! 12,-20!", 4),
                blob(coat.hide,
                     "-25,2 -18,-20 2,-27 19,-17 26,-7 35,-4! 35,18! 20,25 -4,28 -19,19"),
                put(self.ear(), -12, -18, 1, -42), oval(self.snout, 35, 7, 7, 13, 4),
                dot(INK, 36, 5, 2, 3.6), cheek(-5, 7), line("4,14 13,19 26,19"),
                self.tusk(15, 19, 4),
                line("0,-20 12,-17", 3)]

    def skull(self):
        coat = self.coat
        return [twin(coat.accent, "0,-46! 6,-34! 15,-41! 17,-20! 0,-20", 3),
                both(put(self.ear(), 28, -18, 1.25, 32)),
                twin(coat.hide, "0,-28 21,-23 32,-6 38,5! 33,8! 36,16! 22,25 0,29")]

    def face(self):
        return [line("-12,21 0,24 12,21"), both(self.tusk(19, 20, 20)),
                oval(self.snout, 0, 9, 15, 11, 4), both(dot(INK, 5.5, 9, 2.4, 4)),
                both(line("9,-18 21,-21", 3)), shine("-8,3 -3,1.5", self.snout, 2.5)]
