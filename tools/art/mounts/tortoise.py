from mounts import gear
from mounts.mount import Coat, Mount
from pen import (FINE, INK, STEEL, WHITE, blob, both, cheek, dark, dot, light, limb, line, oval,
                 put, shine, tube, twin)


class Tortoise(Mount):
    """Very sturdy: a walking hill, whose shell sprouts studs and then crystals."""

    coats = (Coat("#8fd0a0", "#f5ecb8", "#b5702f", "#e8483f", "#6b3a1d"),
             Coat("#e8c87a", "#fff5d6", "#2f9a8a", "#f07a2a", "#2f6fb0"),
             Coat("#9fd8f0", "#f0fbff", "#5a48b8", "#e8483f", "#a03fc0"))
    seat_side, seat_front, seat_back = (-14, -42), -45, -40
    head_side, head_front, head_back = (47, -14), 0, -44
    eye_side, eye_front, eye_size = (4, -4), (12.5, -5), 0.92
    brow_side, brow_front = (0, -20, 0), -23
    tail_root, tail_height = (-56, 16), 22
    hips, stance, hip_height = (-38, 14), 30, 19
    girth = 37
    chin = 19
    portrait_head = 1.12
    legs_under_body = True

    def scute(self, x, y, size):
        shell = self.coat.accent
        plate = put(twin(light(shell, 0.28), "0,-10 6,-10! 11,0! 6,10! 0,10", 0), x, y, size / 10)
        stud = self.level > 1 and oval(gear.metal(self), x, y, size * 0.36, width=2.5)
        return [plate, stud]

    def spike(self, x, y, angle):
        if self.level == 2:
            return put(twin(STEEL, "0,-13! 7,3! 0,4", FINE), x, y, 1, angle)
        crystal = [twin("#7ff0e8", "0,-22! 7,-14! 5,4! 0,4", FINE),
                   line("-1.5,-14 -1.5,-4", 2, WHITE)]
        return self.level == 3 and put(crystal, x, y, 1, angle)

    def rim(self, path):
        return tube(light(self.coat.accent, 0.55), path, 6, 3)

    def flank(self):
        return [self.spike(-44, -28, -42), self.spike(-56, -8, -66), self.spike(18, -29, 36),
                tube(self.coat.hide, "26,8 40,4 46,-8", 17, 4.5),
                oval(self.coat.belly, -12, 17, 42, 10, 4),
                blob(self.coat.accent, "-60,12! -51,-21 -14,-42 22,-23 34,12! -13,16"),
                self.scute(-45, -3, 9), self.scute(20, -3, 9), self.scute(-24, 2, 9),
                self.scute(-2, 2, 9), shine("-48,-18 -40,-27", self.coat.accent),
                self.rim("-59,12 -13,17 33,12")]

    def tail(self):
        return blob(self.coat.hide, "-52,12! -62,17 -70,15! -64,26 -50,26!", 4)

    def tail_end(self):
        return limb(self.coat.hide, "-7,1 -3,11 5,16! 5,9 7,1", 4)

    def dome(self):
        return [both(self.spike(37, -28, 42), self.spike(47, -8, 62)),
                twin(self.coat.accent, "0,-46 36,-32 52,10! 0,20"), both(self.scute(37, -3, 9)),
                shine("-41,-17 -34,-27", self.coat.accent)]

    def rump(self):
        return [self.dome(), both(self.scute(13, 3, 10)), self.rim("-51,11 0,21 51,11")]

    def chest(self):
        return [oval(self.coat.belly, 0, 19, 36, 12, 4), self.dome(),
                self.rim("-51,11 -30,12 -18,-8 0,-18 18,-8 30,12 51,11")]

    def leg(self):
        return [twin(self.coat.hide, "0,-4 10,0 13,23! 0,23", 4), gear.anklet(self, 11, 11),
                [dot(self.coat.belly, x, 18.5, 2.6) for x in (-6.5, 0, 6.5)]]

    def profile(self):
        hide = self.coat.hide
        return [blob(hide, "-18,0 -12,-16 4,-20 18,-11 24,3 18,15 0,18 -13,13"),
                line("4,9 13,11 22,7"), dot(INK, 19, -1, 1.5), cheek(-5, 8, 5),
                shine("-12,-6 -8,-13", hide, 3), line("-3,-16 8,-17", 2.5, dark(hide, 0.5))]

    def skull(self):
        return twin(self.coat.hide, "0,-24 19,-19 28,2 20,18 0,22", 4.5)

    def face(self):
        return [line("-12,9 -6,13 0,14 6,13 12,9"), both(dot(INK, 2.8, 6, 1.3), cheek(18, 8, 4))]
