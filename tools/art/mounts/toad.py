from mounts import gear
from mounts.mount import Coat, Mount
from pen import CREAM, FINE, INK, blob, both, cheek, dot, limb, line, oval, put, shine, tube, twin


class Toad(Mount):
    """Many bombs: a broad hopper that grows toadstools on its back."""

    coats = (Coat("#d8b23f", "#fff6cf", "#96782a", "#8a4fd0", "#e08a1a"),
             Coat("#ff7a45", "#fff0cf", "#b83a3a", "#2a8fd0", "#2f8a4a"),
             Coat("#3f5fe0", "#c9f0ff", "#ffd83d", "#e850b0", "#e8483f"))
    clips = "mounts/hopping"
    seat_side, seat_front, seat_back = (-20, -22), -32, -22
    head_side, head_front, head_back = (28, -12), -4, -24
    eye_side, eye_front, eye_size = (3, -22), (26, -23), 1.05
    brow_side, brow_front = (27, -18, 28), -20
    tail_root, tail_height = (-42, 0), 8
    hips, stance, hip_height = (-30, 18), 20, 16
    girth = 45
    chin = 27
    portrait_head = 0.9

    def warts(self, *places):
        return [dot(self.coat.accent, x, y, size, size * 0.85) for x, y, size in places]

    def toadstool(self, x, y, scale, angle):
        return put([tube(CREAM, "0,0 0,-12", 6, 3),
                    twin(self.coat.cloth, "0,-26 10,-22 14,-12! 0,-10", FINE),
                    dot(CREAM, -5, -19, 2.6), dot(CREAM, 5, -16, 2)], x, y, scale, angle)

    def flank(self):
        return [blob(self.coat.hide, "-55,14 -46,-11 -18,-23 16,-24 42,-2 36,25 0,33 -40,31"),
                blob(self.coat.belly, "-6,30! 10,14 39,6! 33,23 14,29", 0)]

    def tail(self):
        return [self.toadstool(-46, -4, 0.7 + 0.15 * self.level, -35),
                self.level > 1 and self.toadstool(-52, 10, 0.7, -70)]

    def tail_end(self):
        return [self.warts((-16, 8, 4), (-4, 15, 3), (20, 12, 3)),
                self.toadstool(8, 8, 0.6 + 0.1 * self.level, 15)]

    def haunches(self):
        hide = self.coat.hide
        return both(blob(hide, "32,32 50,31 60,39! 52,38! 49,42! 42,38! 34,40!", 4),
                    put([oval(hide, 0, 0, 14, 21), self.warts((4, -7, 3.5), (5, 4, 2.5))], 42, 14,
                        1, 18))

    def rump(self):
        return [twin(self.coat.hide, "0,-32 30,-24 44,2 34,28 0,34"), self.haunches()]

    def chest(self):
        return [self.haunches(), twin(self.coat.hide, "0,-34 30,-24 40,2 31,28 0,34"),
                dot(self.coat.belly, 0, 18, 20, 13)]

    def hind_leg(self):
        hide = self.coat.hide
        return [blob(hide, "-14,16 8,15 22,18 26,24! -14,24!", 4), line("15,20 16,23", 2.5),
                put(oval(hide, 0, 0, 21, 16, 4.5), -4, 4, 1, -20),
                self.warts((-12, 3, 4), (-2, 10, 3), (-15, 12, 2))]

    def leg(self):
        return [limb(self.coat.hide, "-8,-2 -6,14 -11,24! -3,22! 2,25! 6,22! 14,24! 7,14 8,-2", 4),
                gear.anklet(self, 11, 7)]

    def legs_far(self):
        return None

    def profile(self):
        hide = self.coat.hide
        return [oval(hide, 17, -24, 11, 12, 4), oval(self.coat.belly, 14, 15, 22, 15, 4),
                limb(hide,
                     "-22,-9 -12,-17! -10,-31 3,-37 15,-30 19,-19! 35,-11 42,2 32,11 8,14 -14,12"),
                line("-6,2 0,6 20,7 40,2"), cheek(-11, -2), dot(INK, 32, -6, 1.8),
                shine("-7,-29 -3,-33", hide, 2.5)]

    def skull(self):
        return twin(self.coat.hide, "0,-22 11,-22! 15,-34 27,-38 39,-31 40,-16! 47,0 38,19 0,27")

    def face(self):
        return [twin(self.coat.belly, "0,9 22,7 38,0! 35,16 0,24.5", 0),
                twin("#e8566e", "0,9 9,8.5! 6,16 0,18", 2.5),
                line("-36,-2 -22,6 0,9 22,6 36,-2", FINE),
                both(dot(INK, 5, -3, 1.8), cheek(37, -7, 5)),
                self.warts((-14, -8, 2.2), (15, -7, 2))]

    def nape(self):
        return both(self.warts((28, -26, 4), (35, -10, 3)))
