from mounts import gear
from mounts.mount import Coat, Mount
from pen import (FINE, GOLD, INK, blob, both, cheek, dark, dot, flip, limb, line, oval, puff, put,
                 tube, twin)


class Ostrich(Mount):
    """Fast: all legs, neck and plumes."""

    coats = (Coat("#6f66a0", "#ffd9d0", "#ffffff", "#f0772a", "#3a7bd5"),
             Coat("#f56fa3", "#fff0e6", "#ffe0ef", "#28a8c8", "#7a3bc5"),
             Coat("#1f8fd8", "#d9f6ff", "#4fe3b0", "#d8367a", "#d8721a"))
    clips = "mounts/striding"
    seat_side, seat_front, seat_back = (-14, -40), -49, -42
    head_side, head_front, head_back = (41, -76), -38, -76
    eye_side, eye_front, eye_size = (3, -3), (11.5, -4), 0.92
    brow_side, brow_front = (0, -20, 0), -23
    tail_root, tail_height = (-38, -22), -8
    hips, stance, hip_height = (-12,), 13, 0
    girth = 32
    chin = 26
    portrait_head = 1.1
    legs_under_body = True
    beak = "#ffac33"

    def plume(self, angle, scale=1):
        accent = self.coat.accent
        eye = self.level == 3 and [dot(GOLD, 0, -29, 5.5, 6.5), dot(self.coat.cloth, 0, -29, 3)]
        return put([twin(accent, "0,-40 9,-35 10,-22 0,2!", FINE),
                    line("0,-4 0,-26", 2, dark(accent)),
                    eye], 0, 0, scale * (0.85 + 0.07 * self.level), angle)

    def crest(self):
        colour = self.coat.hide if self.level == 1 else self.coat.accent
        quill = twin(colour, "0,-15 4,-11 0,2!", 3)
        return [put(quill, angle / 6, -16, 1, angle) for angle in (-42, 42, 0)]

    def wing(self):
        feathers = "14,-8 0,-13 -16,-10 -30,-10! -24,-1! -28,4! -18,7! -18,13! 0,13 13,5"
        return [blob(self.coat.accent, feathers, 4),
                blob(self.coat.hide, "12,-7 0,-11 -13,-7 -8,0! "
                                                                          "-9,7 2,10 11,4", 0)]

    def flank(self):
        coat = self.coat
        return [tube(coat.belly, "20,-20 35,-36 37,-66", 13, 4.5),
                puff(coat.hide, -8, -17, 41, 27, 11, 0.9),
                puff(coat.accent, 27, -28, 15, 11, 7, 0.8, 4),
                put(self.wing(), -14, -8)]

    def tail(self):
        return put([self.plume(angle) for angle in (-92, -22, -57)], -38, -23)

    def tail_end(self):
        return [self.plume(angle, 0.8) for angle in (-78, 78, -40, 40, 0)]

    def rump(self):
        return [both(put(flip(self.wing()), 31, -20, 0.9, -22)),
                puff(self.coat.hide, 0, -17, 33, 29, 10, 0.9)]

    def chest(self):
        return [self.rump(), puff(self.coat.accent, 0, -3, 20, 13, 8, 0.84, FINE),
                limb(self.coat.belly, "-8,-30 -8,-8 0,-2 8,-8 8,-30", FINE)]

    def shank(self, path, toes):
        return [tube(self.beak, path, 5.5, FINE), blob(self.beak, toes, FINE),
                gear.anklet(self, 27, 6), puff(self.coat.hide, 0, 3, 11, 10, 6, 0.85, 4)]

    def leg(self):
        return self.shank("0,6 -4,20 1,35", "-5,34 4,32 17,36 18,40! -5,40!")

    def leg_end(self):
        return self.shank("0,6 1,20 0,35", "0,31 8,35 10,41! 1,39! -8,41! -7,35")

    def legs_far(self):
        return None

    def profile(self):
        return [put(self.crest(), -4, 0, 1, -15), oval(self.coat.belly, 0, 0, 19, 18),
                blob(dark(self.beak, 0.12), "11,7! 29,8! 22,14 11,13!", 3),
                blob(self.beak, "13,-2 25,0 34,7! 20,9 9,8!", FINE), cheek(-7, 8, 5),
                line("-3,-10 -8,-13", 2), line("-4,-6 -10,-7", 2)]

    def skull(self):
        return [self.crest(), twin(self.coat.belly, "0,-21 18,-16 26,1 18,16 0,20", 4.5)]

    def face(self):
        return [both(cheek(17, 10, 4), line("17,-10 21,-13", 2)),
                twin("#c93a55", "0,10 7,10! 5,18 0,21", 3),
                twin(self.beak, "0,2 7,5 12,10! 0,15!", 3), both(dot(INK, 2.6, 7, 1))]

    def nape(self):
        return tube(self.coat.belly, "0,16 0,44", 12)
