"""The eight riders."""

from pen import (CREAM, FINE, GOLD, INK, LEATHER, STEEL, WHITE, blob, both, burst, dark, dot, flip,
                 light, line, oval, puff, put, shine, star, tube, twin)
from riders.rider import EDGE, Rider


class Pip(Rider):
    """A young courier in a flying cap and goggles."""

    cap = "#9a5a2e"

    def mouth(self):
        return self.grin()

    def lens(self, x, y):
        return [oval(GOLD, x, y, 8.5, width=3), dot("#9fe0ff", x, y, 5),
                dot(WHITE, x - 2, y - 2, 1.8)]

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
        return [blob(GOLD, "3,-27! 11,-28! 13,-14! 5,-13!", 3),
                tube(GOLD, "-13,-31 0,-27 13,-31", 6, 3)]

    def outfit_back(self):
        return self.outfit()

    def outfit_side(self):
        return [blob(GOLD, "-10,-32! -24,-31 -37,-39! -33,-30! -37,-23! -22,-22 -8,-26!", FINE),
                tube(GOLD, "-11,-30 0,-27 11,-29", 6, 3)]

    def prop(self):
        return [line("3,-26 6,-33 11,-34", 3), star(GOLD, 13, -35, 6, 2),
                oval("#4a4470", 1, -15, 12, width=4), shine("-6,-16 -4,-21 0,-22", "#4a4470", 2.5)]


class Maple(Rider):
    """A freckled forester with copper plaits and a feather in her hair."""

    skin, top, sleeve, trousers = "#ffdcbc", "#3f9b4f", CREAM, "#7a4a34"
    hair = "#e8622a"
    lashes = True

    def plait(self, x, y, angle):
        return put([twin(self.hair, "0,19 5,24 0,32!", 3), oval(self.hair, 0, 14, 5.5, 6, 3),
                    oval(self.hair, 0, 5, 6.5, 7, 3), oval(GOLD, 0, 20, 4, 2.4, 2)], x, y, 1, angle)

    def feather(self, x, y, angle):
        return put([twin("#4fd8c8", "0,-23! 5.5,-12 0,2!", 3), line("0,0 0,-14", 1.5)], x, y, 1,
                   angle)

    def dome(self):
        return [self.feather(17, -16, 35), both(self.plait(22, 3, -32)),
                oval(self.hair, 0, -4, 26, 23, EDGE)]

    def front(self):
        return [self.dome(), self.face(),
                twin(self.hair, "0,-27 18,-21 26,-4 24,4! 14,-6 0,-14!", FINE),
                tube(self.top, "-22,-13 0,-21 22,-13", 3.5, 2),
                both([dot("#c9703a", x, y, 0.9) for x, y in ((13, 9), (16, 11), (17, 8))])]

    def side(self):
        return [self.feather(-10, -20, -42), self.plait(-19, 4, 58), self.profile(),
                blob(self.hair, "-26,0 -19,-20 2,-27 19,-19 24,-6! 10,-11! -3,-3 -10,15! -21,13",
                     EDGE),
                self.ear(), tube(self.top, "-23,-8 -3,-17 18,-18", 3.5, 2)]

    def back(self):
        return [flip(self.dome()), line("0,-25 0,17", 2, dark(self.hair, 0.4)),
                tube(self.top, "-24,-9 0,-6 24,-9", 3.5, 2), shine("-17,-16 -9,-22", self.hair)]

    def outfit(self):
        return [line("-11,-29 12,-8", 4, LEATHER), oval(GOLD, 0, -19, 3, width=2)]

    def outfit_back(self):
        return [line("11,-29 -12,-8", 4, LEATHER), oval("#c98f5c", 0, -15, 9, 8, 3)]

    def prop(self):
        return [tube(LEATHER, "-1,56 1,-30", 3.5, 2.5),
                put(burst("#f0502a", 0, 0, 14, 14, 5, 0.55, 3), 1, -40), line("1,-30 1,-44", 1.5)]


