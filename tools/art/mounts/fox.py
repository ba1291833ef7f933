from mounts import gear
from mounts.mount import Coat, Mount
from pen import (BLUSH, INK, blob, both, cheek, dot, flame, light, limb, line, oval, put, shadowed,
                 shine, twin)


class Fox(Mount):
    """Long fire: tall ears, and a great brush whose tip burns fiercer with every level."""

    coats = (Coat("#f5822e", "#fff6e6", "#ffc933", "#2f8f9a", "#3f9b4f"),
             Coat("#e9f0ff", "#ffffff", "#58c8ff", "#4a55d0", "#2a8fe0"),
             Coat("#6252b8", "#e6dcff", "#ff6fd0", "#f0a020", "#f0a020"))
    seat_side = (-11, -25)
    head_side = (37, -30)
    eye_side, eye_front, eye_size = (5, -4), (14, -4), 0.9
    brow_side, brow_front = (9, -20, 22), -20
    tail_root, tail_height = (-32, -2), 8
    hips, stance, hip_height = (-22, 16), 14, 10
    girth = 31
    chin = 26
    hoof = "#6f4258"

    def ear(self):
        return [twin(self.coat.hide, "0,-32! 10,-16 12,4! 0,6", 4.5),
                twin(self.hoof, "0,-30! 6,-20! 0,-22", 0), twin(BLUSH, "0,-18! 5,-8 5,2! 0,2", 0)]

    def brush(self, x, y, scale, angle):
        coat = self.coat
        fire = (coat.accent, light(coat.accent, 0.8))
        return put([blob(coat.hide, "0,4 -14,-8 -20,-28 -12,-48 12,-48 19,-28 13,-8"),
                    flame(fire, 0, -42, 1.15 + 0.15 * self.level),
                    shine("-13,-24 -11,-15", coat.hide, 3)],
                   x, y, scale, angle)

    def flank(self):
        coat = self.coat
        return [blob(coat.hide, "-39,0 -30,-19 -4,-24 22,-26 36,-8 30,14 4,21 -26,19"),
                blob(coat.belly, "16,-14! 38,-14! 41,0! 36,0! 35,12! 30,9! 24,18! 17,4", 3)]

    def tail(self):
        return self.brush(-32, 4, 0.92, -27)

    def tail_end(self):
        return self.brush(-2, 8, 0.84, 50)

    def tail_tip(self):
        return self.brush(14, 14, 0.76, 44)

    def leg(self):
        return [limb(self.coat.hide, "-10,-4 -7,12 -6,30! 7,30! 7,12 10,-4", 4),
                blob(self.hoof, "-6.5,17! 7,17! 7,22! 12,26 11,30! -7,30!", 4),
                gear.anklet(self, 17, 7)]

    def leg_end(self):
        return [limb(self.coat.hide, "-9,-2 -7,12 -6,30! 6,30! 7,12 9,-2", 4),
                twin(self.hoof, "0,17 7,17! 8,30! 0,30", 4), gear.anklet(self, 17, 7)]

    def profile(self):
        coat = self.coat
        head = "-20,-6 -10,-20 6,-22 18,-12 24,-4 37,1! 31,13 12,21 -8,21 -25,16! -20,10! -28,5!"
        return [shadowed(put(self.ear(), 7, -17, 0.92, 14)), put(self.ear(), -8, -16, 1, -12),
                blob(coat.hide, head),
                blob(coat.belly, "-20,14! -8,7 8,8 22,4 33,4! 29,12 12,18.5 -6,18.5", 0),
                oval(INK, 36, 1, 3.5, 3, 2), line("12,10 19,13 28,11", 2.5), cheek(-3, 11, 5)]

    def skull(self):
        return [both(put(self.ear(), 21, -15, 1.05, 26)),
                twin(self.coat.hide, "0,-24 19,-20 29,-5 40,3! 32,8! 36,15! 18,21 0,26")]

    def face(self):
        return [twin(self.coat.belly, "0,4! 8,8 20,5 33,4! 28,8! 31,13.5! 17,18.5 0,23.5", 0),
                twin(INK, "0,7 4,8 0,12!", 2.5), both(line("0,12 0,15! 4,17.5 9,14.5", 2.5),
                                                      cheek(21, 11, 5),
                                                      dot(self.coat.belly, 12, -17, 3.5, 2))]

    def nape(self):
        return both(put(twin(self.coat.hide, "0,-20! 6.5,-9 7,4! 0,4", 0), 21, -15, 1.05, 26))
