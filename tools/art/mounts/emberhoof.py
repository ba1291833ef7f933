from dataclasses import replace

from mounts import gear
from mounts.mount import Coat, Mount
from pen import (FINE, GOLD, INK, blob, both, cheek, dot, flame, light, limb, line, oval, put,
                 shadowed, shine, twin)


class Emberhoof(Mount):
    """The best of all: a horse of cinders whose mane, tail and fetlocks burn."""

    coats = (Coat("#8a5866", "#ecc4b4", "#ff6a24", "#f0b429", "#ff9a1a"),
             Coat("#cc3848", "#ffc4a0", "#ff9a1a", "#3a3f9a", "#ffb81a"),
             Coat("#4a4796", "#c0c6f8", "#38c4ff", "#e8483f", "#2fc8ff"))
    seat_side, seat_front, seat_back = (-16, -32), -47, -34
    head_side, head_front, head_back = (38, -52), -19, -54
    eye_side, eye_front, eye_size = (3, -4), (13.5, -7), 0.95
    brow_side, brow_front = (11, -16, 35), -20
    tail_root, tail_height = (-42, -14), -4
    hips, stance, hip_height = (-28, 14), 15, 6
    girth = 32
    chin = 33
    hoof = GOLD
    portrait_head = 1.12

    def fire(self, x, y, scale=1, angle=0):
        heart = "#e8ffff" if self.level == 3 else "#ffe866"
        return flame((self.coat.accent, heart), x, y, scale, angle)

    def wing(self, x, y, angle):
        feathers = [self.fire(0, 0, size, turn) for size,
                    turn in ((1.0, 42), (1.25, 14), (1.5, -14))]
        return self.level == 3 and put(feathers, x, y, 1, angle)

    def ear(self):
        return [twin(self.coat.hide, "0,-19! 7,-8 6,4! 0,5", 4),
                twin(self.coat.accent, "0,-11! 2.5,0! 0,1", 0)]

    def flank(self):
        coat = self.coat
        body = "-47,-8 -36,-28 -10,-29 8,-31! 20,-54 42,-52 39,-22 34,2 16,16 -14,17 -38,12"
        return [self.wing(-22, -34, -30), self.fire(10, -34, 1.1, -62),
                self.fire(17, -49, 1.25, -52), blob(coat.hide, body),
                replace(self.fire(26, -5, 0.42)[0], width=0),
                shine("-42,-12 -38,-21", coat.hide, 3)]

    def tail(self):
        return [self.fire(-47, -6, 0.95, -140), self.fire(-46, -14, 1.2, -50)]

    def tail_end(self):
        return [self.fire(-3, 6, 0.8, -140), self.fire(3, 6, 0.8, 140), self.fire(0, 2, 1.1, 180)]

    def rump(self):
        return [both(self.wing(28, -22, 34)),
                twin(self.coat.hide, "0,-44 22,-35 33,-10 26,12 0,18")]

    def chest(self):
        return self.rump()

    def leg(self):
        return [self.fire(-5, 24, 0.62, -52), self.shank()]

    def leg_end(self):
        return [self.fire(6, 25, 0.55, 48), self.shank()]

    def legs_far(self):
        return shadowed(self.shank())

    def shank(self):
        return [limb(self.coat.hide, "-11,-4 -7,12 -6,30! 7,30! 7,12 11,-4", 4),
                twin(self.hoof, "0,25 8,25! 10,34! 0,34", FINE), gear.anklet(self, 19, 7)]

    def profile(self):
        coat = self.coat
        return [self.fire(-13, -9, 1.15, -55), self.fire(0, -17, 1.2, -16),
                blob(coat.hide, "-18,-2 -10,-18 6,-19 19,-8 32,3 33,17 20,23 4,17 -11,14"),
                blob(coat.belly, "22,-2! 30,4 31,16 20,20.5 13,18! 15,7", 0),
                put(self.ear(), -9, -14, 1, -14), dot(INK, 26, 7, 2, 2.6),
                line("13,13 19,16 27,16", 2.5),
                cheek(-3, 9, 4.5)]

    def skull(self):
        return [both(self.fire(20, 10, 0.9, 66), self.fire(23, -5, 1.05, 52)),
                both(put(self.ear(), 17, -20, 1.15, 20)),
                twin(self.coat.hide, "0,-25 18,-21 26,-6 21,10 16,24 0,31", 4.5)]

    def face(self):
        coat = self.coat
        return [twin(coat.belly, "0,-16! 3.5,-6 5,10! 0,10", 0), self.fire(0, -21, 0.85),
                oval(coat.belly, 0, 20, 15.5, 11.5, 3.5),
                both(dot(INK, 6.5, 17, 1.7, 2.5)), line("-7,23 0,25.5 7,23", 2.5)]

    def nape(self):
        return self.fire(0, 6, 1)

    def emitters(self, view):
        sparks = {"sprites": "mounts/bits#ember", "rate": 2 + 2 * self.level, "area": [80, 30],
                  "life": [0.6, 1.1], "speed": [25, 55], "direction": [250, 290],
                  "size": [0.6, 1.1],
                  "endSize": 0.3, "color": light(self.coat.accent), "endColor": self.coat.accent}
        return [{"name": "embers", "shift": [0, -50], "particles": sparks}]