class Grubb(Rider):
    """A miner, mostly beard, with a lamp on his helmet."""

    skin, top, trousers, boots = "#f5b890", "#5f8f9f", "#8a5a3a", "#5f4a5e"
    hair, helmet = "#7a4830", "#ffb81f"

    def mouth(self):
        return None

    def hat(self):
        return [twin(self.helmet, "0,-31 17,-25 24,-8! 0,-8", EDGE),
                tube(self.helmet, "-27,-7 0,-8 27,-7", 3.5, 3),
                shine("-17,-17 -12,-24", self.helmet, 3)]

    def front(self):
        return [self.face(), twin(self.hair, "0,9 12,9 23,1! 23,18 14,28! 8,28! 0,35!", 4),
                line("-5,18 0,21 5,18", 3, WHITE),
                both(line("1,12 8,14 14,12", 3, light(self.hair, 0.25))),
                oval("#f08f78", 0, 8, 5, 4, 2.5), self.hat(), oval(STEEL, 0, -20, 8, width=3),
                dot("#fffbc0", 0, -20, 4.8)]

    def side(self):
        return [self.profile(),
                blob(self.hair, "-23,-6! -5,-6! -2,8 10,11 23,10 24,22 15,34! 8,28! -4,25 -20,12",
                     4),
                self.ear(), line("10,18 15,20 19,18", 2.5, WHITE),
                oval("#f08f78", 22, 8, 5, 4, 2.5),
                self.hat(), oval(STEEL, 21, -19, 5, 8, 3), dot("#fffbc0", 22.5, -19, 2.4, 5)]

    def back(self):
        return [self.skull(), puff(self.hair, 0, 5, 22, 16, 9, 0.9, 4), self.hat(),
                line("0,-29 0,-12", 4, dark(self.helmet))]

    def outfit(self):
        return both(line("10,-29 10,-6", 4, self.trousers), dot(GOLD, 10, -9, 2))

    def outfit_back(self):
        return both(line("10,-29 -8,-6", 4, self.trousers))

    def prop(self):
        return put([tube(LEATHER, "0,20 0,-32", 4, 2.5),
                    twin(STEEL, "0,-38 11,-35 20,-24! 9,-29 0,-29", 3)], angle=8)


class Zuri(Rider):
    """An inventor with two great puffs of hair and round spectacles."""

    skin, top, sleeve, trousers, boots = "#a8683f", "#ffc933", WHITE, "#1fa5a0", "#e8483f"
    hair, band = "#55356a", "#ff5f8f"

    def mouth(self):
        return self.grin()

    def bun(self, x, y):
        return [puff(self.hair, x, y, 14, 14, 8, 0.88, 4),
                line(f"{x - 7},{y - 2} {x - 3},{y - 7}", 2.5, light(self.hair, 0.3))]

    def lens(self, x, rx):
        return [oval("#dff6ff", x, 2, rx, 7.5, 2.5), self.eye(x)]

    def front(self):
        return [self.bun(-22, -21), self.bun(22, -21), self.face(),
                twin(self.hair, "0,-25 17,-19 24,-3! 14,-10 0,-12", FINE),
                tube(self.band, "-20,-13 0,-20 20,-13", 4, 2), self.lens(-9.5, 7.5),
                self.lens(9.5, 7.5),
                both(oval(GOLD, 24, 12, 2.6, width=2))]

    def side(self):
        return [self.bun(4, -26), self.profile(),
                blob(self.hair, "-25,0 -18,-19 2,-25 17,-19 21,-10! 4,-10 -6,-1 -11,14! -21,11", 4),
                self.bun(-19, -21), tube(self.band, "-12,-4 -4,-15 8,-23", 4, 2), self.ear(),
                line("-8,1 0,1", 2), self.lens(18, 5.5), self.lens(5, 7),
                oval(GOLD, -10, 13, 2.6, width=2)]

    def back(self):
        return [self.skull(), oval(self.hair, 0, -3, 23, 21, EDGE), self.bun(-22, -21),
                self.bun(22, -21),
                tube(self.band, "-21,-2 0,6 21,-2", 4, 2)]

    def outfit(self):
        return [burst(STEEL, 0, -17, 7, 7, 7, 0.72, 2), dot(INK, 0, -17, 2)]

    def outfit_back(self):
        return [burst(STEEL, 0, -17, 10, 10, 8, 0.75, 2.5), dot(INK, 0, -17, 3)]

    def prop(self):
        jaws = "-3,12! -3,-18! -10,-26 -6,-37! -4,-28! 4,-28! 6,-37! 10,-26 3,-18! 3,12!"
        return put(blob(STEEL, jaws, 3), angle=14)


class Orlo(Rider):
    """An old stargazer under a drooping, starry hat."""

    skin, top, trousers, cape = "#ffd9bf", "#7a4fd0", "#5a3aa8", "#4a3598"
    hair = "#f4f2ff"

    def mouth(self):
        return None

    def hat(self):
        return [blob(self.top, "-18,-12! -13,-30 -19,-33 -30,-28! -22,-42 -4,-42 10,-30 18,-12!",
                     4),
                oval(GOLD, -30, -26, 3.6, width=2.5), star(GOLD, 0, -28, 5.5),
                blob(self.top, "-32,-8 -16,-17 16,-17 32,-8 16,-7 -16,-7", 4)]

    def front(self):
        return [both(puff(self.hair, 22, 2, 8, 10, 6, 0.8, 3)), self.face(),
                twin(self.hair, "0,12 14,13! 10,27 0,40!", FINE),
                both(blob(self.hair, "0,10! 9,9 20,11! 11,17 2,15", 2.5),
                     line("5,-3 14,-2", 3.5, WHITE)),
                oval("#ffb09a", 0, 8, 3.6, 3.4, 2), self.hat()]

    def side(self):
        return [self.profile(), puff(self.hair, -15, 4, 12, 14, 7, 0.84, FINE),
                blob(self.hair, "2,14! 21,13! 21,26 12,39! 6,26", FINE),
                blob(self.hair, "20,10! 9,10 -1,12! 8,18 19,15", 2.5),
                oval("#ffb09a", 22, 8, 4.5, 3.6, 2.5),
                self.hat()]

    def back(self):
        return [puff(self.hair, 0, 3, 27, 19, 10, 0.88, 4), flip(self.hat())]

    def outfit_back(self):
        return [star(GOLD, -8, -18, 5), star(GOLD, 10, -9, 4), dot(GOLD, 9, -23, 1.6)]

    def prop(self):
        return [tube(LEATHER, "0,57 2,-24", 3.5, 2.5), dot("#fff6b0", 2, -32, 16, opacity=0.45),
                star(GOLD, 2, -32, 12, 3)]


class Marina(Rider):
    """A sea captain with a three-cornered hat and a patch."""

    skin, top, trousers, boots = "#e0a070", "#c8304a", CREAM, "#3a3050"
    hair, felt = "#2f6f9a", "#3f3a68"
    lashes = True

    def mouth(self):
        return line("-5,13 1,14.5 7,11", 2.5)

    def hat(self):
        return [twin(self.felt, "0,-35 13,-30 20,-21 35,-23! 27,-9 0,-9", 4),
                both(line("0,-29 11,-25 19,-16 28,-17", 2.2, GOLD))]

    def mane(self):
        return twin(self.hair, "0,-20 24,-12 28,6 31,22! 20,21! 12,25! 0,21", 4)

    def front(self):
        return [self.mane(), self.face(), line("-4,-8 22,7", 2), oval(INK, 9.5, 3, 5.5, 5.5, 1),
                blob(self.hair, "-24,-10! 2,-10! -10,-3 -23,4!", 2.5),
                oval(GOLD, -24, 13, 3.4, width=2),
                self.hat(), star(WHITE, 0, -18, 5.5)]

    def side(self):
        return [self.profile(), line("6,-8 22,6", 2), oval(INK, 17, 3, 4, 5.5, 1),
                blob(self.hair, "-22,-10! 4,-10! -5,0 -8,16 -18,24! -21,17! -33,18! -27,4", 4),
                self.ear(),
                oval(GOLD, -10, 13, 3.4, width=2), self.hat(), star(WHITE, 5, -18, 5)]

    def back(self):
        return [self.mane(), both(line("9,0 12,10 10,18", 2, dark(self.hair, 0.4))), self.hat()]

    def outfit(self):
        return [twin(WHITE, "0,-29 7,-29! 0,-14!", 2),
                both(dot(GOLD, 7, -16, 1.8), dot(GOLD, 7, -10, 1.8)),
                self.outfit_back()]

    def outfit_back(self):
        return both(oval(GOLD, 17, -28, 6, 3.4, 2.5))

    def prop(self):
        return put([tube(LEATHER, "0,10 0,-8", 6, 3), tube(GOLD, "0,-10 0,-26", 9, 3),
                    oval("#9fe0ff", 0, -30, 7, 3.6, 3)], angle=18)


class Nuka(Rider):
    """A child of the ice, deep in a fur hood with round ears."""

    skin, top, trousers, boots = "#eab585", "#f08a3a", "#7a4a34", "#f0e6dc"
    hair, fur = "#33283f", "#fffaf2"

    def bobble(self, x, y):
        return [oval(self.top, x, y, 8.5, width=4), dot(self.fur, x, y, 4)]

    def front(self):
        face = [oval(self.skin, 0, 0, 22, 20, 3), self.face()[1:],
                twin(self.hair, "0,-20 14,-16 21,-5! 8,-6! 5,-10! 3,-5! 0,-5", 2)]
        return [both(self.bobble(20, -24)), oval(self.top, 0, -5, 27, 24, EDGE),
                puff(self.fur, 0, 1, 29, 25, 13, 0.9, FINE), put(face, 0, 2, 0.86)]

    def side(self):
        face = [oval(self.skin, 4, 0, 19, 20, 3), self.profile()[1:],
                blob(self.hair, "-13,-6! -6,-17 8,-20 21,-8! 11,-6! 8,-10! 4,-5!", 2)]
        return [self.bobble(-9, -26), oval(self.top, -3, -2, 26, 24, EDGE),
                puff(self.fur, 8, 0, 21, 26, 12, 0.88, FINE), put(face, 6, 2, 0.84)]

    def back(self):
        return [puff(self.fur, 0, -2, 30, 26, 13, 0.9, FINE),
                both(oval(self.top, 20, -24, 8.5, width=4)),
                oval(self.top, 0, 0, 25, 22, EDGE),
                [put(line("0,-8 0,8", 2.5, WHITE), angle=a) for a in (0, 60, 120)]]

    def outfit(self):
        return line("-14,-12 -9,-17! -4,-12! 0,-17! 4,-12! 9,-17! 14,-12", 2.5, WHITE)

    def outfit_back(self):
        return self.outfit()

    def prop(self):
        return [twin("#7fc8f0", "0,-2! 8,-6! 3,-9! 9,-22 0,-38!", 3), dot(INK, 2, -29, 1.6),
                line("-5,-24 0,-22 5,-24", 1.5)]


class Aldric(Rider):
    """A knight whose plume is taller than his courage."""

    skin, top, trousers, boots, cape = "#f7c9a0", STEEL, "#7f8db0", "#a8b4cc", "#e8483f"
    hair = "#e8b030"

    def plume(self):
        return blob(self.cape,
                    "3,-24! 6,-36 -6,-44 -22,-39 -32,-22! -22,-26! -20,-21! -9,-29 -5,-24!", FINE)

    def helmet(self):
        return [twin(STEEL, "0,-28 19,-21 26,-2 24,17! 0,22", EDGE),
                shine("-19,-11 -14,-19", STEEL, 3)]

    def front(self):
        face = [oval(self.skin, 0, 1, 20, 18, 3), self.face()[1:]]
        return [self.plume(), self.helmet(), put(face, 0, 2, 0.9),
                both(blob(self.hair, "0,10! 7,9 14,6! 10,13 3,13", 2)),
                twin(dark(STEEL, 0.15), "0,-23! 24,-15! 23,-5! 0,-7!", FINE),
                both(line("5,-18 5,-11", 2.2), line("12,-16 12,-10", 2.2),
                     oval(GOLD, 25, -6, 3.4, width=2.5))]

    def side(self):
        face = [oval(self.skin, 7, 1, 18, 18, 3), self.profile()[1:]]
        return [self.plume(), self.helmet(), put(face, 3, 2, 0.9),
                blob(self.hair, "19,10! 10,9 3,6! 7,13 16,13", 2),
                blob(dark(STEEL, 0.15), "-9,-8! 10,-23! 30,-15! 26,-6! -6,-2!", FINE),
                line("12,-17 12,-10", 2.2), line("19,-15 19,-10", 2.2),
                oval(GOLD, -8, -4, 4, width=2.5)]

    def back(self):
        return [self.helmet(), line("-23,10 0,14 23,10", 3, GOLD),
                twin(self.cape, "0,-43 8,-36 8,-16 0,2!", FINE)]

    def outfit(self):
        return twin(self.cape, "0,-24 7,-24! 6,-15 0,-9!", 2.5)

    def outfit_back(self):
        return star(GOLD, 0, -14, 8)

    def prop(self):
        return put([twin("#eef4ff", "0,-50! 5,-42! 4.5,-8! 0,-8", 3),
                    tube(GOLD, "-9,-8 9,-8", 3.5, 2.5),
                    oval(GOLD, 0, 9, 3.4, width=2.5)], angle=8)


CAST = (Pip(), Maple(), Grubb(), Zuri(), Orlo(), Marina(), Nuka(), Aldric())
